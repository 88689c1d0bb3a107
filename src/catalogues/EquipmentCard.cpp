#include "catalogues/EquipmentCard.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "catalogues/EquipmentRecords.h"
#include "storage/StoredText.h"

#include <algorithm>

namespace catalogues {

namespace {

using R = EquipmentRecord;

bool neverWritten(const QString &field)
{
    return std::all_of(field.begin(), field.end(), [](QChar c) { return c.isNull(); });
}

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
    return basic::toInt16(basic::parseNumber(stored)).value_or(0);
}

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
    card.updateDate = shownDate(record, R::MatosMaj);
    for (int i = 0; i < 9; ++i)
        card.MatosText[i] = shownText(record, R::MatosText[i]);
    card.TextObs = shownText(record, R::MatosObs);
    card.MaskEdBoxDate[0] = shownDate(record, R::MatosDateAchat);
    card.MaskEdBoxDate[1] = shownDate(record, R::MatosMiseEnService);
    for (int i = 0; i < 13; ++i)
        card.TextNb[i] = shownText(record, R::MatosNb[i]);
    for (int g = 0; g < 9; ++g)
        card.Option[g] = shownOption(record, R::MatosOpt[g]);
    for (int i = 0; i < 21; ++i)
        card.Check[i] = record.get(R::MatosCheck[i]);
    return card;
}

storage::Record newCardRecord()
{
    storage::Record record(R::SlotLength);
    record.set(storage::TextField{0, R::MatosCheck[0].offset}, u"");
    record.set(storage::TextField{R::MatosRes40[0].offset, R::SlotLength - R::MatosRes40[0].offset},
               u"");
    record.set(R::MatosDateAchat, app::EmptyDateText);
    record.set(R::MatosMiseEnService, app::EmptyDateText);
    return record;
}

void writeCard(const EquipmentCard &card, const EquipmentType &type, QStringView workingDate,
               storage::Record &record)
{
    const QByteArray before = record.bytes();
    for (int i = 0; i < 9; ++i)
        setIfChanged(record, R::MatosText[i], card.MatosText[i],
                     shownText(record, R::MatosText[i]));
    setIfChanged(record, R::MatosObs, card.TextObs, shownText(record, R::MatosObs));
    setIfChanged(record, R::MatosDateAchat, card.MaskEdBoxDate[0],
                 shownDate(record, R::MatosDateAchat));
    setIfChanged(record, R::MatosMiseEnService, card.MaskEdBoxDate[1],
                 shownDate(record, R::MatosMiseEnService));
    for (int i = 0; i < 13; ++i)
        setIfChanged(record, R::MatosNb[i], card.TextNb[i], shownText(record, R::MatosNb[i]));
    for (int g = 0; g < 9; ++g) {
        const std::optional<int> chosen = card.Option[g];
        if (chosen == shownOption(record, R::MatosOpt[g]))
            continue;
        const bool examined = chosen && *chosen >= 0 && *chosen <= type.optionBound(g);
        record.set(R::MatosOpt[g], examined ? basic::bareNumberText(*chosen) : QString());
    }
    for (int i = 0; i < 21; ++i)
        setIfChanged(record, R::MatosCheck[i], card.Check[i], record.get(R::MatosCheck[i]));
    // The update date tells when the card last changed, not when it was last
    // saved without change.
    if (record.bytes() != before || shownText(record, R::MatosMaj).isEmpty())
        record.set(R::MatosMaj, workingDate);
}

std::optional<QString> unfitValue(const EquipmentCard &card)
{
    std::vector<storage::FieldText> stored;
    for (int i = 0; i < 13; ++i)
        stored.push_back({card.TextNb[i], R::MatosNb[i]});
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
