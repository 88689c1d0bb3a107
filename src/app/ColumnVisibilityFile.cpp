/*
 * Loads and saves which grid columns are shown, as a text file with one number per column. The
 * chooser state reads the file once when constructed, changes only its own copy, and writes that
 * back on confirm.
 */
#include "app/ColumnVisibilityFile.h"

#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

#include <algorithm>

namespace app {

QList<bool> ColumnVisibilityFile::read(int columns, bool absent)
{
    QList<bool> shown(std::max(columns, 0), absent);
    storage::TextValueReader reader(storage::subpath::ColumnVisibilityFile);
    for (bool &column : shown) {
        qint16 value = 0;
        // Stops at the first missing or unreadable value; the rest keep the prefilled default.
        // With four columns and a file holding 1 and 0, columns 3 and 4 get `absent`.
        if (reader.atEnd() || !reader.read(value))
            break;
        column = value != 0;
    }
    return shown;
}

bool ColumnVisibilityFile::write(const QList<bool> &shown)
{
    return storage::writeTextValueFile(storage::subpath::ColumnVisibilityFile, lines(shown));
}

QList<storage::TextValueLine> ColumnVisibilityFile::lines(const QList<bool> &shown)
{
    QList<storage::TextValueLine> lines;
    for (const bool column : shown)
        lines.append(storage::TextValueLine{column ? 1 : 0}); // whole numbers, not #TRUE#/#FALSE#
    return lines;
}

ColumnChooserState::ColumnChooserState(int offered)
    : m_ticked(ColumnVisibilityFile::read(std::min(offered, MaxColumns)))
{
}

bool ColumnChooserState::isTicked(int index) const
{
    // Boxes count from 1 but the list from 0, so box 1 is element 0.
    return index >= 1 && index <= count() && m_ticked[index - 1];
}

void ColumnChooserState::setTicked(int index, bool ticked)
{
    if (index >= 1 && index <= count())
        m_ticked[index - 1] = ticked;
}

bool ColumnChooserState::confirm() const
{
    return ColumnVisibilityFile::write(m_ticked);
}

} // namespace app
