/*
 * Drives the RTF notepad through its menus: opening, saving, starting anew, formatting and
 * printing. The answer to a file or printer dialog is queued in dialogs before the command that
 * asks for it, and a file command with no answer queued ends as cancelled. The tests then examine
 * the requests, messages and print jobs recorded there, the files on disk and the runs of the
 * document. TextesRTF is made before the screen opens, and the screen is unloaded from the shared
 * registry after each test.
 */
#include "app/K7_BlocNotes.h"

#include "app/ScreenRegistry.h"
#include "platform/DocumentDescription.h"
#include "platform/MenuItem.h"
#include "storage/WriteFault.h"
#include "support/DataChangeWatch.h"
#include "support/PrintChecks.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QTest>

using app::K7_BlocNotes;

namespace {

// A document as the Windows rich-edit control saves it: its font table, the
// French language, sizes in half points, accents as \'hh escapes, and the
// NUL byte it leaves at the end of the file.
const QByteArray WindowsNote = QByteArray(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}"
    "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs17 Semis de \\b bl\\'e9\\b0  d'hiver\\par\r\n"
    "\\f1\\fs28 R\\'e9colte \\fs20\\'e0 \\'e9t\\'e9\\par\r\n"
    "}\r\n") + QByteArray(1, '\0');

} // namespace

class K7_BlocNotesTest : public ProgramFolderTest {
protected:
    K7_BlocNotesTest() { makeFolder(u"TextesRTF"); }
    ~K7_BlocNotesTest() override { app::screens().unload(K7_BlocNotes::Name); }

    K7_BlocNotes *open() { return app::screens().show<K7_BlocNotes>(); }

    // findChild looks the entry up by its object name and gives null for an unknown one, so the
    // command must be a name the screen really has.
    static void choose(K7_BlocNotes *notepad, const char *command)
    {
        notepad->findChild<platform::MenuItem *>(QString::fromLatin1(command))->trigger();
    }
};

TEST_F(K7_BlocNotesTest, AWindowsDocumentOpensAndSavesToRtfThatReadsBackTheSame)
{
    writeBytes(u"TextesRTF/note.rtf", WindowsNote);
    // The target already exists and does not hold RTF, so the check on its first bytes passes only
    // if the save replaced it.
    writeBytes(u"TextesRTF/copie.rtf", QByteArray(3000, 'x'));
    K7_BlocNotes *notepad = open();
    dialogs->answerFile(path(u"TextesRTF/note.rtf"));
    choose(notepad, "MenuOuvrir");

    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_EQ(dialogs->fileRequests[0].filter, QStringLiteral("Textes RTF|*.rtf"));
    EXPECT_EQ(dialogs->fileRequests[0].initialFolder, path(u"TextesRTF"));
    EXPECT_TRUE(dialogs->fileRequests[0].mustExist);
    EXPECT_EQ(notepad->fileName(), path(u"TextesRTF/note.rtf"));
    const QStringList opened = describe(*notepad->txt->document());
    // A new run starts where font, size or weight changes: \fs17 gives 8.5 points, \fs28 gives 14
    // and \fs20 gives 10. The first space after \b0 ends the control word and the second is text,
    // hence the space before d'hiver. The closing \par adds no empty third paragraph.
    EXPECT_EQ(opened, QStringList({"MS Sans Serif 8.5: Semis de ", "MS Sans Serif 8.5 b: blé",
                                   "MS Sans Serif 8.5:  d'hiver", "¶", "Arial 14: Récolte ",
                                   "Arial 10: à été"}));

    dialogs->answerFile(path(u"TextesRTF/copie.rtf"));
    choose(notepad, "MenuEnregistrer"); // an existing file is replaced without a question
    EXPECT_TRUE(dialogs->messages.empty());
    // The second request is the save, and it proposes the name of the document that was opened.
    EXPECT_EQ(dialogs->fileRequests[1].fileName, path(u"TextesRTF/note.rtf"));
    EXPECT_TRUE(readBytes(u"TextesRTF/copie.rtf").startsWith("{\\rtf1"));

    // Emptying the document first makes sure that the runs compared at the end come from copie.rtf
    // and not from what was already on screen.
    choose(notepad, "MenuNouveau");
    EXPECT_TRUE(notepad->txt->Text().isEmpty());
    EXPECT_TRUE(notepad->fileName().isEmpty());
    dialogs->answerFile(path(u"TextesRTF/copie.rtf"));
    choose(notepad, "MenuOuvrir");
    EXPECT_EQ(describe(*notepad->txt->document()), opened);
}

// The document is the person's wherever they save it: into a data folder it
// is written within a save (its journal there while it changes, as the data
// watch sees), elsewhere replaced alone; nothing else changes.
TEST_F(K7_BlocNotesTest, ADocumentSavedIntoAnyFolderIsWrittenThereAndNothingElseChanges)
{
    // These files are bystanders: their bytes must stay the same through all five saves.
    writeBytes(u"Enreg/K7Inter.fic", QByteArray(370, 'i'));
    writeBytes(u"Propos/K7ListeSem.fic", "3\r\n");
    writeBytes(u"Registre/K7Parcelles.fic", QByteArray(1141, 'p'));
    writeBytes(u"images/Accueil.jpg", "jpeg");
    // The watch is made after the files above are written, so that it looks only at what the
    // notepad changes.
    DataChangeWatch watch(m_folder.path());
    K7_BlocNotes *notepad = open();
    notepad->txt->setTextRTF(WindowsNote);
    for (const QStringView folder : {u"Enreg", u"Propos", u"Registre", u"TextesRTF", u"images"}) {
        const QString note = path(folder.toString() + u"/note.rtf"_qs);
        // The contents are taken again on each pass, so the notes saved into earlier folders are
        // part of what is expected. Comparing the whole tree also catches a journal or temporary
        // file left behind.
        std::map<QString, QByteArray> expected = folderContents(m_folder.path());
        expected[note] = notepad->txt->TextRTF();
        dialogs->answerFile(note);
        choose(notepad, "MenuEnregistrer");
        EXPECT_TRUE(dialogs->messages.empty()) << note.toStdString();
        EXPECT_EQ(folderContents(m_folder.path()), expected) << note.toStdString();
    }
    EXPECT_EQ(watch.changesOutsideSaves(), QStringList{});
}

// A name typed without an extension takes the filter's: "Ouvrir", which
// lists the folder's files through that filter, finds the document; a name
// with an extension of its own keeps it.
TEST_F(K7_BlocNotesTest, ADocumentSavedWithoutAnExtensionIsFoundByOuvrir)
{
    K7_BlocNotes *notepad = open();
    notepad->txt->setTextRTF(WindowsNote);
    // The first name becomes commandes.rtf. In the second, .2024 already counts as an extension,
    // so nothing is added.
    for (const QStringView typed : {u"TextesRTF/commandes", u"TextesRTF/commandes.2024"}) {
        dialogs->answerFile(path(typed));
        choose(notepad, "MenuEnregistrer");
    }
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(exists(u"TextesRTF/commandes"));
    EXPECT_TRUE(exists(u"TextesRTF/commandes.2024"));

    choose(notepad, "MenuNouveau");
    dialogs->answerFile(path(u"TextesRTF/commandes.rtf"));
    choose(notepad, "MenuOuvrir");
    const platform::FileRequest &ouvrir = dialogs->fileRequests.back();
    // The filter is a label and a pattern parted by a bar: section 1 of "Textes RTF|*.rtf" is
    // *.rtf.
    const QString pattern = ouvrir.filter.section(u'|', 1);
    // Lists the folder through the dialog's own pattern. commandes.2024 lies there too but does
    // not match, which leaves a single name.
    EXPECT_EQ(QDir(ouvrir.initialFolder).entryList({pattern}, QDir::Files), QStringList{u"commandes.rtf"_qs});
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(notepad->fileName(), path(u"TextesRTF/commandes.rtf"));
    EXPECT_TRUE(notepad->txt->Text().startsWith(u"Semis de blé"));
}

// A save that cannot write says so and leaves the file as it was.
TEST_F(K7_BlocNotesTest, ADocumentThatCannotBeWrittenIsSaidAndTheFileStaysAsItWas)
{
    K7_BlocNotes *notepad = open();
    notepad->txt->setTextRTF(WindowsNote);
    // In a data folder, the document is written in a save, past its
    // journal's three calls; elsewhere, replaced alone.
    const struct {
        QStringView note;
        // Counted from 1: the fourth write is the first after the journal's three, and 1 is the
        // very first write of the save.
        int write;
    } places[] = {{u"Enreg/note.rtf", 4}, {u"TextesRTF/note.rtf", 1}};
    for (const auto &[note, write] : places) {
        // The file has earlier contents, so one that was emptied or cut short by the failed save
        // would differ from the copy taken next.
        writeBytes(note, "{\\rtf1 avant}");
        const std::map<QString, QByteArray> before = folderContents(m_folder.path());
        dialogs->answerFile(path(note));
        {
            // The fault covers the menu command alone, so the file of the next round can be
            // written normally.
            const storage::WriteFaultScope fullDisk(write);
            choose(notepad, "MenuEnregistrer");
        }
        EXPECT_EQ(folderContents(m_folder.path()), before) << note.toString().toStdString();
        ASSERT_EQ(dialogs->messages.size(), 1u) << note.toString().toStdString();
        // QString::arg replaces both %1 with the same path, once in the sentence and once in the
        // reason given in brackets.
        EXPECT_EQ(dialogs->messages[0].text, QStringLiteral("Le document n'a pas pu être enregistré dans le fichier "
                                                            "%1, qui reste tel qu'il était (Place insuffisante sur le "
                                                            "disque : %1)")
                                                 .arg(path(note)));
        EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement du document");
        EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
        // Cleared so that the next round can again expect exactly one message.
        dialogs->messages.clear();
    }
}

TEST_F(K7_BlocNotesTest, AFileThatIsNotRtfIsReportedAndACancelDoesNothing)
{
    writeBytes(u"TextesRTF/note.rtf", WindowsNote);
    writeBytes(u"TextesRTF/texte.rtf", "Pas du RTF");
    K7_BlocNotes *notepad = open();
    // A good document is opened first, so that the failed opening has a name and a text to
    // preserve.
    dialogs->answerFile(path(u"TextesRTF/note.rtf"));
    choose(notepad, "MenuOuvrir");
    dialogs->answerFile(path(u"TextesRTF/texte.rtf"));
    choose(notepad, "MenuOuvrir");

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              QStringLiteral("Erreur lors de la lecture du fichier ")
                  + path(u"TextesRTF/texte.rtf"));
    EXPECT_TRUE(dialogs->messages[0].title.isEmpty());
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(notepad->fileName(), path(u"TextesRTF/note.rtf"));
    EXPECT_TRUE(notepad->txt->Text().startsWith(QStringLiteral("Semis de blé")));

    choose(notepad, "MenuOuvrir"); // cancelled
    // No answer is queued for this command either. The message count stays at 1 because a
    // cancelled dialog reports nothing, and the document keeps its name.
    choose(notepad, "MenuEnregistrer");
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(notepad->fileName(), path(u"TextesRTF/note.rtf"));
}

TEST_F(K7_BlocNotesTest, TheSizeAndTheSwitchesFormatWhatIsTypedNext)
{
    K7_BlocNotes *notepad = open();
    EXPECT_EQ(notepad->txt->SelFontSize(), 10);
    EXPECT_EQ(notepad->Combo1->Text(), u"10");
    // Index 3 of the size list is 14, as the runs below show. With nothing selected, the size
    // applies to the text typed afterwards.
    notepad->Combo1->setListIndex(3);
    // Label1 acts as the switch for bold and Label3 as the one for underline. The border of Label1
    // shows its state: FixedSingle while on, NoBorder once clicked again.
    QTest::mouseClick(notepad->Label1, Qt::LeftButton);
    EXPECT_EQ(notepad->Label1->BorderStyle(), platform::Label::FixedSingle);
    QTest::keyClicks(notepad->txt, QStringLiteral("gras"));
    QTest::mouseClick(notepad->Label1, Qt::LeftButton);
    EXPECT_EQ(notepad->Label1->BorderStyle(), platform::Label::NoBorder);
    QTest::mouseClick(notepad->Label3, Qt::LeftButton);
    QTest::keyClicks(notepad->txt, QStringLiteral("fin"));

    const QStringList runs = describe(*notepad->txt->document());
    // The two words form separate runs because bold is turned off and underline on between them.
    ASSERT_EQ(runs.size(), 2);
    // Only the end of the run is compared, which leaves the font name in front of it open.
    EXPECT_TRUE(runs[0].endsWith(QStringLiteral(" 14 b: gras"))) << runs[0].toStdString();
    EXPECT_TRUE(runs[1].endsWith(QStringLiteral(" 14 u: fin"))) << runs[1].toStdString();
}

TEST_F(K7_BlocNotesTest, PrintingSendsThePlainTextInPortraitAndSkipsABlankDocument)
{
    K7_BlocNotes *notepad = open();
    // Spaces alone count as a blank document, and the command stops before it asks for a printer.
    notepad->txt->setText(QStringLiteral("   "));
    choose(notepad, "MenuImprim");
    EXPECT_TRUE(dialogs->printRequests.empty());

    notepad->txt->setTextRTF(WindowsNote);
    dialogs->answerPrinter(true);
    choose(notepad, "MenuImprim");
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs[0];
    EXPECT_TRUE(log.ended);
    // The last orientation set is the one checked, whatever was set before it.
    EXPECT_EQ(log.orientations.back(), platform::Printer::Orientation::Portrait);
    // An assertion, because the checks below index the first two texts.
    ASSERT_GE(log.texts.size(), 2u);
    // The paragraph comes out as one text although it holds three runs, so the bold of the middle
    // word does not split it on paper.
    EXPECT_EQ(log.texts[0].text, QStringLiteral("Semis de blé d'hiver"));
    EXPECT_EQ(log.texts[1].text, QStringLiteral("Récolte à été"));
    EXPECT_GT(log.texts[1].y, log.texts[0].y);
    EXPECT_EQ(log.texts[0].font.name, notepad->txt->FontName());
    EXPECT_EQ(notepad->MousePointer(), platform::Form::Default);
}

TEST_F(K7_BlocNotesTest, ALongDocumentPrintsOverAsManyPagesAsItNeeds)
{
    K7_BlocNotes *notepad = open();
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines.append(QStringLiteral("Ligne %1").arg(i));
    notepad->txt->setText(lines.join(QStringLiteral("\r\n")));
    dialogs->answerPrinter(true);
    choose(notepad, "MenuImprim");

    const platform::PrintLog &log = *dialogs->printJobs.at(0);
    // One text per line means that none of these short lines was broken, so neighbours in the log
    // are neighbours in the document.
    ASSERT_EQ(log.texts.size(), 300u);
    EXPECT_GT(log.pages, 1);
    const platform::PrintLog::Text &last = log.texts.back();
    EXPECT_EQ(last.text, u"Ligne 300");
    EXPECT_EQ(last.page, log.pages);
    // The line height is measured from the first two texts rather than fixed here, so the loop
    // holds for whichever font is used.
    const int lineHeight = log.texts[1].y - log.texts[0].y;
    for (std::size_t i = 1; i < log.texts.size(); ++i) {
        const platform::PrintLog::Text &text = log.texts[i], &before = log.texts[i - 1];
        // y is the top of the line, so its height is added to check that the bottom is still on
        // the sheet.
        EXPECT_LE(text.y + lineHeight, 16838) << i; // within the recording printer's A4 sheet
        // On the same page each line sits one height below the one before; the first line of a new
        // page starts again at 0.
        EXPECT_EQ(text.y, text.page == before.page ? before.y + lineHeight : 0) << i;
    }
}

// A paragraph longer than a line even at 7 points goes on below, and the
// next one follows it.
TEST_F(K7_BlocNotesTest, AParagraphLongerThanALineGoesOnBelowIt)
{
    K7_BlocNotes *notepad = open();
    // Forty copies of a 20-character phrase with 39 spaces between them make a paragraph of 839
    // characters.
    notepad->txt->setText(QStringList(40, u"Semis de blé d'hiver"_qs).join(u' ') + u"\r\nRécolte"_qs);
    dialogs->answerPrinter(true);
    choose(notepad, "MenuImprim");
    const platform::PrintLog &log = *dialogs->printJobs.at(0);
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    // Two paragraphs that each fitted on a line would give two texts, so a third proves that the
    // long one was broken.
    ASSERT_GT(log.texts.size(), 2u);
    EXPECT_EQ(log.texts.back().text, u"Récolte");
    // The short paragraph must start below the last piece of the long one and not overprint it.
    EXPECT_GT(log.texts.back().y, log.texts[log.texts.size() - 2].y);
}
