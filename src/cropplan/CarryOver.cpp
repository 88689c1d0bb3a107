/*
 * Carries the parcels of the current campaign into the crop plan of the next one. CarryOverList
 * fixes the target campaign when it is built and lets rows be removed; carryOver then turns the
 * remaining rows into records and appends them in one call. The target is checked again at that
 * point, because the current campaign may have changed while the list was open.
 */
#include "cropplan/CarryOver.h"

#include "app/SaveRefusal.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "cropplan/CropPlanColumns.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/RegisterCurrentCrop.h"

#include <set>

namespace cropplan {

namespace {

using R = CropPlanParcelRecord;

QStringList blankRow()
{
    return QStringList(CampaignColumnCount);
}

// A number that does not fit 16 bits counts as 0; as an islet number, that makes carryOver pass
// over the row.
qint16 cellValue(const QString &cell)
{
    return basic::toInt16(basic::parseNumber(cell)).value_or(0);
}

QString year(qint16 campaign)
{
    return basic::formatNumber(campaign, u"0000");
}

// Starts from a blank record, so fields not set here keep their blank values. The indexes are
// column positions of the campaign grid and must follow any change in its layout. The start date
// and the yield are not copied: the new crop starts on the working date with a yield of 0.
storage::Record carriedRecord(const QStringList &row, qint16 target, const QString &workingDate)
{
    storage::Record record = blankCropPlanRecord();
    record.set(R::RegisterNo, cellValue(row[36]));
    record.set(R::Campaign, target);
    record.set(R::IsletNo, cellValue(row[1]));
    record.set(R::ParcelNo, cellValue(row[2]));
    record.set(R::ParcelName, row[3]);
    // The figures lie side by side from column 6, so figure i comes from column 6 + i.
    for (int i = 0; i < int(R::RegisterFigures.size()); ++i)
        record.set(R::RegisterFigures[i], row[6 + i]);
    record.set(R::AnalysisDate, row[28]);
    record.set(R::CropFamily, row[37]);
    record.set(R::CropName, row[4]);
    record.set(R::CropColour, cellValue(row[29]));
    record.set(R::CropCode, row[26]);
    record.set(R::CropGroup, row[27]);
    record.set(R::StartDate, workingDate);
    record.set(R::Yield, u"0");
    record.set(R::Observation, row[35]);
    record.set(R::VarietyCode, row[38]);
    record.set(R::AfgnCode, row[40]);
    record.set(R::PhaeCode, row[41]);
    record.set(R::CadCode, row[42]);
    record.set(R::BioCode, row[43]);
    record.set(R::NutTrees, cellValue(row[44]));
    // Only an exact "X" sets the flag; any other text, or none, gives 0.
    record.set(R::IrrigatedAid, row[39] == u"X" ? 1 : 0);
    record.set(R::EnergyCropAid, row[45] == u"X" ? 1 : 0);
    return record;
}

} // namespace

CarryOverList::CarryOverList(qint16 currentCampaign, std::vector<QStringList> campaignRows)
    : m_target(qint16(currentCampaign + 1)), m_rows(std::move(campaignRows))
{
    // Short rows are padded with empty cells, because carriedRecord reads fixed columns up to 45
    // without checking.
    for (QStringList &row : m_rows)
        row.resize(CampaignColumnCount);
    if (m_rows.empty())
        m_rows.push_back(blankRow());
}

QString CarryOverList::caption() const
{
    return u"Liste des Parcelles à Reporter dans l'assolement "_qs + year(m_target);
}

// Rows are numbered from 1 and both ends are included. With five rows, removing 2 to 9 is cut to 2
// to 5 and leaves row 1.
void CarryOverList::removeRows(int row, int rowSel)
{
    if (row < 1 || rowSel < row)
        return;
    const int last = std::min<int>(rowSel, int(m_rows.size()));
    // Going from the bottom up keeps the numbers of the rows still to be removed unchanged.
    for (int r = last; r >= row; --r) {
        // The last remaining row is blanked instead of erased: removing 1 to 3 of three rows
        // erases 3 and 2, then empties 1.
        if (m_rows.size() == 1) {
            m_rows.front() = blankRow();
            return;
        }
        m_rows.erase(m_rows.begin() + (r - 1));
    }
}

QString carryOverQuestion(qint16 target)
{
    return u"Confirmation du report de la liste des Parcelles en campagne sur l'année  "_qs
           + year(target);
}

QString carryOverTitle(qint16 target)
{
    return CarryOverTitlePrefix.toString() + year(target);
}

CropPlanMessage carryOverMessage(CarryOverOutcome outcome, qint16 listTarget,
                                 qint16 currentCampaign)
{
    const QString title = carryOverTitle(listTarget);
    switch (outcome) {
    case CarryOverOutcome::CampaignChanged:
        return {u"Cette liste a été établie pour le report sur la Campagne "_qs + year(listTarget)
                    + u", mais la campagne en cours est maintenant "_qs + year(currentCampaign)
                    + u". Fermez la liste puis ouvrez-la de nouveau."_qs,
                title};
    case CarryOverOutcome::PlanFull:
        return {PlanFullText.toString(), title};
    case CarryOverOutcome::WriteFailed:
        return {app::failedSaveText(WriteFailedText), title};
    case CarryOverOutcome::Done:
        break;
    }
    // Done needs no message and gives an empty one.
    return {};
}

CarryOverOutcome carryOver(const CarryOverList &list, qint16 currentCampaign,
                           const QString &workingDate)
{
    const qint16 target = list.targetCampaign();
    if (currentCampaign + 1 != target)
        return CarryOverOutcome::CampaignChanged;

    // Register numbers already in the target plan; accepted rows join them below, so carrying the
    // same list over twice adds no parcel again.
    std::set<qint16> inTarget;
    for (const CropPlanSlot &live : liveRecords(target))
        inTarget.insert(live.record.get(R::RegisterNo));
    std::vector<storage::Record> carried;
    for (const QStringList &row : list.rows()) {
        const storage::Record record = carriedRecord(row, target, workingDate);
        // The islet test comes first so that a row without an islet does not claim its register
        // number and shut out a later valid row.
        if (record.get(R::IsletNo) < 1 || !inTarget.insert(record.get(R::RegisterNo)).second)
            continue;
        carried.push_back(record);
    }
    const qint32 counter = readCropPlanCounter();
    // All or nothing: if the last slot were 1000, a counter of 990 and 20 records would write none
    // of them. The sum is made in 64 bits so that it cannot overflow.
    if (counter + qint64(carried.size()) > LastCropPlanSlot)
        return CarryOverOutcome::PlanFull;
    // When every parcel is already in the target, the carry-over counts as done without a write.
    if (carried.empty())
        return CarryOverOutcome::Done;

    // The append gets the same counter value that the capacity test used.
    return appendCropPlanRecords(counter, carried) ? CarryOverOutcome::Done
                                                   : CarryOverOutcome::WriteFailed;
}

} // namespace cropplan
