#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

namespace records {

enum class AgendaMode {
    Today,    // the notes planned for the working date, whatever their campaign
    Campaign, // the notes of the current campaign, newest first
};

// The mode the agenda was opened for: today's notes when AgendaRequest is 1.
// AgendaRequest is cleared, so that a later opening of the observation screen
// is not taken for an agenda request.
AgendaMode takeAgendaRequest();

// The columns of the agenda grid.
enum AgendaColumn {
    AgendaRecordNoColumn = 0, // hidden: the note's slot in the note file
    AgendaNoteDateColumn,
    AgendaPlannedDateColumn,
    AgendaFamilyColumn,
    AgendaTitleColumn,
    AgendaAuthorColumn,
    AgendaThirdParty1Column,
    AgendaThirdParty2Column,
    AgendaThirdParty3Column,
    AgendaColumnCount,
};

using AgendaRow = std::array<QString, AgendaColumnCount>;

// The rows of the agenda grid under its header, from the notes the note
// counter counts. Today's agenda keeps a note whose planned date is exactly
// `workingDate`, in record order; the campaign's list keeps the notes of
// `campaign`, newest note date first and the notes of one date in record
// order. A note saved on several parcels is one row per parcel. Dates show as
// stored, texts trimmed.
QList<AgendaRow> agendaRows(AgendaMode mode, const QString &workingDate, qint16 campaign);

// The double-click on a row: hands its note over to the observation screen
// (AgendaNoteNo, and AgendaRequest 1) and returns true when that screen is to
// be shown. The empty row of an empty agenda hands nothing over.
bool handOverAgendaNote(QStringView recordNoText);

} // namespace records
