#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <thread>

// Watches the data folders of the program folder through the kernel's own
// report of their changes, in the order they were made, and keeps those made
// while no save's journal existed. A save holds its journal from its first
// change to its end, so a data file that changes without one changes outside
// a save. The lone files (storage/LoneFiles.h) and storage's hidden work
// files are left out. A data folder missing at the start is followed once a
// read sees it created: what is written in it before that read goes unseen.
// A folder that cannot be watched is itself reported among the changes.
//
// A thread of the watch reads the kernel's queue as the changes come, so
// that the queue does not fill however long a test goes between two calls.
// Should it fill all the same, changes are lost unseen: the watch says so
// among the changes, and `overflowed()` tells it apart from a change.
class DataChangeWatch {
public:
    explicit DataChangeWatch(const QString &programFolder);
    ~DataChangeWatch();
    DataChangeWatch(const DataChangeWatch &) = delete;
    DataChangeWatch &operator=(const DataChangeWatch &) = delete;

    // The data files and folders changed outside a save since the last call,
    // as sub-paths of the program folder.
    QStringList changesOutsideSaves();
    // Whether the kernel's queue ever filled, losing changes unseen.
    bool overflowed();
    // For the watch's own test: the kernel's report that its queue filled,
    // taken as the thread takes the kernel's.
    void takeOverflowForTest();

    static constexpr QStringView Overflow = u"<the kernel's queue of changes overflowed: changes went unseen>";

private:
    void watch(const QString &subPath);
    void take(int folder, unsigned mask, const QString &name);
    // Takes what the queue holds; false once it holds nothing.
    bool readQueue();
    void drain();

    QString m_programFolder;
    int m_descriptor;
    std::map<int, QString> m_folders; // by watch: the folder's sub-path, empty for the program folder
    bool m_journalThere = false;
    bool m_overflowed = false;
    QStringList m_changes;
    std::mutex m_mutex; // over all the above once the thread runs
    int m_stop = -1;    // written to end the thread
    std::thread m_reader;
};
