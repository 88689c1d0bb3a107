#pragma once

#include <array>

namespace platform {
class GridModel;
}

namespace reports {

struct SpreadingRegister;

// The register's four grids: GridJournal, GridToTProduits(0) mineral, (1)
// organic and (2) "TOTAL Général".
struct RegisterGrids {
    platform::GridModel &journal;
    std::array<platform::GridModel *, 3> totals;
};

// Each grid emptied, with its headers, widths and colours, and no row below
// its header ("TOTAL Général" its one blue row).
void setUpRegisterGrids(const RegisterGrids &grids);

// The register shown: its rows tinted every second row, each recap's rows
// then its blue "TOTAUX", and the grand total.
void showRegister(const SpreadingRegister &reg, const RegisterGrids &grids);

} // namespace reports
