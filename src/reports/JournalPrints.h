#pragma once

#include <QString>

class QWidget;

namespace platform {
class GridModel;
}

namespace reports {

struct ResultsGrids;

// The journal of one type: its pages (identification, crop, label and
// quantities), then the totals page under "     Récapitulation  " and the
// type. The grids get their widths back on every exit.
void printTypeJournal(QWidget *screen, const QString &type, platform::GridModel &GridJournal,
                      platform::GridModel &GridToTProduits);

// The general journal's pages (columns 1 to 9), then the results page.
void printGeneralJournal(QWidget *screen, platform::GridModel &GridJournal,
                         const ResultsGrids &results);

} // namespace reports
