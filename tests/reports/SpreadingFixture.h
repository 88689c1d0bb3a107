/*
 * Builds fertiliser and manure records in memory and writes them, with their counter, into the
 * test's program folder. A test passes records made by application, or the ready set of
 * registerFarm, to storeApplications, and only then builds a register or opens a screen on them.
 */
#pragma once

#include "records/FertilisationRecord.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <vector>

// A program folder holding the fertiliser and manure applications of a case.
class SpreadingFixture : public ProgramFolderTest {
protected:
    static constexpr qint16 Campaign = 2015;

    // N, coefficient, P2O5, K2O, CaO per hectare as typed.
    struct Units {
        // The order matters, as callers fill it by position: {"100", "1.00"} sets N and its
        // coefficient and leaves the other three empty.
        QString n = {}, coeff = {}, p = {}, k = {}, cao = {};
    };

    static storage::Record application(const QString &date, const QString &key, const QString &surface,
                                       const QString &product, const QString &family,
                                       const Units &units, const QString &quantity,
                                       qint16 campaign = Campaign)
    {
        using R = records::FertilisationRecord;
        storage::Record r(R::SlotLength);
        r.set(R::Head.Campaign, campaign);
        r.set(R::Head.Date, date);
        r.set(R::Head.ParcelKey, key);
        r.set(R::Head.ParcelName, u"Parcelle "_qs + key);
        r.set(R::Crop, u"Blé"_qs);
        r.set(R::ProductName, product);
        r.set(R::ProductFamily, family);
        r.set(R::CoeffN, units.coeff);
        // Must keep the order of UnitsPerHa: N, P2O5, K2O, CaO. The coefficient is a field of its
        // own and would shift the others if put here.
        const std::array<QString, 4> perHa{units.n, units.p, units.k, units.cao};
        for (int k = 0; k < 4; ++k)
            r.set(R::UnitsPerHa[k], perHa[k]);
        r.set(R::Work.Surface, surface);
        r.set(R::Qty, quantity);
        r.set(R::Work.Observation, u"Obs "_qs + product);
        return r;
    }

    // Record i of the list goes to slot i + 1, as slots count from 1. Slots are overwritten from
    // the first on and the counter is set to the new number, so two records stored after three
    // leave a count of 2. The write scope has to last until the counter is written.
    void storeApplications(const std::vector<storage::Record> &records) const
    {
        const storage::FixtureWriteScope fixtureWrites;
        using R = records::FertilisationRecord;
        makeFolder(u"Enreg");
        const storage::RecordFile out(storage::subpath::Fertilisations, R::SlotLength);
        for (int i = 0; i < int(records.size()); ++i)
            ASSERT_TRUE(out.write(i + 1, records[i]));
        ASSERT_TRUE(storage::writeCount(storage::subpath::FertilisationCounter, int(records.size())));
    }

    // The farm: manure on 001_002, then the mineral fertiliser on
    // both parcels; stored out of date order.
    static std::vector<storage::Record> registerFarm()
    {
        // Slots 1, 2 and 3 hold March, January and April, so a register in date order lists them
        // as 2, 1, 3.
        return {application(u"15/03/2015"_qs, u"001_001"_qs, u"2.50"_qs, u"Ammonitrate 33.5"_qs,
                            u"Engrais"_qs, {u"100"_qs, u"1.00"_qs}, u"750.00"_qs),
                application(u"02/01/2015"_qs, u"001_002"_qs, u"1.50"_qs, u"Fumier bovin"_qs, u"Bov"_qs,
                            {u"40"_qs, u"0.50"_qs, u"30"_qs, u"60"_qs, u"10"_qs}, u"30.00"_qs),
                application(u"20/04/2015"_qs, u"001_002"_qs, u"1.50"_qs, u"Ammonitrate 33.5"_qs,
                            u"Engrais"_qs, {u"50"_qs, u"1.00"_qs}, u"225.00"_qs)};
    }
};
