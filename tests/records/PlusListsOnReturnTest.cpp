// Every record screen's "+" beside a list of catalogue items (the charges,
// the implements, the harvest equipment, the seeds, the products) shows the
// catalogue; an item saved there is listed as soon as the screen is active
// again, with no family to click anew.
#include "RecordScreenFixture.h"

#include "catalogues/EquipmentScreen.h"
#include "catalogues/K7_ProposChargesDiv.h"
#include "catalogues/K7_ProposPhytos.h"
#include "catalogues/K7_ProposSem.h"
#include "catalogues/Screens.h"
#include "platform/FlexGrid.h"
#include "platform/OptionButton.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

// The texts of a grid's rows below its header.
QStringList listed(const platform::FlexGrid *grid)
{
    // A grid holding only its header row gives an empty list, so a check that an item is absent
    // passes on it.
    QStringList cells;
    for (int row = 1; row < grid->Rows(); ++row)
        for (int col = 0; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col).trimmed();
    return cells;
}

// Finds a screen that is already open, without opening it: the click on the "+" must have come
// first. The cast is unchecked, so the type given has to be the class behind that name.
template <typename Catalogue>
Catalogue *shown(QStringView name)
{
    auto *catalogue = static_cast<Catalogue *>(app::screens().find(name));
    EXPECT_NE(catalogue, nullptr) << name.toString().toStdString();
    return catalogue;
}

// A card saved in the equipment catalogue of a type, named `name`.
void saveEquipment(QStringView screen, const QString &name)
{
    // Serves both equipment catalogues of the table, since they share this base class; the name
    // alone tells which of the two is filled.
    auto *catalogue = shown<catalogues::EquipmentScreen>(screen);
    catalogue->MatosText[0]->setText(name);
    catalogue->ImageSuiteOui_Click();
}

// One "+" to try: the test runs prepare, clicks the image, runs save, then looks for the item in
// the record screen's grid.
struct Plus {
    QStringView screen;
    std::function<void(QWidget *)> prepare; // the family chosen, where the list needs one
    // The index in the control's name: 8 clicks "ImagePlus(8)".
    int image;
    // Must name the same screen that save fills, since the test unloads it by this name once the
    // item is saved.
    QStringView catalogue;
    QString item;
    std::function<void(const QString &)> save; // the item saved in the catalogue
};

const Plus Pluses[] = {
    {u"K7_EnrDivers",
     [](QWidget *screen) { screen->findChild<platform::OptionButton *>(u"OptionMatos(0)"_qs)->setValue(true); }, 8,
     u"K7_ProposChargesDiv", u"Assurance grêle récoltes"_qs,
     [](const QString &item) {
         auto *catalogue = shown<catalogues::K7_ProposChargesDiv>(u"K7_ProposChargesDiv");
         catalogue->ComboType->setListIndex(0); // "Assurances"
         catalogue->ChargesDivText[0]->setText(item);
         catalogue->TextNb[0]->setText(u"12.50"_qs);
         // Setting the text from code moves no focus, so the handler for leaving the box is called
         // by hand before the save.
         catalogue->TextNb_LostFocus(0);
         catalogue->ImageSuiteOui_Click();
     }},
    {u"K7_EnrInter",
     [](QWidget *screen) { screen->findChild<platform::OptionButton *>(u"OptionMatos(0)"_qs)->setValue(true); }, 8,
     u"K7_ProposMatTract", u"Tracteur JD 6120"_qs,
     [](const QString &item) { saveEquipment(u"K7_ProposMatTract", item); }},
    {u"K7_EnrRecolte", [](QWidget *) {}, 10, u"K7_ProposMatRecolte", u"Moissonneuse"_qs,
     [](const QString &item) { saveEquipment(u"K7_ProposMatRecolte", item); }},
    {u"K7_EnrSemis", [](QWidget *) {}, 9, u"K7_ProposSem", u"Apache"_qs,
     [](const QString &item) {
         auto *catalogue = shown<catalogues::K7_ProposSem>(u"K7_ProposSem");
         catalogue->TextSem[0]->setText(u"Céréales"_qs);
         catalogue->TextSem[1]->setText(u"Blé"_qs);
         catalogue->TextSem[2]->setText(item);
         catalogue->ImageSuiteOui_Click();
     }},
    {u"K7_EnrPhytos",
     [](QWidget *screen) { screen->findChild<platform::OptionButton *>(u"OptionPhyto(2)"_qs)->setValue(true); }, 9,
     u"K7_ProposPhytos", u"Fongicide Sol"_qs,
     [](const QString &item) {
         auto *catalogue = shown<catalogues::K7_ProposPhytos>(u"K7_ProposPhytos");
         // The same index as the option prepare chooses on K7_EnrPhytos, so the item is saved in
         // the family the record screen is listing.
         catalogue->OptionPhyto[2]->setValue(true);
         catalogue->TextPhyto[0]->setText(item);
         catalogue->ImageSuiteOui_Click();
     }},
};

class PlusListsOnReturnTest : public RecordScreenTest {
protected:
    PlusListsOnReturnTest()
    {
        // Both sets are registered because the click on a record screen's "+" opens a screen of
        // the other set.
        records::registerScreens();
        catalogues::registerScreens();
        fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs)});
        storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    }
};

} // namespace

TEST_F(PlusListsOnReturnTest, AnItemSavedThroughAPlusIsListedOnReturn)
{
    // The rows share one farm folder, so what one row saves is still there for the next.
    for (const Plus &plus : Pluses) {
        SCOPED_TRACE(plus.screen.toString().toStdString());
        m_name = plus.screen.toString();
        QWidget *screen = app::screens().show(plus.screen);
        // control() searches under m_screen, so this has to be set before the first lookup.
        m_screen = screen;
        plus.prepare(screen);
        auto *grid = control<platform::FlexGrid>(u"GridInter"_qs);
        // Absent first: without this check, an item listed from the start would let the last check
        // pass with no refresh at all.
        EXPECT_THAT(listed(grid), ::testing::Not(::testing::Contains(plus.item)));
        emit control<platform::ImageButton>(u"ImagePlus(%1)"_qs.arg(plus.image))->Click();
        plus.save(plus.item);
        app::screens().unload(plus.catalogue);
        // prepare is not run again: the activation alone has to refill the same grid, with the
        // family chosen earlier still in force.
        activate(screen);
        EXPECT_THAT(listed(grid), ::testing::Contains(plus.item));
        app::screens().unload(plus.screen);
    }
}
