// An option clicked with the mouse while it is chosen does what its screen
// does for it, on the small farm: the charge screen's family clicked again
// after a pick empties the entry and lists the family's charges afresh.
#include "RegisteredScreens.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "catalogues/K7_ProposChargesDiv.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "records/K7_EnrDivers.h"
#include "support/GridMouse.h"

#include <QTest>

#include <gmock/gmock.h>

namespace {

// Saves two charges through the catalogue screen, then clicks one family option of the entry
// screen twice, with a pick and typed text between the clicks. What the list, surface and date
// held after the first click is the reference for the second.
class ChosenOptionClick : public screens::GalleryFarm {};

// Flattens the grid row by row from row 0, headings included: with 3 columns, cell (1, 0) lands at
// index 3.
QStringList gridTexts(const platform::FlexGrid &grid)
{
    QStringList texts;
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            texts << grid.TextMatrix(row, col);
    return texts;
}

// A charge of the family, as the charge catalogue saves it.
void addCharge(const QString &family, const QString &name, const QString &costPerHectare)
{
    auto *catalogue =
        static_cast<catalogues::K7_ProposChargesDiv *>(gallery::openScreen(catalogues::K7_ProposChargesDiv::Name.toString()));
    // A failed ASSERT returns from this helper alone, which must therefore return void; the
    // calling test carries on.
    ASSERT_NE(catalogue, nullptr);
    const int type = catalogue->ComboType->findText(family);
    ASSERT_GE(type, 0) << family.toStdString();
    catalogue->ComboType->setListIndex(type);
    catalogue->ChargesDivText[0]->setText(name);
    catalogue->TextNb[0]->setText(costPerHectare);
    // Setting the text moves no focus, so the handler is called by hand before the save.
    catalogue->TextNb_LostFocus(0);
    QTest::mouseClick(catalogue->findChild<platform::ImageButton *>(u"ImageSuiteOui"_qs), Qt::LeftButton);
    app::screens().unload(catalogues::K7_ProposChargesDiv::Name);
}

TEST_F(ChosenOptionClick, TheChargeFamilyClickedAgainAfterAPickEmptiesTheEntryAndListsItsChargesAfresh)
{
    const QString family = u"Assurances"_qs;
    addCharge(family, u"Assurance grêle"_qs, u"18.5"_qs);
    addCharge(family, u"Assurance incendie"_qs, u"4"_qs);
    // Checked here so that the same check at the end speaks for the entry screen alone.
    ASSERT_THAT(dialogs->messages, ::testing::IsEmpty());
    auto *screen = static_cast<records::K7_EnrDivers *>(gallery::openScreen(records::K7_EnrDivers::Name.toString()));
    ASSERT_NE(screen, nullptr);
    platform::OptionButton *chosen = screen->OptionMatos[0];
    ASSERT_EQ(chosen->Caption(), family);
    QTest::mouseClick(chosen, Qt::LeftButton);
    const QStringList listed = gridTexts(*screen->GridInter);
    ASSERT_EQ(screen->GridInter->TextMatrix(1, 1), u"Assurance grêle");
    // Read before the pick, so both values must outlast the pick as well as the second click.
    const QString surface = screen->TextNb[3]->Text();
    const QString date = screen->MaskEdBoxDate->Text();

    doubleClickCell(*screen->GridInter, 1, 1);
    screen->ComboEnr[0]->setText(u"Groupama"_qs);
    screen->TextObs->setText(u"Contrat 2024"_qs);
    ASSERT_EQ(screen->TextEnr[0]->Text(), u"Assurance grêle");
    ASSERT_EQ(screen->TextNb[1]->Text(), u"18.50");
    // Any figure will do, but an empty box here would let the emptiness check below pass with
    // nothing cleared.
    ASSERT_FALSE(screen->TextNb[2]->Text().isEmpty());

    // The option is already chosen, so its value stays true and the refresh has to come from the
    // click itself.
    QTest::mouseClick(chosen, Qt::LeftButton);
    EXPECT_TRUE(chosen->Value());
    for (platform::TextBox *emptied : {screen->TextEnr[0], screen->TextNb[1], screen->TextNb[2], screen->TextObs})
        EXPECT_EQ(emptied->Text(), QString()) << emptied->objectName().toStdString();
    EXPECT_EQ(screen->ComboEnr[0]->Text(), QString());
    EXPECT_EQ(gridTexts(*screen->GridInter), listed);
    EXPECT_EQ(screen->FrameInter->Caption(), u"Liste des Charges - Assurances");
    EXPECT_EQ(screen->ChargeFamily(), family);
    EXPECT_EQ(screen->TextNb[3]->Text(), surface);
    EXPECT_EQ(screen->MaskEdBoxDate->Text(), date);
    EXPECT_THAT(dialogs->messages, ::testing::IsEmpty());
}

} // namespace
