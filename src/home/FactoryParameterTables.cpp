#include "home/FactoryTables.h"

namespace home {

namespace {

constexpr QStringView AllGreen = u"VVVVVVVVVVVVVVVVVVVVVVVV";

// Rows: winter crops, spring crops, frost-sensitive catch crops, hardy catch
// crops, grassland over six months, then the two rows no screen shows.
constexpr FactorySpreadingGrid SpreadingGrids[] = {
    {u"Type1A",
     {AllGreen, u"VVVVVVVVVVVVRRRRVVVVVVVV", AllGreen, AllGreen, AllGreen, AllGreen, AllGreen}},
    {u"Type1B",
     {AllGreen, u"RVVVVVVVVVVVRRRRRRJJJJRR", u"RVVVVVVVVVVVVVVVVVRRRRRR",
      u"RVVVVVVVVVVVVVVVVVVVRRRR", AllGreen, AllGreen, AllGreen}},
    {u"Type2",
     {u"RVVVVVVVVVVVVVVVVVVVRRRR", u"RVVVVVVVVVVVRRRRRRRRRRRR", u"RVVVVVVVVVVVVVVVVVRRRRRR",
      u"RVVVVVVVVVVVVVVVVVVVRRRR", u"RVVVVVVVVVVVVVVVVVVVVRRR", AllGreen, AllGreen}},
    {u"Type3",
     {u"RVVVVVVVVVVVVVVVRRRRRRRR", u"RRRRRRVVVVVVRRRRRRRRRRRR", u"RRRRRRVVVVVVRRRRRRRRRRRR",
      u"RRRRRRVVVVVVRRRRRRRRRRRR", u"RRVVVVVVVVVVRRRRRRRRRRRR", AllGreen, AllGreen}},
};

constexpr QStringView WebFavourites[] = {
    u"www.verdane.fr",
    u"ephy.anses.fr",
    u"www.pagesjaunes.fr/trouverunnom/RecherchePagesBlanches.do",
};

} // namespace

std::span<const FactorySpreadingGrid> factorySpreadingGrids()
{
    return SpreadingGrids;
}

std::span<const QStringView> factoryWebFavourites()
{
    return WebFavourites;
}

} // namespace home
