#pragma once

#include <QStringView>

#include <array>
#include <span>

// The factory reference data of a new installation, as data tables. Texts are
// kept exactly as the factory writes them, slips of spelling included: files
// written by other installations hold the same texts.
namespace home {

// One crop of the factory crop nomenclature; every factory crop has colour 0.
struct FactoryCrop {
    QStringView family;
    QStringView code;
    QStringView name;
    qint16 flag;        // 0, 1 or 2
    QStringView letter; // declaration group: "A", "F", "G" or "N"
};

// The 110 crops in record order.
std::span<const FactoryCrop> factoryCropNomenclature();

// One item of a factory pick list; its code is its number written "00".
struct FactoryPickItem {
    QStringView label;
    qint16 number;
    QStringView flag = u"X"; // or the plant-protection family letter
};

struct FactoryPickList {
    QStringView subPath;
    std::span<const FactoryPickItem> items; // item n goes to record n
};

// The 25 factory pick lists in the order they are written.
std::span<const FactoryPickList> factoryPickLists();

struct FactorySpreadingGrid {
    QStringView name;
    std::array<QStringView, 7> rows;
};

// Records 1 to 4 of the spreading-period grids file.
std::span<const FactorySpreadingGrid> factorySpreadingGrids();

// The web favourites, written without scheme: the maker's site, the national
// register of plant-protection products, a telephone directory's person search.
std::span<const QStringView> factoryWebFavourites();

} // namespace home
