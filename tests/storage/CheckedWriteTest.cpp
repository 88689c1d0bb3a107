// The writers of storage refuse, writing nothing, a text their file could not
// keep whole; the refusal then names the value and its field.
#include "app/SaveRefusal.h"
#include "storage/FixtureWrites.h"
#include "storage/LineFile.h"
#include "storage/RecordFile.h"
#include "storage/StoredText.h"
#include "storage/TextFile.h"

#include "support/ProgramFolderTest.h"

#include <QFile>

namespace {

// A record of two text fields.
struct CodeAndNote {
    // Each field is an offset and a width: Code takes bytes 0 to 4 and Note bytes 5 to 14. They
    // meet without a gap, so Length is 5 + 10 = 15.
    static constexpr storage::TextField Code{0, 5};
    static constexpr storage::TextField Note{5, 10};
    static constexpr int Length = 15;
};

class CheckedWriteTest : public ProgramFolderTest {
protected:
    // A refused text stays with the storage code until someone takes it, beyond the test that
    // caused it. Taking it here keeps an earlier test's refusal from being read as this one's.
    CheckedWriteTest() { storage::takeRefusedText(); }

    // The writers' own checks: each write made at once, as a fixture makes it.
    const storage::FixtureWriteScope fixtureWrites;

    // Setting an unfit text raises nothing here: the record carries it, and the refusal comes when
    // the record is written.
    static storage::Record record(const QString &code, const QString &note)
    {
        storage::Record r(CodeAndNote::Length);
        r.set(CodeAndNote::Code, code);
        r.set(CodeAndNote::Note, note);
        return r;
    }
};

} // namespace

TEST_F(CheckedWriteTest, ARecordWithATextItsFieldCannotHoldWritesNothing)
{
    // `refused` is the whole text as it was set, not the part that would have fitted. It stays
    // empty for the cases that are written.
    struct Case {
        QString code;
        QString note;
        bool written;
        QString refused;
    };
    const Case cases[] = {
        {u"12345"_qs, u"Blé œuvre"_qs, true, {}},
        {u"e\u0301"_qs, u"ok"_qs, true, {}},         // composed to one byte
        {u"12"_qs, u"1234567890    "_qs, true, {}},  // blanks past the width are padding
        {u"123456"_qs, u"ok"_qs, false, u"123456"_qs},
        {u"12"_qs, u"Sol ł 漢"_qs, false, u"Sol ł 漢"_qs},
        {u"🌾"_qs, u"ab"_qs, false, u"🌾"_qs},
    };
    const storage::RecordFile file(u"Enreg/Sample.fic", CodeAndNote::Length);
    makeFolder(u"Enreg");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " / " + c.note.toStdString());
        // Accepted cases change this file, so each case starts again from one record of 15 'x',
        // against which a refused write can be seen to have changed nothing.
        writeBytes(u"Enreg/Sample.fic", QByteArray(CodeAndNote::Length, 'x'));
        // An accepted case creates this file; left there, it would make the next refused case fail
        // its check that none was made.
        QFile::remove(path(u"Enreg/Other.fic"));
        EXPECT_EQ(file.write(1, record(c.code, c.note)), c.written);
        // The same record goes through the three ways of writing, one slot, a batch and the whole
        // file, which must agree on accepting it.
        EXPECT_EQ(file.write({{2, record(c.code, c.note)}}), c.written);
        EXPECT_EQ(storage::rewriteRecordFile(u"Enreg/Other.fic", CodeAndNote::Length, {record(c.code, c.note)}), c.written);
        if (c.written)
            continue;
        EXPECT_EQ(readBytes(u"Enreg/Sample.fic"), QByteArray(CodeAndNote::Length, 'x'));
        EXPECT_FALSE(exists(u"Enreg/Other.fic"));
        // Three writes were refused for this case, yet a single text waits: the first take gets it
        // and the second finds nothing.
        const std::optional<storage::FieldText> refused = storage::takeRefusedText();
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->text, c.refused);
        EXPECT_FALSE(storage::takeRefusedText()) << "handed over once";
    }
}

TEST_F(CheckedWriteTest, TextFilesRefuseACharacterTheyCannotHold)
{
    makeFolder(u"Propos");
    // Both files first get a text they can hold, so that the refused writes below have earlier
    // bytes to leave alone. The é is stored as the one byte E9, while the arrow has no byte of its
    // own.
    ASSERT_TRUE(storage::writeTextFile(u"Propos/Note.txt", u"Blé\r\n"));
    ASSERT_TRUE(storage::appendLine(u"Propos/Lines.txt", u"Orge"_qs));
    EXPECT_FALSE(storage::writeTextFile(u"Propos/Note.txt", u"vent → fort\r\n"));
    EXPECT_FALSE(storage::appendLine(u"Propos/Lines.txt", u"vent → fort"_qs));
    EXPECT_EQ(readBytes(u"Propos/Note.txt"), QByteArray("Bl\xE9\r\n"));
    // appendLine adds the line end itself, whereas writeTextFile was handed its own. A refused
    // append leaves neither part of its text nor a stray line end.
    EXPECT_EQ(readBytes(u"Propos/Lines.txt"), QByteArray("Orge\r\n"));
}

TEST_F(CheckedWriteTest, TheRefusalNamesTheValueAndItsFieldOrTheSaveOwnFailure)
{
    makeFolder(u"Enreg");
    const storage::RecordFile file(u"Enreg/Sample.fic", CodeAndNote::Length);
    // Six characters for a field of five. The null note beside it counts as fitting, so the
    // message can only be about Code.
    ASSERT_FALSE(file.write(1, record(u"123456"_qs, {})));
    EXPECT_EQ(app::failedSaveText(u"Écriture impossible"),
              u"La valeur 123456 ne tient pas dans son champ de 5 caractères, enregistrement impossible");
    ASSERT_FALSE(file.write(1, record({}, u"vent → fort"_qs)));
    // Building the message uses up the refusal. The call after this one follows no new refused
    // write and so gets back the text it passed in.
    EXPECT_EQ(app::failedSaveText(u"Écriture impossible"),
              u"La valeur vent → fort contient le caractère → que le fichier ne peut pas garder, "
              u"enregistrement impossible");
    // A failure of another kind keeps the save's own text.
    EXPECT_EQ(app::failedSaveText(u"Écriture impossible"), u"Écriture impossible");
}

TEST_F(CheckedWriteTest, AFieldSetAgainWithAFittingTextForgetsItsUnfitText)
{
    makeFolder(u"Enreg");
    const storage::RecordFile file(u"Enreg/Sample.fic", CodeAndNote::Length);

    // Both fields start unfit, and each must be set again before the record can be written.
    storage::Record mended = record(u"123456"_qs, u"Sol ł 漢"_qs);
    mended.set(CodeAndNote::Code, u"12345");
    mended.set(CodeAndNote::Note, u"Sol");
    EXPECT_TRUE(file.write(1, mended));
    // Note is filled up with blanks to its width: 5 characters of code, 3 of "Sol" and 7 blanks
    // make the 15 bytes.
    EXPECT_EQ(readBytes(u"Enreg/Sample.fic"), QByteArray("12345Sol       "));

    // Mending one field leaves the other field's unfit text refused.
    storage::Record half = record(u"123456"_qs, u"vent → fort"_qs);
    half.set(CodeAndNote::Code, u"12");
    EXPECT_FALSE(file.write(1, half));
    const std::optional<storage::FieldText> refused = storage::takeRefusedText();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, u"vent → fort");
    // The refusal carries the field as well as the text; offset 5 shows that it is Note, since the
    // mended Code starts at 0.
    EXPECT_EQ(refused->field.offset, CodeAndNote::Note.offset);
    EXPECT_EQ(readBytes(u"Enreg/Sample.fic"), QByteArray("12345Sol       "));

    // A fitting text set first does not hide an unfit one set later.
    storage::Record late = record(u"12"_qs, u"ok"_qs);
    // Seven characters replace a text that fitted, so it is the last text set in a field that
    // decides.
    late.set(CodeAndNote::Code, u"1234567");
    EXPECT_FALSE(file.write(1, late));
    EXPECT_EQ(storage::takeRefusedText()->text, u"1234567");
}
