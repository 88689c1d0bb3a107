/*
 * Holds the parcels retained for entry with their running area total, and turns them into
 * crop-plan records. enterParcels checks the fields and the room left in the plan, builds the
 * records in memory from the register and the entry fields, and passes them in one batch to
 * appendCropPlanRecords, which does the writing. Its outcome goes through entryMessage to become
 * the text for the user.
 */
#include "cropplan/ParcelEntry.h"

#include "app/SaveRefusal.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanGrids.h"
#include "cropplan/RegisterCurrentCrop.h"
#include "register/ParcelRecord.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <optional>

namespace cropplan {

namespace {

using R = CropPlanParcelRecord;
using P = parcels::ParcelRecord;

// A box's number rounded to a whole 16-bit value; no value out of range.
std::optional<qint16> wholeNumber(const QString &text)
{
    return basic::toInt16(basic::parseNumber(text));
}

// Parcel identity and figures come from the register record, the crop from the entry fields. The
// register number is narrowed to 16 bits here, which relies on the range check in enterParcels.
storage::Record newRecord(qint16 campaign, const EntryFields &fields, qint16 colour,
                          qint16 nutTrees, qint32 registerNo, const storage::Record &parcel)
{
    storage::Record record = blankCropPlanRecord();
    record.set(R::RegisterNo, qint16(registerNo));
    record.set(R::Campaign, campaign);
    record.set(R::IsletNo, parcel.get(P::IsletNo));
    record.set(R::ParcelNo, parcel.get(P::ParcelNo));
    record.set(R::ParcelName, parcel.get(P::ParcelName));
    // The figures are matched by position, so registerFigures must return them in the order of
    // R::RegisterFigures and no more of them than that array holds.
    const QStringList figures = registerFigures(parcel);
    for (int i = 0; i < figures.size(); ++i)
        record.set(R::RegisterFigures[i], figures[i]);
    record.set(R::AnalysisDate, parcel.get(P::AnalysisDate));
    record.set(R::CropFamily, fields.cropFamily);
    record.set(R::CropName, fields.cropName);
    record.set(R::CropColour, colour);
    record.set(R::CropCode, fields.cropCode);
    record.set(R::CropGroup, fields.cropGroup);
    record.set(R::StartDate, fields.startDate);
    record.set(R::YieldTarget, u"0");
    record.set(R::Yield, u"0");
    record.set(R::Observation, fields.observation);
    record.set(R::VarietyCode, fields.varietyCode);
    record.set(R::AfgnCode, fields.afgn);
    record.set(R::PhaeCode, fields.phae);
    record.set(R::CadCode, fields.cad);
    record.set(R::BioCode, fields.bio);
    record.set(R::NutTrees, nutTrees);
    record.set(R::IrrigatedAid, fields.irrigated ? 1 : 0);
    record.set(R::EnergyCropAid, fields.energyCrop ? 1 : 0);
    return record;
}

} // namespace

void RetainedParcels::retain(const std::vector<QStringList> &registerRows)
{
    for (const QStringList &row : registerRows) {
        // This text is also the parcel's identity in the list: islet 3, parcel 12, name Le Clos
        // gives "3_12  Le Clos". A row needs at least seven cells, since the area is read from
        // cell 6.
        const QString text = row[1] + u'_' + row[2] + u"  "_qs + row[3];
        // Parcels added earlier in this same call are searched too, so a row passed twice is
        // retained and counted once.
        const bool known = std::any_of(m_parcels.begin(), m_parcels.end(),
                                       [&](const Parcel &p) { return p.text == text; });
        if (known)
            continue;
        m_parcels.push_back({text, qint32(basic::parseNumber(row[0])), row[6]});
        m_total += float(basic::parseNumber(row[6]));
    }
}

void RetainedParcels::drop(int index)
{
    if (index < 0 || index >= int(m_parcels.size()))
        return;
    // The area must come off before the erase; afterwards the index would point at the next parcel
    // or past the end.
    m_total -= float(basic::parseNumber(m_parcels[index].area));
    m_parcels.erase(m_parcels.begin() + index);
}

void RetainedParcels::dropAll()
{
    m_parcels.clear();
    // Set to zero directly, which also clears any rounding left by earlier single-precision
    // additions and subtractions.
    m_total = 0;
}

QString RetainedParcels::totalText() const
{
    return basic::formatSingle(m_total, u"###0.00");
}

// Done gives an empty message. WriteFailed is handled apart from the fixed texts because its
// wording is built by app::failedSaveText.
CropPlanMessage entryMessage(EntryOutcome outcome)
{
    const auto text = [outcome]() -> QStringView {
        switch (outcome) {
        case EntryOutcome::MissingAfgn:
            return MissingAfgnText;
        case EntryOutcome::Incomplete:
            return IncompleteText;
        case EntryOutcome::OutOfRange:
            return OutOfRangeText;
        case EntryOutcome::PlanFull:
            return PlanFullText;
        case EntryOutcome::WriteFailed:
        case EntryOutcome::Done:
            break;
        }
        return {};
    }();
    if (outcome == EntryOutcome::WriteFailed)
        return {app::failedSaveText(WriteFailedText), EntryTitle.toString()};
    if (text.isEmpty())
        return {};
    return {text.toString(), EntryTitle.toString()};
}

EntryOutcome enterParcels(qint16 campaign, const EntryFields &fields,
                          const std::vector<qint32> &registerNos)
{
    // The order of the checks decides which message appears when several things are wrong. A field
    // holding only spaces counts as empty.
    if (basic::trimSpaces(fields.afgn).isEmpty())
        return EntryOutcome::MissingAfgn;
    if (basic::trimSpaces(fields.cropFamily).isEmpty())
        return EntryOutcome::Incomplete;
    const std::optional<qint16> colour = wholeNumber(fields.colourText);
    const std::optional<qint16> nutTrees = wholeNumber(fields.nutTreesText);
    const bool registerNosFit = std::all_of(registerNos.begin(), registerNos.end(), [](qint32 r) {
        return r >= 1 && r <= LastCropPlanSlot;
    });
    // A colour or tree count that does not fit 16 bits, such as 40000, has no value and ends here.
    if (!colour || !nutTrees || !registerNosFit)
        return EntryOutcome::OutOfRange;
    const qint32 counter = readCropPlanCounter();
    // The sum is made in 64 bits so it cannot overflow. The last slot itself may be used: with two
    // slots left, two parcels are accepted and three refused.
    if (counter + qint64(registerNos.size()) > LastCropPlanSlot)
        return EntryOutcome::PlanFull;
    // Comes after the checks, so a missing or unusable field is reported even when no parcel is
    // retained.
    if (registerNos.empty())
        return EntryOutcome::Done;

    const storage::RecordFile registerFile(storage::subpath::Parcels, P::SlotLength);
    std::vector<storage::Record> records;
    // All register reads are finished before appendCropPlanRecords writes anything.
    for (const qint32 registerNo : registerNos)
        records.push_back(newRecord(campaign, fields, *colour, *nutTrees, registerNo,
                                    registerFile.read(registerNo)));
    return appendCropPlanRecords(counter, records) ? EntryOutcome::Done : EntryOutcome::WriteFailed;
}

} // namespace cropplan
