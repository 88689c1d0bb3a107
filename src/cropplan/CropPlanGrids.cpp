/*
 * Turns crop plan and register records into the text cells of two grids, and adds up the area
 * columns from those texts. The campaign rows are needed first: areaTotals parses figures back out
 * of their cells, and registerRows uses their islet and parcel cells to leave out parcels already
 * planned. Cells are found by position, so moving one in campaignRow changes what the totals and
 * the register list read. The labels of the declaration lists are read separately, straight from
 * their files.
 */
#include "cropplan/CropPlanGrids.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/PickListItem.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanLinks.h"
#include "register/ParcelRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <set>

namespace cropplan {

namespace {

using R = CropPlanParcelRecord;
using P = parcels::ParcelRecord;

QString number(qint32 value)
{
    return basic::bareNumberText(value);
}

QString mark(qint16 flag)
{
    // Zero and negative flags both give an empty cell, so a stored -1 shows no mark.
    return flag > 0 ? u"X"_qs : QString();
}

// The register's figures in the order the crop plan copies them.
constexpr std::array<storage::TextField, 20> RegisterFigureFields = {
    P::CultivableArea,    P::SpeArea,           P::PastureOutsideSpeArea, P::MaxN,
    P::MaxP,              P::MaxK,              P::SpreadingArea[0],      P::SpreadingArea[1],
    P::SpreadingArea[2],  P::SpreadingArea[3],  P::SpreadingArea[4],      P::SpreadingArea[5],
    P::SpreadingArea[6],  P::SpreadingArea[7],  P::SpreadingArea[8],      P::OutsideZntArea,
    P::ZntArea[0],        P::ZntArea[1],        P::ZntArea[2],            P::ZntArea[3]};

} // namespace

QStringList campaignRow(int slot, const storage::Record &record)
{
    QStringList cells;
    // These six cells are 0 to 5, the register figures follow in 6 to 25 and the rest fill 26 to
    // 45. areaTotalColumn and registerRows count on the first 26 positions.
    cells << number(slot) << basic::formatNumber(record.get(R::IsletNo), u"000")
          << basic::formatNumber(record.get(R::ParcelNo), u"000") << record.trimmed(R::ParcelName)
          << record.trimmed(R::CropName) << number(record.get(R::Campaign));
    for (const storage::TextField field : R::RegisterFigures)
        cells << record.trimmed(field);
    cells << record.get(R::CropCode) << record.trimmed(R::CropGroup)
          << record.get(R::AnalysisDate) << number(record.get(R::CropColour))
          << record.get(R::StartDate) << record.get(R::EndDate)
          << number(record.get(R::ForecastPlanNo)) << record.trimmed(R::YieldTarget)
          << record.trimmed(R::Yield) << record.trimmed(R::Observation)
          << number(record.get(R::RegisterNo)) << record.trimmed(R::CropFamily)
          << record.trimmed(R::VarietyCode) << mark(record.get(R::IrrigatedAid))
          << record.trimmed(R::AfgnCode) << record.trimmed(R::PhaeCode)
          << record.trimmed(R::CadCode) << record.trimmed(R::BioCode)
          << number(record.get(R::NutTrees)) << mark(record.get(R::EnergyCropAid));
    return cells;
}

std::vector<QStringList> campaignRows(qint16 campaign)
{
    std::vector<QStringList> rows;
    for (const CropPlanSlot &live : liveRecords(campaign))
        rows.push_back(campaignRow(live.slot, live.record));
    return rows;
}

int areaTotalColumn(int total)
{
    // The jump passes over cells 9 to 11, the N, P and K maxima, which are not areas: total 2
    // reads cell 8, total 3 reads cell 12 and total 16 reads cell 25.
    return total < 3 ? 6 + total : 9 + total;
}

AreaTotals areaTotals(const std::vector<QStringList> &campaignRows)
{
    AreaTotals totals{};
    for (const QStringList &row : campaignRows)
        for (std::size_t t = 0; t < totals.size(); ++t)
            totals[t] += basic::parseNumber(row[areaTotalColumn(int(t))]);
    return totals;
}

QStringList registerFigures(const storage::Record &parcel)
{
    QStringList figures;
    // RegisterFigureFields pairs by position with RegisterFigures of the crop plan record, so a
    // change of order in one must be made in the other.
    for (const storage::TextField field : RegisterFigureFields)
        figures << parcel.trimmed(field);
    return figures;
}

QStringList registerRow(int slot, const storage::Record &parcel)
{
    QStringList cells;
    // Cells 0 to 25 hold the same kinds of values as in campaignRow; the empty text at the end is
    // cell 26.
    cells << number(slot) << basic::formatNumber(parcel.get(P::IsletNo), u"000")
          << basic::formatNumber(parcel.get(P::ParcelNo), u"000") << parcel.trimmed(P::ParcelName)
          << parcel.trimmed(P::CropName) << number(parcel.get(P::CropCampaign))
          << registerFigures(parcel) << QString();
    return cells;
}

std::vector<QStringList> registerRows(qint16 campaign, const std::vector<QStringList> &campaignRows)
{
    std::set<QString> inCampaign;
    // The key joins two zero-padded cells: islet 2, parcel 15 gives "002015". The lookup below
    // finds a planned parcel only while sortKey writes that same form.
    for (const QStringList &row : campaignRows)
        inCampaign.insert(row[1] + row[2]);

    struct Kept {
        QString key;
        QStringList row;
    };
    std::vector<Kept> kept;
    const qint32 count = storage::readCount(storage::subpath::ParcelCounter);
    // The counter is tested before next(), so slots beyond the count are not read even when the
    // file is longer.
    for (storage::RecordReader reader(storage::subpath::Parcels, P::SlotLength);
         reader.slot() < count && reader.next();) {
        const storage::Record &parcel = reader.record();
        const qint16 cropCampaign = parcel.get(P::CropCampaign);
        const QString key = sortKey(parcel.get(P::IsletNo), parcel.get(P::ParcelNo));
        // The test against 0 matters when the campaign asked for is 0: without it, parcels that
        // carry no crop campaign would be dropped as already cropped.
        if (inCampaign.count(key) || (cropCampaign != 0 && cropCampaign == campaign)
            || parcel.get(P::IsletNo) < 1)
            continue;
        kept.push_back({key, registerRow(reader.slot(), parcel)});
    }
    // Parcels with equal keys keep their register order, as the sort is stable.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Kept &a, const Kept &b) { return a.key < b.key; });
    std::vector<QStringList> rows;
    for (Kept &k : kept)
        rows.push_back(std::move(k.row));
    return rows;
}

QStringList declarationListLabels(int list)
{
    using catalogues::PickListItem;
    QStringList labels;
    // No counter bounds this read; it runs until next() fails. Blank labels are kept, so a label's
    // position matches its record's.
    for (storage::RecordReader reader(declarationList(list).file, PickListItem::SlotLength);
         reader.next();)
        labels << reader.record().trimmed(PickListItem::Label);
    return labels;
}

} // namespace cropplan
