/*
 * Builds the surface declaration from the islet register and the crop plan. declarationRows joins
 * the islets of readIsletTable to the campaign's live crop plan records on the three-digit islet
 * number and gives rows of 15 text cells. The totals are then computed from those texts alone:
 * declarationTotals parses cells by column index and asks aidGroupsOf where each area counts. The
 * column order is thus shared by parcelCells, declarationHeaders, declarationRows, classifiedRow
 * and declarationTotals, and has to change in all of them together.
 */
#include "cropplan/SurfaceDeclaration.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/CropPlanFile.h"
#include "register/IsletRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace cropplan {

namespace {

using R = CropPlanParcelRecord;

using IsletSlot = parcels::IsletRecord;

// The number the commune code's leading digits make.
qint32 leadingDigits(const QString &code)
{
    // Stops at the first character that is not a digit: "2A004" gives 2, an empty code 0. The
    // limit on value keeps the result to 999999999 at most, which fits a qint32.
    qint32 value = 0;
    for (const QChar c : code) {
        if (!c.isDigit() || value > 99999999)
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

// Columns 0 to 2 stay empty here; declarationRows fills them on an islet's first row only.
QStringList parcelCells(const storage::Record &record)
{
    return {QString(), QString(), QString(), record.trimmed(R::CropName),
            record.trimmed(R::VarietyCode), record.trimmed(R::CultivatedArea),
            record.get(R::IrrigatedAid) > 0 ? u"X"_qs : QString(), record.trimmed(R::AfgnCode),
            record.trimmed(R::PhaeCode), record.trimmed(R::CadCode), record.trimmed(R::BioCode),
            basic::bareNumberText(record.get(R::NutTrees)),
            record.get(R::EnergyCropAid) > 0 ? u"X"_qs : QString(), record.trimmed(R::CropCode),
            record.trimmed(R::CropFamily)};
}

bool isOneOf(const QString &code, std::initializer_list<QStringView> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

IsletTable readIsletTable()
{
    IsletTable table;
    // Names read from the register are trimmed, so none equals these 18 blanks: islets without a
    // commune name get an entry of their own, with an empty name.
    table.communes.push_back({QString(18, u' '), 0});
    const qint32 count = storage::readCount(storage::subpath::IsletCounter);
    for (storage::RecordReader reader(storage::subpath::Islets, IsletSlot::SlotLength);
         reader.slot() < count && reader.next();) {
        const storage::Record &islet = reader.record();
        const qint16 isletNo = islet.get(IsletSlot::IsletNo);
        // Slots whose islet number is zero or negative are not listed.
        if (isletNo <= 0)
            continue;
        IsletRow row{reader.slot(), basic::formatNumber(isletNo, u"000"),
                     islet.trimmed(IsletSlot::ReferenceArea), islet.trimmed(IsletSlot::CommuneName),
                     islet.trimmed(IsletSlot::InseeCode)};
        // A commune is listed once, in the order of first appearance, with the code of the first
        // islet that names it.
        const bool known = std::any_of(table.communes.begin(), table.communes.end(),
                                       [&](const Commune &c) { return c.name == row.communeName; });
        if (!known)
            table.communes.push_back({row.communeName, leadingDigits(row.communeCode)});
        table.islets.push_back(std::move(row));
    }
    // The numbers are compared as text, which follows their numeric order up to 999 thanks to the
    // leading zeros. Islets of equal number keep their register order.
    std::stable_sort(table.islets.begin(), table.islets.end(),
                     [](const IsletRow &a, const IsletRow &b) { return a.isletNo < b.isletNo; });
    return table;
}

QStringList declarationHeaders()
{
    return {u"Comm."_qs, u"Ilôt"_qs,  u"Surf. Réf"_qs, u"Culture ou Gel"_qs, u"Var"_qs,
            u"Surf. Cult"_qs, u"Irrig"_qs, u"AFGN"_qs, u"PHAE"_qs, u"CAD"_qs, u"BIO"_qs,
            u"Coques"_qs, u"Ener"_qs, u"Code Culture"_qs, u"Famille Culture"_qs};
}

std::optional<std::vector<QStringList>> declarationRows(qint16 campaign, const QString &commune,
                                                        const IsletTable &islets)
{
    // No value differs from an empty list: the latter means that the plan has records but none for
    // this commune and campaign.
    if (readCropPlanCounter() == 0)
        return std::nullopt;
    const std::vector<CropPlanSlot> live = liveRecords(campaign);
    std::vector<QString> liveIslets;
    liveIslets.reserve(live.size());
    // Same picture as in readIsletTable, since the join below compares texts: islet 7 is "007" on
    // both sides.
    for (const CropPlanSlot &parcel : live)
        liveIslets.push_back(basic::formatNumber(parcel.record.get(R::IsletNo), u"000"));
    std::vector<QStringList> rows;
    for (const IsletRow &islet : islets.islets) {
        if (islet.communeName != commune)
            continue;
        // Two register slots of the commune may carry the same number. The second lists the
        // parcels again but without columns 0 to 2, so the reference area is not added twice.
        const bool listed = std::any_of(rows.begin(), rows.end(),
                                        [&](const QStringList &r) { return r[1] == islet.isletNo; });
        bool first = !listed;
        for (std::size_t p = 0; p < live.size(); ++p) {
            if (liveIslets[p] != islet.isletNo)
                continue;
            const CropPlanSlot &parcel = live[p];
            QStringList cells = parcelCells(parcel.record);
            if (first) {
                // Column 0 carries the crop plan slot of the islet's first parcel.
                cells[0] = basic::bareNumberText(parcel.slot);
                cells[1] = islet.isletNo;
                cells[2] = islet.referenceArea;
                first = false;
            }
            rows.push_back(cells);
        }
    }
    return rows;
}

// A label's position is its group number in aidGroupsOf and in DeclarationTotals::groups.
QStringList aidGroupLabels()
{
    return {u"Céréales (hors maïs) et oléagineux"_qs,
            u"Maïs"_qs,
            u"Lin et Chanvre"_qs,
            u"Protéagineux"_qs,
            u"Riz, Tabac, Houblon"_qs,
            u"Fruits à coque"_qs,
            u"Pommes de terre féculières"_qs,
            u"Semences"_qs,
            u"Fruits et Légumes transformés"_qs,
            u"Surfaces en         Gel        (G)"_qs,
            u"Surfaces fourragères (F)"_qs,
            u"Autres surfaces (N)"_qs};
}

// Needs a full row of 15 cells, as declarationRows makes them.
ClassifiedRow classifiedRow(const QStringList &row)
{
    return {basic::trimSpaces(row[14]), basic::trimSpaces(row[13]), row[3], basic::trimSpaces(row[7]),
            basic::parseNumber(row[11])};
}

// The exclusions in the first rule keep maize and rice out of group 0: family "Céréales", letter
// "A" and code "RZ" give group 4 alone. Codes "HO" and "TA" count in group 4 whatever their
// letter, as "AG", "PU", "PK" and "PG" do in group 8.
std::vector<int> aidGroupsOf(const ClassifiedRow &row)
{
    const bool a = row.letter == u"A";
    struct Rule {
        bool holds;
        int group;
    };
    // The rules are independent: every one that holds adds the area once more.
    const Rule rules[] = {
        {row.family == u"Céréales" && a && !isOneOf(row.code, {u"RZ", u"MA", u"MS", u"MD", u"ME"}), 0},
        {row.family == u"Oléagineux" && a, 0},
        {row.family == u"Céréales" && a && row.crop.left(4) == u"Maïs", 1},
        {row.family == u"Fibres" && a, 2},
        {row.family == u"Protéagineux" && a, 3},
        {(row.code == u"RZ" && a) || row.code == u"HO" || row.code == u"TA", 4},
        {row.nutTrees > 0 && a, 5},
        {row.code == u"PF" && a, 6},
        {row.family == u"Semences" && a, 7},
        {(row.code == u"TM" && a) || isOneOf(row.code, {u"AG", u"PU", u"PK", u"PG"}), 8},
        {row.letter == u"G", 9},
        {row.letter == u"F", 10},
        {row.letter == u"N", 11},
    };
    std::vector<int> groups;
    for (const Rule &rule : rules)
        if (rule.holds)
            groups.push_back(rule.group);
    return groups;
}

// The grand total adds groups, not rows, so it can differ from the cultivated area. A row of area
// 10 with letter "A", family "Semences" and some nut trees adds 10 to groups 5 and 7, hence 20 to
// the grand total but 10 to the cultivated area. A row that meets no rule adds nothing to the
// grand total.
DeclarationTotals declarationTotals(const std::vector<QStringList> &rows)
{
    DeclarationTotals totals;
    for (const QStringList &row : rows) {
        totals.referenceArea += basic::parseNumber(row[2]);
        const double area = basic::parseNumber(row[5]);
        totals.cultivatedArea += area;
        for (const int group : aidGroupsOf(classifiedRow(row)))
            totals.groups[group] += area;
    }
    for (const double group : totals.groups)
        totals.grandTotal += group;
    return totals;
}

} // namespace cropplan
