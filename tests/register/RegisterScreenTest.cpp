/*
 * Drives the parcel register screen through its event handlers and checks both what it shows and
 * the bytes it leaves in the register files. A test writes a small register into the program
 * folder, opens the screen through the screen registry, sets box texts, calls the handlers and
 * reads the files again. Messages, print jobs and started programs are collected by the dialogs
 * and shell objects of the base fixture, where answers must be queued before the handler that
 * asks. The files have to be in place before the screen opens, and setting a text does not stand
 * for leaving its box, so LostFocus handlers are called separately.
 */
#include "register/K7_ProposExplParc.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/PickListItem.h"
#include "home/AccueilEntries.h"
#include "register/CommuneCodeRecord.h"
#include "register/IsletRecord.h"
#include "register/K7_CalculParc.h"
#include "register/K7_ProposINSEECom.h"
#include "register/ParcelRecord.h"
#include "register/Screens.h"
#include "register/SoilAnalysis.h"
#include "register/SoilAnalysisRecord.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"
#include "support/TextEntry.h"
#include "support/PrintChecks.h"

#include <QPushButton>
#include <QTest>

using namespace parcels;
using platform::MsgAnswer;

// The register on two islets of one parcel each: islet 1 (8.00, parcel
// "Les Prés" of 5.00 in slot 1, its analysis with a red pH mark) and islet 2
// (10.00, parcel "La Vigne" of 3.00 in slot 2).
class RegisterScreenTest : public ProgramFolderTest {
protected:
    // The application state outlives a single test, so it is reset before the working date and
    // campaign are set. The date comes back in the saved parcels, at offset 94.
    RegisterScreenTest()
    {
        app::state() = {};
        app::state().WorkingDate = u"17/12/2026"_qs;
        app::state().CurrentCampaign = 2026;
        registerScreens();
        makeFolder(u"Registre");
        writeBytes(u"Propos/K7ExplAdmin.fic", QByteArray(62, ',') + "\r\n");
    }
    // Screens live in the registry and not in the fixture, so they are unloaded here; one left
    // open would be found again by the next test. This runs before the base fixture is destroyed.
    ~RegisterScreenTest() override
    {
        for (QStringView name : {K7_CalculParc::Name, K7_ProposINSEECom::Name, K7_ProposExplParc::Name})
            app::screens().unload(name);
    }

    // Writes one parcel into a slot counted from 1. The parcel number is fixed at 1, so two
    // parcels put into the same islet would share it, and the cultivable area equals the gross
    // one. The counter file is left alone.
    void putParcel(int slot, int islet, const char16_t *name, const char16_t *gross)
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::Record record(ParcelRecord::SlotLength);
        record.set(ParcelRecord::RegisterNo, qint16(slot));
        record.set(ParcelRecord::IsletNo, qint16(islet));
        record.set(ParcelRecord::ParcelNo, qint16(1));
        record.set(ParcelRecord::InseeCode, u"01 053");
        record.set(ParcelRecord::CommuneName, u"BOURG-EN-BRESSE");
        record.set(ParcelRecord::ParcelName, name);
        record.set(ParcelRecord::GrossArea, gross);
        record.set(ParcelRecord::CultivableArea, gross);
        record.set(ParcelRecord::MaxN, u"040_030_010");
        for (const storage::TextField field : {ParcelRecord::CropFamily, ParcelRecord::CropName, ParcelRecord::CropCode})
            record.set(field, u"");
        storage::RecordFile(u"Registre/K7Parcelles.fic", ParcelRecord::SlotLength).write(slot, record);
    }
    // Stores no commune, so in this fixture only the parcels carry a commune name and code.
    void putIslet(int slot, int islet, const char16_t *reference)
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::Record record(IsletRecord::SlotLength);
        record.set(IsletRecord::IsletNo, qint16(islet));
        record.set(IsletRecord::ReferenceArea, reference);
        record.set(IsletRecord::IneligibleArea, u"0.00");
        storage::RecordFile(u"Registre/K7Ilots.fic", IsletRecord::SlotLength).write(slot, record);
    }
    // The two list files hold the number of slots in use. They are written apart from the records,
    // so a test that adds a slot must also rewrite the counter, or the screen will not read that
    // far.
    void writeFixture()
    {
        const storage::FixtureWriteScope fixtureWrites;
        putParcel(1, 1, u"Les Prés", u"5.00");
        putParcel(2, 2, u"La Vigne", u"3.00");
        writeBytes(u"Registre/K7ListeParc.fic", "2\r\n");
        putIslet(1, 1, u"8.00");
        putIslet(2, 2, u"10.00");
        writeBytes(u"Registre/K7ListeIlots.fic", "2\r\n");
        SoilAnalysisCard analysis;
        analysis.values[0] = u"6.5"_qs;
        analysis.marks[0] = MarkRed;
        // The analysis sits in the slot with the same number as its parcel, here slot 1 for "Les
        // Prés". Parcel 2 has no analysis.
        storage::RecordFile(u"Registre/Ana.fic", SoilAnalysisRecord::SlotLength)
            .write(1, analysisRecordOf(analysis, u"Les Prés"_qs, 0));
    }

    K7_ProposExplParc *open() { return app::screens().show<K7_ProposExplParc>(); }

    // Takes a grid row, not a slot number. Row 0 is the heading, so row 1 is the first parcel
    // listed; the double click loads the current row, which must therefore be set first.
    K7_ProposExplParc *openOnParcel(int row)
    {
        K7_ProposExplParc *screen = open();
        screen->GridParc->setRow(row);
        screen->GridParc_DblClick();
        return screen;
    }

    // Cuts one slot of 1141 bytes from the file: slot 1 starts at 0, slot 2 at 1141. A slot past
    // the end gives an empty array, which then fails the comparison.
    QByteArray parcelSlot(int slot) const
    {
        return readBytes(u"Registre/K7Parcelles.fic").mid((slot - 1) * 1141, 1141);
    }

};

TEST_F(RegisterScreenTest, OpensOnTheRegisterWithItsListsAndAnEmptyCard)
{
    writeFixture();
    K7_ProposExplParc *screen = open();
    EXPECT_EQ(screen->windowTitle(), u"Verdane - Orvalandrie 3 - Registre parcellaire   "_qs);
    EXPECT_EQ(app::state().PickFieldName, u"Proprios"_qs);
    // Two parcels and the heading make three rows.
    ASSERT_EQ(screen->GridParc->Rows(), 3);
    EXPECT_EQ(screen->GridParc->TextMatrix(1, 4), u"Les Prés"_qs);
    EXPECT_EQ(screen->GridParc->TextMatrix(2, 4), u"La Vigne"_qs);
    EXPECT_EQ(screen->GridParc->TextMatrix(1, 10), u"040_030_010"_qs);
    ASSERT_EQ(screen->GridIlot->Rows(), 3);
    EXPECT_EQ(screen->GridIlot->TextMatrix(1, 4), u"5.00"_qs); // used
    // Available is the reference area less the area of the islet's parcels: 8.00 - 5.00 = 3.00.
    EXPECT_EQ(screen->GridIlot->TextMatrix(1, 5), u"3.00"_qs); // available
    ASSERT_EQ(screen->ComboIlot->ListCount(), 2);
    EXPECT_EQ(screen->ComboIlot->List(1), u"002"_qs);
    EXPECT_EQ(screen->ComboProxi->ListCount(), 8);
    EXPECT_TRUE(screen->Text[cardtext::Name]->Text().isEmpty());
    EXPECT_EQ(screen->MaskEdBoxDate->Text(), u"__/__/____"_qs);
}

TEST_F(RegisterScreenTest, ALoadedCardChangedAndSavedIsRewrittenInItsSlot)
{
    writeFixture();
    K7_ProposExplParc *screen = openOnParcel(1);
    EXPECT_TRUE(screen->EditingExistingParcel);
    EXPECT_EQ(screen->CardSlotNo, 1);
    EXPECT_EQ(screen->ComboIlot->Text(), u"001"_qs);
    EXPECT_EQ(screen->TextNoParc->Text(), u"001"_qs);
    EXPECT_EQ(screen->Text[cardtext::Name]->Text(), u"Les Prés"_qs);
    // The stored "040_030_010" is split over boxes standing three apart, so its second group lands
    // in box 3.
    EXPECT_EQ(screen->ComboMax[3]->Text(), u"030"_qs);
    EXPECT_EQ(screen->TextAnaNb[0]->Text(), u"6.5"_qs);
    EXPECT_EQ(screen->LabelAna[0]->BackColor(), QColor(255, 0, 0));
    // A mark that was not set in the analysis shows as green.
    EXPECT_EQ(screen->LabelAna[1]->BackColor(), QColor(0, 255, 0));

    screen->Text[cardtext::Name]->setText(u"Le Pré"_qs);
    screen->TextNb[areabox::Gross]->setText(u"4"_qs);
    // Leaving the box turns "4" into "4.00" and brings the cultivable area, still 5.00 from the
    // file, down to the new gross area.
    screen->TextNb_LostFocus(areabox::Gross);
    screen->LabelAna_Click(1); // green -> yellow
    screen->ImageSuiteOui_Click();

    EXPECT_TRUE(dialogs->messages.empty());
    // Still 2, because an existing parcel goes back into its own slot and takes no new one.
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "2\r\n");
    const QByteArray slot = parcelSlot(1);
    // Register, islet and parcel number, 16 bits each with the low byte first; all three are 1
    // here.
    EXPECT_EQ(slot.mid(0, 6), QByteArray("\x01\x00\x01\x00\x01\x00", 6));
    // The text is stored in Windows-1252, where é is the single byte E9, and is padded with blanks
    // to its 40 bytes.
    EXPECT_EQ(slot.mid(54, 40), QByteArray("Le Pr\xe9").leftJustified(40, ' '));
    EXPECT_EQ(slot.mid(94, 10), "17/12/2026");
    EXPECT_EQ(slot.mid(146, 11), "4.00       ");
    EXPECT_EQ(slot.mid(179, 11), "4.00       "); // the cultivable area capped at the gross
    EXPECT_EQ(slot.mid(407, 11), "040_030_010");
    const QByteArray analysis = readBytes(u"Registre/Ana.fic").left(SoilAnalysisRecord::SlotLength);
    // The expected bytes come from the same conversion the fixture uses, so this checks the
    // contents of the card and not the layout. The parcel name in the analysis has to follow the
    // renamed parcel.
    EXPECT_EQ(analysis, analysisRecordOf([] {
                  SoilAnalysisCard card;
                  card.values[0] = u"6.5"_qs;
                  card.marks[0] = MarkRed;
                  card.marks[1] = MarkYellow;
                  return card;
              }(),
                                         u"Le Pré"_qs, 2)
                            .bytes());
    // The file is named after the islet and parcel numbers, three digits each. A parcel without a
    // crop gives "00XX", quotes included.
    EXPECT_EQ(readBytes(u"Registre/001_001.coulparc"), "\"00XX\"\r\n");

    // The card is empty again and the list shows the change.
    EXPECT_FALSE(screen->EditingExistingParcel);
    EXPECT_TRUE(screen->Text[cardtext::Name]->Text().isEmpty());
    EXPECT_EQ(screen->GridParc->TextMatrix(1, 4), u"Le Pré"_qs);
    // 8.00 - 4.00: the islet list is worked out again from the saved area.
    EXPECT_EQ(screen->GridIlot->TextMatrix(1, 5), u"4.00"_qs);
}

TEST_F(RegisterScreenTest, ANewParcelOfAnIsletTakesTheNextSlotAndNumber)
{
    writeFixture();
    K7_ProposExplParc *screen = open();
    screen->ComboIlot->setText(u"2"_qs);
    screen->ComboIlot_LostFocus();
    EXPECT_EQ(screen->ComboIlot->Text(), u"002"_qs);
    // Islet 2 already has its parcel 1, so the next number is 2. The gross area is proposed from
    // what the islet has left, 10.00 - 3.00 = 7.00.
    EXPECT_EQ(screen->TextNoParc->Text(), u"002"_qs);
    EXPECT_EQ(screen->TextNb[areabox::Gross]->Text(), u"7.00"_qs);
    EXPECT_TRUE(screen->TextNb[areabox::Uncultivated]->Text().isEmpty());
    // The frame for entering an islet opens only for an unknown number, and islet 2 is known.
    EXPECT_FALSE(screen->FrameIlot->isVisibleTo(screen));
    // The name goes into the drawing hand-off's quoted value: no double quote.
    QTest::keyClicks(screen->Text[cardtext::Name], u"Le \"Bois\""_qs);
    EXPECT_EQ(screen->Text[cardtext::Name]->Text(), u"Le Bois"_qs);
    screen->ImageSuiteOui_Click();

    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "3\r\n");
    const QByteArray slot = parcelSlot(3);
    // Slot 3, islet 2, parcel 2: the slot number follows the counter, the parcel number counts
    // within the islet.
    EXPECT_EQ(slot.mid(0, 6), QByteArray("\x03\x00\x02\x00\x02\x00", 6));
    // Nobody typed the commune and the islet record has none; it is taken over from a parcel
    // already registered.
    EXPECT_EQ(slot.mid(14, 15), "BOURG-EN-BRESSE");
    EXPECT_TRUE(exists(u"Registre/002_002.coulparc"));
    EXPECT_EQ(screen->GridParc->Rows(), 4);
}

TEST_F(RegisterScreenTest, AnIncompleteCardIsRefusedAndNothingIsWritten)
{
    writeFixture();
    K7_ProposExplParc *screen = open();
    const QByteArray before = readBytes(u"Registre/K7Parcelles.fic");
    // The combo's LostFocus is left out on purpose: it would propose an area and so complete the
    // card.
    screen->ComboIlot->setText(u"1"_qs);
    screen->Text[cardtext::Name]->setText(u"Sans surface"_qs);
    screen->ImageSuiteOui_Click();

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Vous devez compléter les données"_qs);
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'une parcelle"_qs);
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(readBytes(u"Registre/K7Parcelles.fic"), before);
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "2\r\n");
    // A refused card keeps what was typed, so the user can complete it.
    EXPECT_EQ(screen->Text[cardtext::Name]->Text(), u"Sans surface"_qs);
}

TEST_F(RegisterScreenTest, DeletionAsksThenMarksTheSlotAndKeepsTheCounters)
{
    writeFixture();
    K7_ProposExplParc *screen = open();
    screen->GridParc->setRow(2);
    dialogs->answerMessage(MsgAnswer::No);
    // 46 is the code of the Delete key; 8, used further down, is Backspace and deletes as well.
    screen->GridParc_KeyDown(46, 0);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"CONFIRMATION DE LA SUPPRESSION DE LA PARCELLE ?"_qs);
    EXPECT_EQ(dialogs->messages[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(dialogs->messages[0].defaultButton, 1);
    EXPECT_EQ(parcelSlot(2).mid(54, 8), "La Vigne");

    screen->GridParc_KeyDown(65, 0); // any other key does nothing
    EXPECT_EQ(dialogs->messages.size(), 1u);

    screen->GridParc->setRow(2);
    dialogs->answerMessage(MsgAnswer::Yes);
    screen->GridParc_KeyDown(8, 0);
    // Deleting clears the slot in place: the three numbers become zero, the name "@@@@" and the
    // gross area zero bytes. The later slots do not move, so the counters must keep their values
    // or the last slot would no longer be read.
    EXPECT_EQ(parcelSlot(2).mid(0, 6), QByteArray(6, '\0'));
    EXPECT_EQ(parcelSlot(2).mid(54, 40), QByteArray("@@@@").leftJustified(40, ' '));
    EXPECT_EQ(parcelSlot(2).mid(146, 11), QByteArray(11, '\0'));
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "2\r\n");
    EXPECT_EQ(readBytes(u"Registre/K7ListeIlots.fic"), "2\r\n");
    EXPECT_EQ(screen->GridParc->Rows(), 2);
    // The used area of islet 2 drops from 3.00 to 0.00, since a cleared slot no longer counts.
    EXPECT_EQ(screen->GridIlot->TextMatrix(2, 4), u"0.00"_qs);
}

TEST_F(RegisterScreenTest, AnEmptyRegisterRowNeitherLoadsNorDeletes)
{
    K7_ProposExplParc *screen = open();
    // Without parcels the grid still has one blank row under its heading, so row 1 can be selected
    // and the handlers have to notice that it holds nothing.
    ASSERT_EQ(screen->GridParc->Rows(), 2);
    screen->GridParc->setRow(1);
    screen->GridParc_DblClick();
    screen->GridParc_KeyDown(46, 0);
    EXPECT_FALSE(screen->EditingExistingParcel);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(exists(u"Registre/K7Parcelles.fic"));
}

TEST_F(RegisterScreenTest, SurfaceWarningsAreShownAndTheTypedValuesStay)
{
    writeFixture();
    K7_ProposExplParc *screen = open();
    screen->ComboIlot->setText(u"1"_qs);
    screen->ComboIlot_LostFocus(); // islet 1 has 3.00 available
    // 10 is more than the 3.00 still available, which gives the first warning. 9 then stays below
    // that gross area, so the second warning comes from the cultivable area alone.
    screen->TextNb[areabox::Gross]->setText(u"10"_qs);
    screen->TextNb_LostFocus(areabox::Gross);
    screen->TextNb[areabox::Spe]->setText(u"9"_qs);
    screen->TextNb_LostFocus(areabox::Spe);

    EXPECT_EQ(dialogs->messageTexts(),
              QStringList({u"Attention ! La superficie de la parcelle est supérieure à la superficie "
                           u"disponible de l'ilôt"_qs,
                           u"Attention ! Superficie supérieure à la superficie cultivable"_qs}));
    EXPECT_EQ(dialogs->beeps, 2);
    EXPECT_EQ(dialogs->messages[1].title, u"Enregistrement d'une parcelle"_qs);
    // The warnings do not block: the values are formatted to two decimals and left in their boxes.
    EXPECT_EQ(screen->TextNb[areabox::Gross]->Text(), u"10.00"_qs);
    EXPECT_EQ(screen->TextNb[areabox::Spe]->Text(), u"9.00"_qs);
}

TEST_F(RegisterScreenTest, ANewIsletIsConfirmedInTheFrameAndFillsTheAreas)
{
    writeFixture();
    K7_ProposExplParc *screen = open();
    QTest::keyClicks(screen->ComboIlot, u"4x"_qs); // a letter empties the combo
    EXPECT_TRUE(screen->ComboIlot->Text().isEmpty());
    // Leaving the emptied combo gives the first of the two messages checked below, the one asking
    // for an islet number.
    screen->ComboIlot_LostFocus();
    QTest::keyClicks(screen->ComboIlot, u"7"_qs);
    screen->ComboIlot_LostFocus();
    EXPECT_EQ(screen->ComboIlot->Text(), u"007"_qs);
    EXPECT_EQ(screen->TextNoParc->Text(), u"001"_qs);
    // Islet 7 is not in the list, so leaving the combo opens the frame. isVisibleTo() asks about
    // the frame itself and does not depend on the screen being shown.
    ASSERT_TRUE(screen->FrameIlot->isVisibleTo(screen));
    EXPECT_EQ(screen->FrameIlot->Caption(), u" Ilôt n° 007"_qs);

    screen->ImageIlotOui_Click(); // no surface yet
    EXPECT_EQ(dialogs->messageTexts(), QStringList({u"Veuillez rentrer un numéro d'Ilôt"_qs,
                                           u"Veuillez rentrer une Surface pour l'Ilôt"_qs}));
    screen->TextNbIlot[0]->setText(u"12.5"_qs);
    screen->ImageIlotOui_Click();
    EXPECT_FALSE(screen->FrameIlot->isVisibleTo(screen));
    ASSERT_EQ(screen->GridIlot->Rows(), 4);
    EXPECT_EQ(screen->GridIlot->TextMatrix(3, 1), u"007"_qs);
    // The ineligible area was left empty and counts as 0.00. With no parcel yet, the whole 12.50
    // is available and is proposed as the gross area.
    EXPECT_EQ(screen->GridIlot->TextMatrix(3, 3), u"0.00"_qs);
    EXPECT_EQ(screen->GridIlot->TextMatrix(3, 5), u"12.50"_qs);
    EXPECT_EQ(screen->TextNb[areabox::Gross]->Text(), u"12.50"_qs);
    EXPECT_TRUE(screen->TextNb[areabox::PastureOutsideSpe]->Text().isEmpty());
}

TEST_F(RegisterScreenTest, TheParcelSheetsPrintTheGridUnderTheirBanner)
{
    writeFixture();
    K7_ProposExplParc *screen = open();
    // The answer serves one print dialog only. The second click finds none queued and counts as
    // cancelled, so no job is added.
    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs[0];
    ASSERT_FALSE(log.texts.empty());
    EXPECT_TRUE(log.texts[0].text.contains(u"FICHES PARCELLAIRES    "_qs)) << log.texts[0].text.toStdString();
    ASSERT_EQ(log.tables.size(), 1u);
    // The printed table has the same row count as the grid, heading included.
    EXPECT_EQ(log.tables[0].rowCount, screen->GridParc->Rows());
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});

    screen->ImageImpr_Click(); // the print dialog cancelled
    EXPECT_EQ(dialogs->printJobs.size(), 1u);
}

TEST_F(RegisterScreenTest, TheDrawingHandOffWritesItsFilesAndStartsTheProgram)
{
    writeFixture();
    K7_ProposExplParc *screen = open();
    // The hand-off names a registered parcel, so it stops with a message while none is loaded.
    screen->ImagePhoto_Click(); // no parcel opened
    EXPECT_EQ(dialogs->messageTexts(), QStringList{u"Vous devez enregistrer la parcelle avant d'accéder aux Tracés"_qs});

    // An empty file is enough, as the start of the program is only recorded by the test's shell
    // object.
    writeBytes(u"Superficies.exe", "");
    screen->GridParc->setRow(1);
    screen->GridParc_DblClick();
    screen->ImagePhoto_Click();
    EXPECT_EQ(dialogs->messages.size(), 1u);
    // One quoted line with slash-separated parts: three numbers of three digits, the name padded
    // to 40, the area as 005.00, then the crop, which is empty here. A double quote in the name
    // would end the value early.
    EXPECT_EQ(readBytes(u"Registre/K7Courant.txt"),
              "\"001/001/001/" + QByteArray("Les Pr\xe9s").leftJustified(40, ' ') + "/005.00/00/\"\r\n");
    EXPECT_EQ(readBytes(u"Registre/001_001.coulparc"), "\"00XX\"\r\n");
    // The hand-off also puts the placeholder code XX into the card of a parcel without a crop.
    EXPECT_EQ(screen->TextCulture[cropbox::Code]->Text(), u"XX"_qs);
    ASSERT_EQ(shell->startedPrograms.size(), 1u);
    EXPECT_TRUE(shell->startedPrograms[0].program.endsWith(u"Superficies.exe"_qs));
}

TEST_F(RegisterScreenTest, TheCalculatorSendsItsResultIntoTheBoxOfItsImage)
{
    K7_ProposExplParc *screen = open();
    // The index of the clicked image decides which area box gets the result; the gross box must
    // stay empty.
    screen->ImageCalcul_Click(1);
    auto *calculator = app::screens().find<K7_CalculParc>();
    ASSERT_TRUE(calculator);
    EXPECT_EQ(calculator->windowTitle(), u"Verdane - Surfaces"_qs);
    const auto click = [calculator](const char *name) {
        QTest::mouseClick(calculator->findChild<QPushButton *>(QString::fromUtf8(name)), Qt::LeftButton);
    };
    // The digit keys enter 12 and then 3, and the result shown is their product, 36.00.
    for (const char *key : {"Command22", "Command0(1)", "Command0(2)", "Command15", "Command0(3)", "Command12"})
        click(key);
    EXPECT_EQ(calculator->Text1->Text(), u"36.00"_qs);
    click("CommandEnr");
    EXPECT_EQ(screen->TextNb[areabox::OutsideZnt]->Text(), u"36.00"_qs);
    EXPECT_TRUE(screen->TextNb[areabox::Gross]->Text().isEmpty());
    // The closed window is deleted through a deferred event, which no event loop handles here; it
    // has to be delivered by hand before the registry can be seen to have dropped it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app::screens().find<K7_CalculParc>());
}

TEST_F(RegisterScreenTest, TheCommuneFinderHandsItsChoiceToTheCard)
{
    QByteArray communes;
    for (const auto &[number, name] : {std::pair{4, u"AMBERIEU-EN-BUGEY"}, std::pair{53, u"BOURG-EN-BRESSE"}}) {
        storage::Record record(CommuneCodeRecord::SlotLength);
        record.set(CommuneCodeRecord::DepartmentNo, qint16(1));
        record.set(CommuneCodeRecord::CommuneNo, qint16(number));
        record.set(CommuneCodeRecord::Name, name);
        // Records are of equal length, so appending their bytes gives a valid file with slots 1
        // and 2.
        communes += record.bytes();
    }
    writeBytes(u"K7InseeCom.fic", communes);
    K7_ProposExplParc *screen = open();
    screen->ImagePlus_Click(0);
    auto *finder = app::screens().find<K7_ProposINSEECom>();
    ASSERT_TRUE(finder);
    ASSERT_EQ(finder->ComboCP->ListCount(), 98);
    // Choosing a department starts a new list, so a search text left in the box must be cleared.
    finder->TextCP->setText(u"X"_qs);
    finder->ComboCP->setListIndex(0); // "01"
    EXPECT_TRUE(finder->TextCP->Text().isEmpty());
    ASSERT_EQ(finder->GridCP->Rows(), 3);
    // Department in two digits, a blank, commune in three: 1 and 53 give "01 053", the form the
    // parcels store.
    EXPECT_EQ(finder->GridCP->TextMatrix(2, 0), u"01 053"_qs);

    QTest::keyClicks(finder->TextCP, u"bourg"_qs);
    EXPECT_EQ(finder->TextCP->Text(), u"BOURG"_qs);
    // Typing alone only turns the text into capitals; Enter runs the search, which leaves the
    // heading and one match. The department stays chosen.
    QTest::keyClick(finder->TextCP, Qt::Key_Return);
    ASSERT_EQ(finder->GridCP->Rows(), 2);
    EXPECT_EQ(finder->ComboCP->Text(), u"01"_qs);

    finder->GridCP->setRow(1);
    finder->GridCP_DblClick();
    EXPECT_EQ(screen->Text[cardtext::Commune]->Text(), u"BOURG-EN-BRESSE"_qs);
    EXPECT_EQ(screen->Text[cardtext::Insee]->Text(), u"01 053"_qs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app::screens().find<K7_ProposINSEECom>());
}

TEST_F(RegisterScreenTest, ActivationRefillsThePickListsAndKeepsTheTextsShown)
{
    K7_ProposExplParc *screen = open();
    const auto putItems = [](QStringView file, std::initializer_list<const char16_t *> labels) {
        const storage::FixtureWriteScope fixtureWrites;
        // Slots count from 1, so the counter is raised before it is used, and the item number
        // equals its slot.
        int slot = 0;
        for (const char16_t *label : labels) {
            storage::Record record(catalogues::PickListItem::SlotLength);
            record.set(catalogues::PickListItem::Label, label);
            record.set(catalogues::PickListItem::Number, qint16(++slot));
            storage::RecordFile(file, catalogues::PickListItem::SlotLength).write(slot, record);
        }
    };
    putItems(u"Propos/K7ParcLabos.fic", {u"LABO A", u"LABO B", u"", u"LABO C"});
    putItems(u"Propos/K7PropParcUN.fic", {u"040", u"080"});
    // Neither this text nor the "030" below is in the lists being loaded, so refilling a combo
    // must not drop a text it does not know.
    screen->ComboAna->setText(u"Mon labo"_qs);
    screen->ComboMax[4]->setText(u"030"_qs);

    platform::Form other;
    // The other form is activated first, so that the screen is really being returned to from
    // another window.
    for (QWidget *window : {static_cast<QWidget *>(&other), static_cast<QWidget *>(screen)}) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
    }
    ASSERT_EQ(screen->ComboAna->ListCount(), 2); // up to the first blank label
    EXPECT_EQ(screen->ComboAna->List(1), u"LABO B"_qs.leftJustified(40));
    EXPECT_EQ(screen->ComboAna->Text(), u"Mon labo"_qs);
    ASSERT_EQ(screen->ComboMax[8]->ListCount(), 2);
    EXPECT_EQ(screen->ComboMax[4]->Text(), u"030"_qs);

    // Leaving a "Minéral" box puts the row's sum into its "Total".
    screen->ComboMax[7]->setText(u"12"_qs);
    // Boxes 1, 4 and 7 form one row with its total in box 1: 030 + 012 = 042. The typed 12 is also
    // padded to three digits.
    screen->ComboMax_LostFocus(7);
    EXPECT_EQ(screen->ComboMax[7]->Text(), u"012"_qs);
    EXPECT_EQ(screen->ComboMax[1]->Text(), u"042"_qs);
}

TEST_F(RegisterScreenTest, IsletsAreEditedInTheGridAndDeletedOnlyWithoutParcels)
{
    writeFixture();
    // An islet without parcels is needed for the deletion below. The counter goes up to 3 with it.
    putIslet(3, 5, u"4.00");
    writeBytes(u"Registre/K7ListeIlots.fic", "3\r\n");
    K7_ProposExplParc *screen = open();
    ASSERT_EQ(screen->GridIlot->Rows(), 4);

    screen->GridIlot->setRow(2);
    screen->GridIlot_DblClick();
    EXPECT_EQ(screen->FrameIlot->Caption(), u" Ilôt n° 002"_qs);
    EXPECT_EQ(screen->TextNbIlot[0]->Text(), u"10.00"_qs);
    screen->TextNbIlot[0]->setText(u"12"_qs);
    screen->ImageIlotOui_Click();
    EXPECT_EQ(screen->GridIlot->TextMatrix(2, 2), u"12.00"_qs);
    // 12.00 less the 3.00 of "La Vigne".
    EXPECT_EQ(screen->GridIlot->TextMatrix(2, 5), u"9.00"_qs);
    // Row 0 is the heading, so 0 means that no islet is being edited.
    EXPECT_EQ(screen->EditedIsletRow, 0);

    // Refused at once, without asking for confirmation; the second beep counted below belongs to
    // the confirmation for islet 5.
    screen->GridIlot->setRow(1); // islet 1 still has its parcel
    screen->GridIlot_KeyDown(46, 0);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{u"Pour supprimer un Ilôt, vous devez d'abord supprimer toutes "
                                          u"les parcelles de l'Ilôt"_qs});

    screen->GridIlot->setRow(3);
    dialogs->answerMessage(MsgAnswer::Yes);
    screen->GridIlot_KeyDown(46, 0);
    EXPECT_EQ(dialogs->messages.back().text, u"CONFIRMATION DE LA SUPPRESSION DE L'ILOT ?"_qs);
    EXPECT_EQ(dialogs->beeps, 2);
    // Slot 3 starts after two full slots. A zero islet number marks it as deleted, while the
    // counter stays at 3.
    const QByteArray slot = readBytes(u"Registre/K7Ilots.fic").mid(2 * IsletRecord::SlotLength, 2);
    EXPECT_EQ(slot, QByteArray(2, '\0'));
    EXPECT_EQ(readBytes(u"Registre/K7ListeIlots.fic"), "3\r\n");
    // The rebuilt lists drop the deleted islet and the edit not saved.
    ASSERT_EQ(screen->GridIlot->Rows(), 3);
    // Confirming the frame changed the grid only. The deletion reads the file again, where islet 2
    // still has 10.00.
    EXPECT_EQ(screen->GridIlot->TextMatrix(2, 2), u"10.00"_qs);
}

TEST_F(RegisterScreenTest, TheHomeEntriesOpenTheRegisterAndTheFarmSheet)
{
    int opened = 0;
    for (const home::HomeEntry &entry : home::CatalogueEntries) {
        if (entry.caption != u"Registre parcellaire" && entry.caption != u"Fiche d'Exploitation")
            continue;
        ++opened;
        QWidget *screen = app::screens().show(entry.screen);
        ASSERT_TRUE(screen) << entry.screen.toString().toStdString();
        EXPECT_EQ(screen->objectName(), entry.screen.toString());
        // The fixture's destructor knows only the register's own screens, so the farm sheet has to
        // be unloaded here.
        app::screens().unload(entry.screen);
    }
    // Without this count the test would pass when a caption changed and the loop skipped both
    // entries.
    EXPECT_EQ(opened, 2);
}

TEST_F(RegisterScreenTest, ACropPickedInTheNomenclatureGoesIntoTheCardsCropBoxes)
{
    writeFixture();
    K7_ProposExplParc *screen = openOnParcel(1);
    screen->receiveCrop({u"Céréales"_qs, u"Blé tendre"_qs, u"07"_qs, u"BH        "_qs, {}});
    screen->ImageSuiteOui_Click();

    const QByteArray slot = parcelSlot(1);
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the "a" of "ales" would become part of it.
    EXPECT_EQ(slot.mid(1047, 40), QByteArray("C\xe9r\xe9" "ales").leftJustified(40, ' '));
    EXPECT_EQ(slot.mid(1087, 40), QByteArray("Bl\xe9 tendre").leftJustified(40, ' '));
    // The code "07" is stored as a 16-bit number, not as text.
    EXPECT_EQ(slot.mid(1127, 2), QByteArray("\x07\x00", 2));
    EXPECT_EQ(slot.mid(1129, 10), "BH        ");
}

TEST_F(RegisterScreenTest, WhateverThePathNoBoxTakesWhatItsFieldCannotHold)
{
    // œ, ’ and é exist in Windows-1252 and stay; the emoji and the Chinese character do not and
    // are dropped. The name box also drops the double quote.
    K7_ProposExplParc *screen = open();
    // The name also feeds the drawing hand-off's quoted value.
    EXPECT_EQ(enteredByEachPath(screen->Text[cardtext::Name], u"a\"b œ’é😀中"_qs), forEachPath(u"ab œ’é"_qs));
    // Record fields keep the quote but not what Windows-1252 lacks.
    EXPECT_EQ(enteredByEachPath(screen->TextObs, u"a\"b 中"_qs), forEachPath(u"a\"b "_qs));
    // A number never takes more characters than its field holds.
    for (platform::TextBox *box :
         {screen->TextNb[areabox::Gross], screen->TextNb[areabox::Last], screen->TextNbIlot[0]})
        EXPECT_LE(longestEntered(box, u"123456789012"_qs), 11) << box->objectName().toStdString();
    EXPECT_LE(longestEntered(screen->ComboMax[0]->lineEdit(), u"1000"_qs), ParcelRecord::MaximumDigits);
}

// The widest area the box takes keeps its whole part in the register: only
// the decimals its field cannot hold fall off.
TEST_F(RegisterScreenTest, TheWidestAreaKeepsItsWholePart)
{
    writeFixture();
    K7_ProposExplParc *screen = openOnParcel(1);
    screen->TextNb[areabox::Gross]->setText(u"123456789"_qs);
    screen->ImageSuiteOui_Click();
    // Saving accepts an area far above the 8.00 of the islet: that warning belongs to leaving the
    // box, which is not done here.
    EXPECT_TRUE(dialogs->messages.empty());
    // With two decimals the area is "123456789.00", 12 characters for a field of 11, so the last
    // zero is cut. Slot 1 starts the file, so the field's offset can be used directly.
    EXPECT_EQ(readBytes(u"Registre/K7Parcelles.fic").mid(ParcelRecord::GrossArea.offset, 11), "123456789.0");
}

TEST_F(RegisterScreenTest, EnterInTheAnalysisDateBoxKeepsTheFocusThere)
{
    K7_ProposExplParc *screen = open();
    // A widget has the focus only in the active window. The check before the key press makes sure
    // the final one cannot fail for that reason.
    QApplication::setActiveWindow(screen);
    screen->MaskEdBoxDate->setFocus();
    ASSERT_TRUE(screen->MaskEdBoxDate->hasFocus());
    QTest::keyClick(screen->MaskEdBoxDate, Qt::Key_Return);
    EXPECT_TRUE(screen->MaskEdBoxDate->hasFocus());
}

TEST_F(RegisterScreenTest, ANameTheFileCannotHoldNeverReachesItAsQuestionMarks)
{
    writeFixture();
    K7_ProposExplParc *screen = open();
    screen->ComboIlot->setText(u"2"_qs);
    screen->ComboIlot_LostFocus();
    // U+FB2C has no Windows-1252 form (and grows when composed): the box keeps it out.
    screen->Text[cardtext::Name]->setText(u"Clos "_qs + QString(14, QChar(0xFB2C)));
    // The 14 characters would fit the field as typed, 5 + 14 = 19, but composed each becomes
    // three, giving 5 + 42 = 47 for 40 bytes.
    EXPECT_EQ(screen->Text[cardtext::Name]->Text(), u"Clos "_qs);
    screen->ImageSuiteOui_Click();

    EXPECT_TRUE(dialogs->messages.empty());
    const QByteArray slot = parcelSlot(3);
    EXPECT_EQ(slot.mid(54, 40), QByteArray("Clos").leftJustified(40, ' '));
    // The date starts right behind the name, at 54 + 40 = 94, so an intact date shows that the
    // name did not run over its field.
    EXPECT_EQ(slot.mid(94, 10), "17/12/2026");
}
