/*
 * Writes a small farm to the storage files and builds a traceability sheet for one of its parcels.
 * A test calls writeFarm, may then replace single files with writeCropPlan or store, and calls
 * build, which reads the files again each time. The static helpers only make records in memory;
 * nothing reaches a file until a record is passed to store. The campaign, the key 003_012, plan
 * number 4 and the position of the parcel in the crop plan tie the files together, so a change to
 * one of them has to be made everywhere.
 */
#pragma once

#include "app/ProcessState.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/ForecastPlanLine.h"
#include "reports/JournalFixture.h"
#include "reports/SheetFiles.h"
#include "reports/TraceabilitySheet.h"

// The parcel 003_012 "Les Grands Champs" of campaign 2024 with a precedent,
// its plan 4 of two products and one record or more of every operation, all
// written through the record layouts.
class SheetFixture : public JournalFixture {
protected:
    using C = cropplan::CropPlanParcelRecord;
    using L = cropplan::ForecastPlanLine;

    // The current campaign is process-wide state. It is set before each test body runs and is not
    // put back here, so it stays set for later code in the same process.
    SheetFixture() { app::state().CurrentCampaign = Campaign; }

    // Starts from the blank crop-plan record instead of an empty slot, so fields not set here hold
    // that record's defaults. The cultivated area is fixed at 4.50, the surface that the
    // operations on 003_012 also use.
    static storage::Record cropPlanRecord(qint16 campaign, qint16 islet, qint16 parcel, const QString &name,
                                          const QString &crop)
    {
        storage::Record record = cropplan::blankCropPlanRecord();
        record.set(C::Campaign, campaign);
        record.set(C::IsletNo, islet);
        record.set(C::ParcelNo, parcel);
        record.set(C::ParcelName, name);
        record.set(C::CropName, crop);
        record.set(C::CultivatedArea, u"4.50");
        return record;
    }

    void writeCropPlan(const std::vector<storage::Record> &records) const
    {
        store(storage::subpath::CropPlan, storage::subpath::CropPlanCounter, records, C::SlotLength);
    }

    // Makes one product line of plan 4. Crop, variety, yield objective and needs are repeated
    // identically on each line, so the lines differ only in the product and its use. The caller
    // passes both quantities, and nothing here checks that the total equals the rate times 4.50
    // ha.
    static storage::Record planLine(const QString &family, const QString &product, const QString &period,
                                    const QString &stage, qint16 buried, qint16 perHa, qint16 total)
    {
        storage::Record line(L::SlotLength);
        line.set(L::PlanNo, 4);
        line.set(L::Campaign, Campaign);
        line.set(L::Crop, u"Blé tendre");
        line.set(L::Variety, u"Apache");
        line.set(L::YieldObjective, u"80");
        const QString needs[] = {u"180"_qs, u"60"_qs, u"40"_qs, u"0"_qs};
        for (int i = 0; i < 4; ++i)
            line.set(L::Needs[i], needs[i]);
        line.set(L::Family, family);
        line.set(L::Product, product);
        line.set(L::Period, period);
        line.set(L::Stage, stage);
        line.set(L::Buried, buried);
        line.set(L::QuantityPerHa, perHa);
        line.set(L::TotalQuantity, total);
        return line;
    }

    // The surface is fixed at 4.50, and the total is stored as given, not calculated. The four
    // unit texts fill the UnitsPerHa slots in order. The key comes last so that most calls can
    // leave it out and record on 003_012.
    static storage::Record application(const QString &date, const QString &product, const QString &family,
                                       const QString &perHa, const QString &total,
                                       const std::array<QString, 4> &units, qint16 buried,
                                       const QString &observation, const QString &key = u"003_012"_qs)
    {
        using F = records::FertilisationRecord;
        return operation<F>(date, key, u"4.50"_qs, [&](storage::Record &r) {
            r.set(F::ProductName, product);
            r.set(F::ProductFamily, family);
            r.set(F::QtyPerHa, perHa);
            r.set(F::Qty, total);
            for (int i = 0; i < 4; ++i)
                r.set(F::UnitsPerHa[i], units[i]);
            r.set(F::Buried, buried);
            r.set(F::Work.Observation, observation);
        });
    }

    // The spray volume is the same for all treatments made here. An empty braced list for the
    // weather gives six null strings, which are written like the others and leave those conditions
    // blank.
    static storage::Record treatment(const QString &date, const QString &family, const QString &product,
                                     const QString &dose, const QString &total, const QString &stage,
                                     const QString &target, qint16 applicationNo,
                                     const std::array<QString, 6> &weather, const QString &observation,
                                     const QString &key = u"003_012"_qs)
    {
        using P = records::PhytoRecord;
        return operation<P>(date, key, u"4.50"_qs, [&](storage::Record &r) {
            r.set(P::Family, family);
            r.set(P::ProductName, product);
            r.set(P::QtyPerHa, dose);
            r.set(P::Qty, total);
            r.set(P::Work.CropStage, stage);
            r.set(P::Target, target);
            r.set(P::SprayVolumePerHa, u"100.00");
            r.set(P::ApplicationNo, applicationNo);
            // This order defines what the caller's six weather texts mean: hour, soil state,
            // weather, temperature, hygrometry, wind. Reordering it would put values into the
            // wrong fields without a compile error.
            const storage::TextField fields[] = {P::Work.Hour,        P::Work.SoilState,  P::Work.Weather,
                                                 P::Work.Temperature, P::Work.Hygrometry, P::Work.Wind};
            for (int i = 0; i < 6; ++i)
                r.set(fields[i], weather[i]);
            r.set(P::Work.Observation, observation);
        });
    }

    // Only the crop, main quantities, residue value, observation and key vary. The straw figures
    // are fixed to suit 4.50 ha: 3 x 4.50 = 13.5.
    static storage::Record harvest(const QString &date, const QString &crop, const QString &perHa,
                                   const QString &total, qint16 residue, const QString &observation,
                                   const QString &key = u"003_012"_qs)
    {
        using H = records::HarvestRecord;
        return operation<H>(date, key, u"4.50"_qs, [&](storage::Record &r) {
            r.set(H::Crop, crop);
            r.set(H::HarvestType, u"Moisson");
            r.set(H::Equipment, u"Moissonneuse");
            r.set(H::Work.CropStage, u"Maturité");
            r.set(H::Work.Weather, u"Sec");
            r.set(H::MainQtyPerHa, perHa);
            r.set(H::MainQtyTotal, total);
            r.set(H::StrawQtyPerHa, u"3");
            r.set(H::StrawQtyTotal, u"13.5");
            r.set(H::Moisture, u"14.5");
            r.set(H::SpecificWeight, u"72");
            r.set(H::QualityNote1, u"Bonne");
            r.set(H::QualityNote2, u"A");
            r.set(H::ResidueFate, residue);
            r.set(H::Work.Observation, observation);
        });
    }

    // The whole fixture of the parcel 003_012, and the parcel 001_001 of the
    // campaign, with nothing recorded on it.
    void writeFarm() const
    {
        // Has the same islet and parcel numbers as the record below but campaign 2023, which makes
        // it the precedent. It names plan 2, for which no lines are written; planLine always
        // writes plan 4.
        storage::Record precedent = cropPlanRecord(2023, 3, 12, u"Les Grands Champs"_qs, u"Colza"_qs);
        precedent.set(C::CropFamily, u"Oléagineux");
        precedent.set(C::StartDate, u"01/09/2022");
        precedent.set(C::EndDate, u"10/07/2023");
        precedent.set(C::ForecastPlanNo, 2);
        precedent.set(C::Yield, u"35");
        // The plan number 4 links this record to the lines made by planLine. The crop group keeps
        // two trailing blanks, so it differs from the sowing family of the same name when compared
        // exactly.
        storage::Record own = cropPlanRecord(Campaign, 3, 12, u"Les Grands Champs"_qs, u"Blé tendre"_qs);
        own.set(C::StartDate, u"01/10/2023");
        own.set(C::EndDate, u"15/07/2024");
        own.set(C::ForecastPlanNo, 4);
        own.set(C::CropCode, u"BTH");
        own.set(C::CropGroup, u"Céréales  ");
        // The order matters: the parcel's own record must stay second, because parcel() refers to
        // it by the number 2.
        writeCropPlan({precedent, own, cropPlanRecord(Campaign, 1, 1, u"Le Pré"_qs, u"Orge"_qs)});

        // The totals follow from 4.50 ha: 150 x 4.50 = 675 and 30 x 4.50 = 135. A period holds its
        // start and end joined by an underscore, so "_" alone is a period with neither date. The
        // product names begin with a blank, unlike those in the fertilisation records.
        store(storage::subpath::ForecastPlan2, storage::subpath::ForecastPlan2Counter,
              {planLine(u"Engrais"_qs, u" Ammonitrate 33.5"_qs, u"01/03/2024_15/03/2024"_qs, u"Tallage"_qs, 0,
                        150, 675),
               planLine(u"Bov"_qs, u" Fumier"_qs, u"_"_qs, QString(), 1, 30, 135)},
              L::SlotLength);

        using S = records::SowingRecord;
        // The quantity agrees with the surface: 180.00 x 4.50 = 810.00. Of the three densities
        // only the one per square metre is filled; the others hold "0", not an empty text.
        store(storage::subpath::Sowings, storage::subpath::SowingCounter,
              {operation<S>(u"15/10/2023"_qs, u"003_012"_qs, u"4.50"_qs,
                            [](storage::Record &r) {
                                r.set(S::Family, u"Céréales");
                                r.set(S::Crop, u"Blé tendre");
                                r.set(S::Variety, u"Apache");
                                r.set(S::GnisCode, u"GN123");
                                r.set(S::QuantityPerHa, u"180.00");
                                r.set(S::Quantity, u"810.00");
                                r.set(S::DensityPerMetre, u"0");
                                r.set(S::DensityPerM2, u"250");
                                r.set(S::DensityPerHa, u"0");
                                r.set(S::Irrigation, 1);
                                r.set(S::Work.Observation, u"");
                            })},
              S::SlotLength);

        // The first record takes 1 h 05 per hectare: 65 x 4.50 = 292.5 minutes, stored as 4 h 53.
        // In the irrigation record the same slots carry the quantities 30 and 120. The last record
        // is on 001_001, so it must not appear on the sheet of 003_012.
        store(storage::subpath::Interventions, storage::subpath::InterventionCounter,
              {intervention(u"20/09/2023"_qs, u"003_012"_qs, u"4.50"_qs, u"Labour"_qs, {1, 5, 4, 53}, u"0.00"_qs),
               intervention(u"10/05/2024"_qs, u"003_012"_qs, u"4.50"_qs, u"Arrosage"_qs, {30, 0, 120, 0},
                            u"0.00"_qs, u"Irrigation"_qs),
               intervention(u"11/05/2024"_qs, u"001_001"_qs, u"1.00"_qs, u"Ailleurs"_qs, {1, 0, 1, 0}, u"0.00"_qs)},
              records::InterventionRecord::SlotLength);

        // The records are deliberately not in date order: March comes before the two from
        // February. The totals match the surface, for example 12.7 x 4.50 = 57.15, and only the
        // second application is marked as buried.
        store(storage::subpath::Fertilisations, storage::subpath::FertilisationCounter,
              {application(u"10/03/2024"_qs, u"Ammonitrate 33.5"_qs, u"Engrais"_qs, u"150"_qs, u"675"_qs,
                           {u"50"_qs, u"0"_qs, u"0"_qs, u"0"_qs}, 0, u"Avant pluie"_qs),
               application(u"01/02/2024"_qs, u"Fumier bovin"_qs, u"Bov"_qs, u"12.7"_qs, u"57.15"_qs,
                           {u"15"_qs, u"10"_qs, u"20"_qs, u"5"_qs}, 1, QString()),
               application(u"05/02/2024"_qs, u"Lisier"_qs, u"Por"_qs, u"20"_qs, u"90"_qs,
                           {u"15.5"_qs, u"8"_qs, u"12"_qs, u"0"_qs}, 0, QString())},
              records::FertilisationRecord::SlotLength);

        // Application 2 is stored before application 1, whose date is earlier, so file order and
        // date order differ. The third treatment leaves out the key and is therefore also on
        // 003_012; its family differs from that of the first only in the case of its first letter.
        store(storage::subpath::Treatments, storage::subpath::TreatmentCounter,
              {treatment(u"15/04/2024"_qs, u"Fongicides"_qs, u"Opus"_qs, u"1"_qs, u"4.5"_qs, u"2 noeuds"_qs,
                         u"Septoriose"_qs, 2, {}, u"Préventif"_qs),
               treatment(u"20/11/2023"_qs, u"Herbicides"_qs, u"Glyphosate"_qs, u"1.5"_qs, u"6.75"_qs,
                         u"Pré-semis"_qs, u"Adventices"_qs, 1,
                         {u"08:30"_qs, u"Sec"_qs, u"Beau"_qs, u"12"_qs, u"60"_qs, u"Faible"_qs}, QString()),
               treatment(u"16/04/2024"_qs, u"fongicides"_qs, u"Nulle part"_qs, u"1"_qs, u"1"_qs, QString(),
                         QString(), 1, {}, QString())},
              records::PhytoRecord::SlotLength);

        using I = records::InterventionRecord;
        // The family as a charge save stores it, cut to its field.
        storage::Record charge = intervention(u"01/12/2023"_qs, u"003_012"_qs, u"4.50"_qs, u"Fermage 2024"_qs,
                                              {0, 0, 0, 0}, u"450.00"_qs, u"Fermages, Loyers, Mé"_qs);
        // The intervention helper has no parameter for the supplier, so it is set afterwards. The
        // charge then goes to the charges file, although it uses the intervention layout.
        charge.set(I::Supplier, u"M. Durand");
        store(storage::subpath::Charges, storage::subpath::ChargeCounter, {charge}, I::SlotLength);

        // The first harvest is of a crop other than the one in the parcel's plan record, and the
        // second matches it. The second total is rounded to two decimals: 7.25 x 4.50 = 32.625,
        // stored as 32.63.
        store(storage::subpath::Harvests, storage::subpath::HarvestCounter,
              {harvest(u"01/07/2024"_qs, u"Orge"_qs, u"65"_qs, u"292.5"_qs, 1, u"Grain sain"_qs),
               harvest(u"20/07/2024"_qs, u"Blé tendre"_qs, u"7.25"_qs, u"32.63"_qs, 0, QString())},
              records::HarvestRecord::SlotLength);
    }

    // The parcel's panel row as the panel shows the crop-plan record 2.
    static reports::SheetParcel parcel()
    {
        // These texts repeat by hand what writeFarm stores in its second crop-plan record, so both
        // must be changed together. Islet and parcel are padded to three digits here, while the
        // record holds the numbers 3 and 12.
        return {u"2"_qs,          u"003"_qs,        u"012"_qs, u"Les Grands Champs"_qs, u"Blé tendre"_qs, u"4.50"_qs,
                u"01/10/2023"_qs, u"15/07/2024"_qs, u"4"_qs,   u""_qs,                  u""_qs};
    }

    reports::TraceabilitySheet build(int precedentCount = 0) const
    {
        // The files are read at each call, so a test can change them between two builds. The same
        // parcel key selects what is read and identifies the sheet. With the default count of 0 no
        // precedent is requested.
        return reports::BuildTraceabilitySheet(parcel(), Campaign, precedentCount,
                                               reports::SheetFiles::read(Campaign, parcel().key()));
    }
};
