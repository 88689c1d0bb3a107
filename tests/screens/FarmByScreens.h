#pragma once

// A farm written as a farmer writes one: the first run's factory data, then
// each list item, parcel, crop plan entry, equipment and address through the
// screen that writes it, driven by its controls and closed afterwards. What a
// test then saves works on data the program itself produced.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace catalogues {
class EquipmentScreen;
}
namespace cropplan {
class K7_EnrAssol;
}
namespace fertplans {
class Plan2Form;
}
namespace panel {
class ParcelSelectionPanel;
}
namespace platform {
class ComboBox;
}

namespace farmhand {

// The two first-run questions answered Yes: the factory catalogues and
// empty records, on today's campaign.
void firstRun();

// The screen made the active window, coming from another window of the
// program, as the window system makes a window it maps.
void activate(QWidget *screen);
// The screen `name` shown by the registry and made the active window; and
// one of its controls by name.
QWidget *show(QStringView name);
template <typename Screen>
Screen *show()
{
    return static_cast<Screen *>(show(Screen::Name));
}
template <typename Control>
Control *control(QWidget *screen, const QString &name)
{
    Control *found = screen ? screen->findChild<Control *>(name) : nullptr;
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Picks the item of that text (blanks around it aside) in a combo box's
// list, as the farmer picks it; false when the list has none.
bool pickItem(platform::ComboBox *combo, const QString &text);
// The item of that text picked from the combo's list with the mouse, once
// its window has shown; false when the list has none.
bool pickWithTheMouse(platform::ComboBox *combo, const QString &item);

// The item typed into a whole-list editor and the list saved.
void addListItem(QStringView editor, const QString &item);

// Every whole-list editor's list given the longest item it accepts, and a
// storage place, a third party of each category and an equipment pairing of
// the widest names their screens take: what a combo box of the program can
// offer at its longest.
void lengthenEveryList();

// A parcel of `area` hectares typed into the register, in islet 1 (created
// with it the first time, of `isletArea` hectares), then each of `areas`,
// an area box's index (parcels::areabox) and its text, typed and left.
void addParcel(const QString &name, const QString &area, const QString &isletArea = QStringLiteral("150"),
               const QList<std::pair<int, QString>> &areas = {});

// In the crop nomenclature screen a screen opened: the crop of that family.
void pickCrop(const QString &family, const QString &crop);

// What the crop plan screen enters for every parcel of the register: the
// crop picked in the nomenclature, the group created and picked in the
// groups screen, the four declaration codes picked from their lists (the
// first item of a list when no code is given).
struct PlannedCrop {
    QString family;
    QString crop;
    QString group;
    QStringList declarationCodes{};
};
void planEveryParcel(const PlannedCrop &plan);
// The same entry, the crop plan screen left open before its save.
cropplan::K7_EnrAssol *fillCropPlan(const PlannedCrop &plan);

// In a screen's parcel selection panel, the crop plan's parcels of a crop
// group retained.
void retainGroup(panel::ParcelSelectionPanel *panel, const QString &group);

// A manure card of the species `species` (the catalogue's option, 0 for
// cattle) saved with its name, its N, P2O5 and K2O a unit and, when given,
// its form picked (« Fumier et fientes »); every other box as the card's
// reset leaves it.
void addManure(int species, const QString &name, const QStringList &contents, const QString &form = {});

// A pairing's time per hectare and hourly cost as its card's boxes take them.
struct PairingRate {
    QString hours = QStringLiteral("0");
    QString minutes = QStringLiteral("30");
    QString hourlyCost = QStringLiteral("40");
};

// An equipment card of the type `word` ("Tracteurs", "Semis") saved with
// its name, paired with the equipment named in `partners` (chained as the
// screen chains them) at `rate`, the cost per hectare derived as the minutes
// are left: by default 0 h 30 a hectare and 40.00 an hour.
void addEquipment(QStringView word, const QString &name, const QStringList &partners = {},
                  const PairingRate &rate = {});
// The same card, its screen left open before its save.
catalogues::EquipmentScreen *fillEquipment(QStringView word, const QString &name, const QStringList &partners = {},
                                           const PairingRate &rate = {});
// One of a card's pairings: the equipment it chains, at its rate.
struct Pairing {
    QStringList partners;
    PairingRate rate;
};
// The same card with a row for each pairing, in their order.
void addEquipment(QStringView word, const QString &name, const std::vector<Pairing> &pairings);

// The product cards, each naming `equipment` as its list offers it: the
// seed card of `crop` (a catch crop's card saved first, since the card
// offers the drills' pairings once the catalogue lists a seed), a mineral
// fertiliser's, and a fungicide's at 7.50 a litre.
void addSeedCard(const PlannedCrop &crop, const QString &equipment);
void addFertiliserCard(const QString &equipment);
void addPhytoCard(const QString &equipment);

// The sowing, application and treatment screens with the parcels of `group`
// retained and the first product of their list taken with a double click
// (a fungicide for the treatment), 300 of fertiliser or 2 litres of
// fungicide a hectare and `date` typed: the screen, before its save.
QWidget *enterSowing(const QString &group, const QString &date);
QWidget *enterApplication(const QString &group, const QString &date);
QWidget *enterTreatment(const QString &group, const QString &date);

// Tab pressed from the screen's date box on, once round the screen, the
// screen made the active window (focus moves in the active window only):
// the controls passed through.
QSet<QWidget *> passThroughWithTab(QWidget *screen);

// An address book entry of the category `category` ("FournDiv") saved in
// the screen `screen` ("K7_ProposTiers", "K7_PropExplBatPhytos") with the
// texts of its boxes by index.
void addAddress(QStringView screen, QStringView category, const QList<std::pair<int, QString>> &texts);

// A plan 2 line typed as the farmer types it: the yield objective, the
// first fertiliser of the list taken by a double click, and its dose.
void typePlan2Line(fertplans::Plan2Form *form, const QString &yieldObjective, const QString &dose);

} // namespace farmhand
