/*
 * Runs the export to the handheld folder, and the viewer of the exported history, from the home
 * screen's menu entries. The fixture lays out both sides: a campaign period and a journal record
 * under Fichiers in the program folder, and a handheld folder still on the campaign before. HOME
 * points at a temporary directory, so the handheld files are read and written there. The tests
 * call the button handlers directly, then compare the progress list and the bytes on disk.
 * Screens, application state and HOME outlive a test, so the fixture resets or restores them.
 */
#include "HandheldFixture.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "exchange/ConsMobile.h"
#include "exchange/HandheldHistoryView.h"
#include "exchange/MobileTransfertVista.h"
#include "exchange/OldCropStateRecord.h"
#include "exchange/OldOperationRecords.h"
#include "exchange/OldParcelRecord.h"
#include "exchange/Screens.h"
#include "home/Accueil.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

using namespace exchange;
using namespace handheldfixture;

// The previous-version export and the history viewer, opened from the home
// screen's menu, on a handheld folder under a home folder of the test's own.
class MobileTransfertVistaTest : public ProgramFolderTest {
protected:
    // HOME is read in the initialiser list, before the body replaces it, so the destructor can put
    // the old value back.
    MobileTransfertVistaTest() : m_home(qgetenv("HOME"))
    {
        qputenv("HOME", m_place.path().toUtf8());
        exchange::registerScreens();
        // The state is shared by the whole process; without this reset a test would start with
        // what the one before it left.
        app::state() = {};
        makeFolder(u"Enreg"); // no first-run questions from the home screen
        makeFolder(u"Propos");
        makeFolder(u"Fichiers");
        // mkpath also makes the missing parents, so the first pass creates the handheld folder
        // itself.
        for (const char *folder : {"EnCours", "Prop", "Histo"})
            QDir().mkpath(handheld(QString::fromLatin1(folder)));
        // One year behind the 2008 of Periode.fic: a finished export shows as 2008 here, and one
        // stopped early leaves 2007.
        put(u"EnCours/Campagne.txt"_qs, "2007\r\n");

        writeBytes(u"Fichiers/Periode.fic", "\"01/09/2007\",\"31/08/2008\",#TRUE#,2008\r\n");
        using J = OldJournalRecord;
        storage::Record entry = blank(J::SlotLength);
        entry.set(J::Date, u"12/03/2008");
        entry.set(J::ParcelName, u"Grande pièce");
        entry.set(J::Kind, u"Inter");
        entry.set(J::Designation, u"Labour");
        // This number comes back as the first column of the exported history, padded to five
        // digits: 1 gives 00001.
        entry.set(J::RecordNo, qint32(1));
        writeSlots(u"Fichiers/Journal.fic", {entry}, u"Fichiers/CourJournal.fic");
    }
    ~MobileTransfertVistaTest() override
    {
        // The screens go while HOME still names the temporary directory, which is itself removed
        // after this body, when m_place is destroyed.
        app::screens().unload(MobileTransfertVista::Name);
        app::screens().unload(ConsMobile::Name);
        app::screens().unload(home::Accueil::Name);
        qputenv("HOME", m_home);
    }

    QString handheld(const QString &relative = {}) const
    {
        // With no argument the path keeps its final slash, the form in which the progress list is
        // expected to show the folder.
        return QDir(m_place.path()).filePath(u"Documents/ORVAMobile/"_qs + relative);
    }
    void put(const QString &relative, const QByteArray &bytes) const
    {
        handheldfixture::putFile(handheld(relative), bytes);
    }
    QByteArray taken(const QString &relative) const { return handheldfixture::fileBytes(handheld(relative)); }
    // The entry is the object name of a QAction below MenuFlotOutils, and must exist because the
    // result of findChild is used at once. The cast relies on Screen::Name being registered for
    // that same Screen type. The caller checks for null where the screen may not have opened.
    template <typename Screen>
    Screen *openFromHome(const char *entry)
    {
        home::Accueil *home = app::screens().show<home::Accueil>();
        home->MenuFlotOutils->findChild<QAction *>(QString::fromLatin1(entry))->trigger();
        // Set after the trigger, since showing the home screen overwrites it. 2024 differs from
        // the 2008 being exported, so a run that changed the current campaign would be noticed.
        app::state().CurrentCampaign = 2024; // the home screen read its own
        return static_cast<Screen *>(app::screens().find(Screen::Name));
    }
    static QStringList progress(const MobileTransfertVista *screen)
    {
        QStringList lines;
        for (int i = 0; i < screen->List2->ListCount(); ++i)
            lines << screen->List2->List(i);
        return lines;
    }

    QByteArray m_home;
    QTemporaryDir m_place;
};

TEST_F(MobileTransfertVistaTest, TheHomeMenuRunsTheExportOfThePreviousVersionsCampaign)
{
    auto *screen = openFromHome<MobileTransfertVista>("MenuTransPCVersMobileORVA2");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), u"ORVA - Transfert Mobile");
    EXPECT_EQ(screen->Command1->Caption(), u"Lancer la transcription des fichiers vers le Pocket PC (Windows Vista)");
    screen->Command1_Click();
    EXPECT_EQ(dialogs->beeps, 1) << "at its end only";

    // After the search line comes the folder found, then its OK; the later steps give a title
    // followed by OK. The whole list is compared, so a step added, dropped or moved in the export
    // has to be changed here too.
    EXPECT_EQ(progress(screen),
              (QStringList{u"Recherche des Dossiers de synchronisation"_qs, handheld(), u"OK"_qs, u"Assolements"_qs,
                           u"OK"_qs, u"Dedod prévisionnels de fertilisation"_qs, u"OK"_qs,
                           u"Historique Général des Interventions et Apports"_qs, u"OK"_qs,
                           u"Fichiers des Interventions et Apports"_qs, u"OK"_qs,
                           u"Propositions : Listes des Interventions et Produits utilisés"_qs, u"OK"_qs,
                           u"Images : Dedod, Cartes, Photos"_qs, u"OK"_qs, u"Transcription terminée"_qs}));
    EXPECT_TRUE(screen->Command2->isVisibleTo(screen));
    EXPECT_EQ(app::state().CurrentCampaign, 2024);
    EXPECT_FALSE(exists(storage::subpath::HandheldFolderFile));
    EXPECT_EQ(taken(u"EnCours/Campagne.txt"_qs), "2008\r\n");
    // Five digits, a bar, ten characters of date and a bar make the 17 characters compared.
    EXPECT_EQ(linesOf(taken(u"Histo/Histo.txt"_qs)).value(0).left(17), "00001|12/03/2008|");
    // Every listed file is written, the empty ones as two quotes.
    EXPECT_EQ(taken(u"Prop/AssolRecap.txt"_qs), "\"\"\r\n");
    EXPECT_EQ(taken(u"Prop/PropSemis.txt"_qs), "\"\"\r\n");
    EXPECT_EQ(taken(u"Histo/2008-PlanSPE.txt"_qs).size(), 57 + 4);

    // The same files give the same bytes.
    const QByteArray first = taken(u"Histo/Histo.txt"_qs);
    // The second run finds the files of the first in place, so this also covers writing over them.
    screen->Command1_Click();
    EXPECT_EQ(taken(u"Histo/Histo.txt"_qs), first);
}

TEST_F(MobileTransfertVistaTest, NoCampaignOrAFailedWriteStopsTheRun)
{
    // The fourth field, the campaign, is left empty. The run must stop before it touches the
    // handheld folder, so Campagne.txt keeps 2007.
    writeBytes(u"Fichiers/Periode.fic", "\"01/09/2007\",\"31/08/2008\",#TRUE#,\r\n");
    auto *screen = openFromHome<MobileTransfertVista>("MenuTransPCVersMobileORVA2");
    screen->Command1_Click();
    EXPECT_EQ(progress(screen), QStringList{u"Campagne introuvable"_qs});
    EXPECT_EQ(taken(u"EnCours/Campagne.txt"_qs), "2007\r\n");
    EXPECT_FALSE(screen->Command2->isVisibleTo(screen));

    // A link in the place of a file is never written through.
    writeBytes(u"Fichiers/Periode.fic", "\"01/09/2007\",\"31/08/2008\",#TRUE#,2008\r\n");
    const QString outside = QDir(m_place.path()).filePath(u"outside.txt"_qs);
    QFile(outside).open(QIODevice::WriteOnly);
    // QFile::link does not replace an existing file; it works here because the first run stopped
    // before writing Histo.txt.
    QFile::link(outside, handheld(u"Histo/Histo.txt"_qs));
    screen->List2->Clear();
    screen->Command1_Click();
    EXPECT_EQ(progress(screen).last(), u"Écriture impossible : Histo/Histo.txt");
    // The target was created empty, so a size of 0 shows that nothing went through the link.
    EXPECT_EQ(QFile(outside).size(), 0);
    EXPECT_EQ(taken(u"Prop/PropInter.txt"_qs), "<none>");
}

TEST_F(MobileTransfertVistaTest, TheHistoryViewerShowsEveryDatedLineOfTheExportedHistory)
{
    // The literal is split after \xe8 because a hexadecimal escape takes in all the hex digits
    // that follow, and "ce" would be read as part of it. The columns are padded to 40, 12 and 40
    // characters, and the grid is expected to keep that padding.
    const QByteArray line = "00003|14/03/2008|" + QByteArray("Grande pi\xe8" "ce").leftJustified(40, ' ') + "|"
                            + QByteArray("Inter").leftJustified(12, ' ') + "|" + QByteArray("Labour").leftJustified(40, ' ')
                            + "|00001|00003|";
    // mid(17) drops the number and the date with their bars, so the three lines differ in those
    // two columns alone. Ten spaces stand in the date's place here.
    const QByteArray undated = "00002|          |" + line.mid(17);
    const QByteArray last = "00001|12/03/2008|" + line.mid(17);
    // One pair of quotes encloses the whole text, so the opening one touches the first number; the
    // grid must show 00003 without it.
    put(u"Histo/Histo.txt"_qs, "\"" + line + "\r\n" + undated + "\r\n" + last + "\r\n\"\r\n");

    auto *viewer = openFromHome<ConsMobile>("MenuConsMobile");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), u"ConsMobile");
    ASSERT_EQ(viewer->GridHisto->Rows(), 4); // header, two dated lines (the last one too), an empty row
    EXPECT_EQ(viewer->GridHisto->TextMatrix(1, 0), u"00003");
    EXPECT_EQ(viewer->GridHisto->TextMatrix(1, 1), u"14/03/2008");
    EXPECT_EQ(viewer->GridHisto->TextMatrix(1, 2), u"Grande pièce"_qs.leftJustified(40));
    EXPECT_EQ(viewer->GridHisto->TextMatrix(1, 3), u"Inter"_qs.leftJustified(12));
    EXPECT_EQ(viewer->GridHisto->TextMatrix(1, 6), u"00003");
    EXPECT_EQ(viewer->GridHisto->TextMatrix(2, 0), u"00001");
    EXPECT_EQ(viewer->GridHisto->TextMatrix(3, 0), u"");
    EXPECT_EQ(viewer->TextConsSemTot->Text(), u"ConsSemTot");
    app::screens().unload(ConsMobile::Name);

    QFile::remove(handheld(u"Histo/Histo.txt"_qs));
    // With no file, the header and the empty row remain: the four rows above less the two dated
    // lines.
    EXPECT_EQ(openFromHome<ConsMobile>("MenuConsMobile")->GridHisto->Rows(), 2);
    // Whatever the file holds, nothing but its dated lines is shown.
    put(u"Histo/Histo.txt"_qs, QByteArray("\"\0\r\n|||\r\n\xc3\r\n12|1\"", 17));
    // The bytes above are given with their length, 17, because the second one is a zero and would
    // otherwise end the text. Calling the reader directly checks the parsing apart from the grid.
    EXPECT_TRUE(readHandheldHistory(handheld(u"Histo/Histo.txt"_qs)).empty());
}
