/*
 * Turns the operation records of one parcel into the text lines of a sheet, one section per kind
 * of operation. Each section writes its title first, even with no records, then a block of lines
 * per printed record closed by a spacer, in the order of the vector. Fertilisation and treatments
 * walk their vector several times, once per product group, and fertilisation carries the sums of
 * its passes into totals lines. The sections share nothing but the `SheetWriter`, so their order
 * on the sheet is the order in which the caller runs them.
 */
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/OperationFiles.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "reports/SheetWriter.h"

#include <array>
#include <algorithm>
#include <cmath>

namespace reports {

namespace {

using records::NumberedRecord;

// The observation line of an operation, when it says anything (a field
// never written, all NUL bytes, says nothing either).
void observationLine(SheetWriter &sheet, const storage::Record &record, storage::TextField field,
                     const QString &label = u" Obs : "_qs)
{
    const QString observation = record.trimmed(field);
    if (!observation.isEmpty() && !records::allZeroBytes(record, field))
        sheet.add(label + observation);
}

QString hoursAndMinutes(qint16 hours, qint16 minutes)
{
    // 2 hours and 5 minutes give "2 h 05 mn"; minutes are not carried into hours, so 75 stays 75.
    return basic::formatNumber(hours, u"0") + u" h "_qs + basic::formatNumber(minutes, u"00") + u" mn"_qs;
}

// The leading number in "0.000", right-aligned in 8 characters.
QString threeDecimals(const QString &text)
{
    // A quantity of 2.5 takes five characters in this picture, so three spaces go before it.
    return masked(basic::formatNumber(basic::parseNumber(text), u"0.000"), 8);
}

bool blank(const QString &text)
{
    return basic::trimSpaces(text).isEmpty();
}

} // namespace

void sowingSection(SheetWriter &sheet, const std::vector<NumberedRecord> &sowings)
{
    using S = records::SowingRecord;
    sheet.add(u"   *** SEMIS-PLANTATION :"_qs, SheetStyle::Title);
    for (const NumberedRecord &sowing : sowings) {
        const storage::Record &r = sowing.record;
        sheet.add(u' ' + r.trimmed(S::Head.Date) + u"   "_qs + r.get(S::Family) + u"   "_qs
                  + r.get(S::Crop) + u"   "_qs + r.get(S::Variety) + u"   "_qs + r.trimmed(S::GnisCode));
        QString quantities = u"   Qté/Ha : "_qs + r.get(S::QuantityPerHa) + u"   Qté tot : "_qs
                             + r.get(S::Quantity);
        // The fields are text, so they are parsed for the test but printed as stored; a density of
        // 0 leaves out its label too.
        const std::pair<QString, storage::TextField> densities[] = {
            {u"   Dens/ml : "_qs, S::DensityPerMetre},
            {u"   Dens/m2 : "_qs, S::DensityPerM2},
            {u"   Dens/ha : "_qs, S::DensityPerHa}};
        for (const auto &[label, field] : densities)
            if (basic::parseNumber(r.get(field)) > 0)
                quantities += label + r.get(field);
        // A flag above 0 is a yes; 0 or a negative value prints nothing rather than a no.
        if (r.get(S::CatchCrop) > 0)
            quantities += u"   CIPAN : Oui"_qs;
        if (r.get(S::Irrigation) > 0)
            quantities += u"   Irrig : Oui"_qs;
        sheet.add(quantities);
        // Written without a label and tested only for NUL bytes, so a field that trims to nothing
        // still adds a line holding one space.
        if (!records::allZeroBytes(r, S::Work.Observation))
            sheet.add(u' ' + r.trimmed(S::Work.Observation));
        sheet.spacer();
    }
    sheet.rule();
}

void interventionSection(SheetWriter &sheet, const std::vector<NumberedRecord> &interventions)
{
    using I = records::InterventionRecord;
    sheet.add(u"   *** INTERVENTIONS :"_qs, SheetStyle::Title);
    for (const NumberedRecord &intervention : interventions) {
        const storage::Record &r = intervention.record;
        QString line = u' ' + r.trimmed(I::Head.Date) + u"   "_qs + r.get(I::Family) + u"   "_qs
                       + r.get(I::Title);
        // For irrigation the two hour fields hold quantities, so they are printed as plain numbers
        // and the minute fields are ignored; as a time, a quantity of 30 would read "30 h 00 mn".
        if (records::isIrrigation(r))
            line += u"   Qté/Ha   : "_qs + masked(double(r.get(I::Work.HoursPerHa)), 4)
                    + u"       Qté tot   : "_qs + masked(double(r.get(I::Work.TotalHours)), 4);
        else
            line += u"   Temps/Ha : "_qs + hoursAndMinutes(r.get(I::Work.HoursPerHa), r.get(I::Work.MinutesPerHa))
                    + u"   Temps tot : "_qs
                    + hoursAndMinutes(r.get(I::Work.TotalHours), r.get(I::Work.TotalMinutes));
        sheet.add(line);
        observationLine(sheet, r, I::Work.Observation, u" "_qs);
        sheet.spacer();
    }
    sheet.rule();
}

namespace {

using SheetNutrients = std::array<double, 4>; // N, P2O5, K2O, CaO

// The labels are tied to positions 0 to 3, so a change in the order of the nutrients has to be
// made here and in `applicationLines` together.
QString totalsLine(const SheetNutrients &totals)
{
    return u" N/tot : "_qs + masked(totals[0], 6) + u"   P2O5/tot : "_qs + masked(totals[1], 6)
           + u"   K2O/tot : "_qs + masked(totals[2], 6) + u"   CaO/tot : "_qs + masked(totals[3], 6);
}

// One pass over the applications: their lines, and their nutrients summed.
template <typename Takes>
SheetNutrients applicationLines(SheetWriter &sheet, const std::vector<NumberedRecord> &applications,
                                Takes takes)
{
    using F = records::FertilisationRecord;
    // Zeroed at the start, so a group with no application still gets a totals line, made of zeros.
    SheetNutrients totals{};
    for (const NumberedRecord &application : applications) {
        const storage::Record &r = application.record;
        // `takes` decides both what is printed and what is summed, so the totals match the lines
        // above them.
        if (!takes(r))
            continue;
        // Both quantities are cut, not rounded: 12.9 prints as 12.
        sheet.add(u' ' + r.trimmed(F::Head.Date) + u"   "_qs + r.get(F::ProductName) + u"   Qté/Ha :"_qs
                  + masked(std::floor(basic::parseNumber(r.get(F::QtyPerHa))), 5) + u"   Qté tot :"_qs
                  + masked(std::floor(basic::parseNumber(r.get(F::Qty))), 5)
                  + (r.get(F::Buried) == 1 ? u"       Enfoui"_qs : QString()));
        static const std::array<QString, 4> labels = {u" N/ha  : "_qs, u"   P2O5/ha  : "_qs,
                                                      u"   K2O/ha  : "_qs, u"   CaO/ha  : "_qs};
        QString nutrients;
        for (int i = 0; i < 4; ++i) {
            const QString value = r.trimmed(F::UnitsPerHa[i]);
            nutrients += labels[i] + masked(value, 6);
            // Adds the units per hectare as they stand, without the surface: applications of 40
            // and 60 N give 100 under "N/tot".
            totals[i] += basic::parseNumber(value);
        }
        sheet.add(nutrients);
        observationLine(sheet, r, F::Work.Observation);
        sheet.spacer();
    }
    return totals;
}

} // namespace

void fertilisationSection(SheetWriter &sheet, const std::vector<NumberedRecord> &applications)
{
    using F = records::FertilisationRecord;
    // Used by both passes, so that no application can fall into the two groups.
    const auto isMineral = [](const storage::Record &r) {
        return r.trimmed(F::ProductFamily) == records::MineralFertiliserFamily;
    };
    sheet.add(u"   *** FERTILISATION : "_qs, SheetStyle::Title);
    sheet.add(u"         *** AMENDEMENTS ORGANIQUES : "_qs, SheetStyle::Subtitle);
    // A family never written, all NUL bytes, belongs to neither group: it is not mineral, and the
    // second test shuts it out of the organic one, so it is neither printed nor summed. Any other
    // family that is not the mineral one counts as organic.
    const SheetNutrients organic = applicationLines(sheet, applications, [&](const storage::Record &r) {
        return !isMineral(r) && !records::allZeroBytes(r, F::ProductFamily);
    });
    sheet.add(u"             TOTAL DE LA FERTILISATION ORGANIQUE"_qs + QString(40, u'_'));
    sheet.add(totalsLine(organic));
    sheet.spacer();
    sheet.add(u"         *** ENGRAIS ET AMENDEMENTS MINERAUX : "_qs, SheetStyle::Subtitle);
    const SheetNutrients mineral = applicationLines(sheet, applications, isMineral);
    sheet.add(u"             TOTAL DE LA FERTILISATION MINERALE"_qs + QString(40, u'_'));
    sheet.add(totalsLine(mineral));
    sheet.spacer();
    sheet.spacer();
    // Built from the numeric sums of the two passes, not from the texts printed above.
    SheetNutrients all{};
    for (int i = 0; i < 4; ++i)
        all[i] = organic[i] + mineral[i];
    sheet.add(u"             TOTAL DE LA FERTILISATION"_qs + QString(49, u'_'));
    sheet.add(totalsLine(all));
    sheet.spacer();
    sheet.rule();
}

void treatmentSection(SheetWriter &sheet, const std::vector<NumberedRecord> &treatments)
{
    using P = records::PhytoRecord;
    struct Group {
        QStringView family;
        QStringView title;
        QStringView applicationLabel;
    };
    // The order of the entries is the order of the groups on the sheet, and `family` must equal
    // the trimmed stored text exactly, case included.
    static constexpr Group Groups[] = {
        {u"Herbicides", u"         *** HERBICIDES : ", u" N° inter : "},
        {u"Insecticides", u"         *** INSECTICIDES : ", u"   N° inter : "},
        {u"Fongicides", u"         *** FONGICIDES : ", u"   N° inter : "},
        {u"Divers", u"         *** DIVERS PHYTOS : ", u"   N° inter : "},
    };
    sheet.add(u"   *** PHYTOS :"_qs, SheetStyle::Title);
    for (const Group &group : Groups) {
        sheet.add(group.title.toString(), SheetStyle::Subtitle);
        // The whole vector is walked again for each group. With families Fongicides, Herbicides,
        // Fongicides, the second record is printed first, then the first and the third under their
        // own title. A treatment whose family matches none of the four is not printed.
        for (const NumberedRecord &treatment : treatments) {
            const storage::Record &r = treatment.record;
            if (r.trimmed(P::Family) != group.family)
                continue;
            sheet.add(u' ' + r.trimmed(P::Head.Date) + u"   "_qs + r.get(P::ProductName) + u"   Qté/Ha : "_qs
                      + threeDecimals(r.get(P::QtyPerHa)) + u"   Qté tot : "_qs + threeDecimals(r.get(P::Qty)));
            sheet.add(u" Stade : "_qs + r.get(P::Work.CropStage) + u"   Cible : "_qs + r.get(P::Target)
                      + u"   Bouillie/ha : "_qs + r.get(P::SprayVolumePerHa) + group.applicationLabel.toString()
                      + masked(double(r.get(P::ApplicationNo)), 2));
            const QString hour = r.get(P::Work.Hour);
            const std::array<QString, 5> conditions = {r.get(P::Work.SoilState), r.get(P::Work.Weather),
                                                       r.get(P::Work.Temperature), r.get(P::Work.Hygrometry),
                                                       r.get(P::Work.Wind)};
            // One filled condition is enough for the whole line: hour 0 with only a wind text
            // still prints it, the blank conditions keeping their labels, while hour 0 with five
            // blank texts prints nothing.
            if (basic::parseNumber(hour) > 0
                || std::any_of(conditions.begin(), conditions.end(), [](const QString &c) { return !blank(c); }))
                sheet.add(u" METEO - Heure : "_qs + hour + u"  Sol : "_qs + conditions[0] + u"  Temps : "_qs
                          + conditions[1] + u"  Temp. : "_qs + conditions[2] + u"   Hygro : "_qs + conditions[3]
                          + u"  Vent : "_qs + conditions[4]);
            observationLine(sheet, r, P::Work.Observation);
            sheet.spacer();
        }
        sheet.spacer();
    }
    sheet.rule();
}

void chargeSection(SheetWriter &sheet, const std::vector<NumberedRecord> &charges)
{
    using I = records::InterventionRecord;
    sheet.add(u"   *** CHARGES DIVERSES :"_qs, SheetStyle::Title);
    for (const NumberedRecord &charge : charges) {
        const storage::Record &r = charge.record;
        // Charges are read with the layout of interventions, but here the supplier is printed and
        // the hours are not.
        sheet.add(u' ' + r.trimmed(I::Head.Date) + u"   "_qs + r.get(I::Family) + u"   "_qs + r.get(I::Title)
                  + u"   "_qs + r.get(I::Supplier));
        observationLine(sheet, r, I::Work.Observation);
        sheet.spacer();
    }
    sheet.spacer();
    sheet.rule();
}

// Ends without a rule, unlike the five sections above, so a caller that wants one after the
// harvests has to add it.
void harvestSection(SheetWriter &sheet, const std::vector<NumberedRecord> &harvests)
{
    using H = records::HarvestRecord;
    sheet.add(u"   *** RECOLTE :"_qs, SheetStyle::Title);
    for (const NumberedRecord &harvest : harvests) {
        const storage::Record &r = harvest.record;
        const auto amount = [&](storage::TextField field, int width) {
            return masked(basic::parseNumber(r.get(field)), width);
        };
        sheet.add(u' ' + r.trimmed(H::Head.Date) + u"   "_qs + r.get(H::HarvestType) + u"   "_qs
                  + r.get(H::Equipment));
        sheet.add(u"Principal/ha : "_qs + amount(H::MainQtyPerHa, 8) + u"   Principal tot : "_qs
                  + amount(H::MainQtyTotal, 8) + u"   Paille/ha : "_qs + amount(H::StrawQtyPerHa, 8)
                  + u"   Paille tot : "_qs + amount(H::StrawQtyTotal, 8));
        // Index 0 is a filler, so that codes 1 to 3 index the table directly: 2 gives "CIPAN
        // enfoui".
        static constexpr QStringView Residues[] = {u"", u"   Paille enfouie", u"   CIPAN enfoui",
                                                   u"   CIPAN récolté"};
        const qint16 residue = r.get(H::ResidueFate);
        sheet.add(u" Stade : "_qs + r.get(H::Work.CropStage) + u"   Temps : "_qs + r.get(H::Work.Weather)
                  + u"   MS : "_qs + amount(H::DryMatter, 5) + u"   Humid : "_qs + amount(H::Moisture, 5)
                  + u"   PS : "_qs + amount(H::SpecificWeight, 5) + u"   Impur : "_qs
                  + amount(H::Impurities, 5) + u"   Val prot : "_qs + amount(H::ProteinValue, 5) + u"   "_qs
                  + r.get(H::QualityNote1) + u"   "_qs + r.get(H::QualityNote2)
                  + (residue >= 1 && residue <= 3 ? Residues[residue].toString() : QString()));
        observationLine(sheet, r, H::Work.Observation);
        sheet.spacer();
    }
}

} // namespace reports
