#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

namespace platform {
class GridModel;
}

namespace parcels {

struct GridColumn {
    QStringView header;
    int width; // twips; 0 hides the column
};

// A row of the parcel grid GridParc, one live parcel; texts as shown.
struct ParcelRow {
    QString registerNo;   // 0 "N° Reg" (hidden): the slot number
    QString isletNo;      // 1 "Ilôt", "000"
    QString parcelNo;     // 2 "Parc", "000"
    QString insee;        // 3 "Insee" (hidden)
    QString name;         // 4 "Parcelle"
    QString gross;        // 5 "Brut"
    QString cultivable;   // 6 "Culti"
    QString outsideZnt;   // 7 "Hors ZNT"
    QString spe;          // 8 "SPE"
    QString pasture;      // 9 "Pat HSPE"
    QString maxN;         // 10 "N Maxi"
    QString maxP;         // 11 "P Maxi"
    QString maxK;         // 12 "K Maxi"
    QString commune;      // 13 "Commune" (hidden)
    QString crop;         // 14 "En Cours"

    QStringList cells() const;
};

inline constexpr std::array<GridColumn, 15> ParcelGridColumns = {{
    {u"N° Reg", 0},     {u"Ilôt", 500},     {u"Parc", 500},      {u"Insee", 0},
    {u"Parcelle", 4000}, {u"Brut", 800},     {u"Culti", 800},     {u"Hors ZNT", 800},
    {u"SPE", 800},      {u"Pat HSPE", 800}, {u"N Maxi", 1100},   {u"P Maxi", 1100},
    {u"K Maxi", 1100},  {u"Commune", 0},    {u"En Cours", 4000},
}};

// A row of the islet grid GridIlot; columns 1 to 7 are right-aligned.
struct IsletRow {
    QString slot;       // 0 (hidden): the islet's slot, empty for an islet not saved yet
    QString isletNo;    // 1 "Ilôt", "000"
    QString reference;  // 2 "Réf graph"
    QString ineligible; // 3 "Inéligible"
    QString used;       // 4 "Utilisé", "0.00"
    QString available;  // 5 "Dispo", "0.00"
    QString commune;    // 6 "Commune" (hidden)
    QString insee;      // 7 "Insee" (hidden)

    QStringList cells() const;
};

inline constexpr std::array<GridColumn, 8> IsletGridColumns = {{
    {u"", 0},
    {u"Ilôt", 500},
    {u"Réf graph", 850},
    {u"Inéligible", 850},
    {u"Utilisé", 850},
    {u"Dispo", 850},
    {u"Commune", 0},
    {u"Insee", 0},
}};

// Fill the grids as the register shows them: the header row, the column
// widths, one row per item (one empty row when there is none) and every
// cell of rows 2, 4, 6 ... tinted.
void fillParcelGrid(platform::GridModel &grid, const std::vector<ParcelRow> &rows);
void fillIsletGrid(platform::GridModel &grid, const std::vector<IsletRow> &rows);

} // namespace parcels
