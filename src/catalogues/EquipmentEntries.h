#pragma once

#include "catalogues/EquipmentCosts.h"
#include "catalogues/EquipmentLines.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace catalogues {

// ImageOKTract: the combination box MatosTextTract after the chosen tractor
// or machine is appended, joined by " +" without a blank after the plus; a
// blank choice leaves it as it was.
QString appendToCombination(const QString &combination, const QString &chosen);

// ImageOKTractPlus: the pairing row of the entry boxes as they stand, "Auto"
// for a machine that works alone; none when there is neither a combination
// nor a cost per hectare.
std::optional<PairLine> pairingRow(const QString &combination, const PairingBoxes &boxes);

// The maintenance entry of the card's log frame.
struct LogEntry {
    bool maintenance = true; // OptionEntretien "Entretien", else "Contrôle"
    QString date;            // MaskEdBoxDate(2)
    QString object;          // ComboInter(0)
    QString contractor;      // ComboInter(1)
    QString hours;           // TextNbInter(0)
    QString hectares;        // TextNbInter(1)
    QString observation;     // TextObsInter
};

// ImageOKInter: the log row of the entry; none (the screen beeps) when the
// date reads as 0, as an empty date does, or the object is blank.
std::optional<LogLine> logRow(const LogEntry &entry);

// The tractor box ComboTract(0): the tractors' names, trimmed, blanks left out.
QStringList tractorNames();

// The associated-machine box ComboTract(1): the names of the seven implement
// catalogues in the order of the type bar, trimmed, blanks and the card's own
// name left out; a name in two catalogues comes twice.
QStringList associatedEquipmentNames(const QString &cardName);

} // namespace catalogues
