#pragma once

#include "records/FertilisationEntry.h"
#include "records/ImplementList.h"
#include "storage/Record.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace records {

// Where the products of a family lie and where their cards keep what an
// application reads: the mineral fertilisers ("Engrais") or one manure
// species, by its word.
struct ProductCard {
    QStringView names;
    QStringView file;
    int slotLength = 0;
    int length = 0;
    bool mineral = true;
    storage::TextField name;
    storage::TextField form;
    storage::TextField periodType;
    storage::TextField unitPrice;
    storage::TextField stock;
    std::array<storage::TextField, 12> contents;
    storage::TextField observation;
    storage::TextField prescriber;
    // The spreader paired with its tractor, "name partner".
    storage::TextField equipment;
    // The first five period rows: the crop classes the application screen shows.
    std::array<storage::TextField, 5> periods;
};
std::optional<ProductCard> productCard(QStringView family);

// The family words and labels the screen offers, the mineral fertilisers
// first, then the manure species in the catalogue's order.
struct FertilisationFamily {
    QStringView word;
    QStringView label;
};
std::vector<FertilisationFamily> fertilisationFamilies();

// The product grid's twenty columns: number, name (a mineral fertiliser's
// after a blank), the twelve contents, stock, unit price, form, period type,
// observation and an unused column; each text as its card holds it, trimmed.
inline constexpr int ProductColumnCount = 20;

// The products of a family, one row each, by their name-list names in
// alphabetical order whatever the case. The mineral list passes over a
// number 0; a manure list ends at it.
std::vector<ImplementRow> productRows(const ProductCard &card);

// What a pick reads from a product's card.
struct PickedProduct {
    int number = 0;
    QString name;
    QString form;
    QString periodType;
    QString unitPrice;
    double stock = 0;
    std::array<double, 12> contents{};
    QString observation;
    QString prescriber;
    QString equipment;
};
std::optional<PickedProduct> readProduct(const ProductCard &card, int number);

// The authorised spreading periods of product `number`: five rows of 24
// letters; none when the catalogue holds no such slot.
std::optional<QStringList> productPeriods(const ProductCard &card, int number);

// The units already applied per hectare on the campaign's live crop-plan
// records, taken in slot order, as each list load shows them.
AppliedAverages campaignAppliedAverages(qint16 campaign);

} // namespace records
