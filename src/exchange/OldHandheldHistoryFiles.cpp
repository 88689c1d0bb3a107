/*
 * Turns the previous version's fixed-width record files into the text files of the handheld's
 * history and catalogues. Histories walk the counted slots of a record file, while catalogues
 * follow a name list and fetch the records it numbers. In both, a small function per kind picks
 * the columns, and a shared helper drops deleted records and puts a number in front. Values are
 * mostly copied as stored text; numbers are parsed only where a fixed form or a quotient is
 * wanted. Nothing is kept between calls, so the public functions can run in any order.
 */
#include "exchange/OldHandheldFiles.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "exchange/HandheldExchangeFile.h"
#include "exchange/OldExportRecords.h"
#include "exchange/OldFiles.h"
#include "exchange/OldInputRecords.h"
#include "exchange/OldOperationRecords.h"
#include "exchange/OldPhytoProductRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/RecordFile.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace exchange {

namespace {

// Ten characters, the exact width of the date fields, so a date can be compared whole. The name
// fields are 40 wide and need a prefix test instead.
const QString DeletedMark = QStringLiteral("**********");
// Every catalogue record of the previous version begins with its number.
constexpr storage::TextField ItemNumber{0, 3};

bool isNumber(const QString &text)
{
    // The text is trimmed because stored fields are padded. An empty text is no number, while
    // exponent forms such as "9E9" are.
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// A number field written "00000" or "000" when its text is a number, as it
// stands otherwise.
QString numberOrText(const QString &text, QStringView picture)
{
    // The test comes before the parse because parseNumber returns a plain double, which cannot
    // tell a real 0 from a text that is no number. So "7" becomes "00007", while "A12" or a blank
    // field passes through unchanged.
    return isNumber(text) ? basic::formatNumber(basic::parseNumber(text), picture) : text;
}

// A number text (a parcel number, say) read, its whole part written
// "00000"; a blank one reads 0. Formatted as read, never made an integer
// first: "9E9" fits three characters.
QString readNumber5(const QString &text)
{
    // Truncating first keeps the fraction from affecting the result: 12.7 gives "00012", whatever
    // rounding the picture would apply.
    return basic::formatNumber(std::trunc(basic::parseNumber(text)), u"00000");
}

// `numerator` / `divisor` in `picture`, padded to 6; six blanks when the
// divisor reads 0 (the area is unknown).
QString areaText(const QString &numerator, const QString &divisor, QStringView picture)
{
    // The zero test must precede the division. The blanks keep the column six wide and tell an
    // unknown area from a real area of 0.
    const double by = basic::parseNumber(divisor);
    if (by == 0)
        return QString(6, u' ');
    // A cost of 150 at 60 per hectare gives 2.5 hectares. Padding never cuts, so an area that
    // needs more than six characters is written whole.
    return basic::formatNumber(basic::parseNumber(numerator) / by, picture).leftJustified(6);
}

using Tail = std::function<QStringList(const storage::Record &)>;

// The history of a kind: a line per record of the counted slots not marked
// deleted, its record number first.
HandheldFile oldKindHistory(QStringView word, QStringView records, QStringView counter, int slotLength,
                            storage::TextField date, const Tail &tail)
{
    QStringList lines;
    forEachCounted(records, counter, slotLength, [&](int slot, const storage::Record &r) {
        // A deleted record is skipped but its slot still counts: with slot 2 of three deleted, the
        // lines are numbered 1 and 3. Renumbering them would break the link from the journal,
        // whose entries name a record by its number in the file of its kind.
        if (r.get(date) != DeletedMark)
            lines.append(exchangeLine(QStringList{number5(slot)} + tail(r)));
    });
    return {handheld::Histo, QStringLiteral("Histo") + word.toString() + QStringLiteral(".txt"),
            exchangeFileBytes(lines)};
}

// Takes the slot length and the date field from the record layout, so the two cannot be
// mismatched. The date sits at byte 0 in treatments, 3 in sowings and 6 in harvests, and the
// deletion test has to read the right bytes. A layout used here must define SlotLength and Date.
template <typename Layout>
HandheldFile oldKindHistory(QStringView word, QStringView records, QStringView counter, const Tail &tail)
{
    return oldKindHistory(word, records, counter, Layout::SlotLength, Layout::Date, tail);
}

// Returns an owning string that callers pass on as a view. The temporary lives until the end of
// the full call, so keep the call nested in the argument list; a view stored from it would dangle.
QString fichiers(QStringView prefix, QStringView word)
{
    return oldpath::wordFile(u"Fichiers", prefix, word);
}

// Catalogues come in pairs under Apports: the prefix "Liste" gives the name list, and the same
// word also names the record file.
QString apports(QStringView prefix, QStringView word)
{
    return oldpath::wordFile(u"Apports", prefix, word);
}

using OldLineOf = std::function<QStringList(const storage::Record &)>;

// A line per item of the name list, in the list's order, whose number is
// above 0 and within the file, unless its record's name marks it deleted.
QStringList oldCatalogueLines(QStringView nameList, QStringView records, int slotLength, storage::TextField name,
                              const OldLineOf &lineOf)
{
    QStringList lines;
    const storage::RecordFile file(records, slotLength);
    const int lastSlot = file.slotCount();
    for (const storage::NameListItem &item : storage::readNameList(nameList, storage::ZeroNumber::Skipped).items) {
        // Slots are numbered from 1, so the last slot is itself valid. In a file of 10 slots, item
        // 10 is read and item 12 is passed over without ending the export.
        if (item.number < 1 || item.number > lastSlot)
            continue;
        const storage::Record r = file.read(item.number);
        // The mark fills only the first ten of the name's 40 characters, so whatever follows it is
        // ignored. Unlike the histories, the line takes its number from the record's own first
        // field, not from the slot it was read from.
        if (!r.get(name).startsWith(DeletedMark))
            lines.append(exchangeLine(QStringList{numberOrText(r.get(ItemNumber), u"000")} + lineOf(r)));
    }
    return lines;
}

// The word becomes part of the file name: "Semis" gives PropSemis.txt. An empty list of lines
// still produces a file.
HandheldFile oldPropFile(QStringView word, const QStringList &lines)
{
    return {handheld::Prop, QStringLiteral("Prop") + word.toString() + QStringLiteral(".txt"), exchangeFileBytes(lines)};
}

QStringList fertiliserLines()
{
    using F = OldFertiliserProductRecord;
    QStringList lines = oldCatalogueLines(apports(u"Liste", u"Engrais"), apports(u"", u"Engrais"), F::SlotLength,
                                          F::TradeName, [](const storage::Record &r) -> QStringList {
                                              // Only the first three of the twelve contents are
                                              // written, which gives these lines the same columns
                                              // as the manure lines that follow them in the same
                                              // file.
                                              return {r.get(F::TradeName), r.get(F::Content[0]), r.get(F::Content[1]),
                                                      r.get(F::Content[2]), r.get(F::Observation)};
                                          });
    using M = OldManureProductRecord;
    for (const catalogues::ManureSpecies &species : catalogues::ManureSpeciesGroups) {
        // Each species has its own record file, so the same number can occur under several
        // species. The caption in front of the name tells such lines apart.
        const QString prefix = species.caption.toString() + u'_';
        // Capturing `prefix` by reference is sound because oldCatalogueLines calls the function
        // only before it returns, within this pass of the loop.
        lines += oldCatalogueLines(apports(u"ListeAmendOrg", species.word), apports(u"AmendOrg", species.word),
                                   M::SlotLength, M::ProductName, [&](const storage::Record &r) -> QStringList {
                                       // The cut applies after the prefix is added, so the name
                                       // loses its end and not the caption: a 7-letter caption and
                                       // its underscore leave 32 characters for the name.
                                       return {(prefix + r.get(M::ProductName)).left(40), r.get(M::Content[0]),
                                               r.get(M::Content[1]), r.get(M::Content[2]), r.get(M::Observation)};
                                   });
    }
    return lines;
}

} // namespace

HandheldFile oldJournalHistory()
{
    using J = OldJournalRecord;
    QStringList lines;
    forEachCounted(oldpath::Journal, oldpath::JournalCounter, J::SlotLength, [&](int slot, const storage::Record &r) {
        // The kind and the record number together point to a line of a kind's history, which
        // starts with that same number. The designation is stored 80 wide and cut to 40 here.
        if (r.get(J::Date) != DeletedMark)
            lines.append(exchangeLine({number5(slot), r.get(J::Date), r.get(J::ParcelName), r.get(J::Kind),
                                       r.get(J::Designation).left(40), number5(r.get(J::RecordNo)),
                                       readNumber5(r.get(J::Number))},
                                      true));
    });
    // "Newest" means the highest slot: the lines are gathered in slot order and turned round, and
    // no dates are compared. A late entry for an earlier day therefore still comes first.
    std::ranges::reverse(lines);
    return {handheld::Histo, QStringLiteral("Histo.txt"), exchangeFileBytes(lines)};
}

std::vector<HandheldFile> oldOperationHistories()
{
    std::vector<HandheldFile> files;
    for (const catalogues::PhytoFamily &family : catalogues::PhytoFamilies) {
        using T = OldPhytoRecord;
        // One family word supplies the output name, the record file and its counter file, so the
        // three stay in step.
        files.push_back(oldKindHistory<T>(family.word, fichiers(u"", family.word), fichiers(u"Cour", family.word),
                                          [](const storage::Record &r) -> QStringList {
                                              // The crop state number goes through numberOrText
                                              // here and through readNumber5 in the other kinds: a
                                              // blank one stays blank in a treatment line but
                                              // becomes "00000" in the others.
                                              return {r.get(T::Date), numberOrText(r.get(T::CropStateNo), u"00000"),
                                                      r.get(T::ParcelName), r.get(T::ProductName),
                                                      r.get(T::QuantityPerHa), r.get(T::Quantity),
                                                      r.get(T::Observation).left(100)};
                                          }));
    }
    using I = OldInterventionRecord;
    files.push_back(oldKindHistory<I>(u"Inter", oldpath::Interventions, oldpath::InterventionCounter,
                                      [](const storage::Record &r) -> QStringList {
                                          // An intervention record holds no area, so it is worked
                                          // out from the total cost and the cost per hectare. One
                                          // entered without a cost gets six blanks.
                                          return {r.get(I::Date), readNumber5(r.get(I::CropStateNo)), r.get(I::ParcelName),
                                                  r.get(I::Title), r.get(I::TotalHours), r.get(I::TotalMinutes),
                                                  areaText(r.get(I::Cost), r.get(I::CostPerHa), u"0.00"),
                                                  r.get(I::Observation).left(100)};
                                      }));
    using R = OldIrrigationRecord;
    files.push_back(oldKindHistory<R>(u"Irrigation", oldpath::Irrigations, oldpath::IrrigationCounter,
                                      [](const storage::Record &r) -> QStringList {
                                          return {r.get(R::Date), readNumber5(r.get(R::CropStateNo)), r.get(R::ParcelName),
                                                  r.get(R::Title), r.get(R::FirstAmount), r.get(R::SecondAmount),
                                                  r.get(R::Observation).left(100)};
                                      }));
    using H = OldHarvestRecord;
    files.push_back(oldKindHistory<H>(u"Recolte", oldpath::Harvests, oldpath::HarvestCounter,
                                      [](const storage::Record &r) -> QStringList {
                                          // Harvests store their area, so it is copied as text and
                                          // needs no division.
                                          return {r.get(H::Date), readNumber5(r.get(H::CropStateNo)), r.get(H::ParcelName),
                                                  r.get(H::Crop), r.get(H::YieldPerHa), r.get(H::Area),
                                                  r.get(H::Observation).left(100)};
                                      }));
    using W = OldSowingRecord;
    // This layout's slot is two bytes longer than its record, 569 against 567. Stepping by the
    // record length would start the second sowing two bytes early and shift its fields.
    files.push_back(oldKindHistory<W>(
        u"Semis", oldpath::Sowings, oldpath::SowingCounter, [](const storage::Record &r) -> QStringList {
            // The area is derived as for interventions, but with three whole digits, so 2.5
            // hectares fills all six characters without padding.
            return {r.get(W::Date), readNumber5(r.get(W::CropStateNo)), r.get(W::ParcelName), r.get(W::Family),
                    r.get(W::Crop), r.get(W::Variety), areaText(r.get(W::Cost), r.get(W::CostPerHa), u"000.00"),
                    r.get(W::QuantityPerHa), r.get(W::DensityPerHa), r.get(W::DensityPerM2),
                    r.get(W::DensityPerMetre), r.get(W::Observation).left(100)};
        }));
    using E = OldFertilisationRecord;
    files.push_back(oldKindHistory<E>(
        u"Engrais", oldpath::Fertilisations, oldpath::FertilisationCounter, [](const storage::Record &r) -> QStringList {
            // The record has twelve nutrient amounts per hectare; the line carries the first
            // three. Mineral and manure applications share this layout and so come out alike.
            return {r.get(E::Date), readNumber5(r.get(E::CropStateNo)), r.get(E::ParcelName), r.get(E::ProductName),
                    r.get(E::QuantityPerHa), r.get(E::Quantity), r.get(E::UnitsPerHa[0]), r.get(E::UnitsPerHa[1]),
                    r.get(E::UnitsPerHa[2]), r.get(E::Observation).left(100)};
        }));
    return files;
}

std::vector<HandheldFile> oldCatalogueFiles()
{
    std::vector<HandheldFile> files;
    using Ph = OldPhytoProductRecord;
    for (const QStringView word : {u"Herbicides", u"Fongicides", u"Insecticides", u"Divers"})
        files.push_back(oldPropFile(word, oldCatalogueLines(apports(u"Liste", word), apports(u"", word), Ph::SlotLength,
                                                            Ph::ProductName, [](const storage::Record &r) -> QStringList {
                                                                return {r.get(Ph::ProductName), r.get(Ph::DosePerHa),
                                                                        r.get(Ph::Observation)};
                                                            })));
    using Ir = OldIrrigationTypeRecord;
    files.push_back(oldPropFile(u"Irrigation", oldCatalogueLines(apports(u"Liste", u"Irrigation"), apports(u"", u"Irrigation"),
                                                                 Ir::SlotLength, Ir::Name,
                                                                 [](const storage::Record &r) -> QStringList {
                                                                     return {r.get(Ir::Name), r.get(Ir::Value),
                                                                             r.get(Ir::Observation).left(40)};
                                                                 })));
    using In = OldInterventionTypeRecord;
    files.push_back(oldPropFile(
        u"Inter", oldCatalogueLines(apports(u"Liste", u"Inter"), apports(u"", u"Inter"), In::SlotLength, In::Name,
                                       [](const storage::Record &r) -> QStringList {
                                           // Hours and minutes are padded separately, so 1 and 5
                                           // give "01:05". Minutes are not carried over: 75 stays
                                           // 75. Blank fields read as 0.
                                           return {r.get(In::Name),
                                                   basic::formatNumber(basic::parseNumber(r.get(In::HoursPerHa)), u"00") + u':'
                                                       + basic::formatNumber(basic::parseNumber(r.get(In::MinutesPerHa)), u"00"),
                                                   r.get(In::Observation)};
                                       })));
    using Se = OldSeedRecord;
    // Seeds are marked deleted in the family, their first text field, so that field is passed as
    // the name to test.
    files.push_back(oldPropFile(u"Semis", oldCatalogueLines(apports(u"Liste", u"Semis"), apports(u"", u"Semis"),
                                                            Se::SlotLength, Se::Family,
                                                            [](const storage::Record &r) -> QStringList {
                                                                // The seed record has no observation, so the line
                                                                // ends with the densities.
                                                                return {r.get(Se::Family), r.get(Se::Crop),
                                                                        r.get(Se::Variety), r.get(Se::QuantityPerHa),
                                                                        r.get(Se::DensityPerHa), r.get(Se::DensityPerM2),
                                                                        r.get(Se::DensityPerMetre)};
                                                            })));
    files.push_back(oldPropFile(u"Engrais", fertiliserLines()));
    return files;
}

} // namespace exchange
