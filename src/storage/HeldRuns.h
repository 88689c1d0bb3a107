#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <map>

namespace storage {

// Bytes written over a file and held in memory, as runs that neither overlap
// nor touch: a write over or beside a run joins it, the later bytes winning.
class HeldRuns {
public:
    void write(qint64 offset, QByteArrayView bytes);
    // Where the last run ends; 0 without runs.
    qint64 end() const;
    // Lays the runs over `length` bytes of the file read from `offset`.
    void layOver(qint64 offset, char *data, qint64 length) const;
    // The runs by their offsets.
    const std::map<qint64, QByteArray> &runs() const { return m_runs; }

private:
    std::map<qint64, QByteArray> m_runs;
};

} // namespace storage
