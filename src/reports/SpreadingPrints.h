#pragma once

#include "reports/ForecastDedodReport.h"

class QWidget;

namespace platform {
class GridModel;
}

namespace reports {

// "CAHIER D'EPANDAGES": the retained parcels, the applications, then the
// recap page (organic, mineral, "TOTAL Général"). The grids get their widths
// back on every exit.
void printSpreadingRegister(QWidget *screen, platform::GridModel &GridParcCamp,
                            platform::GridModel &GridJournal, const platform::GridModel &organic,
                            const platform::GridModel &mineral, const platform::GridModel &grandTotal);

// What the forecast plans print reads of its screen.
struct ForecastPrintGrids {
    const platform::GridModel &GridPlan;
    platform::GridModel &GridParcCamp;
    const platform::GridModel &GridAmendOrg;
    const platform::GridModel &GridEngrais;
    // The hidden recap table the print composes.
    platform::GridModel &GridRecap;
    // The texts of GridAmendOrg2, GridEngrais2 and TextTotGen.
    Strip organic;
    Strip mineral;
    Strip totals;
};

// "DEDOD DE FERTILISATION PREVISIONNELS": the plans, the planned parcels,
// then the recap page (organic, mineral, and GridRecap: both strips and the
// general totals under "N tot", "N util", "P2O5", "K2O").
void printForecastDedod(QWidget *screen, const ForecastPrintGrids &grids);

} // namespace reports
