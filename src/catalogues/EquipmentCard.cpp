/*
 * Turns the stored record of a piece of equipment into the card's control values and back. The
 * helpers shownText, shownDate and shownOption define what a field reads as, and both
 * cardFromRecord and writeCard use them, so writeCard can tell an edited control from an untouched
 * one by comparing. The log and pairing lines are not part of this record: cardFromRecord leaves
 * their grids empty, and only unfitValue looks at them here.
 */
#include "catalogues/EquipmentCard.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/FieldContent.h"
#include "storage/StoredText.h"

namespace catalogues {

namespace {

using E = EquipmentRecord;

QString shownText(const storage::Record &record, storage::TextField field)
{
    const QString stored = record.get(field);
    return neverWritten(stored) ? QString() : basic::trimSpaces(stored);
}

QString shownDate(const storage::Record &record, storage::TextField field)
{
    const QString stored = record.get(field);
    return neverWritten(stored) ? app::EmptyDateText.toString() : stored;
}

std::optional<int> shownOption(const storage::Record &record, storage::TextField field)
{
    const QString stored = basic::trimSpaces(record.get(field));
    // A blank choice shows no button and is saved blank again.
    if (stored.isEmpty() || neverWritten(stored))
        return std::nullopt;
    // A number that does not fit 16 bits counts as button 0, not as no choice.
    return basic::toInt16(basic::parseNumber(stored)).value_or(0);
}

// Comparing with the shown value and not with the stored bytes keeps padding and never-written
// fields as they are when the control was not changed.
template <typename Value, typename Field>
void setIfChanged(storage::Record &record, Field field, const Value &value, const Value &shown)
{
    if (value != shown)
        record.set(field, value);
}

} // namespace

EquipmentCard cardFromRecord(const storage::Record &record)
{
    EquipmentCard card;
    card.updateDate = shownDate(record, E::MatosMaj);
    for (int i = 0; i < 9; ++i)
        card.MatosText[i] = shownText(record, E::MatosText[i]);
    card.TextObs = shownText(record, E::MatosObs);
    card.MaskEdBoxDate[0] = shownDate(record, E::MatosDateAchat);
    card.MaskEdBoxDate[1] = shownDate(record, E::MatosMiseEnService);
    for (int i = 0; i < 13; ++i)
        card.TextNb[i] = shownText(record, E::MatosNb[i]);
    for (int g = 0; g < 9; ++g)
        card.Option[g] = shownOption(record, E::MatosOpt[g]);
    for (int i = 0; i < 21; ++i)
        card.Check[i] = record.get(E::MatosCheck[i]);
    return card;
}

storage::Record newCardRecord()
{
    storage::Record record(E::SlotLength);
    // Blanks fill the record up to the first tick field and again from MatosRes40 on. The gap
    // matters: two blanks read as a 16-bit number give 8224, so a tick field covered by them would
    // not read as 0.
    record.set(storage::TextField{0, E::MatosCheck[0].offset}, u"");
    record.set(storage::TextField{E::MatosRes40[0].offset, E::SlotLength - E::MatosRes40[0].offset},
               u"");
    record.set(E::MatosDateAchat, app::EmptyDateText);
    record.set(E::MatosMiseEnService, app::EmptyDateText);
    return record;
}

// The record must already hold the bytes read for this card, or those of newCardRecord, since the
// fields are compared with them. The card's updateDate and its two grids are not written here.
void writeCard(const EquipmentCard &card, const EquipmentType &type, QStringView workingDate,
               storage::Record &record)
{
    const QByteArray before = record.bytes();
    for (int i = 0; i < 9; ++i)
        setIfChanged(record, E::MatosText[i], card.MatosText[i],
                     shownText(record, E::MatosText[i]));
    setIfChanged(record, E::MatosObs, card.TextObs, shownText(record, E::MatosObs));
    setIfChanged(record, E::MatosDateAchat, card.MaskEdBoxDate[0],
                 shownDate(record, E::MatosDateAchat));
    setIfChanged(record, E::MatosMiseEnService, card.MaskEdBoxDate[1],
                 shownDate(record, E::MatosMiseEnService));
    for (int i = 0; i < 13; ++i)
        setIfChanged(record, E::MatosNb[i], card.TextNb[i], shownText(record, E::MatosNb[i]));
    for (int g = 0; g < 9; ++g) {
        const std::optional<int> chosen = card.Option[g];
        // This test comes before the bound check, so a stored choice beyond the bound survives
        // while it is unchanged. With a bound of 2, a newly chosen 3 is written blank, and so is a
        // cleared choice.
        if (chosen == shownOption(record, E::MatosOpt[g]))
            continue;
        const bool examined = chosen && *chosen >= 0 && *chosen <= type.optionBound(g);
        record.set(E::MatosOpt[g], examined ? basic::bareNumberText(*chosen) : QString());
    }
    for (int i = 0; i < 21; ++i)
        setIfChanged(record, E::MatosCheck[i], card.Check[i], record.get(E::MatosCheck[i]));
    // The update date tells when the card last changed, not when it was last
    // saved without change.
    if (record.bytes() != before || shownText(record, E::MatosMaj).isEmpty())
        record.set(E::MatosMaj, workingDate);
}

std::optional<QString> unfitValue(const EquipmentCard &card)
{
    // The numbers are collected from the card first, then the log, then the pairings, which
    // settles which misfit is returned.
    std::vector<storage::FieldText> stored;
    for (int i = 0; i < 13; ++i)
        stored.push_back({card.TextNb[i], E::MatosNb[i]});
    using Log = EquipmentLogRecord;
    for (const LogLine &line : card.GridEntretien)
        stored.insert(stored.end(), {{line.hours, Log::MatEntHeures}, {line.hectares, Log::MatEntHa}});
    using Pair = TractorPairRecord;
    for (const PairLine &line : card.GridTracteurs)
        stored.insert(stored.end(),
                      {{line.hourlyCost, Pair::MatAssosCoutH}, {line.hectareCost, Pair::MatAssosCoutHa}});
    return storage::firstUnfitText(stored);
}

} // namespace catalogues
