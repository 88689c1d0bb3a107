#pragma once

#include "storage/TextValueFile.h"

#include <QList>

namespace app {

// The grid-columns file Propos/K7AffichGridCol.fic: one line per column of a
// campaign parcel grid from column 1, 1 when the column is shown and 0 when
// it is hidden. Readers take as many lines as they need from the top.
struct ColumnVisibilityFile {
    // The values of columns 1 to `columns`; a column for which the file holds
    // no value (missing file, short file, unreadable value) takes `absent`:
    // the chooser leaves its box unticked, the crop plan grids show it.
    static QList<bool> read(int columns, bool absent = false);
    // Replaces the file with one line per value.
    static bool write(const QList<bool> &shown);
    static QList<storage::TextValueLine> lines(const QList<bool> &shown);
};

// The column chooser's check boxes: one per column offered, ticked from the
// file when the chooser loads. Closing the chooser without confirming writes
// nothing.
class ColumnChooserState {
public:
    static constexpr int MaxColumns = 50; // the chooser has fifty boxes

    // `offered` is ColumnChooserCount, the calling grid's columns less one;
    // beyond fifty the columns are not offered.
    explicit ColumnChooserState(int offered);

    int count() const { return static_cast<int>(m_ticked.size()); }
    // Box `index` from 1; an index outside the boxes offered is ignored.
    bool isTicked(int index) const;
    void setTicked(int index, bool ticked);

    // Rewrites the file with exactly one line per column offered.
    bool confirm() const;

private:
    QList<bool> m_ticked;
};

} // namespace app
