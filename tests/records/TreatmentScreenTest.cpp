/*
 * Drives the treatment entry screen through its controls and checks what it shows, refuses and
 * writes. A test first writes the crop plan and whatever selection and product files it needs,
 * then opens the screen on them. Choosing a family fills the product grid, and picking a product
 * enables the entry, which can then be dated and saved. Messages and beeps gather in dialogs over
 * the whole test, so their counts include earlier steps. The campaign, the current family and the
 * pick list name are shared with other screens through app::state().
 */
#include "RecordScreenFixture.h"

#include "PhytoFixture.h"
#include "cropplan/CropGroups.h"
#include "cropplan/CropPlanFile.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "records/JournalEntry.h"
#include "records/K7_EnrPhytos.h"
#include "records/PhytoProducts.h"
#include "records/PhytoRecord.h"
#include "storage/FixtureWrites.h"

using records::K7_EnrPhytos;

namespace {

class TreatmentScreenTest : public RecordScreenTest {
protected:
    TreatmentScreenTest() { m_name = K7_EnrPhytos::Name.toString(); }

    static const catalogues::PhytoFamily &fungicides()
    {
        return *records::phytoFamily(u"Fongicides");
    }

    // "Fongi" (used on "Blé", 20 m, 1.5 per ha, 100 in stock) as product 1
    // of the fungicides, and its sprayer pairing.
    static void writeFungicide()
    {
        // An ASSERT that fails in this helper ends only the helper, not the test that called it,
        // so later steps would run on missing files.
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(phytofixture::writeProduct(fungicides(), 1, phytofixture::product()));
        // The number pairs each name with its slot in the product file, so it must match the slot
        // written just above.
        ASSERT_TRUE(storage::writeNameList(fungicides().names, {{u"Fongi"_qs, 1}}));
        ASSERT_TRUE(storage::RecordFile(storage::subpath::TractorPairs,
                                        catalogues::TractorPairRecord::SlotLength)
                        .write(1, phytofixture::pairing(u"Pulvé"_qs, u"Tracteur"_qs)));
    }

    // Two parcels of different crops, both retained; only the first has an
    // area in the 20 m class.
    static void writeTwoCrops()
    {
        const storage::FixtureWriteScope fixtureWrites;
        fixture::writeCropPlan(
            {planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(1, 2, u"Orge"_qs, u"1.50"_qs)});
        using CP = cropplan::CropPlanParcelRecord;
        storage::Record first = cropplan::readCropPlanRecord(1);
        // With the second parcel's 20 m area left unset, the two surfaces can be told apart: 1.80
        // for the class total, 3.50 for the whole parcels.
        first.set(CP::Znt20Area, u"1.80");
        ASSERT_TRUE(cropplan::writeCropPlanRecord(1, first));
        storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"001_002"_qs});
    }

    static void pickFirstProduct(K7_EnrPhytos *screen)
    {
        screen->GridInter->setRow(1);
        screen->GridInter_DblClick();
    }

    // Sets the date on each call, so a refusal has another cause unless the date passed is itself
    // bad. Nothing is returned: a test reads the result from dialogs and from the files.
    void save(K7_EnrPhytos *screen, const QString &date = u"15/04/2024"_qs)
    {
        control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(date);
        emit screen->ImageSuiteOui->Click();
    }

    bool entryEnabled() const { return control<platform::Frame>(u"FrameEnr"_qs)->isEnabled(); }
};

} // namespace

// From the home screen: two parcels of different crops, a fungicide used on
// the first one's crop, a date and a confirmation record one treatment per
// parcel, each linked to its journal entry, and lower the product's stock.
TEST_F(TreatmentScreenTest, FromTheHomeScreenATreatmentIsRecordedOnEachParcel)
{
    writeTwoCrops();
    writeFungicide();
    // One treatment already recorded with it on the first parcel.
    {
        // This entry takes journal slot 1, so the save below must use slots 2 and 3. It also makes
        // the new treatment the second application, the 2 expected in TextNb(8).
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::RecordFile(storage::subpath::Journal, records::JournalEntry::SlotLength)
                        .write(1, phytofixture::treatmentEntry(2024, u"Fongi"_qs, u"001_001"_qs,
                                                               u"Blé"_qs)));
        storage::writeCount(storage::subpath::JournalCounter, 1);
    }
    K7_EnrPhytos *screen = openFromHome<K7_EnrPhytos>(7);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->windowTitle().startsWith(
        u"Verdane - Orvalandrie 3 - Enregistrements - Phytos   "));
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"Orge"); // the last parcel loaded
    // 2.00 + 1.50: until a product is picked, the surface is the whole of both parcels.
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"3.50");
    EXPECT_FALSE(entryEnabled());

    screen->OptionPhyto[2]->setValue(true);
    EXPECT_EQ(screen->Family(), u"Fongicides");
    EXPECT_EQ(app::state().CurrentFamily, u"Fongicides");
    EXPECT_EQ(screen->FrameInter->Caption(), u"Liste Phytos : Fongicides");
    ASSERT_EQ(screen->GridInter->TextMatrix(1, 1), u"Fongi");
    EXPECT_EQ(screen->GridInter->TextMatrix(1, 3), u"Pulvé Tracteur");

    pickFirstProduct(screen);
    EXPECT_TRUE(entryEnabled());
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"Fongi");
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"Blé"); // the first parcel's crop
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.80");  // the "HZNT 20" total
    EXPECT_FALSE(screen->TextNb[3]->isEnabled());
    EXPECT_EQ(text(u"TextNb(4)"_qs), u" 1.5");
    EXPECT_EQ(text(u"TextU"_qs), u"L");
    // 1.5 x 1.80 = 2.70 counts the first parcel only, while the stock box also loses the second's
    // 1.5 x 1.50 = 2.25: 100 - 2.70 - 2.25 = 95.050.
    EXPECT_EQ(text(u"TextNb(5)"_qs), u"2.70");
    EXPECT_EQ(text(u"TextNb(8)"_qs), u"2");
    // What the save leaves: 1.5 on the first parcel's 1.80 ha and on the
    // second's 1.50, which has no area in the class.
    EXPECT_EQ(text(u"TextStock"_qs), u"95.050");
    EXPECT_EQ(text(u"TextNbEnrTps(2)"_qs), u"2");
    EXPECT_EQ(text(u"TextNbEnrTps(3)"_qs), u"06");
    EXPECT_EQ(screen->ComboEnr[8]->ListCount(), 2);
    EXPECT_EQ(screen->ComboEnr[1]->Text(), u"Coop");
    EXPECT_EQ(screen->ListRisk->List(0), u"R20");
    EXPECT_FALSE(screen->ImageAbeille->isHidden());

    // An impossible date is emptied with a beep, then refused.
    const int beeps = dialogs->beeps;
    save(screen, u"31/02/2024"_qs);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"La date doit être renseignée");
    EXPECT_EQ(control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->Text(), u"__/__/____");
    EXPECT_EQ(dialogs->beeps - beeps, 1);
    EXPECT_FALSE(exists(storage::subpath::Treatments));

    save(screen);
    EXPECT_EQ(dialogs->messages.size(), 1u);
    using R = records::PhytoRecord;
    using J = records::JournalEntry;
    const storage::RecordFile treatments(storage::subpath::Treatments, R::SlotLength);
    const storage::RecordFile journal(storage::subpath::Journal, J::SlotLength);
    const struct {
        const char *key, *surface, *crop;
    } expected[] = {{"001_001", "1.80", "Blé"}, {"001_002", "1.50", "Orge"}};
    // Treatment i + 1 and journal entry i + 2 point at each other; the offset of one comes from
    // the entry written beforehand.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const storage::Record record = treatments.read(i + 1);
        EXPECT_EQ(record.get(R::Head.Link), i + 2);
        EXPECT_EQ(record.trimmed(R::Head.ParcelKey), QString::fromLatin1(expected[i].key));
        EXPECT_EQ(record.trimmed(R::Work.Surface), QString::fromLatin1(expected[i].surface));
        // Both records carry the crop of the entry, Blé, while each journal entry carries its
        // parcel's own crop, so the second treatment has Blé in one file and Orge in the other.
        EXPECT_EQ(record.trimmed(R::Crop), u"Blé");
        EXPECT_EQ(record.trimmed(R::Family), u"Fongicides");
        EXPECT_EQ(record.get(R::ProductNo), 1);
        EXPECT_EQ(record.get(R::Limits[1]), 2);
        // Both records hold the stock left after the whole save, not the 97.300 that would remain
        // after the first parcel alone.
        EXPECT_EQ(record.trimmed(R::StockAfter), u"95.050");
        const storage::Record entry = journal.read(i + 2);
        EXPECT_EQ(entry.get(J::Link), i + 1);
        EXPECT_EQ(entry.trimmed(J::Kind), u"Phytos");
        // The crop is read as UTF-8, unlike the plain ASCII values above, because its é takes more
        // than one byte.
        EXPECT_EQ(entry.trimmed(J::Crop), QString::fromUtf8(expected[i].crop));
    }
    EXPECT_EQ(storage::readCount(storage::subpath::TreatmentCounter), 2);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 3);
    EXPECT_EQ(records::readPhytoProduct(fungicides(), 1)->trimmed(phytofixture::Product::Stock),
              u"95.050");

    // The entry starts afresh on the family; the list shows the new stock.
    EXPECT_FALSE(entryEnabled());
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.80");
    EXPECT_EQ(screen->GridInter->TextMatrix(1, 2), u"95.050");
    // A valid date is set again, so this refusal comes from the emptied entry.
    save(screen);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, u"Vous devez compléter les données");
    EXPECT_EQ(dialogs->messages[1].title, u"Enregistrement Phytos");
}

TEST_F(TreatmentScreenTest, NoFamilyWithoutAParcelAndNoSaveWithoutOne)
{
    // No selection file is written, so the parcel exists in the crop plan but is not retained.
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs)});
    writeFungicide();
    K7_EnrPhytos *screen = open<K7_EnrPhytos>();
    screen->OptionPhyto[2]->setValue(true);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Aucune parcelle retenue");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement Phytos");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
    // The refused choice leaves no family behind, and the product frame stays disabled.
    EXPECT_EQ(screen->Family(), u"");
    EXPECT_FALSE(screen->FrameInter->isEnabled());

    // A product picked, then "Vider": the save has no parcel to write.
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    // The screen was opened before this file was written, so the panel has to be told to read it.
    screen->Panel->LoadSelection();
    // Option 2 was set once already; choosing option 0 in between makes setting it again a real
    // change.
    screen->OptionPhyto[0]->setValue(true);
    screen->OptionPhyto[2]->setValue(true);
    pickFirstProduct(screen);
    EXPECT_TRUE(screen->TextNb[3]->isEnabled()); // one parcel: the surface can be typed
    emit screen->Panel->CommandParc[4]->Click();
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_FALSE(screen->ImageAbeille->isHidden()); // "Vider" keeps the bee
    // Parcels and product are both gone by now, and the message is about the parcels: that check
    // comes before the one for incomplete data.
    save(screen);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, u"Aucune parcelle retenue");
    EXPECT_FALSE(exists(storage::subpath::Treatments));
}

// The catalogue's tag empties the entry once and reloads the products;
// any other activation refills the lists, keeping what each box shows.
TEST_F(TreatmentScreenTest, ActivationByTag)
{
    writeTwoCrops();
    writeFungicide();
    writePickList(storage::subpath::CropStageList, {u"Montaison"_qs});
    K7_EnrPhytos *screen = open<K7_EnrPhytos>();
    activate(screen);
    ASSERT_EQ(screen->ComboEnr[2]->ListCount(), 1);
    screen->OptionPhyto[2]->setValue(true);
    pickFirstProduct(screen);
    screen->ComboEnr[0]->setText(u"Jean"_qs);

    // A name other than the catalogue's stands for an ordinary activation, which must leave the
    // name as it is.
    app::state().PickListName = u"Liste"_qs;
    writePickList(storage::subpath::CropStageList, {u"Montaison"_qs, u"Epiaison"_qs});
    activate(screen);
    EXPECT_EQ(screen->ComboEnr[2]->ListCount(), 2);
    EXPECT_EQ(screen->ComboEnr[0]->Text(), u"Jean");
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"Fongi");
    EXPECT_EQ(app::state().PickListName, u"Liste");

    {
        const storage::FixtureWriteScope fixtureWrites;
        // Alto follows Fongi both in the product file and in the name list; the grid must still
        // put it first, in order of name.
        ASSERT_TRUE(phytofixture::writeProduct(fungicides(), 2, phytofixture::product(u"Alto"_qs)));
        ASSERT_TRUE(storage::writeNameList(fungicides().names, {{u"Fongi"_qs, 1}, {u"Alto"_qs, 2}}));
    }
    emit screen->ImagePlus[9]->Click();
    EXPECT_EQ(app::state().PickListName, u"ProposPhytos");
    // The shared family is changed while the screen still holds Fongicides, and the reload must go
    // by the screen's own family.
    app::state().CurrentFamily = u"Herbicides"_qs; // the catalogue's own choice
    activate(screen);
    // Emptying the name is what makes the clearing happen once: the next activation no longer
    // finds the catalogue's tag.
    EXPECT_EQ(app::state().PickListName, u"");
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(screen->ComboEnr[0]->Text(), u"");
    EXPECT_EQ(screen->GridInter->TextMatrix(1, 1), u"Alto");
    EXPECT_EQ(screen->GridInter->TextMatrix(2, 1), u"Fongi");
    EXPECT_EQ(screen->Family(), u"Fongicides");
    app::screens().unload(u"K7_ProposPhytos");
}

TEST_F(TreatmentScreenTest, TankMixCounterAndItsColours)
{
    writeTwoCrops();
    writeFungicide();
    K7_EnrPhytos *screen = open<K7_EnrPhytos>();
    // Ticked, unticked and ticked again, the counter ends at 1, not 2, so a box ticked by mistake
    // does not use up a number.
    for (int value : {1, 0, 1})
        screen->CheckMelange->setValue(value);
    EXPECT_EQ(screen->MixSequence(), 1);
    EXPECT_EQ(screen->CheckMelange->BackColor(), QColor(255, 0, 0));

    screen->OptionPhyto[2]->setValue(true);
    pickFirstProduct(screen);
    save(screen);
    ASSERT_TRUE(dialogs->messages.empty());
    // Slot 2 is the second parcel's record, so the mix number is seen to reach beyond the first
    // parcel.
    EXPECT_EQ(storage::RecordFile(storage::subpath::Treatments, records::PhytoRecord::SlotLength)
                  .read(2)
                  .get(records::PhytoRecord::MixSequence),
              1);
    EXPECT_EQ(screen->MixSequence(), 1); // the save keeps the mix going

    emit screen->Panel->CommandParc[4]->Click(); // "Vider"
    // Emptying the parcels ends the mix, and the counter, the box and its colour must fall back
    // together.
    EXPECT_EQ(screen->MixSequence(), 0);
    EXPECT_EQ(screen->CheckMelange->Value(), platform::CheckBox::Unchecked);
    EXPECT_EQ(screen->CheckMelange->BackColor(), QColor(239, 239, 239));
}

TEST_F(TreatmentScreenTest, GroupMembersLeaveThePreviewOnConfirmation)
{
    fixture::CropPlanEntry first = planned(1, 1, u"Blé"_qs, u"2.00"_qs);
    first.group = u"Grain"_qs;
    fixture::CropPlanEntry second = planned(1, 2, u"Orge"_qs, u"1.50"_qs);
    second.group = u"Grain"_qs;
    fixture::writeCropPlan({first, second});
    ASSERT_EQ(cropplan::createCropGroup(u"Grain"_qs, u"Blé"_qs), cropplan::GroupCreation::Done);
    K7_EnrPhytos *screen = open<K7_EnrPhytos>();
    emit screen->Panel->CommandParc[2]->Click();
    screen->Panel->ListGroupes->setListIndex(0); // a click previews the group
    platform::ListBox *members = screen->Panel->ListParcGroupes;
    ASSERT_EQ(members->ListCount(), 2);
    members->setListIndex(0);

    // The answer is set before the key is sent, since the question is asked and answered within
    // the emit.
    dialogs->answerMessage(platform::MsgAnswer::Cancel);
    emit members->KeyDown(46, 0);
    EXPECT_EQ(members->ListCount(), 2);
    dialogs->answerMessage(platform::MsgAnswer::Ok);
    // Key 8 asks the same question as key 46; this time the Ok lets the selected member go.
    emit members->KeyDown(8, 0);
    EXPECT_EQ(members->ListCount(), 1);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].text, u"Confirmation de la suppresion");
    EXPECT_EQ(dialogs->messages[0].title, u"Suppression d'un élément de la liste");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(dialogs->messages[0].buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(dialogs->beeps, 2);

    // The group still adds both parcels.
    emit screen->Panel->ImageGroupesOui->Click();
    EXPECT_EQ(screen->Panel->model().rows().size(), 2u);
}

// Closing the list of available parcels resets the entry, surface kept.
TEST_F(TreatmentScreenTest, ClosingTheAvailableParcelsResetsTheEntry)
{
    writeTwoCrops();
    writeFungicide();
    K7_EnrPhytos *screen = open<K7_EnrPhytos>();
    screen->OptionPhyto[2]->setValue(true);
    pickFirstProduct(screen);
    // The first click opens the list of available parcels and the second closes it without taking
    // one.
    emit screen->Panel->CommandParc[0]->Click();
    emit screen->Panel->ImageParcNon->Click();
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.80");
    // Unlike "Vider", which keeps the bee, this reset hides it.
    EXPECT_TRUE(screen->ImageAbeille->isHidden());
    EXPECT_EQ(screen->GridInter->TextMatrix(1, 1), u"Fongi");
}

// The entry's own buttons: the cancel ends the mix and keeps the surface;
// a key in the equipment box drops the equipment's time and costs; the
// campaign step unticks the options and lists the same family again.
TEST_F(TreatmentScreenTest, CancelEquipmentKeyAndCampaignStep)
{
    writeTwoCrops();
    writeFungicide();
    K7_EnrPhytos *screen = open<K7_EnrPhytos>();
    screen->OptionPhyto[2]->setValue(true);
    pickFirstProduct(screen);
    EXPECT_EQ(text(u"TextNbGlob(0)"_qs), u"32.00");
    int key = 'x';
    emit screen->TextMatos->KeyPress(key);
    EXPECT_EQ(text(u"TextNb(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNbEnrTps(2)"_qs), u"");
    // The global figure, 32.00 before the key, is now just TextNbTot(0), as the equipment's share
    // is gone.
    EXPECT_EQ(text(u"TextNbGlob(0)"_qs), text(u"TextNbTot(0)"_qs));

    // Minutes above 59 are refused with a beep.
    type(u"TextNbEnrTps(3)"_qs, u"75"_qs);
    // Calling the handler directly stands in for leaving the box, which is when the minutes are
    // checked.
    screen->TextNbEnrTps_LostFocus(3);
    EXPECT_EQ(text(u"TextNbEnrTps(3)"_qs), u"");
    EXPECT_EQ(dialogs->beeps, 1);

    // A mix is started first so that the cancel has one to end.
    screen->CheckMelange->setValue(platform::CheckBox::Checked);
    emit screen->ImageSuiteNon->Click();
    EXPECT_EQ(screen->MixSequence(), 0);
    EXPECT_FALSE(entryEnabled());
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.80");

    emit screen->LabelPrecSuiv[1]->Click();
    EXPECT_EQ(app::state().CurrentCampaign, 2025);
    for (int option = 0; option < 4; ++option)
        EXPECT_FALSE(screen->OptionPhyto[option]->Value());
    // The family outlives its option: the list is reloaded from what the screen holds, not from a
    // ticked button.
    EXPECT_EQ(screen->Family(), u"Fongicides");
    EXPECT_EQ(screen->GridInter->TextMatrix(1, 1), u"Fongi");
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"");
}
