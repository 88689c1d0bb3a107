/*
 * Keeps the selection and the map mode in files through the storage helpers; a selection that
 * yields no lines reads as an empty list, and entries are filtered when one selection is written
 * and when the other is read.
 */
#include "panel/SelectionFiles.h"

#include "basic/NumberText.h"
#include "storage/LineFile.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

namespace panel {

namespace {

constexpr int MapKeyLength = 10;

bool beginsWithParcelKey(const QString &line)
{
    // The length is tested first because the indexes below reach 6; 123_456 passes, 12_3456 fails
    // at index 3.
    if (line.size() < 7 || line[3] != u'_')
        return false;
    for (const int i : {0, 1, 2, 4, 5, 6})
        if (line[i] < u'0' || line[i] > u'9')
            return false;
    return true;
}

} // namespace

QStringList readSelectionFile()
{
    return storage::readLineFile(storage::subpath::SelectionFile).value_or(QStringList());
}

bool writeSelectionFile(const QStringList &entries)
{
    QStringList kept;
    for (const QString &entry : entries)
        if (basic::parseNumber(entry) > 0)
            kept << entry;
    return storage::writeLineFile(storage::subpath::SelectionFile, kept);
}

bool readMapMode()
{
    // Stays 0, so list mode, if the read stores nothing.
    double mode = 0;
    storage::TextValueReader(storage::subpath::MapMode).read(mode);
    return mode == 1;
}

bool writeMapMode(bool mapMode)
{
    return storage::writeTextValueFile(storage::subpath::MapMode, {{mapMode ? 1 : 0}});
}

QStringList readMapSelection()
{
    const QStringList lines =
        storage::readLineFile(storage::subpath::MapSelectionFile).value_or(QStringList());
    QStringList keys;
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (beginsWithParcelKey(lines[i]))
            keys << lines[i].left(MapKeyLength);
    return keys;
}

} // namespace panel
