// The checks of every registered screen, run where the farmer's texts are as
// long as their boxes take: on the widest farm, each screen opens within the
// laptop's screen in the platform's font with nothing cut, no content
// scrolling across and its save, stock and prices pictures in view, and its
// captions and data read whole in a desktop's larger font too. The farm is
// checked to hold the texts that once pushed windows past the screen.
#include "DataChecks.h"
#include "EntryChecks.h"
#include "FarmByScreens.h"
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "catalogues/FertiliserProductRecord.h"
#include "WidestTexts.h"
#include "platform/ComboBox.h"
#include "platform/ImageButton.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "storage/SubPaths.h"
#include "support/BoxMouse.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using gallery::FarmTexts;
using ::testing::IsEmpty;

class EveryScreenOnTheWidestFarm : public screens::EveryScreen {
protected:
    EveryScreenOnTheWidestFarm() : EveryScreen(FarmTexts::Widest) {}

    static QWidget *opened(const std::string &name)
    {
        QWidget *screen = gallery::openScreen(QString::fromStdString(name));
        EXPECT_NE(screen, nullptr) << name << " does not open";
        return screen;
    }
};

TEST_P(EveryScreenOnTheWidestFarm, OpensWithinTheLaptopWithNothingCut)
{
    QWidget *screen = opened(GetParam());
    ASSERT_NE(screen, nullptr);
    EXPECT_THAT(screens::lines(gallery::openingFaults(screen)), IsEmpty());
}

// What the screen shows whole in the platform's font: here where the run is
// in it, else from the gallery started in it, on the same farm.
QStringList wholeInThePlatformFont(QWidget *screen, const std::string &name)
{
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        return gallery::boxesShowingWhole(screen);
    QProcess gallery;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_FONT_DPI"_qs);
    gallery.setProcessEnvironment(environment);
    gallery.start(QStringLiteral(SCREEN_GALLERY),
                  {u"--widest"_qs, u"--whole-boxes"_qs, QString::fromStdString(name)});
    EXPECT_TRUE(gallery.waitForFinished(60000)) << name;
    EXPECT_EQ(gallery.exitCode(), 0) << gallery.readAllStandardError().toStdString();
    return QString::fromUtf8(gallery.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Each box filled with its field's widest text shows it whole in a desktop's
// larger font (the FontDpi120 run, the laptop's screen a fifth narrower)
// wherever it does in the platform's font, and shows its start.
TEST_P(EveryScreenOnTheWidestFarm, KeepsRoomInEveryBoxForItsWidestText)
{
    QWidget *screen = opened(GetParam());
    ASSERT_NE(screen, nullptr);
    const QStringList whole = wholeInThePlatformFont(screen, GetParam());
    EXPECT_THAT(screens::lines(gallery::boxRoomFaults(screen, whole)), IsEmpty());
}

// The layout is fixed as the window opens: a value typed into each box and
// the box left, or an item added to each list, moves no control, as the
// screen opens and with each of its hidden frames shown in turn (plan 2's
// "Apport prévu").
TEST_P(EveryScreenOnTheWidestFarm, MovesNothingAsValuesAreEntered)
{
    QWidget *screen = opened(GetParam());
    ASSERT_NE(screen, nullptr);
    QStringList faults = gallery::movedByEntryFaults(screen);
    faults += gallery::withEachHiddenFrame(screen, [screen](QWidget *frame) {
        return gallery::movedByEntryFaults(screen, frame);
    });
    EXPECT_THAT(screens::lines(faults), IsEmpty());
}

// A box given its widest text and left shows it from its start, and whole
// where its room holds it, as the screen opens and with each of its hidden
// frames shown in turn.
TEST_P(EveryScreenOnTheWidestFarm, ShowsEachBoxLeftFromItsStartAndWholeWhereItFits)
{
    QWidget *screen = opened(GetParam());
    ASSERT_NE(screen, nullptr);
    EXPECT_THAT(screens::lines(gallery::leftBoxFaults(screen)), IsEmpty());
}

// An item of 40 characters picked with the mouse from each drop-down combo
// shows from its start in its box, however narrow, whole in its tool tip.
TEST_P(EveryScreenOnTheWidestFarm, ShowsAnItemPickedWithTheMouseFromItsStart)
{
    QWidget *screen = opened(GetParam());
    ASSERT_NE(screen, nullptr);
    EXPECT_THAT(screens::lines(gallery::pickedItemFaults(screen)), IsEmpty());
}

class EveryScreenOnTheWidestFarmInALargerFont : public EveryScreenOnTheWidestFarm {
    screens::LargerFont m_font;
};

TEST_P(EveryScreenOnTheWidestFarmInALargerFont, ReadsWhole)
{
    QWidget *screen = opened(GetParam());
    ASSERT_NE(screen, nullptr);
    QStringList faults = gallery::readabilityFaults(screen);
    faults += gallery::dataFaults(screen);
    EXPECT_THAT(screens::lines(faults), IsEmpty());
}

// The widest farm itself, its screens open as the gallery opens them.
class WidestFarm : public ProgramFolderTest {
protected:
    WidestFarm()
    {
        screens::registeredScreens();
        EXPECT_TRUE(gallery::writeFixtureFarm(FarmTexts::Widest));
    }
    ~WidestFarm() override
    {
        for (const QString &name : screens::registeredScreens())
            app::screens().unload(name);
    }

    template <typename Control>
    static const Control *control(const QWidget *screen, const char *name)
    {
        const Control *found = screen ? screen->findChild<Control *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

// The texts that once pushed windows past the screen are there to push:
// the register's parcel of 40 characters loaded, a storage place of 40 in
// the mineral card's list, the fertiliser correction's conditions of 40 in
// its lists, the operation's own as far as their fields go.
TEST_F(WidestFarm, HoldsTheLongestTextsWhereTheScreensShowThem)
{
    const QWidget *register_ = gallery::openScreen(u"K7_ProposExplParc"_qs);
    const auto *parcelName = control<platform::TextBox>(register_, "Text(2)");
    ASSERT_NE(parcelName, nullptr);
    EXPECT_EQ(parcelName->Text().size(), 40);
    // Loaded, it reads whole in its box.
    EXPECT_LE(QFontMetricsF(parcelName->font()).horizontalAdvance(parcelName->Text()),
              gallery::lineEditRoom(*parcelName));

    const auto *places = control<platform::ComboBox>(gallery::openScreen(u"K7_ProposEngraisMineraux"_qs), "ComboEngr(12)");
    ASSERT_NE(places, nullptr);
    QStringList items;
    for (int index = 0; index < places->ListCount(); ++index)
        items << places->List(index);
    EXPECT_TRUE(items.contains(gallery::widestStoragePlace().name));
    EXPECT_EQ(gallery::widestStoragePlace().name.size(), 40);

    const QWidget *correction = gallery::openScreen(u"K7_ConsEngrais"_qs);
    const QStringView lists[] = {storage::subpath::CropStageList,  storage::subpath::SoilStateList,  storage::subpath::WeatherList,
                                 storage::subpath::TemperatureList, storage::subpath::HygrometryList, storage::subpath::WindList};
    for (int condition = 0; condition < 6; ++condition) {
        const auto *box = control<platform::ComboBox>(
            correction, QStringLiteral("ComboEnr(%1)").arg(condition + 2).toLatin1().constData());
        ASSERT_NE(box, nullptr);
        const QString item = gallery::widestItem(lists[condition]);
        EXPECT_EQ(item.size(), 40);
        EXPECT_GE(box->findText(item), 0) << item.toStdString();
        // The record keeps as much of the item as its field holds.
        EXPECT_FALSE(box->Text().isEmpty());
        EXPECT_TRUE(item.startsWith(box->Text())) << box->Text().toStdString();
    }
}

// A storage place of 40-character texts made through the fertiliser card's
// "+", typed into the storage places' editor and saved there, comes back in
// the card's list and, picked there, fills the card's boxes: no control of
// the card moves, from its opening to the place picked.
TEST_F(WidestFarm, AStoragePlaceMadeThroughTheFertiliserCardsPlusMovesNoControlOfTheCard)
{
    QWidget *card = gallery::openScreen(u"K7_ProposEngraisMineraux"_qs);
    ASSERT_NE(card, nullptr);
    const gallery::Placement opened = gallery::placement(card);
    QTest::mouseClick(farmhand::control<platform::ImageButton>(card, u"ImagePlus(12)"_qs), Qt::LeftButton);
    QWidget *places = app::screens().find(u"K7_PropExplBatPhytos");
    ASSERT_NE(places, nullptr);
    // Typed on a keyboard, each box filled to its last character.
    const QString name = u"Hangar des engrais du Moulin de la Noues"_qs;
    const std::pair<int, QString> typed[] = {{0, name},
                                             {2, u"Cellule ventilee sur dalle beton bardage"_qs},
                                             {3, u"Cour de la ferme, derriere le grand silo"_qs}};
    for (const auto &[index, text] : typed) {
        auto *box = farmhand::control<platform::TextBox>(places, QStringLiteral("Text(%1)").arg(index));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, text);
        EXPECT_EQ(box->Text().size(), 40) << text.toStdString();
    }
    QTest::mouseClick(farmhand::control<platform::ImageButton>(places, u"ImageOK"_qs), Qt::LeftButton);
    gallery::settleClosings();
    farmhand::activate(card);
    gallery::settle();
    EXPECT_THAT(gallery::movedControls(opened, gallery::placement(card), u"Back from the storage places"_qs), IsEmpty());

    auto *list = farmhand::control<platform::ComboBox>(card, u"ComboEngr(12)"_qs);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pickItemWithTheMouse(list, name));
    gallery::settle();
    // The type, as far as the card's field keeps it.
    EXPECT_EQ(farmhand::control<platform::TextBox>(card, u"TextStockage(0)"_qs)->Text(),
              typed[1].second.left(catalogues::FertiliserProductRecord::StorageType.width));
    EXPECT_THAT(gallery::movedControls(opened, gallery::placement(card), u"The place picked"_qs), IsEmpty());
}

// A card opened on its first item, as a double-click on its name list opens
// it, shows its stored texts: each such window opens within the laptop with
// nothing cut.
TEST_F(WidestFarm, EveryCardOpensOnItsFirstItemWithNothingCut)
{
    int opened = 0;
    for (const QString &name : screens::registeredScreens()) {
        QWidget *screen = gallery::openScreen(name);
        auto *names = screen ? screen->findChild<platform::ListBox *>(u"List1"_qs) : nullptr;
        if (names && names->ListCount() > 0) {
            names->setListIndex(0);
            emit names->DblClick();
            gallery::settle();
            ++opened;
            EXPECT_THAT(screens::lines(gallery::openingFaults(screen)), IsEmpty())
                << name.toStdString();
        }
        app::screens().unload(name);
    }
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenOnTheWidestFarm,
                         ::testing::ValuesIn(screens::registeredScreenNames()), screens::testName);
INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenOnTheWidestFarmInALargerFont,
                         ::testing::ValuesIn(screens::registeredScreenNames()), screens::testName);

} // namespace
