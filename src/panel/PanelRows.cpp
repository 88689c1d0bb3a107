/*
 * Turns one crop-plan record into the 46 text cells of a panel grid row and supplies the headers,
 * column widths and captions that go with it. Row and headers both start from the cropplan
 * versions and are then overwritten by fixed column index, so parcelRow, panelHeaders and the
 * width functions have to agree on what stands at an index. Nothing is kept between calls; what
 * differs from screen to screen comes in through the PanelDescription.
 */
#include "panel/PanelRows.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/CropPlanGrids.h"
#include "cropplan/CropPlanParcelRecord.h"

namespace panel {

namespace {

using R = cropplan::CropPlanParcelRecord;

// Entry i fills column 38 + i, so the order has to match the first six unit headers in
// panelHeaders.
constexpr std::array<storage::TextField, 6> PlanUnitFields = {R::OrganicN, R::OrganicP, R::OrganicK,
                                                              R::TotalN,   R::TotalP,   R::TotalK};

QString campaignWithPlan(const storage::Record &record)
{
    QString text = basic::bareNumberText(record.get(R::Campaign));
    const qint16 plan = record.get(R::ForecastPlanNo);
    // A plan number of zero or less adds nothing; campaign 2024 with plan 7 reads "2024 (0007)".
    if (plan > 0)
        text += u" ("_qs + basic::formatNumber(plan, u"0000") + u')';
    return text;
}

} // namespace

QStringList parcelRow(int slot, const storage::Record &record, const PanelDescription &host,
                      RowFill fill)
{
    QStringList cells = cropplan::campaignRow(slot, record);
    // The panel shows the yield objective and the yield as stored.
    cells[33] = record.get(R::YieldTarget);
    cells[34] = record.get(R::Yield);
    if (host.campaignShowsPlan && fill == RowFill::Load)
        cells[5] = campaignWithPlan(record);
    if (host.emptyEnergyColumn)
        cells[45].clear();
    // These overwrite what campaignRow put there, and column 45 ends up empty here whatever
    // emptyEnergyColumn says.
    if (host.columns == PanelColumns::Fertilisation) {
        for (int i = 0; i < int(PlanUnitFields.size()); ++i)
            cells[38 + i] = basic::trimSpaces(record.get(PlanUnitFields[i]));
        cells[44].clear();
        cells[45].clear();
    }
    return cells;
}

QStringList panelHeaders(const PanelDescription &host, const QString &column12)
{
    QStringList headers = cropplan::campaignGridHeaders();
    headers[12] = column12;
    if (host.columns == PanelColumns::Fertilisation) {
        const QStringList units = {u"Tot N Mo"_qs, u"Tot P Mo"_qs, u"Tot K Mo"_qs,
                                   u"Total N"_qs,  u"Total P"_qs,  u"Total K"_qs,
                                   QString(),      QString()};
        // Eight entries cover columns 38 to 45; the two empty ones blank headers 44 and 45, whose
        // cells parcelRow clears.
        for (int i = 0; i < units.size(); ++i)
            headers[38 + i] = units[i];
    }
    return headers;
}

PanelWidths loadWidths()
{
    PanelWidths widths;
    // The fill comes first because the lines below override single columns of it.
    widths.fill(1000);
    for (int c = 38; c <= 45; ++c)
        widths[c] = 600;
    for (const int c : {0, 29, 36, 37})
        widths[c] = 0;
    widths[1] = widths[2] = 500;
    widths[3] = widths[4] = widths[27] = 4000;
    widths[35] = 10000;
    widths[9] = widths[10] = widths[11] = 1100;
    return widths;
}

PanelWidths retainedAllColumnsWidths()
{
    return cropplan::campaignAllColumnsWidths();
}

PanelWidths availableAllColumnsWidths(const PanelWidths &current)
{
    PanelWidths widths = current;
    for (int c = 0; c <= 26; ++c)
        widths[c] = 1000;
    // Has to follow the loop, which has just given columns 0 and 26 a width of 1000.
    widths[0] = widths[26] = 0;
    widths[1] = widths[2] = 500;
    widths[3] = widths[4] = 4000;
    return widths;
}

int totalColumn(int total)
{
    return cropplan::areaTotalColumn(total);
}

QStringList spreadingCaptions()
{
    // Caption r labels total 3 + r, so these nine and the long ones need the same order.
    return {u" Minéraux"_qs, u" F F NEnf"_qs, u" F F Enf"_qs,  u" Boues"_qs,   u" L P NEnf"_qs,
            u" L P Enf"_qs,  u" Eaux"_qs,     u" Autres 1"_qs, u" Autres 2"_qs};
}

QStringList longSpreadingCaptions()
{
    return {u" Engrais Minéraux"_qs,
            u" Fumiers et Fientes Non enfouis"_qs,
            u" Fumiers et Fientes enfouis"_qs,
            u" Boues"_qs,
            u" Lisiers et Purins Non enfouis"_qs,
            u" Lisiers et Purins enfouis"_qs,
            u" Eaux blanches et vertes"_qs,
            u" Autres 1"_qs,
            u" Autres 2"_qs};
}

QStringList untreatedZoneCaptions()
{
    return {u"HZNT"_qs, u"HZNT 5"_qs, u"HZNT 20"_qs, u"HZNT 50"_qs, u"HZNT 100"_qs};
}

} // namespace panel
