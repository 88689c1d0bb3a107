#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class GridModel;
}

namespace reports {

// The six journals of the journals screen, in the order of its buttons.
enum class JournalType { Interventions, Sowing, Fertilisation, Phytos, Harvests, Charges };
inline constexpr int JournalTypeCount = 6;

// The caption of the type's button, which also titles its journal.
QString journalCaption(JournalType type);
std::optional<JournalType> journalTypeOf(const QString &caption);

// Empties both grids and gives them their headers and common widths.
void setUpJournalGrids(platform::GridModel &GridJournal, platform::GridModel &GridToTProduits);

// The journal of one type: the campaign's records on the retained parcels
// (keys beginning the selection entries), one row each in date order, and
// their totals per label closed by "TOTAUX". False when no record passed:
// both grids then hold only their headers.
bool BuildJournal(JournalType type, qint16 campaign, const QStringList &selectionEntries,
                  platform::GridModel &GridJournal, platform::GridModel &GridToTProduits);

} // namespace reports
