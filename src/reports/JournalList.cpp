/*
 * Builds the rows of the journal index from the entries that readJournal returns for a campaign.
 * The entries are sorted through a list of keys and pointers, then turned into cell texts. Cells,
 * headers and widths are three parallel lists, so a column change must be made in all of them.
 */
#include "reports/JournalList.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "reports/ReportGrids.h"

#include <algorithm>

namespace reports {

std::vector<JournalRow> journalRows(qint16 campaign, const QString &category,
                                    const QStringList &selectionEntries)
{
    using J = records::JournalEntry;
    records::JournalSelection selection;
    if (!category.isEmpty())
        selection.kind = category;
    selection.selectionEntries = selectionEntries;
    std::vector<records::NumberedRecord> entries = records::readJournal(campaign, selection);

    // Points into entries, which must therefore not grow or be reordered until the rows are built.
    struct Keyed {
        QString key;
        const records::NumberedRecord *entry;
    };
    std::vector<Keyed> order;
    order.reserve(entries.size());
    for (const records::NumberedRecord &entry : entries)
        order.push_back({dateKey(entry.record.get(J::Date)), &entry});
    // With equal date keys the slot decides: 15 comes before 12.
    std::ranges::sort(order, [](const Keyed &a, const Keyed &b) {
        return a.key != b.key ? a.key > b.key : a.entry->slot > b.entry->slot;
    });

    std::vector<JournalRow> rows;
    rows.reserve(order.size());
    for (const Keyed &keyed : order) {
        const storage::Record &e = keyed.entry->record;
        rows.push_back({{basic::bareNumberText(e.get(J::Link)), e.get(J::Date),
                         e.trimmed(J::ParcelKey), e.trimmed(J::ParcelName), e.trimmed(J::Crop),
                         e.trimmed(J::Kind), e.trimmed(J::Type), u' ' + e.trimmed(J::Title),
                         basic::bareNumberText(keyed.entry->slot)},
                        keyed.entry->slot});
    }
    return rows;
}

QStringList journalHeaders()
{
    return {u"N° Inter"_qs, u"Date"_qs, u"Ilôt_Parc"_qs, u"Parcelle"_qs, u"Culture"_qs,
            u"Type"_qs,     QString(),  QString(),       QString()};
}

std::vector<int> journalWidths()
{
    // The link and journal number columns are hidden at 0, but their cells are still filled.
    return {0, 1000, 800, 3000, 3000, 1000, 2500, 4000, 0};
}

} // namespace reports
