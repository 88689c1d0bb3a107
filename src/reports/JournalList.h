#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace reports {

// One row of the journal index: the cells of columns 0 to 8 of GridJournal.
struct JournalRow {
    static constexpr int ColumnCount = 9;
    static constexpr int LinkColumn = 0;
    static constexpr int CropColumn = 4;
    static constexpr int JournalNoColumn = 8;

    QStringList cells;
    int journalNo = 0;
};

// The live journal entries of `campaign` whose parcel key begins one of the
// selection entries and, when `category` is not empty, whose trimmed kind
// word is `category`: newest date first, and of equal dates the higher
// journal number first. No selection entry: no row.
std::vector<JournalRow> journalRows(qint16 campaign, const QString &category,
                                    const QStringList &selectionEntries);

// The headers and widths (twips, 0 hides) of GridJournal's columns.
QStringList journalHeaders();
std::vector<int> journalWidths();

} // namespace reports
