#pragma once

#include "records/InterventionCorrection.h"

#include <QStringView>

class QWidget;

namespace records {

// The save title and write failure text of a correction screen's messages.
struct CorrectionTexts {
    QStringView title;
    QStringView writeFailed;
};

// The message of a refused or failed correction; nothing when it was done.
void showRefusal(QWidget *screen, CorrectionOutcome outcome, const CorrectionTexts &texts);

// "Confirmation de la Suppression de l'enregistrement", No the default.
bool askDeletion(QWidget *screen);
// "Confirmation de la modification", No the default.
bool askModification(QWidget *screen);

// The journal index comes back rebuilt and the screen named `self` closes,
// once the running handler has returned.
void returnToJournalIndex(QStringView self);

} // namespace records
