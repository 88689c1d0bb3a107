#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class GridModel;
}

namespace reports {

// The four result grids beside the general journal.
struct ResultsGrids {
    platform::GridModel &GridRecap;
    platform::GridModel &GridTot;
    platform::GridModel &GridRecoltes;
    platform::GridModel &GridResult;
};

enum class GeneralJournalOutcome {
    EmptyJournal,    // the journal counter reads 0: nothing to say
    NothingSelected, // no entry of the campaign on the retained parcels
    Built,
};

// Gives the result grids their headers and labels, every value cell empty.
void setUpResultsGrids(const ResultsGrids &results);

// The campaign's journal entries on the retained parcels, newest first, each
// row filled from its operation record, and the charges, harvests and
// margins they give, in total and per hectare.
GeneralJournalOutcome BuildGeneralJournal(qint16 campaign, const QStringList &selectionEntries,
                                          platform::GridModel &GridJournal,
                                          const ResultsGrids &results);

} // namespace reports
