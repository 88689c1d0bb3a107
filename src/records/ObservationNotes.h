#pragma once

#include "app/DateEntry.h"
#include "records/OperationWrite.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

// The observation notes as the note screen writes and reads them: one
// ObservationNoteRecord per note and parcel in Enreg/K7Texto.fic, their
// counter, and the rich-text body of each record in Enreg/K7Obs<n>.rtf.
namespace records {

// What the note entry shows, texts as typed.
struct NoteEntry {
    QString noteDate;    // "dd/mm/yyyy"
    QString plannedDate; // "__/__/____" when none
    QString title;
    QString author;
    std::array<QString, 3> thirdParties;
    QString hour;
    std::array<QString, 6> conditions; // stage, soil, weather, temperature, hygrometry, wind
    bool alert = false;
};

// The body as the rich-text box holds it.
struct NoteBody {
    QString plainText;
    QByteArray rtf;
};

enum class NoteSaveOutcome {
    Saved,
    MissingDate,    // the note date reads 0: the date box takes the focus
    IncompleteData, // a blank title or body
    FileFull,       // the record numbers would pass 32767
    WriteFailed,    // nothing of the save stays
};

// Every outcome but Saved is shown after a beep, with the critical icon, in a
// box titled SaveTitle.
namespace note {
inline constexpr QStringView SaveTitle = u"Enregistrement d'une Observation";
inline constexpr QStringView MissingDateText = app::MissingDateText;
inline constexpr QStringView IncompleteDataText = u"Vous devez compléter les données";
inline constexpr QStringView FileFullText =
    u"Le fichier des Observations est plein (32767 enregistrements), enregistrement impossible";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers des Observations n'ont pas pu être écrits entièrement";
inline constexpr QStringView DeleteQuestion = u"CONFIRMATION DE LA SUPPRESSION DE L'OBSERVATION ?";
inline constexpr QStringView DeleteTitle = u"Suppression d'une Observation";
// The family word of a note saved before any family was chosen.
inline constexpr QStringView DefaultFamily = u"Obs";
} // namespace note

QString noteSaveMessage(NoteSaveOutcome outcome);

// A number the note records can have: 1 to 32767 (16-bit links).
bool isNoteRecordNo(int recordNo);

// Enreg/K7Obs<n>.rtf, the body file named by record number n.
QString noteBodySubPath(int recordNo);

// A new note: one record per parcel (one of key "_" without parcels) after
// the highest record in use, all numbered by the first of them, the body
// under each of their numbers, then the counter. Nothing is written unless
// all of it is.
NoteSaveOutcome saveNewNote(const NoteEntry &entry, const NoteBody &body, QStringView family,
                            qint16 campaign, const std::vector<RetainedParcel> &parcels);

// A note changed in record `recordNo`: the entry's fields and the body are
// rewritten; its number, campaign and parcel stay as stored, and its family
// too unless `family` gives a new one. A number no record can have writes
// nothing and fails.
NoteSaveOutcome saveNoteChange(int recordNo, const NoteEntry &entry, const NoteBody &body,
                               const std::optional<QString> &family);

// The note in record `recordNo` as the entry shows it: dates as stored,
// texts trimmed.
NoteEntry readNote(int recordNo);

// The body file to show for record `recordNo`: its own, else that of the
// note's first record; empty when neither exists.
QString noteBodyPath(int recordNo);

// Record `recordNo` written as 557 zero bytes; the counter and the body file
// stay.
bool deleteNote(int recordNo);

} // namespace records
