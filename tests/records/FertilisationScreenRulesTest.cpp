#include "RecordScreenFixture.h"

#include "catalogues/FertiliserProductRecord.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"
#include "records/K7_EnrEngrais.h"
#include "storage/FixtureWrites.h"

using records::K7_EnrEngrais;

namespace {

// One parcel of 2.50 ha retained, and an ammonitrate spread with the
// spreader "Epandeur" behind "JD 6120": 0 h 30 per hectare at 40.00 an hour,
// its catalogue giving 25.00 a hectare.
class FertilisationScreenRulesTest : public RecordScreenTest {
protected:
    FertilisationScreenRulesTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        m_name = K7_EnrEngrais::Name.toString();
        fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.50"_qs)});
        cropplan::updateCropPlanRecords({1}, [](storage::Record &record) {
            record.set(cropplan::CropPlanParcelRecord::MineralArea, u"2.50");
        });
        fixture::writeSelection({u"001_001"_qs});
        using F = catalogues::FertiliserProductRecord;
        storage::Record card(F::SlotLength);
        card.set(F::TradeName, u"Ammonitrate");
        card.set(F::Content[0], u"33.5");
        card.set(F::Equipment, u"Epandeur JD 6120");
        EXPECT_TRUE(storage::RecordFile(storage::subpath::FertiliserProducts, F::SlotLength).writeHead(1, card, F::Length));
        EXPECT_TRUE(storage::writeNameList(storage::subpath::FertiliserNames, {{u"Ammonitrate"_qs, 1}}));
        using P = catalogues::TractorPairRecord;
        storage::Record pair(P::SlotLength);
        pair.set(P::MatAssosFamille, u"Epandeurs");
        pair.set(P::MatAssosNom, u"Epandeur");
        pair.set(P::MatAssosTract, u"JD 6120");
        pair.set(P::MatAssosMn, 30);
        pair.set(P::MatAssosCoutH, u"40.00");
        pair.set(P::MatAssosCoutHa, u"25.00");
        EXPECT_TRUE(storage::RecordFile(storage::subpath::TractorPairs, P::SlotLength).write(1, pair));
    }
};

} // namespace

TEST_F(FertilisationScreenRulesTest, TheTabsAndTheProductGridCarryTheirNames)
{
    open<K7_EnrEngrais>();
    auto *tabs = control<platform::TabStrip>(u"Onglets"_qs);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->TabCount(), 8);
    auto *products = control<platform::FlexGrid>(u"GridEngrais"_qs);
    ASSERT_NE(products, nullptr);
    EXPECT_EQ(products->TextMatrix(1, 1), u" Ammonitrate");
}

// Back from the seed catalogue, as from an equipment catalogue, the entry
// starts afresh and the lists stay as they are, once; back from elsewhere
// the lists are read again and the entry kept.
TEST_F(FertilisationScreenRulesTest, BackFromACatalogueTheEntryStartsAfreshOnce)
{
    K7_EnrEngrais *screen = open<K7_EnrEngrais>();
    writePickList(storage::subpath::WindList, {u"Nul"_qs});
    for (const QString &tag : {u"ProposSem"_qs, u"Liste"_qs}) {
        SCOPED_TRACE(tag.toStdString());
        const int winds = screen->ComboEnr[7]->ListCount();
        screen->TextObs->setText(u"à revoir"_qs);
        app::state().PickListName = tag;
        activate(screen);
        EXPECT_EQ(screen->TextObs->Text(), u"");
        EXPECT_EQ(screen->ComboEnr[7]->ListCount(), winds);
        EXPECT_TRUE(app::state().PickListName.isEmpty());

        screen->TextObs->setText(u"à revoir"_qs);
        activate(screen);
        EXPECT_EQ(screen->TextObs->Text(), u"à revoir");
        EXPECT_EQ(screen->ComboEnr[7]->ListCount(), winds + 1);
        writePickList(storage::subpath::WindList, {u"Nul"_qs, u"Fort"_qs});
    }
}

// The pick takes the spreader's time per hectare as the reference: leaving a
// time box then prices the total time minute by minute, 75 minutes at
// 40.00 an hour, in place of the catalogue's cost per hectare.
TEST_F(FertilisationScreenRulesTest, ThePickRemembersTheTimePerHectare)
{
    K7_EnrEngrais *screen = open<K7_EnrEngrais>();
    screen->GridEngrais->setRow(1);
    screen->GridEngrais_DblClick();
    EXPECT_EQ(text(u"TextNbEnrTps(2)"_qs), u"1");
    EXPECT_EQ(text(u"TextNbEnrTps(3)"_qs), u"15");
    EXPECT_EQ(text(u"TextNb(1)"_qs), u"25.00");
    EXPECT_EQ(text(u"TextNb(2)"_qs), u"62.50");

    screen->TextNbEnrTps_LostFocus(1);
    EXPECT_EQ(text(u"TextNbEnrTps(0)"_qs), u"0");
    EXPECT_EQ(text(u"TextNbEnrTps(1)"_qs), u"30");
    EXPECT_EQ(text(u"TextNb(2)"_qs), u"50.00");
    EXPECT_EQ(text(u"TextNb(1)"_qs), u"20.00");
}
