#pragma once

#include <QHash>
#include <QString>
#include <QTemporaryDir>

namespace benchmark {
class State;
}

namespace benchrun {

// The program folder as it stands when made, put back between the runs of a
// benchmark that saves, outside the timing, and when it goes, so that every
// run, and the next benchmark, finds the same farm: runs piling up would
// lower a stock or fill a total until a value no longer fits its field and
// the save is refused. Its files' times of change are set in the past, so
// that a write shows in them.
class FarmReset {
public:
    FarmReset();
    ~FarmReset();
    FarmReset(const FarmReset &) = delete;
    FarmReset &operator=(const FarmReset &) = delete;

    // Gives every file a run changed its bytes back, takes away the files
    // it added and copies back those it removed, each on the disk, with the
    // folders whose entries it changed, before the next run flushes its own
    // writes. False when a file could not be put back.
    bool restore();
    // The same with the benchmark's timing paused. False when a file could
    // not be put back: the benchmark then reports it as its error, and its
    // loop must end.
    bool restore(benchmark::State &state);

private:
    bool putBack(const QString &inside, qint64 size);
    bool moveAside(const QString &inside);

    QString m_folder;
    QTemporaryDir m_copy;
    QTemporaryDir m_aside; // beside the folder, on its file system
    int m_movedAside = 0;
    QHash<QString, qint64> m_files; // path inside the folder -> its size as copied
};

} // namespace benchrun
