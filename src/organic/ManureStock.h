#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace organic {

// The position (0 to 6) of a species label among the manure species
// groups, compared exactly once trimmed.
std::optional<int> speciesIndex(const QString &label);

// The record number the species' name list gives the product: the last pair
// of that trimmed name. None when no pair names it.
std::optional<int> productRecordNumber(int species, const QString &product);

// Adds `delta` to the product's stock (and sets its unit price when one is
// given), every other byte of its card kept.
bool changeProductStock(int species, int record, double delta,
                        const std::optional<QString> &unitPrice = std::nullopt);

// The forecast line of a campaign, species and product: the free first slot,
// the line of that key, or the slot after the file's last.
struct ForecastTarget {
    int slot = 1;
    double previous = 0;
};
ForecastTarget findForecastLine(qint16 campaign, const QString &species, const QString &product);

// Adds `delta` to the key's running quantity. A delete (`freesLine`) frees a
// line other than slot 1 that falls to 0 or below.
bool changeForecast(qint16 campaign, const QString &species, const QString &product,
                    double delta, bool freesLine);

// What a livestock line or a movement does to its product's stock, its
// forecast line and the spreading register, or what its delete takes back.
struct StockMovement {
    qint16 campaign = 0;
    int species = -1;        // none: the card is left alone
    std::optional<int> card; // the product's slot in the species' catalogue
    QString speciesLabel, product;
    double quantity = 0; // added to the stock and the forecast
    std::optional<QString> unitPrice;
    bool freesLine = false; // a delete
    // The register line.
    int sourceNo = 0;
    QString date;
    QStringView act;
    QString registerQuantity;
    std::array<double, 3> nutrients{};
    bool increases = true;
};
bool applyStockMovement(const StockMovement &movement);

// A delete's movement: the card found through the species' name list (a
// product gone from the catalogue keeps its stock), the forecast line freed
// when it falls to 0.
StockMovement takingBack(qint16 campaign, const QString &species, const QString &product,
                         double quantity);

} // namespace organic
