/*
 * Puts a treatment or a fertiliser application with known figures on disk, so that tests can open
 * it and work out quantities and stock by hand. A treatment brings its product card with it, while
 * an application needs writeStockCard called separately for the catalogue file that suits its
 * family. Both writers finish by adding the journal entry of their kind. Slots are fixed, so a
 * second call writes over the first.
 */
#pragma once

#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "records/FertilisationRecord.h"
#include "records/JournalEntry.h"
#include "records/PhytoRecord.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <gtest/gtest.h>

#include <array>

// Recorded treatments and applications written through their layouts, each
// as record 1 linked with journal entry 1, on parcel 001_002 in 2024.
namespace inputfixture {

// The date is 12/03/2024 whatever the kind, so a treatment, dated 20/04/2024, does not share its
// entry's date.
inline void writeEntry(QStringView kind)
{
    const storage::FixtureWriteScope fixtureWrites;
    using J = records::JournalEntry;
    storage::Record e(J::SlotLength);
    // This link and the one in the operation's head both hold 1, the slot of the other record.
    // Moving either record to another slot means changing the link that points to it.
    e.set(J::Link, qint16(1));
    e.set(J::Campaign, qint16(2024));
    e.set(J::Date, u"12/03/2024");
    e.set(J::ParcelKey, u"001_002");
    e.set(J::Crop, u"BLE");
    e.set(J::Kind, kind);
    e.set(J::Reserved.Text1, u"x");
    ASSERT_TRUE(storage::RecordFile(storage::subpath::Journal, J::SlotLength).write(1, e));
}

// 2.5 of herbicide 2 on 2 ha, in a tank mix; the herbicide's stock is 10,
// its card lists three targets (seven blank fields after them) and two risk
// phrases (the others never written).
inline void writeTreatment()
{
    const storage::FixtureWriteScope fixtureWrites;
    using P = catalogues::PhytoProductRecord;
    using R = records::PhytoRecord;
    storage::Record card(P::SlotLength);
    card.set(P::Stock, u"10");
    // The blank targets still count as lines of the screen's target list, which has 10, whereas
    // the risk list has only the 2 phrases set below.
    for (int k = 0; k < 10; ++k)
        card.set(P::Targets[k], k < 3 ? u"Cible "_qs + QString::number(k + 1) : QString());
    card.set(P::RiskPhrases[0], u"R1");
    card.set(P::RiskPhrases[1], u"R2");
    ASSERT_TRUE(storage::RecordFile(storage::subpath::Herbicides, P::SlotLength).write(2, card));

    storage::Record r(R::SlotLength);
    r.set(R::Head.Link, qint16(1));
    r.set(R::Head.Campaign, qint16(2024));
    r.set(R::Head.Date, u"20/04/2024");
    r.set(R::Head.ParcelKey, u"001_002");
    r.set(R::Head.ParcelName, u"Parcelle 2");
    r.set(R::CropGroup, u"CE");
    // Matches slot 2, where the card was written above.
    r.set(R::ProductNo, qint16(2));
    r.set(R::Family, u"Herbicides");
    r.set(R::ProductName, u"Désherbant");
    r.set(R::Crop, u"Blé");
    r.set(R::Work.Surface, u"2.00");
    r.set(R::Target, u"Cible 2");
    r.set(R::Limits[1], qint16(1));
    r.set(R::QtyPerHa, u"1.25");
    // Agrees with the dose and surface: 1.25 x 2.00 = 2.5.
    r.set(R::Qty, u"2.5");
    r.set(R::MixSequence, qint16(1));
    ASSERT_TRUE(storage::RecordFile(storage::subpath::Treatments, R::SlotLength).write(1, r));
    writeEntry(records::kind::Phyto);
}

// The defaults agree with one another, 2.50 x 10.00 = 25.00. Nothing recomputes them, so a test
// that overrides one member alone gets exactly that value beside the other defaults.
struct Application {
    QString family = u"Bov"_qs;
    QString surface = u"2.50"_qs;
    QString quantityPerHa = u"10.00"_qs;
    QString quantity = u"25.00"_qs;
    std::array<QString, 3> npk = {u"150"_qs, u"60"_qs, u"200"_qs};
};

// The application of product 2 ("Fumier"), the slot's tail bytes 't'.
inline void writeApplication(const Application &a)
{
    const storage::FixtureWriteScope fixtureWrites;
    using R = records::FertilisationRecord;
    storage::Record r(R::SlotLength);
    // Marks the bytes from R::Length to the end of the slot, so a change to them would show in a
    // comparison of the file's bytes.
    r.fill(storage::TextField{R::Length, R::SlotLength - R::Length}, 't');
    r.set(R::Head.Link, qint16(1));
    r.set(R::Head.Campaign, qint16(2024));
    r.set(R::Head.Date, u"12/03/2024");
    r.set(R::Head.ParcelKey, u"001_002");
    r.set(R::Head.ParcelName, u"Parcelle 2");
    r.set(R::Crop, u"Blé");
    r.set(R::ProductNo, qint16(2));
    r.set(R::ProductName, u"Fumier");
    r.set(R::ProductFamily, a.family);
    for (int k = 0; k < 3; ++k)
        r.set(R::UnitsPerHa[k], a.npk[k]);
    r.set(R::Work.Surface, a.surface);
    r.set(R::QtyPerHa, a.quantityPerHa);
    r.set(R::Qty, a.quantity);
    ASSERT_TRUE(storage::RecordFile(storage::subpath::Fertilisations, R::SlotLength).write(1, r));
    writeEntry(records::kind::Fertilisation);
}

// Product 2 of a catalogue file, its stock 100 and every other byte 'c'.
inline void writeStockCard(QStringView file, int slotLength, storage::TextField stock)
{
    const storage::FixtureWriteScope fixtureWrites;
    storage::Record card(slotLength);
    // The fill covers the whole slot, so it has to come before the stock, which it would otherwise
    // overwrite.
    card.fill(storage::TextField{0, slotLength}, 'c');
    card.set(stock, u"100");
    ASSERT_TRUE(storage::RecordFile(file, slotLength).write(2, card));
}

} // namespace inputfixture
