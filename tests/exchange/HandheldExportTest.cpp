/*
 * Drives the export screen the way a user does, from the home screen's menu to the start button,
 * and checks the progress list, the messages and the files in the handheld's folder. The fixture
 * builds that folder inside a temporary place and points the screen's drive list at it, so the
 * search runs there. A run finds or recalls the folder, asks before clearing returned operations,
 * writes the texts, copies the images and reports each step in List2. Screens and process state
 * are shared by the whole program, so the fixture resets them around each test.
 */
#include "HandheldFixture.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "exchange/ConsMobile.h"
#include "exchange/HandheldExchangeFile.h"
#include "exchange/K7_MobileTransfert.h"
#include "exchange/Screens.h"
#include "home/Accueil.h"
#include "records/JournalEntry.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using exchange::K7_MobileTransfert;

class HandheldExportTest : public ProgramFolderTest {
protected:
    HandheldExportTest()
    {
        exchange::registerScreens();
        // The state outlives a single test, so it is reset here before any screen is opened.
        app::state() = {};
        makeFolder(u"Enreg"); // no first-run questions from the home screen
        makeFolder(u"Propos");
        for (const char *folder : {"EnCours", "Prop", "Histo"})
            QDir().mkpath(handheld(QString::fromLatin1(folder)));
        // The search accepts only a folder whose EnCours holds a regular file, so without this one
        // the export would find nothing. The old year shows later whether the file was rewritten.
        put(u"EnCours/Campagne.txt"_qs, "2008\r\n");
    }
    // The registry keeps screens beyond the test. They are unloaded here, before the temporary
    // folder and the program folder go away with the members and the base class.
    ~HandheldExportTest() override
    {
        app::screens().unload(K7_MobileTransfert::Name);
        app::screens().unload(home::Accueil::Name);
    }

    // Called without an argument it gives the folder with its closing slash, the form in which the
    // search reports it and the export remembers it.
    QString handheld(const QString &relative = {}) const
    {
        return QDir(m_place.path()).filePath(u"Users/ferme/Mobile/ORVAMobile/"_qs + relative);
    }
    void put(const QString &relative, const QByteArray &bytes) const
    {
        handheldfixture::putFile(handheld(relative), bytes);
    }
    QByteArray taken(const QString &relative) const { return handheldfixture::fileBytes(handheld(relative)); }
    K7_MobileTransfert *openFromHome()
    {
        home::Accueil *home = app::screens().show<home::Accueil>();
        home->MenuFlotOutils->findChild<QAction *>(QStringLiteral("MenuTransPCVersMobile"))->trigger();
        auto *screen = static_cast<K7_MobileTransfert *>(app::screens().find(K7_MobileTransfert::Name));
        // Replaces the places offered by the list, so that the search stays inside the temporary
        // tree.
        screen->DriveList->setPlaces({m_place.path()});
        app::state().CurrentCampaign = 2009; // the home screen read its own
        return screen;
    }
    // The list is not emptied between runs on the same screen, so lines of a second run follow
    // those of the first.
    QStringList progress(const K7_MobileTransfert *screen) const
    {
        QStringList lines;
        for (int i = 0; i < screen->List2->ListCount(); ++i)
            lines << screen->List2->List(i);
        return lines;
    }

    QTemporaryDir m_place;
};

TEST_F(HandheldExportTest, TheFirstRunFindsTheFolderWritesEveryFileAndRemembersIt)
{
    K7_MobileTransfert *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), u"Verdane - ORVA3 - Transfert Mobile");
    EXPECT_FALSE(screen->Command2->isVisible());
    screen->Command1_Click();

    // The folder lies under Users, the second root, so the search stops after "Recherche 2" and
    // the third root gets no line.
    EXPECT_EQ(progress(screen),
              (QStringList{u"Recherche des Dossiers de synchronisation"_qs, u"Recherche 1"_qs, u"Recherche 2"_qs,
                           handheld(), u"OK"_qs, u"Assolements"_qs, u"OK"_qs,
                           u"Historique Général des Interventions et Apports"_qs, u"OK"_qs,
                           u"Fichiers des Interventions et Apports"_qs, u"OK"_qs, u"OK"_qs,
                           u"Dedod prévisionnels de fertilisation"_qs,
                           u"Propositions : Listes des Interventions et Produits utilisés"_qs, u"OK"_qs,
                           u"Images : Dedod, Cartes, Photos"_qs, u"OK"_qs, u"Transcription terminée"_qs}));
    // isVisibleTo asks whether the button would show along with its screen, so the answer does not
    // depend on the window itself being on display.
    EXPECT_TRUE(screen->Command2->isVisibleTo(screen));
    EXPECT_EQ(readBytes(storage::subpath::HandheldFolderFile), "\"" + handheld().toUtf8() + "\"\r\n");
    EXPECT_EQ(taken(u"EnCours/Campagne.txt"_qs), "2009\r\n");
    EXPECT_EQ(QDir(handheld(u"EnCours"_qs)).entryList(QDir::Files), QStringList{u"Campagne.txt"_qs});
    // There is no journal in this test, so the history is the bare pair of quotes that stands for
    // an empty list.
    EXPECT_EQ(taken(u"Histo/Histo.txt"_qs), "\"\"\r\n");
    EXPECT_EQ(taken(u"Histo/2009-PlanSPE.txt"_qs).size(), 57 + 4);
    EXPECT_EQ(taken(u"Prop/PropEngrais.txt"_qs), "\"\"\r\n");

    screen->Command1_Click(); // remembered: no search
    // The first run left 18 lines, so the second begins at index 18. The folder follows the
    // heading directly, with no "Recherche" line between them.
    EXPECT_EQ(progress(screen).mid(18, 2), (QStringList{u"Recherche des Dossiers de synchronisation"_qs, handheld()}));
}

// The history viewer reads the folder the export found and remembered,
// wherever it stands: after an export it lists the history written there.
TEST_F(HandheldExportTest, AfterAnExportTheHistoryViewerListsTheHistoryWritten)
{
    using J = records::JournalEntry;
    std::vector<storage::Record> journal;
    for (const QString &date : {u"12/03/2008"_qs, u"14/03/2008"_qs}) {
        storage::Record entry = handheldfixture::blank(J::SlotLength);
        entry.set(J::Link, qint16(1));
        // The entries belong to 2008 while the export runs with 2009 as the current campaign; the
        // history must list them all the same.
        entry.set(J::Campaign, qint16(2008));
        entry.set(J::Date, date);
        entry.set(J::ParcelName, u"Grande pièce");
        entry.set(J::Kind, u"Inter");
        entry.set(J::Title, u"Labour");
        journal.push_back(entry);
    }
    handheldfixture::writeSlots(storage::subpath::Journal, journal, storage::subpath::JournalCounter);
    K7_MobileTransfert *screen = openFromHome();
    QTest::mouseClick(screen->Command1, Qt::LeftButton);
    // Index 3 is the folder line, after the heading and two search lines. These checks stop the
    // test if the export did not finish, since the viewer would then have nothing to show.
    ASSERT_EQ(progress(screen).value(3), handheld());
    ASSERT_EQ(progress(screen).last(), u"Transcription terminée");

    app::screens().show<home::Accueil>()->MenuFlotOutils->findChild<QAction *>(u"MenuConsMobile"_qs)->trigger();
    auto *viewer = app::screens().find<exchange::ConsMobile>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->GridHisto->Rows(), 4); // header, the two entries newest first, an empty row
    EXPECT_EQ(viewer->GridHisto->TextMatrix(1, 1), u"14/03/2008");
    EXPECT_EQ(viewer->GridHisto->TextMatrix(2, 1), u"12/03/2008");
    // The kind comes back padded to 12 characters, as the history text holds it.
    EXPECT_EQ(viewer->GridHisto->TextMatrix(2, 3), u"Inter"_qs.leftJustified(12));
}

// The run beeps once its catalogue files are written, the OK button shown,
// before it copies the images; and again at its end.
TEST_F(HandheldExportTest, TheRunBeepsAfterTheCatalogueFilesAndAgainAfterTheImages)
{
    // The image lies in the program's images folder; its copy is expected directly in the
    // handheld's folder, not in a subfolder.
    writeBytes(u"images/carte.jpg", "carte");
    K7_MobileTransfert *screen = openFromHome();
    // What could be seen at the moment of a beep. The final state alone could not tell whether the
    // images were copied before or after the first one.
    struct Beep {
        QString lastLine;
        bool okShown, catalogueWritten, imagesCopied;
    };
    std::vector<Beep> beeps;
    // The callback holds references to locals of this test, which stay alive through the click
    // below. value() yields an empty string if the list has no lines yet, where last() would fail.
    dialogs->beeped = [&] {
        beeps.push_back({progress(screen).value(progress(screen).size() - 1),
                         screen->Command2->isVisibleTo(screen), QFile::exists(handheld(u"Prop/PropEngrais.txt"_qs)),
                         QFile::exists(handheld(u"carte.jpg"_qs))});
    };
    screen->Command1_Click();
    ASSERT_EQ(beeps.size(), 2u);
    EXPECT_EQ(beeps[0].lastLine, u"OK");
    EXPECT_TRUE(beeps[0].okShown);
    EXPECT_TRUE(beeps[0].catalogueWritten);
    EXPECT_FALSE(beeps[0].imagesCopied);
    EXPECT_EQ(beeps[1].lastLine, u"Transcription terminée");
    EXPECT_TRUE(beeps[1].imagesCopied);
    // One line, the "OK" that closes the proposals, stands between the two headings, so the beep
    // itself adds nothing to the list.
    EXPECT_EQ(progress(screen).indexOf(u"Images : Dedod, Cartes, Photos"_qs),
              progress(screen).indexOf(u"Propositions : Listes des Interventions et Produits utilisés"_qs) + 2);
}

TEST_F(HandheldExportTest, ReturnedFilesWithoutRowsToIntegrateAreClearedWithoutAQuestion)
{
    // A row in Inter.txt alone raises no question. The next test adds a row in Journal2.txt, and
    // there the question comes.
    put(u"EnCours/Inter.txt"_qs, "1|12/04/2009||P|Herse|1|30|2|\r\n");
    openFromHome()->Command1_Click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(QDir(handheld(u"EnCours"_qs)).entryList(QDir::Files), QStringList{u"Campagne.txt"_qs});
}

TEST_F(HandheldExportTest, ReturnedFilesAreClearedOnlyAfterAYesAndAMissingFolderStopsTheRun)
{
    put(u"EnCours/Journal2.txt"_qs, "x|12/04/2009|001_002 P|Inter|Blé|1|2009|\r\n");
    put(u"EnCours/Inter.txt"_qs, "\"operation\"\r\n");
    K7_MobileTransfert *screen = openFromHome();
    // The answer is set before the click because the question is asked and answered within the
    // run.
    dialogs->answerMessage(platform::MsgAnswer::No);
    screen->Command1_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Des opérations du Mobile n'ont pas été récupérées. Les effacer ?");
    // No is the default, so confirming without reading does not delete operations that were never
    // taken over.
    EXPECT_EQ(dialogs->messages[0].defaultAnswer(), platform::MsgAnswer::No);
    EXPECT_EQ(taken(u"EnCours/Inter.txt"_qs), "\"operation\"\r\n");
    // The year is still 2008 and no folder is remembered: the question comes before anything is
    // written, and a No ends the run there.
    EXPECT_EQ(taken(u"EnCours/Campagne.txt"_qs), "2008\r\n");
    EXPECT_FALSE(exists(storage::subpath::HandheldFolderFile));

    // EnCours still holds files, but the missing Prop is enough to stop the run. It must stop
    // before clearing, so the returned operation survives again.
    QDir(handheld(u"Prop"_qs)).removeRecursively();
    screen->Command1_Click();
    EXPECT_EQ(progress(screen).last(), u"Dossier introuvable");
    EXPECT_EQ(taken(u"EnCours/Inter.txt"_qs), "\"operation\"\r\n");
    // Neither run reached its end, so the OK button has not appeared.
    EXPECT_FALSE(screen->Command2->isVisibleTo(screen));
}
