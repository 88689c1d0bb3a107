/*
 * Turns one parcel's panel row and its records into the text lines of its traceability sheets.
 * BuildTraceabilitySheet gathers the parcel's harvests, then runs SheetBuild::oneSheet for each of
 * them, or once with index 0 when there are fewer than two. Within a sheet, head must run before
 * precedents, because it sets the reference date and crop that precedents compares with. The
 * sections all add to one SheetWriter, whose lines are taken at the end.
 */
#include "reports/TraceabilitySheet.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "records/HarvestRecord.h"
#include "reports/SheetFiles.h"
#include "reports/SheetWriter.h"

#include <optional>

namespace reports {

QString masked(const QString &text, int width)
{
    // The picture holds one @ per character of width: a width of 3 gives "@@@".
    return basic::formatText(text, QString(width, u'@'));
}

QString masked(double value, int width)
{
    return masked(basic::bareNumberText(value), width);
}

SheetParcel SheetParcel::fromPanelRow(const QStringList &cells)
{
    // A row too short for a column gives an empty text instead of a read past its end: with 31
    // cells, column 30 is read and 31 to 34 come out empty.
    const auto cell = [&](int column) { return column < cells.size() ? cells[column] : QString(); };
    return {cell(0),  cell(1),  cell(2),  cell(3),  cell(4), cell(6),
            cell(30), cell(31), cell(32), cell(33), cell(34)};
}

namespace {

using H = records::HarvestRecord;
using C = cropplan::CropPlanParcelRecord;
using L = cropplan::ForecastPlanLine;

// "dd/mm/yyyy" gives "yyyymmdd", compared as text.
QString dateKeyFromEnds(const QString &date)
{
    // "05/11/2023" gives "20231105", so text order is date order. An empty date gives an empty
    // key, which sorts before any other.
    return date.right(4) + date.mid(3, 2) + date.left(2);
}

// What one build of a parcel's sheets works with.
struct SheetBuild {
    // The references belong to the caller and must outlive the build.
    const SheetParcel &parcel;
    qint16 campaign;
    int precedentCount;
    const SheetFiles &files;
    const std::vector<const storage::Record *> &harvests; // the parcel's, in slot order
    SheetWriter &sheet;

    // Set by each sheet's head; the plan number and crop-plan record are
    // the panel row's for every sheet.
    std::optional<QString> referenceDateKey;
    QString crop;

    // The index counts harvests from 1; 0 stands for a parcel with one harvest or none.
    void oneSheet(int harvestIndex);
    void head(int harvestIndex);
    void precedents(int harvestIndex);
    void forecastPlan();
    QString harvestLine(const storage::Record &harvest) const;
};

QString SheetBuild::harvestLine(const storage::Record &harvest) const
{
    return u"   Cultivé : "_qs + harvest.trimmed(H::Work.Surface) + u" Ha   Culture : "_qs
           + harvest.trimmed(H::Crop) + u"   Date récolte : "_qs + harvest.trimmed(H::Head.Date)
           + u"   Rdt : "_qs + harvest.trimmed(H::MainQtyPerHa);
}

// The last harvest's sheet, like the single sheet of index 0, describes the parcel from its panel
// row; earlier harvests are described from their own records. With three harvests, index 3 uses
// the panel, while 2 and 1 use harvests[1] and harvests[0].
void SheetBuild::head(int harvestIndex)
{
    sheet.add(u"   *** PARCELLE : "_qs, SheetStyle::Title);
    QString line = u"Ilôt "_qs + parcel.key() + u"    "_qs + parcel.name;
    // When the end date does not read above 0, the key stays unset on the last harvest's sheet,
    // which is built first, and precedents then lists no harvest there. Earlier harvests replace
    // the key with their own date below.
    if (basic::parseNumber(parcel.end) > 0)
        referenceDateKey = dateKeyFromEnds(parcel.end);
    if (harvestIndex == 0 || harvestIndex == int(harvests.size())) {
        line += u"   Cultivé : "_qs + parcel.cultivated + u" Ha   Culture : "_qs + parcel.crop;
        crop = parcel.crop;
        const std::pair<QString, const QString &> optional[] = {
            {u"   Début : "_qs, parcel.start},    {u"   Fin : "_qs, parcel.end},
            {u"   Obj : "_qs, parcel.objective}, {u"   Rdt : "_qs, parcel.yield},
            {u"   Plan : "_qs, parcel.plan}};
        // A value that does not read above 0 is left out together with its label.
        for (const auto &[label, value] : optional)
            if (basic::parseNumber(value) > 0)
                line += label + value;
    } else {
        sheet.add(line);
        const storage::Record &harvest = *harvests[harvestIndex - 1];
        referenceDateKey = dateKeyFromEnds(harvest.get(H::Head.Date));
        crop = harvest.trimmed(H::Crop);
        line = harvestLine(harvest);
    }
    sheet.add(line);
    sheet.rule();
}

void SheetBuild::precedents(int harvestIndex)
{
    sheet.add(u"   *** PRECEDENTS : "_qs, SheetStyle::Title);
    // Harvests are listed only when the parcel has several, latest slot first, and only those of
    // another crop dated strictly before the reference. With the key "20240731", a harvest of
    // 15/06/2024 qualifies and one of 31/07/2024 does not. The precedent count does not limit
    // these lines.
    if (harvestIndex > 0 && referenceDateKey)
        for (auto harvest = harvests.rbegin(); harvest != harvests.rend(); ++harvest)
            if (*referenceDateKey > dateKeyFromEnds((*harvest)->get(H::Head.Date))
                && (*harvest)->trimmed(H::Crop) != crop)
                sheet.add(u' ' + basic::bareNumberText((*harvest)->get(H::Head.Campaign)) + harvestLine(**harvest));

    const int ownRecord = int(basic::parseNumber(parcel.cropPlanNo));
    const std::vector<records::NumberedRecord> &cropPlan = SheetFiles::of(files.cropPlan, parcel.key());
    int listed = 0;
    for (auto record = cropPlan.rbegin(); record != cropPlan.rend(); ++record) {
        // The parcel's own crop-plan record is passed over before the count is tested, so it takes
        // none of the places: with a count of 2, records held as slots 4, 7, 8 and 9, and 8 its
        // own, slots 9 and 7 are listed.
        if (record->slot == ownRecord)
            continue;
        if (precedentCount > 0 && listed == precedentCount)
            break;
        const storage::Record &r = record->record;
        sheet.add(u' ' + basic::bareNumberText(r.get(C::Campaign)) + u"   "_qs + r.get(C::CropFamily).left(30)
                  + u"   "_qs + r.get(C::CropName).left(30) + u"   Rdt : "_qs
                  + masked(basic::parseNumber(r.get(C::Yield)), 3) + u"   Début : "_qs + r.get(C::StartDate)
                  + u"   Fin : "_qs + r.get(C::EndDate) + u"   Plan : "_qs
                  + masked(double(r.get(C::ForecastPlanNo)), 4));
        ++listed;
    }
    sheet.rule();
}

void SheetBuild::forecastPlan()
{
    const int planNo = int(basic::parseNumber(parcel.plan));
    sheet.add(u"   *** PLAN DE FERTILISATION PREVISIONNEL (No : "_qs
                  + (planNo > 0 ? basic::bareNumberText(planNo) : QString()) + u')',
              SheetStyle::Title);
    const auto lines = files.planLines.find(planNo);
    // Plan 0 or a plan without lines leaves just the title and the closing rule. A plan that is
    // found must hold at least one line, since its first is read at once.
    if (planNo != 0 && lines != files.planLines.end()) {
        const storage::Record &first = lines->second.front();
        // The crop, objective and needs are taken from the plan's first line alone; the loop below
        // then prints the products of every line, the first included.
        sheet.add(first.trimmed(L::Crop) + u"   "_qs + first.trimmed(L::Variety) + u"   Obj : "_qs
                  + first.get(L::YieldObjective) + u"Besoins N : "_qs + first.get(L::Needs[0])
                  + u"   Besoins P : "_qs + first.get(L::Needs[1]) + u"   Besoins K : "_qs
                  + first.get(L::Needs[2]) + u"   Besoins CaO : "_qs + first.get(L::Needs[3]));
        for (const storage::Record &line : lines->second) {
            sheet.spacer();
            sheet.add(u"Engrais : "_qs + line.get(L::Family) + u"   "_qs + line.get(L::Product));
            sheet.add(u"   Qté/Ha : "_qs + masked(double(line.get(L::QuantityPerHa)), 8) + u"   Qté tot : "_qs
                      + masked(double(line.get(L::TotalQuantity)), 8) + u"   Date    : "_qs
                      + line.get(L::Period) + u"   Stade : "_qs + line.get(L::Stage)
                      + u"   Enfoui : "_qs + (line.get(L::Buried) > 0 ? u"Oui"_qs : u"Non"_qs));
        }
    }
    sheet.rule();
}

// Only the head and the precedents depend on the harvest. The other sections are looked up by
// parcel key or plan number, so they come out the same on each sheet of the parcel.
void SheetBuild::oneSheet(int harvestIndex)
{
    const QString key = parcel.key();
    head(harvestIndex);
    precedents(harvestIndex);
    forecastPlan();
    sowingSection(sheet, SheetFiles::of(files.sowings, key));
    interventionSection(sheet, SheetFiles::of(files.interventions, key));
    fertilisationSection(sheet, SheetFiles::of(files.fertilisations, key));
    treatmentSection(sheet, SheetFiles::of(files.treatments, key));
    chargeSection(sheet, SheetFiles::of(files.charges, key));
    harvestSection(sheet, SheetFiles::of(files.harvests, key));
    sheet.spacer();
    // The double row of plus signs closes each sheet, the last one built included, but is left out
    // when the parcel has a single sheet.
    if (harvests.size() > 1) {
        sheet.add(QString(160, u'+'));
        sheet.add(QString(160, u'+'));
    }
}

} // namespace

TraceabilitySheet BuildTraceabilitySheet(const SheetParcel &parcel, qint16 campaign,
                                         int precedentCount, const SheetFiles &files)
{
    TraceabilitySheet result;
    std::vector<const storage::Record *> harvests;
    for (const records::NumberedRecord &harvest : SheetFiles::of(files.harvests, parcel.key()))
        if (!records::allZeroBytes(harvest.record, H::Head.ParcelName)) {
            // Both lists grow together, so the same index names the same harvest in each. The
            // first holds pointers, not copies: the records must stay in place until the sheets
            // are built.
            harvests.push_back(&harvest.record);
            result.harvests.push_back({harvest.record.trimmed(H::Crop), harvest.slot});
        }
    SheetWriter sheet;
    // One build serves all the sheets and shares one writer; the reference date starts unset and
    // the head of each sheet works on what the one before left.
    SheetBuild build{parcel, campaign, precedentCount, files, harvests, sheet, std::nullopt, {}};
    if (harvests.size() > 1)
        for (int index = int(harvests.size()); index >= 1; --index) {
            build.crop = result.harvests[index - 1].crop;
            build.oneSheet(index);
        }
    else
        build.oneSheet(0);
    result.lines = sheet.take();
    return result;
}

} // namespace reports
