#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace app {

// The values every screen shares, one instance for the process. The program
// folder itself is kept by the storage layer (storage::programFolder).
struct ProcessState {
    // Set by the start-up.
    QString LocaleDecimalSeparator;
    qint16 DecimalSwitched = 0;
    QString WorkingDate; // "dd/mm/yyyy"
    qint16 CurrentCampaign = 0;
    bool ShowAllColumns = false;
    QString HoldingCaption;

    // Hand-over values: set by one screen before it shows or activates another.
    QString PickListName;
    QString CurrentFamily;
    QString PickFieldName;
    qint32 ActivityRecordNo = 0;
    qint32 JournalRecordNo = 0;
    QString ConsultedCrop;
    qint16 SelectedPlanNo = 0;
    QString GroupCrop;
    qint16 ColumnChooserCount = 0;
    qint16 AgendaRequest = 0; // 1 when the screen being opened serves the agenda
    qint32 AgendaNoteNo = 0;  // the note the agenda hands over
};

ProcessState &state();

// Today's date; tests set the clock, and an empty one is the system's.
QDate today();
void setClock(std::function<QDate()> clock);

} // namespace app
