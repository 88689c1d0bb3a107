#pragma once

#include "platform/GridModel.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "reports/OperationJournal.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <functional>
#include <vector>

// A program folder with the operation records a journal case needs, each
// set through its layout; the counters count the slots written.
class JournalFixture : public ProgramFolderTest {
protected:
    static constexpr qint16 Campaign = 2024;

    using Fill = std::function<void(storage::Record &)>;

    // A record of the campaign dated and placed on a parcel, then `fill`.
    template <typename R>
    static storage::Record operation(const QString &date, const QString &key, const QString &surface,
                                     const Fill &fill)
    {
        storage::Record record(R::SlotLength);
        record.set(R::Head.Campaign, Campaign);
        record.set(R::Head.Date, date);
        record.set(R::Head.ParcelKey, key);
        record.set(R::Head.ParcelName, u"Parcelle "_qs + key);
        record.set(R::Crop, u"Blé"_qs);
        record.set(R::Work.Surface, surface);
        fill(record);
        return record;
    }

    void store(QStringView file, QStringView counter, const std::vector<storage::Record> &records,
               int slotLength) const
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        const storage::RecordFile out(file, slotLength);
        for (int i = 0; i < int(records.size()); ++i)
            ASSERT_TRUE(out.write(i + 1, records[i]));
        ASSERT_TRUE(storage::writeCount(counter, int(records.size())));
    }

    // An intervention or charge with its title, per-hectare and total time
    // (or irrigation quantities) and cost for the parcel.
    static storage::Record intervention(const QString &date, const QString &key, const QString &surface,
                                        const QString &title, std::array<qint16, 4> work,
                                        const QString &cost, const QString &family = u"Travail du sol"_qs)
    {
        using R = records::InterventionRecord;
        return operation<R>(date, key, surface, [&](storage::Record &r) {
            r.set(R::Title, title);
            r.set(R::Family, family);
            r.set(R::Work.HoursPerHa, work[0]);
            r.set(R::Work.MinutesPerHa, work[1]);
            r.set(R::Work.TotalHours, work[2]);
            r.set(R::Work.TotalMinutes, work[3]);
            r.set(R::Work.Cost, cost);
        });
    }

    std::vector<QString> column(int col) const
    {
        std::vector<QString> cells;
        for (int row = 1; row < journal.Rows(); ++row)
            cells.push_back(journal.TextMatrix(row, col));
        return cells;
    }

    // The cells of a totals row at the given columns.
    std::vector<QString> totalsRow(int row, std::initializer_list<int> cols) const
    {
        std::vector<QString> cells;
        for (const int col : cols)
            cells.push_back(totals.TextMatrix(row, col));
        return cells;
    }

    bool build(reports::JournalType type, const QStringList &selection = {"001_001", "001_002"})
    {
        return reports::BuildJournal(type, Campaign, selection, journal, totals);
    }

    platform::GridModel journal;
    platform::GridModel totals;
};
