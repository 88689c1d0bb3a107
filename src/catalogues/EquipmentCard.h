#pragma once

#include "app/DateEntry.h"
#include "catalogues/EquipmentLines.h"
#include "catalogues/EquipmentTypes.h"
#include "storage/Record.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace catalogues {

// What the controls of an equipment card hold, the hidden ones included: every
// field of the card record has its control, so a field the type does not show
// goes back to the file as it came.
struct EquipmentCard {
    QString updateDate = app::EmptyDateText.toString(); // MaskEdBoxDate(3), shown only
    std::array<QString, 9> MatosText;
    QString TextObs;
    std::array<QString, 2> MaskEdBoxDate{app::EmptyDateText.toString(),
                                         app::EmptyDateText.toString()};
    std::array<QString, 13> TextNb;
    // OptionA to OptionI: the chosen button, none when empty.
    std::array<std::optional<int>, 9> Option;
    std::array<qint16, 21> Check{};
    std::vector<LogLine> GridEntretien;
    std::vector<PairLine> GridTracteurs;

    const QString &name() const { return MatosText[0]; }
};

// The first number of the card or of its lines that would not go whole into
// its field: the save refuses it rather than store a different value.
std::optional<QString> unfitValue(const EquipmentCard &card);

// The card as an opened record shows it: texts trimmed, dates as stored, a
// choice field naming its button (blank or never written: none).
EquipmentCard cardFromRecord(const storage::Record &record);

// The record of a new card: every text blank, both dates empty, no choice,
// every box unticked.
storage::Record newCardRecord();

// Writes the card over its record. A field is rewritten only when its control
// shows something else than the field reads as, and the update date becomes
// the working date only when that changed a byte (or the card had no date),
// so an untouched card keeps its bytes. A choice beyond the group's bound is
// written blank.
void writeCard(const EquipmentCard &card, const EquipmentType &type, QStringView workingDate,
               storage::Record &record);

} // namespace catalogues
