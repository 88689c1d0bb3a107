#pragma once

#include "app/ProcessState.h"
#include "records/ObservationNoteRecord.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

// A program folder with an Enreg folder, a clean process state, and
// observation notes written one slot after the other, the counter following.
class ObservationNoteTest : public ProgramFolderTest {
protected:
    ObservationNoteTest()
    {
        makeFolder(u"Enreg");
        app::state() = {};
    }

    // A note in the next slot; campaign 0 leaves a deleted note (zero bytes).
    void addNote(qint16 campaign, const QString &noteDate, const QString &plannedDate,
                 const QString &title = "Titre")
    {
        const storage::FixtureWriteScope fixtureWrites;
        using Note = records::ObservationNoteRecord;
        storage::Record note(Note::SlotLength);
        ++m_slots;
        if (campaign != 0) {
            note.set(Note::NoteNo, 1);
            note.set(Note::Campaign, campaign);
            note.set(Note::NoteDate, noteDate);
            note.set(Note::PlannedDate, plannedDate);
            note.set(Note::Family, u" Maladie");
            note.set(Note::Title, title);
            note.set(Note::Author, u"Jean");
            note.set(Note::ThirdParty1, u"Coop");
            note.set(Note::ThirdParty2, u"");
            note.set(Note::ThirdParty3, u"Labo ");
        }
        const storage::RecordFile notes(u"Enreg/K7Texto.fic", Note::SlotLength);
        ASSERT_TRUE(notes.write(m_slots, note));
        storage::writeCount(u"Enreg/K7CourTexto.fic", m_slots);
    }

    int m_slots = 0;
};
