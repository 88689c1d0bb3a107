#pragma once

#include <QString>
#include <QStringView>

namespace storage {
struct FieldText;
}

namespace app {

// What is wrong with a value its field could not hold whole:
//   "La valeur 99998990000 ne tient pas dans son champ de 10 caractères",
// or, for a character Windows-1252 lacks,
//   "La valeur a→b contient le caractère → que le fichier ne peut pas garder".
QString unfitValueText(const storage::FieldText &refused);

// The text a failed save shows. When a write storage's gate refused caused
// it, an internal fault of the program, not the disk's:
//   "L'enregistrement n'a pas pu être fait à cause d'une erreur interne du
//    programme (le disque n'est pas en cause) : le fichier …/Enreg/K7Inter.fic
//    n'a pas été modifié";
// when a value its field could not hold whole stopped the save (the record
// files refuse such a record, writing nothing), the refusal names the value
// and its field, followed by ", enregistrement impossible"; otherwise the
// save's own text for a write that failed, with the cause the call that
// failed met (storage::FailedCall):
//   "Les fichiers des Interventions n'ont pas pu être écrits entièrement
//    (Place insuffisante sur le disque : …/Enreg/K7Inter.fic)",
// and, when a journal kept waits, why and what the person can do
// (waitingJournalText).
QString failedSaveText(QStringView writeFailed);

} // namespace app
