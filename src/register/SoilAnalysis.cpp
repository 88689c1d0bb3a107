/*
 * Converts the soil analysis frame between its boxes and its fixed-length record, and supplies two
 * entry aids, the mark colours and the proposed clay. analysisCardFrom and analysisRecordOf mirror
 * each other: both go through the ResultBox table, so a value and its mark return to the box they
 * were saved from.
 */
#include "register/SoilAnalysis.h"

#include "app/DateEntry.h"
#include "basic/Trim.h"
#include "register/BoxValues.h"
#include "register/SoilAnalysisRecord.h"

namespace parcels {

namespace {

// Parallel to SoilTypes, entry for entry: type 2, the 15 to 25% one, proposes 20.
constexpr std::array<QStringView, 5> ProposedClay = {u"35", u"30", u"20", u"12", u"7"};

float boxSingle(const QString &text)
{
    return static_cast<float>(boxValue(text));
}

} // namespace

qint32 nextMarkColour(qint32 colour)
{
    switch (colour) {
    case MarkGreen:
        return MarkYellow;
    case MarkYellow:
        return MarkRed;
    case MarkRed:
        return MarkGreen;
    default:
        return colour;
    }
}

std::optional<QString> proposedClay(int soilType, const QString &clayText)
{
    // The range test also guards the index below: -1, no type selected, ends here. A clay value
    // already entered is kept.
    if (soilType < 0 || soilType >= int(ProposedClay.size()) || boxValue(clayText) != 0)
        return std::nullopt;
    return ProposedClay[soilType].toString();
}

SoilAnalysisCard analysisCardFrom(const storage::Record &record)
{
    using R = SoilAnalysisRecord;
    SoilAnalysisCard card;
    // Shown untrimmed; a date the masked box cannot take (a blank one written
    // by an import) shows as an empty box.
    const QString date = record.get(R::AnalysisDate);
    if (fitsMask(date, app::EmptyDateText))
        card.date = date;
    card.laboratory = basic::trimSpaces(record.get(R::Laboratory));
    for (int pair = 0; pair < R::ResultCount; ++pair) {
        // A pair's place in the file is not its box number: pair 3 fills box 5 and pair 6 box 11.
        // Boxes 3 and 4 have no stored mark and are read after the loop.
        const int box = R::ResultBox[pair];
        card.values[box] = singleBoxText(record.get(R::Results[pair].value));
        card.marks[box] = record.get(R::Results[pair].mark);
    }
    card.values[R::StonesBox] = singleBoxText(record.get(R::Stones));
    card.values[R::DepthBox] = singleBoxText(record.get(R::Depth));
    card.soilType = record.get(R::SoilType);
    card.observation = basic::trimSpaces(record.get(R::AnalysisObservation));
    return card;
}

storage::Record analysisRecordOf(const SoilAnalysisCard &card, const QString &parcelName,
                                 qint32 countStamp)
{
    using R = SoilAnalysisRecord;
    // The calls below cover bytes 0 to 743 without a gap, the fifteen pairs taking 114 to 233.
    storage::Record record(R::SlotLength);
    record.set(R::CountStamp, countStamp);
    record.set(R::ParcelName, parcelName);
    record.set(R::AnalysisDate, card.date);
    record.set(R::Laboratory, card.laboratory);
    for (int pair = 0; pair < R::ResultCount; ++pair) {
        const int box = R::ResultBox[pair];
        record.set(R::Results[pair].value, boxSingle(card.values[box]));
        record.set(R::Results[pair].mark, card.marks[box]);
    }
    record.set(R::AnalysisObservation, card.observation);
    record.set(R::Stones, boxSingle(card.values[R::StonesBox]));
    record.set(R::Depth, boxSingle(card.values[R::DepthBox]));
    record.set(R::SoilType, static_cast<qint16>(card.soilType));
    return record;
}

} // namespace parcels
