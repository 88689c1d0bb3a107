#pragma once

#include <QString>
#include <QStringList>

#include <map>

// Watches the data folders of the program folder through the kernel's own
// report of their changes, in the order they were made, and keeps those made
// while no save's journal existed. A save holds its journal from its first
// change to its end, so a data file that changes without one changes outside
// a save. The lone files (storage/LoneFiles.h) and storage's hidden work
// files are left out. A data folder missing at the start is followed once a
// read sees it created: what is written in it before that read goes unseen.
// A folder that cannot be watched is itself reported among the changes.
class DataChangeWatch {
public:
    explicit DataChangeWatch(const QString &programFolder);
    ~DataChangeWatch();
    DataChangeWatch(const DataChangeWatch &) = delete;
    DataChangeWatch &operator=(const DataChangeWatch &) = delete;

    // The data files and folders changed outside a save since the last call,
    // as sub-paths of the program folder.
    QStringList changesOutsideSaves();

private:
    void watch(const QString &subPath);
    void take(int folder, unsigned mask, const QString &name);

    QString m_programFolder;
    int m_descriptor;
    std::map<int, QString> m_folders; // by watch: the folder's sub-path, empty for the program folder
    bool m_journalThere = false;
    QStringList m_changes;
};
