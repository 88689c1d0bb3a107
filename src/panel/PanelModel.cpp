/*
 * Keeps the parcel selection panel's state apart from its window. Entries are texts that start
 * with an islet and parcel key; a load matches them to crop-plan records and rebuilds rows and
 * totals from nothing, while retaining, removing and the adders adjust entries, rows and totals by
 * the parcels concerned. Totals are changed before the surface box, which may be filled from them,
 * and the host is notified last, so its hook sees the finished state. The row lists hold an empty
 * placeholder in place of being empty.
 */
#include "panel/PanelModel.h"

#include "app/ProcessState.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "cropplan/CropGroups.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "panel/SelectionFiles.h"
#include "platform/Collation.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace panel {

namespace {

using R = cropplan::CropPlanParcelRecord;
using Sums = std::array<double, TotalCount>;

// Islet 1, parcel 12 gives the key "001_012": three digits, an underscore, three digits. The first
// seven characters of an entry are compared with it.
constexpr int KeyLength = 7;

QString totalText(double value)
{
    return basic::formatNumber(value, u"0.00");
}

double numberOf(const QString &text)
{
    return basic::parseNumber(text);
}

QString recordKey(const storage::Record &record)
{
    return basic::formatNumber(record.get(R::IsletNo), u"000") + u'_'
           + basic::formatNumber(record.get(R::ParcelNo), u"000");
}

// Slot 0 makes isParcel() false, while the full set of empty cells lets other code index and sum
// the row like a real one.
PanelRow placeholderRow()
{
    PanelRow row;
    for (int c = 0; c < PanelColumnCount; ++c)
        row.cells << QString();
    return row;
}

void addRowToSums(Sums &sums, const QStringList &cells)
{
    for (int t = 0; t < TotalCount; ++t)
        sums[t] += numberOf(cells[totalColumn(t)]);
}

void hideUnchosen(PanelWidths &widths, const cropplan::ColumnFlags &flags)
{
    cropplan::hideUnticked(widths, flags);
}

// The whole number nearest an area, a half to the even neighbour, as a
// list's 32-bit item data holds it: an area past its range holds its bound.
qint32 wholeArea(double area)
{
    return basic::toInt32(area).value_or(area < 0 ? std::numeric_limits<qint32>::min()
                                                  : std::numeric_limits<qint32>::max());
}

// The records of any campaign that carry a plan-2 number, by parcel key.
std::vector<cropplan::CropPlanSlot> recordsOfPlan(qint16 planNo)
{
    std::vector<cropplan::CropPlanSlot> found;
    const qint32 count = cropplan::readCropPlanCounter();
    // The slot is tested before next(), so reading stops at the counter even if the file holds
    // more. A plan number of 0 or less reads nothing, which keeps records without a plan from
    // matching.
    for (storage::RecordReader reader(storage::subpath::CropPlan, R::SlotLength);
         planNo > 0 && reader.slot() < count && reader.next();)
        if (reader.record().get(R::ForecastPlanNo) == planNo)
            found.push_back({reader.slot(), reader.record()});
    // Keys are zero-padded, so text order is number order. The sort is stable: records of
    // different campaigns that share a key stay in slot order.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        return recordKey(a.record) < recordKey(b.record);
    });
    return found;
}

// The records that carry the plan 1 of the lowest-numbered one to carry any,
// in their order.
std::vector<cropplan::CropPlanSlot> ofFirstBalancePlan(std::vector<cropplan::CropPlanSlot> records)
{
    const auto carriesPlan = [](const cropplan::CropPlanSlot &found) {
        return found.record.get(R::IsletNo) > 0 && found.record.get(R::BalancePlanNo) > 0;
    };
    // The lowest slot decides, whatever order the records arrive in. With slot 9 on plan 2, slot 4
    // on no plan and slot 6 on plan 3, slot 4 is passed over, slot 6 wins and only the records of
    // plan 3 stay.
    const cropplan::CropPlanSlot *first = nullptr;
    for (const cropplan::CropPlanSlot &found : records)
        if (carriesPlan(found) && (!first || found.slot < first->slot))
            first = &found;
    if (!first)
        return {};
    // The number is copied out because erase_if moves elements, after which `first` could point at
    // another record.
    const qint16 planNo = first->record.get(R::BalancePlanNo);
    std::erase_if(records, [&](const cropplan::CropPlanSlot &found) {
        return !carriesPlan(found) || found.record.get(R::BalancePlanNo) != planNo;
    });
    return records;
}

qint16 currentCampaign()
{
    return app::state().CurrentCampaign;
}

} // namespace

// Equals recordKey() of the same parcel as long as cells 1 and 2 hold the three-digit numbers. A
// placeholder gives "_", which matches no record.
QString PanelRow::key() const
{
    return basic::trimSpaces(cells.value(1)) + u'_' + basic::trimSpaces(cells.value(2));
}

// Both row lists start with a placeholder because hasParcels() and others call front() without
// testing for an empty list. The flags start at 1, so columns count as chosen until a flag file
// has been read.
PanelModel::PanelModel(PanelDescription description, PanelHooks hooks)
    : m_host(std::move(description)), m_hooks(std::move(hooks))
{
    m_flags.fill(1);
    m_rows.push_back(placeholderRow());
    m_available.push_back(placeholderRow());
    m_headers = panelHeaders(m_host, m_host.column12Header);
    m_availableHeaders = panelHeaders(m_host, u"Minér"_qs);
    m_widths = loadWidths();
    m_availableWidths = loadWidths();
    m_spreadingCaptions = panel::spreadingCaptions();
}

// Runs the hook only if the host supplied one and its description lists the event.
void PanelModel::notify(PanelEvent event)
{
    if (m_hooks.selectionChanged && m_host.notifies.count(event))
        m_hooks.selectionChanged(event);
}

// Text and column change together, since parcelSurface() uses the column to pick each parcel's own
// area. Without a box neither changes.
void PanelModel::setSurface(const QString &text, int column)
{
    if (!m_surface || !m_host.surfaceBox)
        return;
    m_surface->setText(text);
    m_surfaceColumn = column;
}

// Starts from the text in the box, not from a total, so a figure typed there is adjusted rather
// than replaced: "12.50" with an area of 3.25 becomes "15.75". A removal passes a negative area.
void PanelModel::addToSurface(double area)
{
    if (m_surface && m_host.surfaceBox)
        setSurface(totalText(numberOf(m_surface->text()) + area), 6);
}

void PanelModel::showCultivatedTotalAsSurface(bool enableForOneParcel)
{
    if (!m_surface || !m_host.surfaceBox)
        return;
    setSurface(m_totals[0], 6);
    // One row can also be the placeholder, so hasParcels() is needed to tell one parcel from none.
    if (enableForOneParcel)
        m_surface->setEnabled(m_rows.size() == 1 && hasParcels());
}

// Reads m_totals, so the totals must be updated first. If no total belongs to the chosen column,
// the box keeps its text.
void PanelModel::showSurfaceColumnTotal()
{
    for (int t = 0; t < TotalCount; ++t)
        if (totalColumn(t) == m_surfaceColumn)
            setSurface(m_totals[t], m_surfaceColumn);
}

// The displayed text is itself the running total: "10.00" with a sum of -2.5 becomes "7.50". Each
// addition therefore starts from a figure already rounded to two decimals.
void PanelModel::addToTotals(const Sums &sums)
{
    for (int t = 0; t < TotalCount; ++t)
        m_totals[t] = totalText(numberOf(m_totals[t]) + sums[t]);
    m_spreadingCaptions = panel::spreadingCaptions();
}

// Leaves the grid with one placeholder row and fresh headers and widths. A load then fills it, or
// stops here if the crop plan is empty.
void PanelModel::layoutRetainedGrid(const QString &column12)
{
    m_rows.assign(1, placeholderRow());
    m_headers = panelHeaders(m_host, column12);
    m_widths = loadWidths();
    if (!app::state().ShowAllColumns)
        hideUnchosen(m_widths, m_flags);
    m_headerPainted = false;
}

void PanelModel::resetTotalsGrids()
{
    for (int t = FirstSpreadingTotal; t < TotalCount; ++t)
        m_totals[t].clear();
    m_spreadingCaptions = panel::spreadingCaptions();
    m_captionWidth = CaptionWidth;
}

// --- Loading and the closing write.

void PanelModel::LoadSelection()
{
    // The mode must be read first, as it decides which of the two selections fills the entries.
    m_mapMode = readMapMode();
    m_entries = m_mapMode ? readMapSelection() : readSelectionFile();
    reloadRows();
}

void PanelModel::reloadRows()
{
    if (m_hooks.beforeLoad)
        m_hooks.beforeLoad();
    for (int t = 0; t < FirstSpreadingTotal; ++t)
        m_totals[t].clear();
    m_allColumns = app::state().ShowAllColumns;
    if (!m_allColumns)
        m_flags = cropplan::readColumnFlags(PanelColumnCount - 1);
    layoutRetainedGrid(m_host.column12Header);
    // With no crop-plan record the load ends on the placeholder row. The entries are kept and
    // Loaded is not sent.
    if (cropplan::readCropPlanCounter() <= 0)
        return;

    // One row per crop-plan record that an entry names, however many do.
    QSet<QString> named;
    for (const QString &entry : std::as_const(m_entries))
        named.insert(entry.left(KeyLength));
    const qint16 planNo = app::state().SelectedPlanNo;
    std::vector<cropplan::CropPlanSlot> shown;
    if (m_host.rowSource == RowSource::ForecastPlan) {
        // Here the entries play no part: the plan number alone chooses the rows.
        shown = recordsOfPlan(planNo);
    } else {
        for (cropplan::CropPlanSlot &live : cropplan::liveRecords(currentCampaign()))
            if (named.contains(recordKey(live.record)))
                shown.push_back(std::move(live));
        // Only records already named by an entry are searched, so a plan carried solely by
        // unselected parcels cannot be chosen.
        if (m_host.rowSource == RowSource::FirstBalancePlan)
            shown = ofFirstBalancePlan(std::move(shown));
        if (m_host.recordOrder)
            std::ranges::sort(shown, {}, &cropplan::CropPlanSlot::slot);
    }

    Sums sums{};
    m_rows.clear();
    for (const cropplan::CropPlanSlot &found : shown) {
        PanelRow row{found.slot, parcelRow(found.slot, found.record, m_host), false};
        // The size is taken before the row is added: the first row gives 1 and stays plain, the
        // second gives 2 and is tinted.
        row.tinted = (m_rows.size() + 1) % 2 == 0;
        addRowToSums(sums, row.cells);
        // The hook runs before the row joins m_rows, so it must use the cells it is handed rather
        // than rows().
        if (m_hooks.rowLoaded)
            m_hooks.rowLoaded(row.cells);
        m_rows.push_back(std::move(row));
    }
    if (m_rows.empty())
        m_rows.push_back(placeholderRow());
    m_headerPainted = true;

    // Unlike the early return above, a load that finds no parcel shows "0.00" in the totals, not
    // blanks.
    for (int t = 0; t < TotalCount; ++t)
        m_totals[t] = totalText(sums[t]);
    const bool fertilisation = m_host.columns == PanelColumns::Fertilisation;
    m_spreadingCaptions = fertilisation ? longSpreadingCaptions() : panel::spreadingCaptions();
    m_captionWidth = fertilisation ? LongCaptionWidth : CaptionWidth;
    setSurface(m_totals[0], 6);
    notify(PanelEvent::Loaded);
}

// Writes the entries, not the rows. A host without a closing write gets true although nothing was
// written.
bool PanelModel::SaveSelection() const
{
    return !m_host.closingWrite || writeSelectionFile(m_entries);
}

// --- The buttons.

bool PanelModel::listAvailable()
{
    if (cropplan::readCropPlanCounter() <= 0)
        return false;
    m_availableWidths = loadWidths();
    if (!app::state().ShowAllColumns)
        hideUnchosen(m_availableWidths, m_flags);
    QSet<QString> retained;
    for (const QString &entry : std::as_const(m_entries))
        retained.insert(entry.left(KeyLength));
    // The plan consultation shows parcels the selection may not name: none
    // is offered twice.
    for (const PanelRow &row : m_rows)
        if (row.isParcel())
            retained.insert(row.key());
    m_available.clear();
    for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(currentCampaign())) {
        if (retained.contains(recordKey(live.record)))
            continue;
        PanelRow row{live.slot, parcelRow(live.slot, live.record, m_host, RowFill::Add), false};
        row.tinted = (m_available.size() + 1) % 2 == 0;
        m_available.push_back(std::move(row));
    }
    if (m_available.empty())
        m_available.push_back(placeholderRow());
    notify(PanelEvent::AvailableListed);
    return true;
}

bool PanelModel::listIslets()
{
    if (cropplan::readCropPlanCounter() <= 0)
        return false;
    m_islets.clear();
    for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(currentCampaign())) {
        // Only the last islet listed is compared, so an islet appears once provided liveRecords()
        // gives its parcels one after another.
        const QString islet = basic::formatNumber(live.record.get(R::IsletNo), u"000");
        if (m_islets.isEmpty() || m_islets.back() != islet)
            m_islets << islet;
    }
    return true;
}

bool PanelModel::listGroups()
{
    if (cropplan::readCropPlanCounter() <= 0)
        return false;
    m_groups.clear();
    m_groupPreview.clear();
    for (const cropplan::CropGroup &group : cropplan::readCropGroups())
        m_groups << group.name;
    return true;
}

bool PanelModel::listCrops()
{
    if (cropplan::readCropPlanCounter() <= 0)
        return false;
    // Maps a crop name to its position in m_crops. The sort has to wait until the loop is over, or
    // these positions would point at other crops.
    QHash<QString, std::size_t> listed;
    m_crops.clear();
    for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(currentCampaign())) {
        const QString crop = basic::trimSpaces(live.record.get(R::CropName));
        const double area = numberOf(live.record.get(R::CultivatedArea));
        if (const auto found = listed.constFind(crop); found != listed.cend()) {
            qint32 &sum = m_crops[*found].area;
            // The rounded sum is carried on: two parcels of 2.5 give 2, then 2 + 2.5 = 4.5, which
            // rounds to 4, although the areas come to 5.
            sum = wholeArea(sum + area);
        } else {
            listed.insert(crop, m_crops.size());
            m_crops.push_back({crop, wholeArea(area)});
        }
    }
    std::stable_sort(m_crops.begin(), m_crops.end(), [](const PanelCrop &a, const PanelCrop &b) {
        return platform::windowsCollate(a.name, b.name) < 0;
    });
    return true;
}

// Clears the entries in memory only; the selection file keeps its content until the next write.
// The host's own fields are emptied before Emptied is sent, so a refresh on that event already
// sees them empty.
bool PanelModel::emptySelection()
{
    if (cropplan::readCropPlanCounter() <= 0)
        return false;
    m_entries.clear();
    for (int t = 0; t < FirstSpreadingTotal; ++t)
        m_totals[t].clear();
    if (m_host.emptyingClearsSurface)
        setSurface(QString(), 6);
    layoutRetainedGrid(u"Minér"_qs);
    resetTotalsGrids();
    if (m_hooks.emptied)
        m_hooks.emptied();
    notify(PanelEvent::Emptied);
    return true;
}

// --- Retaining one by one and removing.

void PanelModel::retainAvailable(int startRow, int endRow)
{
    // Rows count from 1, and an empty first cell marks a placeholder. The end row must be a real
    // parcel, while the start row is merely raised to 1.
    if (endRow < 1 || endRow > int(m_available.size())
        || basic::trimSpaces(m_available[endRow - 1].cells[0]).isEmpty())
        return;
    QSet<QString> retained;
    for (const PanelRow &row : m_rows)
        if (row.isParcel())
            retained.insert(row.key());
    Sums sums{};
    for (int r = std::max(startRow, 1); r <= endRow; ++r) {
        // The reference stays valid because m_available is not changed until the loop has ended.
        const PanelRow &source = m_available[r - 1];
        // One row per parcel, and only parcels of the campaign shown.
        if (basic::trimSpaces(source.cells[0]).isEmpty() || retained.contains(source.key())
            || numberOf(source.cells[5]) != currentCampaign())
            continue;
        retained.insert(source.key());
        PanelRow row{source.slot, source.cells, false};
        // The placeholder's empty first cell counts as 0, so the first parcel replaces it instead
        // of following it.
        if (m_rows.size() == 1 && numberOf(m_rows.front().cells[0]) == 0)
            m_rows.front() = row;
        else
            m_rows.push_back(row);
        addRowToSums(sums, row.cells);
        m_entries << basic::trimSpaces(row.cells[1]) + u'_' + basic::trimSpaces(row.cells[2])
                         + u' ' + basic::trimSpaces(row.cells[15]);
    }
    // Goes from the bottom up so that an erase does not shift the rows still to come: for rows 2
    // to 4 it takes 4, 3, then 2. Rows skipped above leave the list too. Row 1 is blanked, not
    // erased, so the list cannot become empty.
    for (int r = endRow; r >= std::max(startRow, 1); --r) {
        if (r == 1)
            m_available.front() = placeholderRow();
        else
            m_available.erase(m_available.begin() + (r - 1));
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].tinted = i % 2 == 0; // rows 1, 3, 5 ...
    // Written at once and whatever closingWrite says, whereas the adders and removeRow() change
    // only the entries in memory.
    writeSelectionFile(m_entries);
    addToTotals(sums);
    // The box gets one of three figures: the area of the rows just clicked, the new total of the
    // chosen column, or the whole cultivated total.
    if (m_host.clickedAreaToSurface && m_surface && m_host.surfaceBox) {
        setSurface(totalText(sums[0]), 6);
        m_surface->setEnabled(m_rows.size() == 1 && hasParcels());
    } else if (m_host.surfaceFollowsColumn) {
        showSurfaceColumnTotal();
    } else {
        showCultivatedTotalAsSurface(true);
    }
    notify(PanelEvent::RetainedByClick);
}

void PanelModel::removeRow(int row)
{
    if (row < 1 || row > int(m_rows.size()))
        return;
    // A copy, because the row is overwritten or erased next and its key and cells are needed
    // afterwards.
    const PanelRow removed = m_rows[row - 1];
    if (m_rows.size() == 1)
        m_rows.front() = placeholderRow();
    else
        m_rows.erase(m_rows.begin() + (row - 1));
    // The entries of the key go with its last row, wherever they stand: an
    // entry left behind would retain the parcel again at the next load.
    const QString key = removed.key();
    // Tested after the removal. A plan consulted across campaigns can show one parcel twice, and
    // its entries must stay while the other row does.
    const bool stillShown = std::any_of(m_rows.begin(), m_rows.end(),
                                        [&](const PanelRow &r) { return r.isParcel() && r.key() == key; });
    if (removed.isParcel() && !stillShown && !m_host.removalKeepsEntries)
        m_entries.removeIf([&](const QString &entry) { return entry.left(KeyLength) == key; });

    // Removal is an addition of negated areas, so the same helpers serve both ways. A
    // placeholder's empty cells leave the totals as they were.
    Sums sums{};
    addRowToSums(sums, removed.cells);
    for (double &sum : sums)
        sum = -sum;
    addToTotals(sums);
    if (m_host.surfaceFollowsColumn)
        showSurfaceColumnTotal();
    else if (m_host.surfaceTracksCultivatedTotal)
        showCultivatedTotalAsSurface(true);
    else
        addToSurface(sums[0]);
    notify(PanelEvent::RowRemoved);
}

// --- The adders.

template <typename Match>
std::vector<PanelModel::Found> PanelModel::findUnretained(Match match) const
{
    // A placeholder's "_" may enter this set without harm, as no record key equals it.
    QSet<QString> retained;
    for (const PanelRow &row : m_rows)
        retained.insert(row.key());
    std::vector<Found> found;
    if (cropplan::readCropPlanCounter() <= 0)
        return found;
    // The key is computed before the record is moved into the result.
    for (cropplan::CropPlanSlot &live : cropplan::liveRecords(currentCampaign()))
        if (match(live.record) && !retained.contains(recordKey(live.record)))
            found.push_back({live.slot, std::move(live.record)});
    if (m_host.addersInRecordOrder)
        std::ranges::sort(found, {}, &Found::slot);
    return found;
}

bool PanelModel::appendFound(std::vector<Found> found)
{
    // Must come before the clear below: with nothing to add, clearing the placeholder would leave
    // m_rows empty.
    if (found.empty())
        return false;
    if (numberOf(m_rows.front().cells[0]) == 0)
        m_rows.clear();
    Sums sums{};
    for (const Found &parcel : found) {
        PanelRow row{parcel.slot, parcelRow(parcel.slot, parcel.record, m_host, RowFill::Add), false};
        row.tinted = (m_rows.size() + 1) % 2 == 0;
        addRowToSums(sums, row.cells);
        // The entry has to start with the same key as recordKey(), or the next load would not find
        // the parcel again.
        m_entries << row.cells[1] + u'_' + row.cells[2] + u' ' + row.cells[26];
        m_rows.push_back(std::move(row));
    }
    addToTotals(sums);
    if (m_host.surfaceFollowsColumn)
        showSurfaceColumnTotal();
    else
        addToSurface(sums[0]);
    return true;
}

template <typename Match>
bool PanelModel::addMatching(Match match, PanelEvent event)
{
    if (!appendFound(findUnretained(match)))
        return false;
    // appendFound() has already adjusted the box by the new areas; on these hosts the cultivated
    // total then replaces that figure, and the box's enabled state is left alone.
    if (event == PanelEvent::AddedByIslet && m_host.surfaceTracksCultivatedTotal)
        showCultivatedTotalAsSurface(false);
    notify(event);
    return true;
}

bool PanelModel::addGroup(const QString &group)
{
    // Both sides are trimmed, so padding in the record or the list does not matter, but letter
    // case does.
    const QString chosen = basic::trimSpaces(group);
    return addMatching(
        [&](const storage::Record &r) { return basic::trimSpaces(r.get(R::CropGroup)) == chosen; },
        PanelEvent::AddedByGroup);
}

bool PanelModel::addCrop(const QString &crop)
{
    const QString chosen = basic::trimSpaces(crop);
    return addMatching(
        [&](const storage::Record &r) { return basic::trimSpaces(r.get(R::CropName)) == chosen; },
        PanelEvent::AddedByCrop);
}

bool PanelModel::addIslet(int islet)
{
    return addMatching([&](const storage::Record &r) { return r.get(R::IsletNo) == islet; },
                       PanelEvent::AddedByIslet);
}

void PanelModel::previewGroup(const QString &group)
{
    if (cropplan::readCropPlanCounter() <= 0)
        return;
    m_groupPreview = cropplan::parcelsOfGroup(currentCampaign(), basic::trimSpaces(group));
}

// --- View.

void PanelModel::takeTotalAsSurface(int total)
{
    // Totals 0, 1 and 2 stand for columns 6, 7 and 8, hence the 6 + total.
    if (total >= 0 && total < FirstSpreadingTotal)
        setSurface(m_totals[total], 6 + total);
}

void PanelModel::takeAreaTotalAsSurface(int total)
{
    // The column stays 6 whichever total is clicked: the box shows that total, while each parcel's
    // own surface remains its cell 6.
    if (m_host.areaTotalsToSurface && total >= FirstSpreadingTotal && total < TotalCount)
        setSurface(m_totals[total], 6);
}

void PanelModel::takeSpreadingTotalAsSurface(int row)
{
    // Row 0 is the first spreading total. The upper bound refuses rows that would run on into the
    // untreated-zone totals.
    const int total = FirstSpreadingTotal + row;
    if (total >= FirstSpreadingTotal && total < FirstUntreatedZoneTotal)
        setSurface(m_totals[total], totalColumn(total));
}

void PanelModel::toggleColumns()
{
    m_allColumns = !m_allColumns;
    // Stored in the shared state as well, because later loads and listings read the view from
    // there.
    app::state().ShowAllColumns = m_allColumns;
    if (m_allColumns) {
        m_widths = retainedAllColumnsWidths();
        m_availableWidths = availableAllColumnsWidths(m_availableWidths);
        return;
    }
    // Read again from the file so that a choice changed meanwhile takes effect.
    m_flags = cropplan::readColumnFlags(PanelColumnCount - 1);
    hideUnchosen(m_widths, m_flags);
    hideUnchosen(m_availableWidths, m_flags);
}

void PanelModel::switchMapMode(int image)
{
    // Neither entries nor rows change here; the other selection is read at the next
    // LoadSelection().
    m_mapMode = image == 0;
    writeMapMode(m_mapMode);
}

QString PanelModel::parcelSurface(int index) const
{
    if (index < 0 || index >= int(m_rows.size()))
        return QString();
    // With a single row the box's text wins over the cell, so a surface typed by hand is the one
    // recorded. With several rows and column 7 chosen, each parcel gives its own cell 7.
    if (m_rows.size() == 1 && m_surface && m_host.surfaceBox)
        return m_surface->text();
    return m_rows[index].cells[m_surfaceColumn];
}

QString PanelModel::surfaceCaption() const
{
    const QStringList categories = longSpreadingCaptions();
    // Position r in the captions matches total FirstSpreadingTotal + r, so both lists must keep
    // the same order.
    for (int r = 0; r < categories.size(); ++r)
        if (totalColumn(FirstSpreadingTotal + r) == m_surfaceColumn)
            return basic::trimSpaces(categories[r]);
    return m_headers.value(m_surfaceColumn);
}

} // namespace panel
