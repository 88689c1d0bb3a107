/*
 * Opens the correction screen under its three names, for a treatment, an application and a sowing,
 * and checks what it loads, refuses, puts back and stores. The fixture prepares the third parties
 * and the record numbers in the shared application state; a test then writes its records and only
 * afterwards opens the screen. Answers to message boxes are queued before the click that asks for
 * them. ImageSuiteOui_Click starts the modify and ImageSuiteNon_Click the deletion, and the files
 * are read back to tell what was really stored.
 */
#include "InputCorrectionFixture.h"
#include "RecordScreenFixture.h"
#include "SowingFixture.h"

#include "app/DateBox.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/Screens.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "records/InputCorrectionScreen.h"

using records::InputCorrectionScreen;

namespace {

class InputCorrectionScreenTest : public RecordScreenTest {
protected:
    InputCorrectionScreenTest()
    {
        // Has to run before open, which finds the screen by its name.
        records::registerScreens();
        // Only Conseil Nord should reach the list in ComboEnr[1]: Négoce is of another kind, and
        // the name starting with @@@ is left out.
        writeThirdParties({{u"Prescript"_qs, u"Conseil Nord"_qs},
                           {u"Fournis"_qs, u"Négoce"_qs},
                           {u"Prescript"_qs, u"@@@Ancien"_qs}});
        // The fixtures write the journal entry and the operation in slot 1, so both numbers are 1
        // by the time a screen opens.
        app::state().JournalRecordNo = 1;
        app::state().ActivityRecordNo = 1;
    }

    // The cast is unchecked, so the name must be one registered for an InputCorrectionScreen.
    InputCorrectionScreen *open(QStringView name)
    {
        m_name = name.toString();
        return static_cast<InputCorrectionScreen *>(app::screens().show(name));
    }
    static QStringList items(const platform::ComboBox *combo)
    {
        QStringList listed;
        for (int i = 0; i < combo->ListCount(); ++i)
            listed << combo->List(i);
        return listed;
    }
};

} // namespace

TEST_F(InputCorrectionScreenTest, ATreatmentOpensWithItsListsAndMixAndAReloadDoesNotDoubleThem)
{
    inputfixture::writeTreatment();
    InputCorrectionScreen *screen = open(u"K7_ConsPhytos");
    EXPECT_EQ(screen->FrameEnr->Caption(), u"001_002  Parcelle 2");
    EXPECT_EQ(items(screen->ComboEnr[1]), (QStringList{u"Conseil Nord"_qs}));
    // Half-hour steps over a day make 48 lines. Starting at 06:00, index 47 is 23 h 30 later,
    // which passes midnight and ends at 05:30.
    EXPECT_EQ(screen->ComboHeure->ListCount(), 48);
    EXPECT_EQ(screen->ComboHeure->List(0), u"06:00");
    EXPECT_EQ(screen->ComboHeure->List(47), u"05:30");
    EXPECT_EQ(screen->ComboEnr[8]->ListCount(), 10);
    EXPECT_EQ(screen->ComboEnr[8]->Text(), u"Cible 2");
    EXPECT_EQ(screen->ListRisk->ListCount(), 2);
    EXPECT_EQ(screen->CheckMelange->Value(), platform::CheckBox::Checked);
    EXPECT_EQ(screen->TextStock->Text(), u"10");
    EXPECT_EQ(app::state().CurrentFamily, u"Herbicides");
    // The lists counted after the reload must still come from the herbicide's card, although the
    // shared family now names something else.
    app::state().CurrentFamily = u"Tracteurs"_qs; // a catalogue opened beside it

    // Replaces the stored dose of 1.25, so its return shows that a No to the deletion reloads the
    // treatment.
    screen->TextNb[4]->setText(u"9"_qs);
    dialogs->answerMessage(platform::MsgAnswer::No);
    screen->ImageSuiteNon_Click();
    EXPECT_EQ(screen->TextNb[4]->Text(), u"1.25");
    // A reload that added to the lists without emptying them would give 20 targets and 4 risk
    // phrases.
    EXPECT_EQ(screen->ComboEnr[8]->ListCount(), 10);
    EXPECT_EQ(screen->ListRisk->ListCount(), 2);

    // Clearing the mix gives 0, ticking it again 1, which the modify stores
    // (a change of the box's state runs its Click).
    screen->CheckMelange->setValue(platform::CheckBox::Unchecked);
    screen->CheckMelange->setValue(platform::CheckBox::Checked);
    // The click on TextEnr[1] takes the crop from this shared value, so it is set first.
    app::state().ConsultedCrop = u"BLE TENDRE"_qs;
    emit screen->TextEnr[1]->Click();
    EXPECT_EQ(screen->TextEnr[1]->Text(), u"BLE TENDRE");
    screen->ImageSuiteOui_Click();
    EXPECT_TRUE(dialogs->messages.size() == 1u); // the deletion question only
    // Read from the file, because the boxes would show the new values even if nothing had been
    // stored.
    const storage::Record r = storage::RecordFile(storage::subpath::Treatments, records::PhytoRecord::SlotLength).read(1);
    EXPECT_EQ(r.get(records::PhytoRecord::MixSequence), 1);
    EXPECT_EQ(r.trimmed(records::PhytoRecord::Crop), u"BLE TENDRE");
}

TEST_F(InputCorrectionScreenTest, AnApplicationAsksBeforeItsModifyAndANoToItsDeletionKeepsTheEdits)
{
    using F = catalogues::FertiliserProductRecord;
    inputfixture::writeStockCard(storage::subpath::FertiliserProducts, F::SlotLength, F::Stock);
    // The family Engrais goes with the fertiliser card written above. Only the quantity differs
    // from the default figures, and the stock worked out below depends on it.
    inputfixture::writeApplication({.family = u"Engrais"_qs, .quantity = u"12.5"_qs});
    InputCorrectionScreen *screen = open(u"K7_ConsEngrais");
    EXPECT_EQ(screen->TextEnr[0]->Text(), u"Engrais  Fumier");
    EXPECT_EQ(screen->TextCompo[0]->Text(), u"150");
    // Kept to show later that neither the refusals nor the two No answers changed the file.
    const QByteArray records = readBytes(storage::subpath::Fertilisations);

    // Checks first: with no date and no surface only the date is refused.
    app::emptyDateBox(screen->MaskEdBoxDate);
    screen->TextNb[3]->setText(u"0"_qs);
    screen->ImageSuiteOui_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"La date doit être renseignée");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement Fertilisation");
    // With the date back, the surface of 0 is the next thing refused.
    screen->MaskEdBoxDate->setText(u"12/03/2024"_qs);
    screen->ImageSuiteOui_Click();
    EXPECT_EQ(dialogs->messages.back().text, u"Vous devez compléter les données");

    screen->TextNb[3]->setText(u"3"_qs);
    dialogs->answerMessage(platform::MsgAnswer::No);
    screen->ImageSuiteNon_Click();
    // Unlike a treatment, an application keeps the typed surface after a No to the deletion; it is
    // the No to the modify below that brings back 2.50.
    EXPECT_EQ(screen->TextNb[3]->Text(), u"3");
    dialogs->answerMessage(platform::MsgAnswer::No);
    screen->ImageSuiteOui_Click();
    EXPECT_EQ(dialogs->messages.back().text, u"Confirmation de la modification");
    EXPECT_EQ(screen->TextNb[3]->Text(), u"2.50");
    EXPECT_EQ(readBytes(storage::subpath::Fertilisations), records);

    screen->TextNb[5]->setText(u"20"_qs);
    // Called directly, since setting the text does not move the focus. The stock before the
    // application was 100 + 12.5 = 112.5, so a quantity of 20 leaves 92.5.
    screen->TextNb_LostFocus(5);
    EXPECT_EQ(screen->TextStock->Text(), u"92.500");
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->ImageSuiteOui_Click();
    EXPECT_EQ(storage::RecordFile(storage::subpath::FertiliserProducts, F::SlotLength).read(2).trimmed(F::Stock), u"92.500");
}

TEST_F(InputCorrectionScreenTest, ASowingsNoToTheDeletionPutsTheStoredSowingBackAndItsImagesHandOver)
{
    sowingfixture::writeRecordedSowing();
    InputCorrectionScreen *screen = open(u"K7_ConsSemis");
    EXPECT_EQ(screen->TextEnr[1]->Text(), u"Blé tendre");
    EXPECT_EQ(screen->TextStock->Text(), u"40.00");
    EXPECT_TRUE(screen->TextEnr[2]->isEnabled());
    EXPECT_FALSE(screen->TextEnr[0]->isEnabled());

    screen->TextNb[5]->setText(u"999"_qs);
    dialogs->answerMessage(platform::MsgAnswer::No);
    screen->ImageSuiteNon_Click();
    EXPECT_EQ(screen->TextNb[5]->Text(), u"100.00");
    // The deletion was declined, so the seed's stored stock has not moved.
    EXPECT_EQ(sowingfixture::seedStock(1).trimmed(), u"40.00");

    // The images open catalogue screens, which must be registered before the clicks.
    catalogues::registerScreens();
    emit screen->ImagePlus[9]->Click();
    EXPECT_EQ(app::state().PickListName, u"ProposSem");
    EXPECT_NE(app::screens().find(u"K7_ProposSem"), nullptr);
    emit screen->ImagePlus[8]->Click();
    EXPECT_EQ(app::state().PickListName, u"Liste");
    EXPECT_NE(app::screens().find(u"K7_ProposMatTract"), nullptr);
    // The images opened these two beside the correction screen, so the test unloads them itself.
    app::screens().unload(u"K7_ProposSem");
    app::screens().unload(u"K7_ProposMatTract");
}
