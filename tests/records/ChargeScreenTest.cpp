/*
 * Drives the charge entry screen through its controls and checks what reaches the boxes, the
 * dialogs and the files. A test writes the crop plan, the parcel selection and the charge
 * catalogue before opening the screen, then chooses a family, double-clicks a charge, sets the
 * date and clicks ImageSuiteOui to save. The surface box links the two halves: the parcel panel's
 * totals feed it, and the cost is worked out from it. With one parcel it is also the stored
 * surface, while with several each record takes its own parcel's area.
 */
#include "RecordScreenFixture.h"

#include "catalogues/ChargeRecord.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/K7_EnrDivers.h"
#include "storage/FixtureWrites.h"
#include "support/GridMouse.h"

using records::K7_EnrDivers;

namespace {

class ChargeScreenTest : public RecordScreenTest {
protected:
    ChargeScreenTest() { m_name = K7_EnrDivers::Name.toString(); }

    K7_EnrDivers *open() { return RecordScreenTest::open<K7_EnrDivers>(); }

    // Fills slots from 1 in the order given and sets the count to match. A failed ASSERT_TRUE
    // returns from this helper only: the count is then not written, and the calling test goes on.
    static void writeCharges(const std::vector<std::array<QString, 3>> &familyNameCost)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using C = catalogues::ChargeRecord;
        int slot = 0;
        for (const auto &[family, name, cost] : familyNameCost) {
            storage::Record charge(C::SlotLength);
            charge.set(C::Type, family);
            charge.set(C::Name, name);
            charge.set(C::Supplier, u"Bailleur");
            charge.set(C::CostPerHectare, cost);
            charge.set(C::Observation, u"");
            ASSERT_TRUE(storage::RecordFile(storage::subpath::MiscCharges, C::SlotLength).write(++slot, charge));
        }
        storage::writeCount(storage::subpath::MiscChargeCounter, slot);
    }

    // Gives the parcel an SPE area different from its cultivated one, so a test can tell which of
    // the two a total or a record used.
    static fixture::CropPlanEntry withSpe(qint16 parcel, const QString &cultivated, const QString &spe)
    {
        fixture::CropPlanEntry entry = planned(1, parcel, u"Blé"_qs, cultivated);
        entry.spe = spe;
        return entry;
    }

    storage::Record record(int slot) const
    {
        return storage::RecordFile(storage::subpath::Charges, records::InterventionRecord::SlotLength).read(slot);
    }
};

} // namespace

TEST_F(ChargeScreenTest, AFamilyWithoutChargesSaysSoAndTheListStaysShut)
{
    writeCharges({{u"Fermages, Loyers, Métayages"_qs, u"Fermage"_qs, u"120"_qs}});
    K7_EnrDivers *screen = open();
    EXPECT_TRUE(screen->Caption().endsWith(u"Charges diverses   GAEC du Pré"));
    EXPECT_FALSE(screen->FrameInter->isEnabled());
    // The family chosen here has no charge in the catalogue. It still becomes the current family,
    // but the list stays disabled and a message names it.
    screen->OptionMatos[3]->setValue(true);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Rien dans le fichier Impôts et taxes");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'une Charge");
    EXPECT_FALSE(screen->FrameInter->isEnabled());
    EXPECT_EQ(screen->ChargeFamily(), u"Impôts et taxes");

    // Choosing a family that has charges afterwards must enable the list again, so the empty
    // choice leaves no lasting effect.
    screen->OptionMatos[2]->setValue(true);
    EXPECT_TRUE(screen->FrameInter->isEnabled());
    EXPECT_EQ(screen->FrameInter->Caption(), u"Liste des Charges - Fermages, Loyers, Métayages");
    EXPECT_EQ(screen->GridInter->TextMatrix(1, 1), u"Fermage");

    // No parcel selection was written, so the save stops at this message.
    emit screen->ImageSuiteOui->Click();
    EXPECT_EQ(dialogs->messages.back().text, u"Pas de Parcelle en cours");
}

TEST_F(ChargeScreenTest, OneParcelTakesTheTypedSurface)
{
    // The parcel's own area is 1.00 ha, so a stored 2.50 can only come from the box.
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"1.00"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writeCharges({{u"Fermages, Loyers, Métayages"_qs, u"Fermage"_qs, u"120"_qs}});
    K7_EnrDivers *screen = open();
    screen->OptionMatos[2]->setValue(true);
    screen->GridInter->setRow(1);
    screen->GridInter_DblClick();
    // The surface can be typed because only one parcel is retained; with three parcels the box is
    // disabled.
    EXPECT_TRUE(control<platform::TextBox>(u"TextNb(3)"_qs)->isEnabled());
    EXPECT_EQ(control<platform::ComboBox>(u"ComboEnr(0)"_qs)->Text(), u"Bailleur");
    type(u"TextNb(3)"_qs, u"2.5"_qs);
    // The handler is called directly to stand for leaving the box: it rewrites 2.5 as 2.50 and
    // works out 2.5 × 120 = 300.00.
    screen->TextNb_LostFocus(3);
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"2.50");
    EXPECT_EQ(text(u"TextNb(2)"_qs), u"300.00");
    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"01/10/2024"_qs);
    emit screen->ImageSuiteOui->Click();
    EXPECT_TRUE(dialogs->messages.empty());

    using R = records::InterventionRecord;
    EXPECT_EQ(record(1).trimmed(R::Work.Surface), u"2.50");
    EXPECT_EQ(record(1).trimmed(R::Work.Cost), u"300.00");
    // The supplier of the picked charge, placed in the first combo box, is stored as the operator.
    EXPECT_EQ(record(1).trimmed(R::Operator), u"Bailleur");
    // The entry is emptied; the date, surface and family stay.
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(1)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"2.50");
    EXPECT_EQ(control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->Text(), u"01/10/2024");
    EXPECT_EQ(screen->ChargeFamily(), u"Fermages, Loyers, Métayages");
}

TEST_F(ChargeScreenTest, FromTheHomeScreenThreeParcelsTakeTheirOwnSpeArea)
{
    fixture::writeCropPlan({withSpe(1, u"1.50"_qs, u"1.00"_qs), withSpe(2, u"2.00"_qs, u"1.50"_qs),
                            withSpe(3, u"2.50"_qs, u"2.00"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"001_002"_qs, u"001_003"_qs});
    writeCharges({{u"Assurances"_qs, u"Grêle"_qs, u"10"_qs}});
    K7_EnrDivers *screen = openFromHome<K7_EnrDivers>(8);
    ASSERT_NE(screen, nullptr);
    // The cultivated areas come first: 1.50 + 2.00 + 2.50.
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"6.00");

    screen->OptionMatos[0]->setValue(true);
    screen->GridInter->setRow(1);
    screen->GridInter_DblClick();
    EXPECT_FALSE(control<platform::TextBox>(u"TextNb(3)"_qs)->isEnabled());
    // The charge costs 10 per hectare, so the 6.00 ha shown give 60.00.
    EXPECT_EQ(text(u"TextNb(2)"_qs), u"60.00");
    // Switches the surface from cultivated to SPE areas: 1.00 + 1.50 + 2.00 = 4.50. The choice
    // must also reach the save, where each record takes its parcel's SPE area instead of a share
    // of the total.
    screen->Panel->TextSupTot_DblClick(1); // " SPE"
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"4.50");
    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"01/10/2024"_qs);
    emit screen->ImageSuiteOui->Click();
    EXPECT_TRUE(dialogs->messages.empty());

    using R = records::InterventionRecord;
    using J = records::JournalEntry;
    const char *surfaces[] = {"1.00", "1.50", "2.00"};
    const char *costs[] = {"10.00", "15.00", "20.00"};
    const storage::RecordFile journal(storage::subpath::Journal, J::SlotLength);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(record(i + 1).trimmed(R::Work.Surface), surfaces[i]);
        EXPECT_EQ(record(i + 1).trimmed(R::Work.Cost), costs[i]);
        EXPECT_EQ(record(i + 1).trimmed(R::Family), u"Assurances");
        EXPECT_EQ(journal.read(i + 1).trimmed(J::Kind), u"Divers");
        // Both files start empty here, so record and entry numbers run together from 1.
        EXPECT_EQ(journal.read(i + 1).get(J::Link), i + 1);
    }

    // A click on an area total puts it in the surface box.
    screen->Panel->GridSup[0]->setRow(1);
    screen->Panel->GridSup_Click(0);
    EXPECT_EQ(text(u"TextNb(3)"_qs), screen->Panel->GridSup[0]->TextMatrix(1, 1));

    // Removing a row puts the new cultivated total in the box, whatever it held.
    type(u"TextNb(3)"_qs, u"9"_qs);
    screen->Panel->GridParcCamp->setRow(1);
    screen->Panel->GridParcCamp_KeyDown(46, 0);
    EXPECT_EQ(screen->Panel->TextSupTot[0]->Text(), u"4.50");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"4.50");
    app::screens().unload(home::Accueil::Name);
}

// A click on a row of the area totals, on its label as on its total, takes
// that row's total as the surface the save stores, whatever row was current.
TEST_F(ChargeScreenTest, AClickOnAnAreaTotalsLabelTakesThatRowsTotal)
{
    // The cultivated, mineral and sludge areas all differ, so the stored surface shows which row
    // was taken.
    fixture::CropPlanEntry parcel = planned(1, 1, u"Blé"_qs, u"1.00"_qs);
    parcel.minerals = u"0.80"_qs;
    parcel.sludge = u"0.30"_qs;
    fixture::writeCropPlan({parcel});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writeCharges({{u"Fermages, Loyers, Métayages"_qs, u"Fermage"_qs, u"120"_qs}});
    constexpr int Minerals = 0;
    constexpr int Sludge = 3;

    struct Case {
        const char *clicks;
        std::vector<std::pair<int, int>> cells; // row and column of GridSup(0)
    };
    const Case cases[] = {
        {"the \" Minéraux\" total, then the \" Boues\" label", {{Minerals, 1}, {Sludge, 0}}},
        {"the \" Boues\" label alone", {{Sludge, 0}}},
        {"the \" Boues\" total", {{Sludge, 1}}},
    };
    // The charge file is kept from one case to the next, so this counts the records it should
    // hold.
    int saves = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clicks);
        // Each case opens the screen anew and unloads it at the end, so the current row of one
        // case cannot help the next.
        K7_EnrDivers *screen = open();
        QApplication::processEvents();
        screen->OptionMatos[2]->setValue(true);
        doubleClickCell(*screen->GridInter, 1, firstValueCol(*screen->GridInter));
        platform::FlexGrid &categories = *screen->Panel->GridSup[0];
        // Guards the row constant: were the rows reordered, the clicks below would test another
        // category.
        ASSERT_EQ(categories.TextMatrix(Sludge, 0), u" Boues");
        for (const auto &[row, col] : c.cells)
            clickCell(categories, row, col);
        EXPECT_EQ(text(u"TextNb(3)"_qs), u"0.30");
        // A click on the label in column 0 must leave the current cell on the total in column 1 of
        // the same row.
        EXPECT_EQ(std::pair(categories.Row(), categories.Col()), std::pair(Sludge, 1));

        control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"01/10/2024"_qs);
        emit screen->ImageSuiteOui->Click();
        EXPECT_TRUE(dialogs->messages.empty());
        using R = records::InterventionRecord;
        const QByteArray charges = readBytes(storage::subpath::Charges);
        // Each save must add exactly one slot, so the last slot in the file is the one this case
        // wrote.
        ASSERT_EQ(charges.size(), ++saves * R::SlotLength);
        const QByteArray slot = charges.right(R::SlotLength);
        EXPECT_EQ(slot.mid(R::Work.Surface.offset, R::Work.Surface.width).trimmed(), "0.30");
        // 0.30 ha × 120 per hectare.
        EXPECT_EQ(slot.mid(R::Work.Cost.offset, R::Work.Cost.width).trimmed(), "36.00");
        app::screens().unload(m_name);
    }
}
