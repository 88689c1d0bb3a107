#pragma once

#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringView>

#include <vector>

namespace handheldfixture {

// The lines of an exchange file, without its quotes and line ends.
inline QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.mid(1, bytes.size() - 4).split('\n');
    lines.removeLast(); // after the last CR LF
    for (QByteArray &line : lines)
        line.chop(1);
    return lines;
}

// A slot of blanks, as a writer starts its records.
inline storage::Record blank(int slotLength)
{
    storage::Record record(slotLength);
    record.fill({0, slotLength}, ' ');
    return record;
}

// The records in slots 1, 2 ..., and their count when the file has a counter.
inline void writeSlots(QStringView subPath, const std::vector<storage::Record> &records,
                       QStringView counter = {})
{
    const storage::FixtureWriteScope fixtureWrites;
    std::vector<storage::SlotRecord> numbered;
    for (const storage::Record &record : records)
        numbered.push_back({int(numbered.size()) + 1, record});
    storage::RecordFile(subPath, records.front().length()).write(numbered);
    if (!counter.isEmpty())
        storage::writeCount(counter, qint32(records.size()));
}

// A file of a handheld folder written whole, and read back ("<none>" when
// missing).
inline void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace handheldfixture
