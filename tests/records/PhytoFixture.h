#pragma once

#include "catalogues/EquipmentRecords.h"
#include "catalogues/PhytoProductRecord.h"
#include "records/JournalEntry.h"
#include "storage/FixtureWrites.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QString>

// Plant-protection products, pairings and journal entries as the treatment
// screen finds them, built through their layouts.
namespace phytofixture {

using Product = catalogues::PhytoProductRecord;

// "Fongi" at 18.00, stock 100, spray 150, toxicity "Xn", one risk, a blank
// target, a bee flag, prescriber and observation; its uses: "Blé" at 1.5 L
// with a 20 m zone, 2 applications, DAR 35, DRB 3, re-entry 48.
inline storage::Record product(const QString &name = u"Fongi"_qs)
{
    storage::Record r(Product::SlotLength);
    r.set(Product::ProductName, name);
    r.set(Product::UnitPrice, u"18.00");
    r.set(Product::SprayVolume, u"150");
    r.set(Product::Stock, u"100.000");
    r.set(Product::Observation, u"Bien agiter");
    r.set(Product::Toxicity, u"Xn");
    r.set(Product::RiskPhrases[0], u"R20");
    r.set(Product::BeeFlag, qint16(1));
    r.set(Product::Targets[0], u"Septoriose");
    r.set(Product::Targets[1], u"");
    r.set(Product::Prescriber, u"Coop");
    r.set(Product::Equipment, u"Pulvé Tracteur");
    const catalogues::AuthorisedUse &use = Product::Uses[0];
    r.set(use.Crop, u"Blé");
    r.set(use.Dose, 1.5f);
    r.set(use.Unit, u"L");
    r.set(use.Znt, u"20");
    r.set(use.MaxApplications, qint16(2));
    r.set(use.Dar, qint16(35));
    r.set(use.Drb, qint16(3));
    r.set(use.ReEntryHours, qint16(48));
    return r;
}

inline bool writeProduct(const catalogues::PhytoFamily &family, int slot,
                         const storage::Record &record)
{
    const storage::FixtureWriteScope fixtureWrites;
    return storage::RecordFile(family.products, Product::SlotLength).write(slot, record);
}

// A pairing of "name" with "partner": 1 h 10 per hectare at 30.00 an hour,
// 5.00 per hectare.
inline storage::Record pairing(const QString &name, const QString &partner,
                               const QString &type = u"Pulvés"_qs)
{
    using P = catalogues::TractorPairRecord;
    storage::Record r(P::SlotLength);
    r.set(P::MatAssosFamille, type);
    r.set(P::MatAssosNom, name);
    r.set(P::MatAssosTract, partner);
    r.set(P::MatAssosHeures, qint16(1));
    r.set(P::MatAssosMn, qint16(10));
    r.set(P::MatAssosCoutH, u"30.00");
    r.set(P::MatAssosCoutHa, u"5.00");
    return r;
}

// A journal entry of a treatment with `product` on `key` and `crop`.
inline storage::Record treatmentEntry(qint16 campaign, const QString &product, const QString &key,
                                      const QString &crop, qint16 link = 1)
{
    using J = records::JournalEntry;
    storage::Record j(J::SlotLength);
    j.set(J::Link, link);
    j.set(J::Campaign, campaign);
    j.set(J::Date, u"01/04/2025");
    j.set(J::ParcelKey, key);
    j.set(J::Crop, crop);
    j.set(J::Kind, records::kind::Phyto);
    j.set(J::Title, product);
    return j;
}

} // namespace phytofixture
