/*
 * Builds the spreading register of one campaign with its mineral and organic recaps.
 * `BuildSpreadingRegister` turns each listed application into a row of texts, adds that row to its
 * family, then lets the two families write their recap rows and feed the general total. Recap sums
 * and ratios are worked out from numbers read back from cell texts, so that they agree with what
 * the reader sees. Surfaces are counted once per parcel at three levels: product, family and whole
 * register.
 */
#include "reports/SpreadingRegister.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "records/FertilisationRecord.h"
#include "reports/ListedOperations.h"
#include "reports/ReportGrids.h"
#include "storage/SubPaths.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace reports {

namespace {

using R = records::FertilisationRecord;

// The five nutrients of the recaps, in their column order: N, usable N,
// P2O5, K2O and CaO; per hectare from column 14, totals from column 19.
constexpr int NutrientCount = 5;
constexpr int FirstPerHectare = 14;
constexpr int FirstTotal = 19;
// The register's per-parcel columns of the same nutrients.
constexpr int FirstPerParcel = 15;
// Holds "1" for an organic row and nothing for a mineral one. It applies to register rows; in a
// recap row, column 21 is the P2O5 total.
constexpr int FamilyColumn = 21;
using Nutrients = std::array<double, NutrientCount>;

QString whole(double value) { return basic::formatNumber(value, u"0"); }
// A running sum kept as its cell shows it.
void addShown(double &sum, double value, QStringView picture)
{
    // Rounding at each step loses small amounts on purpose of display: with picture "0.00", adding
    // 0.004 three times to 1.00 leaves 1.00, where a plain sum would show 1.01.
    sum = basic::parseNumber(basic::formatNumber(sum + value, picture));
}

QStringList blankRow(int columns) { return QStringList(columns, QString()); }

QStringList registerRow(const records::NumberedRecord &numbered)
{
    const storage::Record &r = numbered.record;
    QStringList cells = blankRow(RegisterColumns);
    const QString surfaceText = r.trimmed(R::Work.Surface);
    const double surface = basic::parseNumber(surfaceText);
    const double n = basic::parseNumber(r.get(R::UnitsPerHa[0]));
    // With 100 units of N and a coefficient of 0.6, usable N is 60.
    const double usableN = n * basic::parseNumber(r.get(R::CoeffN));
    cells[0] = basic::bareNumberText(numbered.slot);
    cells[1] = r.get(R::Head.Date);
    cells[2] = r.get(R::Head.ParcelKey);
    cells[3] = r.get(R::Head.ParcelName);
    cells[4] = surfaceText;
    cells[5] = r.get(R::Crop);
    cells[6] = u' ' + r.trimmed(R::ProductName);
    cells[7] = r.trimmed(R::QtyPerHa);
    cells[8] = r.trimmed(R::Qty);
    cells[9] = r.trimmed(R::UnitsPerHa[0]);
    cells[10] = r.trimmed(R::CoeffN);
    cells[11] = whole(usableN);
    for (int k = 1; k < 4; ++k)
        cells[11 + k] = r.trimmed(R::UnitsPerHa[k]);
    const Nutrients perHa{n, usableN, basic::parseNumber(r.get(R::UnitsPerHa[1])),
                          basic::parseNumber(r.get(R::UnitsPerHa[2])), basic::parseNumber(r.get(R::UnitsPerHa[3]))};
    // Uses the unrounded figures, not the cells above: 2.5 ha at 60 usable N puts 150 in column
    // 16.
    for (int k = 0; k < NutrientCount; ++k)
        cells[FirstPerParcel + k] = whole(surface * perHa[k]);
    cells[20] = r.trimmed(R::Work.Observation);
    // A blank family also counts as organic here, since the test is only for not being mineral.
    if (basic::trimSpaces(r.get(R::ProductFamily)) != records::MineralFertiliserFamily)
        cells[FamilyColumn] = u"1"_qs;
    return cells;
}

// One product of a recap, as its rows build it.
struct Product {
    QString label;
    QHash<QString, double> parcelSurfaces; // each parcel with its latest row's surface
    double quantity = 0;
    Nutrients totals{};
};

// One family: its products in order of first application and the surface of
// its parcels, each with its earliest row's surface.
struct Family {
    std::vector<Product> products;
    // Maps a product label to its index in `products`; an index stays right when the vector grows,
    // where a pointer would not.
    QHash<QString, int> productRows;
    QSet<QString> parcels;
    double surface = 0;

    void add(const QStringList &cells)
    {
        auto found = productRows.constFind(cells[6]);
        if (found == productRows.constEnd()) {
            found = productRows.insert(cells[6], int(products.size()));
            products.emplace_back().label = cells[6];
        }
        // Taken after the possible `emplace_back`, which may move the products and leave an
        // earlier reference dangling.
        Product &product = products[*found];
        // Replaces the parcel's surface instead of adding to it, so a parcel spread twice with one
        // product counts once: 4 ha, then 3.5 ha, leaves 3.5.
        product.parcelSurfaces.insert(cells[2], basic::parseNumber(cells[4]));
        addShown(product.quantity, basic::parseNumber(cells[8]), u"0.00");
        for (int k = 0; k < NutrientCount; ++k)
            addShown(product.totals[k], basic::parseNumber(cells[FirstPerParcel + k]), u"0");
    }

    // The product rows, then "TOTAUX"; adds the shown totals to `grand`.
    std::vector<QStringList> recap(Nutrients &grand) const
    {
        std::vector<QStringList> rows;
        Nutrients sums{};
        for (const Product &product : products) {
            QStringList cells = blankRow(RecapColumns);
            double surface = 0;
            for (const double parcel : product.parcelSurfaces)
                surface += parcel;
            const QString surfaceText = hundredths(surface);
            // The ratios below divide by the surface as printed, so a surface that rounds to 0
            // counts as none.
            const double shownSurface = basic::parseNumber(surfaceText);
            cells[0] = product.label;
            cells[1] = surfaceText;
            // Filled before column 2, which reads the shown quantity back from it.
            cells[3] = hundredths(product.quantity);
            cells[2] = perHectare(basic::parseNumber(cells[3]), shownSurface);
            for (int k = 0; k < NutrientCount; ++k) {
                cells[FirstTotal + k] = whole(product.totals[k]);
                // A total of 155 on 10 ha gives 16 per hectare for N but 15 for the other
                // nutrients; a surface of 0 leaves the cell empty.
                const double total = basic::parseNumber(cells[FirstTotal + k]);
                // N per hectare is rounded; the four others are cut.
                cells[FirstPerHectare + k] = shownSurface == 0 ? QString()
                                             : k == 0          ? whole(total / shownSurface)
                                                               : wholePart(total / shownSurface);
                sums[k] += total;
            }
            rows.push_back(std::move(cells));
        }
        // A family without products still shows one empty row above its totals.
        if (rows.empty())
            rows.push_back(blankRow(RecapColumns));
        QStringList totals = blankRow(RecapColumns);
        totals[0] = u"TOTAUX"_qs;
        // The family's own surface, not the sum of the rows: a 4 ha parcel that received two
        // products stands in both product rows but adds 4 here, not 8.
        totals[1] = hundredths(surface);
        writeTotals(totals, sums, basic::parseNumber(totals[1]));
        // Adds to what the other family has already put in `grand`, so the caller must start it at
        // zero.
        for (int k = 0; k < NutrientCount; ++k)
            grand[k] += basic::parseNumber(totals[FirstTotal + k]);
        rows.push_back(std::move(totals));
        return rows;
    }

    static void writeTotals(QStringList &cells, const Nutrients &totals, double surface)
    {
        for (int k = 0; k < NutrientCount; ++k) {
            // The total has to be written first, as the per-hectare figure is worked out from its
            // text.
            cells[FirstTotal + k] = whole(totals[k]);
            cells[FirstPerHectare + k] = perHectare(basic::parseNumber(cells[FirstTotal + k]), surface, u"0");
        }
    }
};

} // namespace

SpreadingRegister BuildSpreadingRegister(qint16 campaign, const QStringList &selectionEntries)
{
    const records::OperationFile file{storage::subpath::Fertilisations, storage::subpath::FertilisationCounter,
                                      R::SlotLength,           R::Head.Campaign,
                                      R::Head.Date,            R::ProductFamily};
    SpreadingRegister result;
    std::array<Family, 2> families;
    QSet<QString> parcels;
    double surface = 0;
    for (const records::NumberedRecord &numbered :
         listedOperations(file, R::Head.ParcelKey, campaign, selectionEntries)) {
        QStringList cells = registerRow(numbered);
        // The recap constants serve as indexes into `families` and must stay 0 and 1, in step with
        // the loop that fills `result.recaps`.
        Family &family = families[cells[FamilyColumn].isEmpty() ? MineralRecap : OrganicRecap];
        const double rowSurface = basic::parseNumber(cells[4]);
        if (!family.parcels.contains(cells[2])) {
            family.parcels.insert(cells[2]);
            family.surface += rowSurface;
        }
        // A separate set from the family's: a 4 ha parcel with both organic and mineral
        // applications adds 4 to each family's surface, but 4 and not 8 to the general one.
        if (!parcels.contains(cells[2])) {
            parcels.insert(cells[2]);
            surface += rowSurface;
        }
        // Must come before the move below, which empties `cells`.
        family.add(cells);
        result.rows.push_back(std::move(cells));
    }
    Nutrients grand{};
    // Both recaps must be done before the general total is written, since `grand` is complete only
    // then.
    for (int f = 0; f < 2; ++f)
        result.recaps[f] = families[f].recap(grand);
    result.grandTotal = blankRow(RecapColumns);
    result.grandTotal[0] = u"TOTAL Général"_qs;
    result.grandTotal[1] = hundredths(surface);
    Family::writeTotals(result.grandTotal, grand, basic::parseNumber(result.grandTotal[1]));
    return result;
}

} // namespace reports
