// What the farmer reads as the windows of a season open, on a farm entered
// through the screens: two crops of 4336.50 ha in all on three parcels, one
// named as long as its field allows, the crop plan carried over to the next
// campaign, a fertiliser bought at 0.35 a unit. The screen checks read each
// window at its opening size on the laptop's screen, the register on its
// first parcel with its surfaces beside its grid.
#include "FarmByScreens.h"
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "ViewChecks.h"
#include "app/ScreenRegistry.h"
#include "catalogues/FertiliserCard.h"
#include "catalogues/K7_ProposEngraisMineraux.h"
#include "cropplan/K7_EnrAssolReport.h"
#include "platform/CommandButton.h"
#include "platform/ImageButton.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

using ::testing::IsEmpty;

class OpeningView : public ProgramFolderTest {
protected:
    OpeningView()
    {
        screens::registeredScreens();
        farmhand::firstRun();
        farmhand::addParcel(u"La Grande Pièce du Moulin de l'Étang Bas"_qs, u"4000.00"_qs, u"4336.50"_qs);
        farmhand::planEveryParcel({u"Céréales"_qs, u"Blé tendre de printemps"_qs, u"Céréales"_qs});
        farmhand::addParcel(u"Les Terres Rouges"_qs, u"300.00"_qs);
        farmhand::planEveryParcel({u"Céréales"_qs, u"Blé tendre de printemps"_qs, u"Céréales"_qs});
        farmhand::addParcel(u"La Noue"_qs, u"36.50"_qs);
        farmhand::planEveryParcel({u"Légumes, fleurs, fruits, divers..."_qs, u"Moutarde"_qs, u"Moutardes"_qs});
        buyFertiliser();
    }
    ~OpeningView() override
    {
        for (const QString &name : screens::registeredScreens())
            app::screens().unload(name);
    }

    static void buyFertiliser()
    {
        auto *card = farmhand::show<catalogues::K7_ProposEngraisMineraux>();
        card->TextEngr[0]->setText(u"Ammonitrate 33.5"_qs);
        card->TextEngrNb[catalogues::FertiliserUnitPriceBox]->setText(u"0.35"_qs);
        card->TextEngrNb[catalogues::FertiliserContentBox]->setText(u"500"_qs);
        card->TextEngrNb[catalogues::FertiliserCountBox]->setText(u"10"_qs);
        card->ImageOKAchat_Click();
        card->ImageSuiteOui_Click();
        app::screens().unload(catalogues::K7_ProposEngraisMineraux::Name);
    }

    // The window as it opens, read by the screen checks, then closed.
    static std::vector<std::string> opened(QWidget *screen)
    {
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return {};
        gallery::settle();
        return screens::lines(gallery::viewFaults(screen, screen));
    }

    // The crop plan carried over: the list of the parcels to carry as it
    // opens, then the carry-over confirmed.
    static std::vector<std::string> carriedOver()
    {
        farmhand::show(u"K7_EnrAssol");
        emit farmhand::control<platform::CommandButton>(app::screens().find(u"K7_EnrAssol"), u"Command(1)"_qs)
            ->Click();
        auto *list = app::screens().find<cropplan::K7_EnrAssolReport>();
        std::vector<std::string> faults = opened(list);
        if (list)
            emit list->CommandEnr->Click();
        app::screens().unload(u"K7_EnrAssol");
        return faults;
    }

    // The fertiliser's card as a double-click on its name opens it.
    static std::vector<std::string> fertiliserCard()
    {
        auto *card = farmhand::show<catalogues::K7_ProposEngraisMineraux>();
        auto *names = farmhand::control<platform::ListBox>(card, u"List1"_qs);
        names->setListIndex(0);
        emit names->DblClick();
        return opened(card);
    }
};

TEST_F(OpeningView, NothingIsCutAsTheWindowsOpen)
{
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    EXPECT_THAT(carriedOver(), IsEmpty());
    EXPECT_THAT(opened(farmhand::show(u"K7_Assolement")), IsEmpty());
    EXPECT_THAT(opened(farmhand::show(u"K7_EnrAssol")), IsEmpty());
    EXPECT_THAT(fertiliserCard(), IsEmpty());
    EXPECT_THAT(opened(gallery::openScreen(u"K7_ProposExplParc"_qs)), IsEmpty());
}

// The register opened on the parcel of 40 characters, in the platform's
// font: its surfaces, ZNT and maxima stand whole in view beside its grid,
// as laid out before its boxes kept room for their fields, the boxes keeping
// fewer characters, whole in their tool tips.
TEST_F(OpeningView, TheRegisterShowsItsSurfacesBesideItsGrid)
{
    if (qEnvironmentVariableIsSet("QT_FONT_DPI"))
        GTEST_SKIP() << "the laptop's arrangement in the platform's font; a larger font lays the parts under the grid";
    QWidget *register_ = gallery::openScreen(u"K7_ProposExplParc"_qs);
    ASSERT_NE(register_, nullptr);
    gallery::settle();
    QStringList cut;
    for (const QWidget *part : register_->findChildren<QWidget *>()) {
        static const QRegularExpression parts(u"^(TextNb|ComboMax)\\(\\d+\\)$|^TextObsZNT$|^ComboProxi$"_qs);
        if (!parts.match(part->objectName()).hasMatch())
            continue;
        if (gallery::shownArea(part) != QRect(part->mapToGlobal(QPoint(0, 0)), part->size()))
            cut << part->objectName();
    }
    EXPECT_THAT(screens::lines(cut), IsEmpty());
}

} // namespace
