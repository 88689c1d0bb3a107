/*
 * Supplies the headers and column widths of the campaign grid and the register grid. The column
 * index is the only link between a header, its width and its visibility flag, so inserting a
 * column means shifting the indexes in every layout. A layout function gives the starting widths,
 * hideUnticked then zeroes the unticked columns, and cropPlanPrintWidths zeroes further ones for
 * paper.
 */
#include "cropplan/CropPlanColumns.h"

#include "app/ColumnVisibilityFile.h"

namespace cropplan {

namespace {

// Both ends are included: 38 to 45 sets eight columns.
template <std::size_t N>
void setRange(std::array<int, N> &widths, int first, int last, int width)
{
    for (int c = first; c <= last; ++c)
        widths[c] = width;
}

template <std::size_t N>
void setEach(std::array<int, N> &widths, std::initializer_list<int> columns, int width)
{
    for (const int c : columns)
        widths[c] = width;
}

// Starts at 1 because flag 0 is unused, so column 0 keeps its width. It only ever narrows: a
// column already at 0 stays hidden whatever its flag. Both grids have fewer columns than there are
// flags, so the index stays in range.
template <std::size_t N>
void hide(std::array<int, N> &widths, const ColumnFlags &flags)
{
    for (std::size_t c = 1; c < N; ++c)
        if (flags[c] == 0)
            widths[c] = 0;
}

} // namespace

QStringList campaignGridHeaders()
{
    return {u"N° Assol"_qs,   u"Ilôt"_qs,       u"Parc"_qs,     u"Parcelle"_qs,  u"Culture"_qs,
            u"Campagne"_qs,   u"Cultivé"_qs,    u"SPE"_qs,      u"P HSPE"_qs,    u"N maxi"_qs,
            u"P maxi"_qs,     u"K maxi"_qs,     u"Minér"_qs,    u"F F NEnf"_qs,  u"F F Enf"_qs,
            u"Boues"_qs,      u"L P NEnf"_qs,   u"L P Enf"_qs,  u"Eaux"_qs,      u"Autres 1"_qs,
            u"Autres 2"_qs,   u"HZNT"_qs,       u"HZNT 5"_qs,   u"HZNT 20"_qs,   u"HZNT 50"_qs,
            u"HZNT 100"_qs,   u"Code"_qs,       u"Groupe cultural"_qs, u"Analyse"_qs,
            u"CoulCult"_qs,   u"Debut"_qs,      u"Fin"_qs,      u"Plan"_qs,      u"Obj"_qs,
            u"Rdt"_qs,        u"Observation"_qs, u"NoParc"_qs,  u"Famille Culture"_qs,
            u"Var"_qs,        u"Irrig"_qs,      u"AFGN"_qs,     u"PHAE"_qs,      u"CAD"_qs,
            u"BIO"_qs,        u"Coques"_qs,     u"Ener"_qs};
}

QStringList registerGridHeaders()
{
    QStringList headers = {u"N° Reg"_qs, u"Ilôt"_qs, u"Parc"_qs, u"Parcelle"_qs,
                           u"Précédent"_qs, u"Campagne"_qs};
    // These 20 headers keep indexes 6 to 25 in both grids, which lets one flag serve the same
    // column in each. With the 6 before and the 1 after they make the 27 register columns.
    headers += campaignGridHeaders().mid(6, 20); // "Cultivé" to "HZNT 100"
    headers += u"N°"_qs;
    return headers;
}

CampaignWidths campaignBuildWidths()
{
    CampaignWidths widths;
    // The fill must come first, since it writes every column; later calls override their own
    // indexes, as column 36 goes from 800 to 0.
    widths.fill(800);
    setRange(widths, 38, 45, 600);
    widths[0] = 0;
    setEach(widths, {1, 2}, 500);
    setEach(widths, {3, 4, 27}, 4000);
    widths[28] = 1000;
    widths[29] = 0;
    setRange(widths, 30, 34, 1000);
    widths[35] = 10000;
    setEach(widths, {36, 37}, 0);
    setRange(widths, 10, 12, 1100);
    return widths;
}

RegisterWidths registerBuildWidths()
{
    RegisterWidths widths;
    widths.fill(1000);
    setEach(widths, {0, 26}, 0);
    setEach(widths, {1, 2}, 500);
    setEach(widths, {3, 4}, 4000);
    setRange(widths, 9, 11, 1100);
    return widths;
}

// Differs from the build layout in columns 10 to 12 and 28, which stay at 800 here. Columns 0, 29,
// 36 and 37 are hidden in this mode too.
CampaignWidths campaignAllColumnsWidths()
{
    CampaignWidths widths;
    widths.fill(800);
    setRange(widths, 38, 45, 600);
    setEach(widths, {0, 29, 36, 37}, 0);
    setEach(widths, {1, 2}, 500);
    setEach(widths, {3, 4, 27}, 4000);
    setRange(widths, 30, 34, 1000);
    widths[35] = 10000;
    return widths;
}

RegisterWidths registerAllColumnsWidths()
{
    RegisterWidths widths;
    widths.fill(1000);
    setEach(widths, {0, 26}, 0);
    setEach(widths, {1, 2}, 500);
    setEach(widths, {3, 4}, 4000);
    return widths;
}

ColumnFlags readColumnFlags(int columns)
{
    ColumnFlags flags;
    flags.fill(1);
    // The request is capped at 50 because index 0 is unused among the 51 flags.
    const QList<bool> shown =
        app::ColumnVisibilityFile::read(std::min(columns, ColumnFlagCount - 1), true);
    // The list starts at 0 and the columns at 1: shown[0] is the flag of column 1. Columns beyond
    // the list keep flag 1.
    for (int c = 1; c <= shown.size(); ++c)
        flags[c] = shown[c - 1] ? 1 : 0;
    return flags;
}

void hideUnticked(CampaignWidths &widths, const ColumnFlags &flags)
{
    hide(widths, flags);
}

void hideUnticked(RegisterWidths &widths, const ColumnFlags &flags)
{
    hide(widths, flags);
}

CampaignWidths cropPlanPrintWidths(const CampaignWidths &shown)
{
    // Starts from the screen's widths, so a column hidden there stays off the paper. Only columns
    // 0 to 4, 6, 7, 21 and 30 to 34 can keep a width.
    CampaignWidths widths = shown;
    widths[5] = 0;
    setRange(widths, 8, 20, 0);
    setRange(widths, 22, 29, 0);
    setRange(widths, 35, 45, 0);
    return widths;
}

} // namespace cropplan
