/*
 * Runs the exchange with the handheld through its real screens, opened from the home menu, against
 * a temporary folder that plays the device. The fixture lays out the device folders and one manure
 * card. A test puts returned files in EnCours, opens the import screen, clicks Command1 to import,
 * and in the full round trip Command2 to clear the device. Results are read from the progress
 * list, the grids, the stored records and the recorded messages, while dataFiles, taken before and
 * after a run, shows whether anything was written.
 */
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "exchange/HandheldExchangeFile.h"
#include "exchange/K7_MobileLecture.h"
#include "exchange/K7_MobileTransfert.h"
#include "exchange/Screens.h"
#include "home/Accueil.h"
#include "records/FertilisationRecord.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/WriteFault.h"
#include "HandheldFixture.h"
#include "ReturnedFixture.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using exchange::K7_MobileLecture;
using exchange::K7_MobileTransfert;

// From the export to the handheld, through the rows it returns, to the
// import and a second import of the same files.
class HandheldImportTest : public ReturnedFixture {
protected:
    // The process state is reset here because it outlives a test. The folders must exist before
    // putReturned, since opening a file for writing does not create its directories.
    HandheldImportTest()
    {
        exchange::registerScreens();
        app::state() = {};
        for (const char *folder : {"EnCours", "Prop", "Histo"})
            QDir().mkpath(handheld(QString::fromLatin1(folder)));
        putReturned(u"Campagne.txt"_qs, "2008\r\n"); // what makes the folder found
        using M = catalogues::ManureProductRecord;
        storage::Record card = handheldfixture::blank(M::SlotLength);
        card.set(M::ProductName, u"Fumier de mouton");
        // The stock starts at 12.5, and the import test follows it down to a negative value.
        card.set(M::Stock, u"12.5");
        handheldfixture::writeSlots(catalogues::ManureSpeciesGroups[1].products, {card});
    }
    // The screens live in the registry, not in the fixture, so they are unloaded here or the next
    // test would find them with this one's contents.
    ~HandheldImportTest() override
    {
        app::screens().unload(K7_MobileLecture::Name);
        app::screens().unload(K7_MobileTransfert::Name);
        app::screens().unload(home::Accueil::Name);
    }

    QString handheld(const QString &relative = {}) const
    {
        return QDir(m_place.path()).filePath(u"Users/ferme/ORVAMobile/"_qs + relative);
    }
    void putReturned(const QString &name, const QByteArray &bytes) const
    {
        QFile file(handheld(u"EnCours/"_qs + name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    // Opens a screen by its menu entry, then points its drive list at the temporary folder. The
    // campaign is set after the screen is open, so it is in place before the test clicks anything.
    template <typename Screen>
    Screen *openFromHome(const char *entry)
    {
        home::Accueil *home = app::screens().show<home::Accueil>();
        home->MenuFlotOutils->findChild<QAction *>(QString::fromLatin1(entry))->trigger();
        auto *screen = static_cast<Screen *>(app::screens().find(Screen::Name));
        screen->DriveList->setPlaces({m_place.path()});
        app::state().CurrentCampaign = Campaign;
        return screen;
    }
    static QStringList progress(const K7_MobileLecture *screen)
    {
        QStringList lines;
        for (int i = 0; i < screen->List2->ListCount(); ++i)
            lines << screen->List2->List(i);
        return lines;
    }
    // The manure's text in the catalogue file the export wrote.
    QByteArray exportedManure() const
    {
        QFile file(handheld(u"Prop/PropEngrais.txt"_qs));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const qsizetype at = bytes.indexOf("Ovins, Caprins_");
        return at < 0 ? QByteArray() : bytes.mid(at, bytes.indexOf('|', at) - at);
    }

    QTemporaryDir m_place;
};

TEST_F(HandheldImportTest, ExportReturnImportAndASecondImportWritingNothing)
{
    // The export has to come first: it writes the catalogue file from which the manure's text is
    // taken for the returned rows.
    openFromHome<K7_MobileTransfert>("MenuTransPCVersMobile")->Command1_Click();
    const QByteArray manure = exportedManure();
    ASSERT_EQ(manure.trimmed(), "Ovins, Caprins_Fumier de mouton"); // padded to 40

    // The handheld writes UTF-8.
    putReturned(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Engrais|Bl\xC3\xA9|3|2009|\r\n"
                                    "x|13/04/2009|001_002 Les Grands Champs|Engrais|Bl\xC3\xA9|4|2009|\r\n");
    // Rows are matched to the journal by their number, 3 and 4. Row 4 differs in its number, its
    // date and a quantity of 0, and the quantity is what gets it refused.
    putReturned(u"Engrais.txt"_qs, "3|12/04/2009||P|" + manure + "|50|100|30|20|10|\r\n"
                                   "4|13/04/2009||P|" + manure + "|0|100|30|20|10|\r\n");
    K7_MobileLecture *screen = openFromHome<K7_MobileLecture>("MenuTransMobileVersPC");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->Command2->isVisibleTo(screen));
    screen->Command1_Click();
    // The first two progress lines, the search heading and the folder, are skipped because the
    // folder's path changes from run to run.
    EXPECT_EQ(progress(screen).mid(2),
              (QStringList{u"Refusée : 13/04/2009 001_002 Engrais n° 4 (quantité invalide)"_qs, u" "_qs,
                           u"Récupération terminée"_qs, u"Opérations récupérées : 1"_qs,
                           u"Déjà récupérées : 0"_qs, u"Refusées : 1"_qs}));
    EXPECT_EQ(screen->GridEngrais->TextMatrix(1, 0), u"Amendement");
    EXPECT_EQ(screen->GridJournal->TextMatrix(2, 4), u"4");
    EXPECT_TRUE(screen->Command2->isVisibleTo(screen));
    using M = catalogues::ManureProductRecord;
    // The accepted row takes 100 from the stock: 12.5 - 100 = -87.500. The stock may therefore go
    // below zero, and the refused row has taken nothing.
    EXPECT_EQ(storage::RecordFile(catalogues::ManureSpeciesGroups[1].products, M::SlotLength).read(1).trimmed(M::Stock),
              u"-87.500");
    EXPECT_EQ(storage::readCount(storage::subpath::FertilisationCounter), 1);

    const auto before = dataFiles();
    // The returned files are still in place because Command2 was not clicked yet. Row 3 is now
    // known as already recovered, row 4 is refused again, and neither the stock nor the records
    // may move.
    screen->Command1_Click();
    EXPECT_EQ(progress(screen).mid(progress(screen).size() - 3),
              (QStringList{u"Opérations récupérées : 0"_qs, u"Déjà récupérées : 1"_qs, u"Refusées : 1"_qs}));
    EXPECT_EQ(dataFiles(), before);

    // OK after refusals asks first (No by default), then keeps a file the
    // handheld changed since the run read it.
    putReturned(u"Engrais.txt"_qs, "changed\r\n");
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->Command2_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Des opérations n'ont pas été récupérées. Effacer quand même les fichiers du Mobile ?");
    EXPECT_EQ(dialogs->messages[0].defaultAnswer(), platform::MsgAnswer::No);
    // The journal is gone, while the changed file and the campaign file stay.
    EXPECT_EQ(QDir(handheld(u"EnCours"_qs)).entryList(QDir::Files),
              (QStringList{u"Campagne.txt"_qs, u"Engrais.txt"_qs}));
}

TEST_F(HandheldImportTest, NoJournalReadsNothing)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::JournalCounter, 0);
    }
    // A file of operations without Journal2.txt beside it must be left unread, even though its row
    // looks complete.
    putReturned(u"Engrais.txt"_qs, "3|12/04/2009||P|x|50|100|30|20|10|\r\n");
    K7_MobileLecture *screen = openFromHome<K7_MobileLecture>("MenuTransMobileVersPC");
    // No export ran in this test, so the synchronisation folder is written directly.
    exchange::writeSyncFolder(handheld());
    screen->Command1_Click();
    EXPECT_EQ(progress(screen),
              (QStringList{u"Recherche des Dossiers de synchronisation"_qs, handheld(),
                           u"Aucun fichier en cours - Pas de transfert"_qs}));
    EXPECT_FALSE(screen->Command2->isVisibleTo(screen));
}

TEST_F(HandheldImportTest, AFailedWriteStopsTheRunWithoutOk)
{
    putReturned(u"Journal2.txt"_qs, "x|12/04/2009|001_002 P|Herbicides|Bl\xC3\xA9|1|2009|\r\n");
    putReturned(u"Herbicides.txt"_qs, "1|12/04/2009||P|Glyphosate|2|4|\r\n");
    K7_MobileLecture *screen = openFromHome<K7_MobileLecture>("MenuTransMobileVersPC");
    exchange::writeSyncFolder(handheld());
    // Taken after the last write of the setup, so a difference later can come from the run alone.
    const auto before = dataFiles();
    {
        // The fault ends with this block, before the checks read the data files.
        storage::WriteFaultScope fault(1);
        screen->Command1_Click();
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, u"Transfert Mobile vers PC");
    EXPECT_FALSE(screen->Command2->isVisibleTo(screen));
    // Command1 must be usable again after the failure so that the user can retry, while Command2,
    // which deletes the returned files, stays hidden.
    EXPECT_TRUE(screen->Command1->isEnabled());
    EXPECT_EQ(dataFiles(), before);
    EXPECT_NE(progress(screen).last(), u"Refusées : 0");
}
