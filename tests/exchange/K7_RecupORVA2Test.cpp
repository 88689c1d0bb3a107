/*
 * Checks the import of a farm kept by the previous version, from the click on its button to what
 * the other screens then show. A test writes old files under Parcelles, Fichiers or Apports, opens
 * the screen from the home menu, queues the answer to the confirmation and starts the import. The
 * first tests cover the refusals, where dataFiles must stay the same. The later ones read the new
 * data files, the lists and grids of the screen, the registers and the printed pages. Files,
 * process state and answers must be in place before the step that reads them.
 */
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "OldFarmFixture.h"
#include "home/Accueil.h"
#include "register/K7_ProposExplParc.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "reports/K7_ConsFiches.h"
#include "reports/K7_ConsJournal.h"
#include "reports/K7_ConsJournalGeneral.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/LineFile.h"
#include "storage/SubPaths.h"
#include "exchange/K7_RecupORVA2.h"
#include "exchange/Screens.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

using exchange::K7_RecupORVA2;

class K7_RecupORVA2Test : public ProgramFolderTest {
protected:
    // Starts with current data of recognisable contents in three files, so that an import that was
    // refused can be told from one that replaced them. The process state is reset because it is
    // shared by the tests of a run.
    K7_RecupORVA2Test()
    {
        exchange::registerScreens();
        app::state() = {};
        writeBytes(u"Registre/K7Parcelles.fic", QByteArray(1141, 'p'));
        writeBytes(u"Registre/K7ListeParc.fic", "1\r\n");
        writeBytes(u"Propos/K7Sem.fic", "semences");
        makeFolder(u"Enreg"); // no first-run question from the home screen
    }
    // The registry keeps a screen after the test that opened it, so each screen the tests can show
    // is unloaded, including those that just some of them open.
    ~K7_RecupORVA2Test() override
    {
        app::screens().unload(K7_RecupORVA2::Name);
        app::screens().unload(reports::K7_ConsJournal::Name);
        app::screens().unload(reports::K7_ConsFiches::Name);
        app::screens().unload(reports::K7_ConsJournalGeneral::Name);
        app::screens().unload(parcels::K7_ProposExplParc::Name);
        app::screens().unload(home::Accueil::Name);
    }

    K7_RecupORVA2 *openFromHome()
    {
        home::Accueil *home = app::screens().show<home::Accueil>();
        home->MenuFlotOutils->findChild<QAction *>(QStringLiteral("MenuFlotRecupORVA2"))->trigger();
        return static_cast<K7_RecupORVA2 *>(app::screens().find(K7_RecupORVA2::Name));
    }

    // Writes three old parcels in slots of 363 bytes, two in islet 3 and one in islet 8, each with
    // an area of 1.5. The count is a parameter of its own because the old format kept it in a
    // separate file, which lets a test make it disagree with the slots.
    void oldFarm(const QByteArray &count)
    {
        QByteArray parcels;
        for (const char *islet : {"3", "3", "8"}) {
            QByteArray slot(363, ' ');
            slotbytes::putText(slot, 13, 2, "35");
            slotbytes::putText(slot, 15, 3, "238");
            slotbytes::putText(slot, 29, 3, islet);
            slotbytes::putText(slot, 112, 40, QByteArray("Parcelle ") + islet);
            slotbytes::putText(slot, 152, 6, "1.5");
            parcels += slot;
        }
        writeBytes(u"Parcelles/Parcelles.fic", parcels);
        writeBytes(u"Parcelles/ListParc.fic", count);
    }

    // Slot 1 of an operation file with `field` set: 0 leaves it deleted.
    static void writeOperation(QStringView file, int slotLength, storage::Int16Field field, qint16 value)
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::Record record(slotLength);
        record.set(field, value);
        ASSERT_TRUE(storage::RecordFile(file, slotLength).write(1, record));
    }

    // Joins the three files written by the constructor, so one comparison shows whether any of
    // them changed.
    QByteArray dataFiles() const
    {
        return readBytes(u"Registre/K7Parcelles.fic") + readBytes(u"Registre/K7ListeParc.fic")
               + readBytes(u"Propos/K7Sem.fic");
    }
};

TEST_F(K7_RecupORVA2Test, TheImportStartsOnlyOnOldFilesWithoutRecordsAndAfterAYes)
{
    const QByteArray before = dataFiles();
    K7_RecupORVA2 *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    // No old file has been written yet, so this click ends at the first message.
    screen->CommandRecuPropos_Click();

    oldFarm("3");
    writeOperation(storage::subpath::Journal, records::JournalEntry::SlotLength, records::JournalEntry::Link, 1);
    // The counter and a live entry together stop the import. Either one alone does not: the next
    // step sets the counter to 0 and leaves the entry as it is.
    writeBytes(u"Enreg/K7CourJournal.fic", "2\r\n");
    screen->CommandRecuPropos_Click();

    writeBytes(u"Enreg/K7CourJournal.fic", "0\r\n");
    // With the way clear the question is asked. No ends it there, so the three clicks give three
    // messages in this order.
    dialogs->answerMessage(platform::MsgAnswer::No);
    screen->CommandRecuPropos_Click();

    ASSERT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral("Aucun fichier de Orvalandrie 2 dans le dossier du programme"));
    EXPECT_EQ(dialogs->messages[1].text, QStringLiteral("Des enregistrements existent déjà : faites d'abord la "
                                                         "Réinitialisation des Enregistrements"));
    EXPECT_EQ(dialogs->messages[2].text, QStringLiteral("La récupération remplace le registre, les propositions et "
                                                         "les enregistrements. Continuer ?"));
    EXPECT_EQ(dialogs->messages[2].defaultAnswer(), platform::MsgAnswer::No);
    EXPECT_EQ(dataFiles(), before);
    // The backup belongs to a confirmed import, so a refusal must not even create its folder.
    EXPECT_FALSE(exists(u"Sauvegardes"));
    EXPECT_EQ(screen->Label1->Caption(), QString());
}

// Counters above 0 stop the import only while a live journal entry or
// operation record stands: after every operation was deleted, it may run.
TEST_F(K7_RecupORVA2Test, OnlyLiveRecordsStopTheImport)
{
    using J = records::JournalEntry;
    using I = records::InterventionRecord;
    using H = records::HarvestRecord;
    oldFarm("3");
    const QString refused = QStringLiteral("Des enregistrements existent déjà : faites d'abord la "
                                           "Réinitialisation des Enregistrements");
    const QString question = QStringLiteral("La récupération remplace le registre, les propositions et "
                                            "les enregistrements. Continuer ?");
    // A case names the single record that is made live and the message expected. A journal entry
    // lives by its link, an operation by its campaign. The first case writes a 0 over a 0, so
    // nothing is live and the question is reached.
    const struct {
        const char *name;
        QStringView file;
        int slotLength;
        storage::Int16Field field;
        qint16 value;
        QString message;
    } cases[] = {
        {"deleted entry and records", storage::subpath::Journal, J::SlotLength, J::Link, 0, question},
        {"live journal entry", storage::subpath::Journal, J::SlotLength, J::Link, 3, refused},
        {"live intervention", storage::subpath::Interventions, I::SlotLength, I::Head.Campaign, 2024, refused},
        {"live harvest", storage::subpath::Harvests, H::SlotLength, H::Head.Campaign, 2024, refused},
    };
    K7_RecupORVA2 *screen = openFromHome();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            const storage::FixtureWriteScope fixtureWrites;
            // The counters stay at 1 in each case, so the records alone decide between refusal and
            // question.
            for (QStringView counter : {storage::subpath::JournalCounter, storage::subpath::InterventionCounter, storage::subpath::HarvestCounter})
                storage::writeCount(counter, 1);
        }
        // The cases share one program folder, so the three slots are first set back to deleted.
        // Otherwise the live entry of the second case would still stop the later ones and hide
        // what they test.
        writeOperation(storage::subpath::Journal, J::SlotLength, J::Link, 0);
        writeOperation(storage::subpath::Interventions, I::SlotLength, I::Head.Campaign, 0);
        writeOperation(storage::subpath::Harvests, H::SlotLength, H::Head.Campaign, 0);
        writeOperation(c.file, c.slotLength, c.field, c.value);
        // Messages are cleared so that the count of 1 holds for this case alone. The answer is No,
        // so the case that reaches the question imports nothing and the next one starts from the
        // same farm.
        dialogs->messages.clear();
        dialogs->answerMessage(platform::MsgAnswer::No);
        screen->CommandRecuPropos_Click();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, c.message);
    }
}

TEST_F(K7_RecupORVA2Test, AnOldRegisterIsImportedShownAndBackedUpFirst)
{
    oldFarm("3");
    K7_RecupORVA2 *screen = openFromHome();
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->CommandRecuPropos_Click();

    // The question is the one message: no closing box follows when nothing was passed over.
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(screen->Label1->Caption(), QStringLiteral("Récupération terminée"));
    // The register held one parcel before. A count of 3 shows that it was replaced and not added
    // to.
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "3\r\n");
    EXPECT_EQ(readBytes(u"Registre/K7ListeIlots.fic"), "3\r\n");
    ASSERT_EQ(screen->ListParc->ListCount(), 3);
    EXPECT_EQ(screen->ListParc->List(2), QStringLiteral("238____8__Parcelle 8"));
    // The item data carries the parcel's number, 3 for the third old slot.
    EXPECT_EQ(screen->ListParc->ItemData(2), 3);
    EXPECT_EQ(screen->GridIlot->TextMatrix(1, 1), QStringLiteral("003"));
    // The two parcels of islet 3 are added up in one row: 1.5 + 1.5 = 3.00, with 2 as their number
    // in the last column checked.
    EXPECT_EQ(screen->GridIlot->TextMatrix(1, 2), QStringLiteral("3.00"));
    EXPECT_EQ(screen->GridIlot->TextMatrix(1, 8), QStringLiteral(" 2"));
    EXPECT_EQ(QDir(path(u"Sauvegardes")).entryList({"ORVA3-*.zip"}, QDir::Files).size(), 1);
}

// Whichever species held products, the manure step leaves the poultry's word
// as the current family.
TEST_F(K7_RecupORVA2Test, TheImportLeavesThePoultryAsTheCurrentFamily)
{
    oldFarm("3");
    // The bovine family gets a product and the poultry none, so the word left at the end cannot
    // come from the presence of products.
    writeBytes(u"Apports/ListeAmendOrgBov.fic", "\"Fumier\",1\r\n");
    QByteArray manure(164, ' ');
    slotbytes::putText(manure, 3, 40, "Fumier");
    writeBytes(u"Apports/AmendOrgBov.fic", manure);
    K7_RecupORVA2 *screen = openFromHome();
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->CommandRecuPropos_Click();

    EXPECT_EQ(screen->Label1->Caption(), QStringLiteral("Récupération terminée"));
    // Shows that the bovine list did go through, so the check on the current family is not passed
    // by a step that did nothing.
    EXPECT_EQ(readBytes(u"Propos/K7ListeAmendBov.fic"), "\"Fumier\",1\r\n");
    EXPECT_EQ(app::state().CurrentFamily, u"Vol");
}

TEST_F(K7_RecupORVA2Test, ACountBeyondTheSixteenBitRangeIsRefusedBeforeAnyWrite)
{
    // A signed 16-bit number ends at 32767, and 40000 lies beyond it.
    oldFarm("40000");
    // The file is stretched to 40000 slots of 363 bytes so that it agrees with its count. The
    // refusal then comes from the range and not from a file that is too short.
    QFile::resize(path(u"Parcelles/Parcelles.fic"), 40000 * 363);
    const QByteArray before = dataFiles();
    K7_RecupORVA2 *screen = openFromHome();
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->CommandRecuPropos_Click();

    // The range is checked after the Yes, so the error is the second message. It names the file,
    // and the data must still be as it was.
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_TRUE(dialogs->messages[1].text.contains(QStringLiteral("Parcelles/Parcelles.fic")));
    EXPECT_EQ(dialogs->messages[1].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(dataFiles(), before);
}

// A farm with one crop state and one intervention imported, and one of each
// passed over: the lists hold the crop state under its old number, the closing
// box counts what was passed over, the register shows the parcel and the
// journal index the operation.
TEST_F(K7_RecupORVA2Test, AnImportedFarmIsSeenInTheRegisterAndTheJournalIndex)
{
    const OldParcel known{"3", "Un"};
    writeBytes(u"Parcelles/Parcelles.fic", oldParcelSlot(known));
    writeBytes(u"Parcelles/ListParc.fic", "1");
    // The second crop state belongs to a parcel of islet 9 that the parcel file does not hold, so
    // it has nothing to attach to and is passed over.
    writeBytes(u"Fichiers/Etat.fic", oldCropStateSlot({known}) + oldCropStateSlot({{"9", "Inconnue"}}));
    writeBytes(u"Fichiers/CourEtat.fic", "2");
    OldIntervention orphan;
    // This intervention points to crop state 2, the one passed over, so it falls with it. That is
    // how one unknown parcel leads to a count of 1 on both lines of the closing box.
    orphan.cropState = "2";
    writeBytes(u"Fichiers/Inter.fic", oldInterventionSlot({}) + oldInterventionSlot(orphan));
    writeBytes(u"Fichiers/CourInter.fic", "2");

    K7_RecupORVA2 *screen = openFromHome();
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->CommandRecuPropos_Click();

    ASSERT_EQ(screen->ListAssol->ListCount(), 1);
    EXPECT_EQ(screen->ListAssol->List(0), QStringLiteral("003_001"));
    // The item data is the number the crop state had in the old file.
    EXPECT_EQ(screen->ListAssol->ItemData(0), 1);
    ASSERT_EQ(screen->ListCultAssol->ListCount(), 1);
    EXPECT_EQ(screen->ListCultAssol->List(0), QStringLiteral("Blé tendre").leftJustified(40));
    EXPECT_EQ(screen->ListCultAssol->ItemData(0), 1);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text,
              QStringLiteral("Non récupérés :\nÉtats des cultures : 1\nInterventions : 1"));
    EXPECT_EQ(dialogs->messages[1].icon, platform::MsgIcon::Information);

    auto *parcelRegister = app::screens().show<parcels::K7_ProposExplParc>();
    // The first data row is searched as a whole, so the check does not depend on the column in
    // which the name stands.
    QStringList registerCells;
    for (int col = 0; col < parcelRegister->GridParc->Cols(); ++col)
        registerCells << parcelRegister->GridParc->TextMatrix(1, col).trimmed();
    EXPECT_TRUE(registerCells.contains(QStringLiteral("Un"))) << registerCells.join(u'|').toStdString();

    // Campaign and selection are set before the index is shown, so that it fills for the imported
    // parcel.
    app::state().CurrentCampaign = 2005;
    storage::writeLineFile(storage::subpath::SelectionFile, {QStringLiteral("003_001 Blé tendre")});
    auto *index = app::screens().show<reports::K7_ConsJournal>();
    // Two rows are the header and one operation: the intervention that was passed over left no
    // journal entry.
    ASSERT_EQ(index->GridJournal->Rows(), 2);
    EXPECT_EQ(index->GridJournal->TextMatrix(1, 1), QStringLiteral("12/03/2005"));
    EXPECT_EQ(index->GridJournal->TextMatrix(1, 2), QStringLiteral("003_001"));
    EXPECT_EQ(index->GridJournal->TextMatrix(1, 5), QStringLiteral("Inter"));
}

// The previous version kept no area: an operation without a cost per hectare
// (a treatment with no price, a sowing, an intervention of 300 with none)
// covered its parcel, whose 19.80 ha it takes, its costs as they were; a
// priced one keeps its total over its cost per hectare. The sheet and the
// general journal then print what came of that area.
TEST_F(K7_RecupORVA2Test, AnUnpricedOldOperationTakesItsParcelsArea)
{
    OldParcel parcel{"3", "Un"};
    // The area 19.80 differs from the other figures, so wherever it shows up later it can be
    // traced to the parcel.
    parcel.cultivable = "19.80";
    writeBytes(u"Parcelles/Parcelles.fic", oldParcelSlot(parcel));
    writeBytes(u"Parcelles/ListParc.fic", "1");
    writeBytes(u"Fichiers/Etat.fic", oldCropStateSlot({parcel}));
    writeBytes(u"Fichiers/CourEtat.fic", "1");
    OldIntervention unpriced;
    unpriced.cost = "300";
    OldIntervention priced;
    // With a cost per hectare of 25 the area is worked out from the costs. The 3.00 expected below
    // answers to a total of 75.
    priced.costPerHa = "25";
    writeBytes(u"Fichiers/Inter.fic", oldInterventionSlot(unpriced) + oldInterventionSlot(priced));
    writeBytes(u"Fichiers/CourInter.fic", "2");
    OldSowing sowing;
    sowing.costPerHa = "0";
    sowing.cost = "0";
    writeBytes(u"Fichiers/Semis.fic", oldSowingSlot(sowing));
    writeBytes(u"Fichiers/CourSemis.fic", "1");
    // The dose is 1.2 per hectare and the costs are 0, so the treatment counts as unpriced.
    writeBytes(u"Fichiers/Fongicides.fic", oldTreatmentSlot({"1", "Opus", "1.2", "0", "0", "0"}));
    writeBytes(u"Fichiers/CourFongicides.fic", "1");

    K7_RecupORVA2 *screen = openFromHome();
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    QTest::mouseClick(screen->CommandRecuPropos, Qt::LeftButton);
    ASSERT_EQ(screen->Label1->Caption(), QStringLiteral("Récupération terminée"));

    using I = records::InterventionRecord;
    const storage::RecordFile interventions(storage::subpath::Interventions, I::SlotLength);
    EXPECT_EQ(interventions.read(1).trimmed(I::Work.Surface), QStringLiteral("19.80"));
    // The cost per hectare stays empty, although 300 over 19.80 could now be worked out: the
    // import fills in the area and leaves the costs alone.
    EXPECT_EQ(interventions.read(1).trimmed(I::Work.CostPerHa), QString());
    EXPECT_EQ(interventions.read(1).trimmed(I::Work.Cost), QStringLiteral("300"));
    EXPECT_EQ(interventions.read(2).trimmed(I::Work.Surface), QStringLiteral("3.00"));
    using S = records::SowingRecord;
    const storage::Record sown = storage::RecordFile(storage::subpath::Sowings, S::SlotLength).read(1);
    EXPECT_EQ(sown.trimmed(S::Work.Surface), QStringLiteral("19.80"));
    // The total follows from the area taken: 3564.00 over 19.80 ha is 180 per hectare.
    EXPECT_EQ(sown.trimmed(S::Quantity), QStringLiteral("3564.00"));
    // Costs of 0 are kept as the text 0, unlike the empty cost per hectare of the intervention
    // above.
    for (const storage::TextField field : {S::Work.CostPerHa, S::SeedCostPerHa, S::GlobalCostPerHa})
        EXPECT_EQ(sown.trimmed(field), QStringLiteral("0"));
    using P = records::PhytoRecord;
    const storage::Record treated = storage::RecordFile(storage::subpath::Treatments, P::SlotLength).read(1);
    EXPECT_EQ(treated.trimmed(P::Work.Surface), QStringLiteral("19.80"));
    // The dose times the area taken: 1.2 x 19.80 = 23.76.
    EXPECT_EQ(treated.trimmed(P::Qty), QStringLiteral("23.76"));
    for (const storage::TextField field : {P::Work.CostPerHa, P::Work.Cost, P::ProductCostPerHa, P::ProductCost,
                                           P::GlobalCostPerHa, P::GlobalCost})
        EXPECT_EQ(treated.trimmed(field), QStringLiteral("0"));

    // A line of 62 commas gives 63 empty values, so the identity file exists without any farm
    // details.
    writeBytes(storage::subpath::FarmIdentityFile, QByteArray(62, ',') + "\r\n");
    app::state().CurrentCampaign = 2005;
    app::state().ShowAllColumns = true;
    storage::writeLineFile(storage::subpath::SelectionFile, {QStringLiteral("003_001")});
    auto *sheets = app::screens().show<reports::K7_ConsFiches>();
    // The answer to the printer dialog is queued before the click, because the click runs through
    // to the finished print job.
    dialogs->answerPrinter(true);
    QTest::mouseClick(sheets->CommandImpr[1], Qt::LeftButton);
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    QStringList sheet;
    for (const platform::PrintLog::Text &text : dialogs->printJobs[0]->texts)
        sheet << text.text;
    // Each total must be printed exactly once. The sowing shows two decimals and the treatment
    // three, padded on the left, although both come from the same area.
    EXPECT_EQ(sheet.filter(QStringLiteral("Qté tot : 3564.00")).size(), 1) << sheet.join(u'\n').toStdString();
    EXPECT_EQ(sheet.filter(QStringLiteral("Qté tot :   23.760")).size(), 1) << sheet.join(u'\n').toStdString();

    auto *general = app::screens().show<reports::K7_ConsJournalGeneral>();
    dialogs->answerPrinter(true);
    QTest::mouseClick(general->findChild<QWidget *>(QStringLiteral("ImageImpr")), Qt::LeftButton);
    ASSERT_EQ(dialogs->printJobs.size(), 2u);
    QStringList areas; // the column "Sup", from its header down
    // Cells are taken from one column and the first page, in the order they were printed. The
    // header and four operations are expected, with the priced intervention as the one area that
    // is not the parcel's.
    for (const platform::PrintLog::Cell &cell : dialogs->printJobs[1]->cells)
        if (cell.col == 4 && cell.page == 1)
            areas << cell.shown;
    EXPECT_EQ(areas, (QStringList{"Sup", "19.80", "3.00", "19.80", "19.80"}));
}
