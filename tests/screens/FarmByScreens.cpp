/*
 * Drives the program's own screens to build a farm: a screen is shown by its registry name, its
 * boxes and lists are set, its save handler runs, and the screen is unloaded. Setting a text does
 * not leave the box, so where leaving has an effect the LostFocus handler is called by hand. Later
 * steps find earlier ones by name: the crop plan selects parcels already in the register, and the
 * record screens retain the group the plan created. All helpers share the one registry behind
 * app::screens(), so the fill and enter functions hand back a screen that is still open there, for
 * the caller to save or unload.
 */
#include "FarmByScreens.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/AddressBookScreen.h"
#include "catalogues/EquipmentScreen.h"
#include "catalogues/EquipmentTypes.h"
#include "catalogues/K7_ProposAmendOrg.h"
#include "catalogues/K7_ProposEngraisMineraux.h"
#include "catalogues/K7_ProposPhytos.h"
#include "catalogues/K7_ProposSem.h"
#include "catalogues/PhytoCard.h"
#include "catalogues/PickListEditorMembers.h"
#include "cropplan/K7_AssolGroupes.h"
#include "cropplan/K7_EnrAssol.h"
#include "fertplans/Plan2Form.h"
#include "home/FirstRun.h"
#include "home/RecordsReset.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "records/K7_EnrEngrais.h"
#include "records/K7_EnrPhytos.h"
#include "records/K7_EnrSemis.h"
#include "register/K7_ProposExplParc.h"
#include "storage/Save.h"
#include "support/BoxMouse.h"
#include "support/GridMouse.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace farmhand {

namespace {

// Lets the screens that closed themselves go.
void settle()
{
    // A deferred deletion is a posted event that an ordinary processEvents call can leave queued;
    // asking for its type delivers it now, for every object. A pointer to a screen that closed
    // itself is dead after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The index of the item of that text, -1 when the list has none.
template <typename List>
int itemIndex(const List *list, const QString &text)
{
    // The first match wins when a text occurs twice. Blanks around either text are ignored, but
    // case counts.
    for (int index = 0; index < list->ListCount(); ++index)
        if (list->List(index).trimmed() == text.trimmed())
            return index;
    return -1;
}

void choose(platform::FlexGrid *grid, int column, const QString &text)
{
    // The search starts below the fixed rows, so a heading with the same text is never taken.
    for (int row = grid->FixedRows(); row < grid->Rows(); ++row)
        if (grid->TextMatrix(row, column).trimmed() == text.trimmed()) {
            grid->setRow(row);
            return;
        }
    // This failure does not stop the test: the caller goes on with whichever row was current
    // before.
    ADD_FAILURE() << "no row " << text.toStdString();
}

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}
void clickSave(QWidget *screen)
{
    click(control<platform::ImageButton>(screen, u"ImageSuiteOui"_qs));
}

// A record screen, the parcels of `group` retained, the option `family`
// clicked where given, and the first product of `list` taken with a double
// click.
template <typename Screen>
Screen *productPicked(const QString &group, platform::FlexGrid *Screen::*list,
                      platform::OptionButton *(*family)(Screen *) = nullptr)
{
    auto *screen = show<Screen>();
    retainGroup(screen->Panel, group);
    // The family is clicked before the grid is read, so that the row taken below belongs to that
    // family.
    if (family)
        click(family(screen));
    // The record screens name their product grids differently; the member pointer lets one
    // template serve them all.
    platform::FlexGrid &products = *(screen->*list);
    doubleClickCell(products, 1, firstValueCol(products));
    return screen;
}

} // namespace

bool pickItem(platform::ComboBox *combo, const QString &text)
{
    const int index = itemIndex(combo, text);
    // A miss leaves the combo's earlier choice untouched, which lets equipmentCard try one list
    // and then another.
    if (index >= 0)
        combo->setListIndex(index);
    return index >= 0;
}

bool pickWithTheMouse(platform::ComboBox *combo, const QString &item)
{
    // The pending show and layout events must be handled first, since a mouse click needs the list
    // at its final place.
    QApplication::processEvents();
    return pickItemWithTheMouse(combo, item);
}

void firstRun()
{
    // A failed ASSERT leaves this function but not the test that called it, which runs on unless
    // it checks for a fatal failure.
    ASSERT_TRUE(home::initialiseCatalogues());
    ASSERT_TRUE(storage::save(home::RecordsReset));
}

void activate(QWidget *screen)
{
    // This form is never shown; it receives the activation first so that the screen's own
    // activation comes as a change from another window. Both events are delivered before the
    // function returns.
    platform::Form other;
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&other, &activation);
    QCoreApplication::sendEvent(screen, &activation);
}

QWidget *show(QStringView name)
{
    QWidget *screen = app::screens().show(name);
    EXPECT_NE(screen, nullptr) << name.toString().toStdString();
    if (screen)
        activate(screen);
    return screen;
}

void addListItem(QStringView editor, const QString &item)
{
    QWidget *window = show(editor);
    control<platform::TextBox>(window, u"Text1"_qs)->setText(item);
    // Emitting the signal runs the connected slots at once, without a mouse. The first button
    // takes the typed item into the list, so it must come before the one that ends the edit.
    emit control<platform::ImageButton>(window, u"ImageOKListe"_qs)->Click();
    emit control<platform::ImageButton>(window, u"ImageOK"_qs)->Click();
    app::screens().unload(editor);
    settle();
}

void lengthenEveryList()
{
    // These 65 characters are cut to each editor's limit; a limit of 40 gives "Élément le plus
    // long que cette liste acc".
    const QString words = u"Élément le plus long que cette liste accepte, lettre après lettre"_qs;
    for (const catalogues::PickListEditorMember &member : catalogues::pickListEditorMembers())
        if (member.kind == catalogues::EditorKind::WholeList)
            addListItem(member.screenName, words.left(member.entryLimit));
    const QString widest = words.left(40);
    addAddress(u"K7_PropExplBatPhytos", u"", {{0, widest}, {2, widest}, {3, widest}});
    for (QStringView category : {u"FournSem", u"Prescript", u"FournEngr", u"FournDiv", u"FournMatos", u"Proprios"})
        addAddress(u"K7_ProposTiers", category, {{0, widest}, {2, widest}, {5, widest}});
    // The prefix goes on before the cut, so the two names differ yet keep to 40 characters. The
    // tractor's is 9 of prefix and 31 of words, which ends in a blank; the trimmed comparison in
    // itemIndex disregards it.
    const QString tractor = (u"Tracteur "_qs + words).left(40);
    const QString implement = (u"Outil "_qs + words).left(40);
    // The tractor and the implement are saved first because the cards below pick them by name as
    // partners.
    addEquipment(u"Tracteurs", tractor);
    addEquipment(u"Sol", implement);
    for (QStringView word : {u"Semis", u"Pulvés", u"Epandeurs", u"Récolte"})
        addEquipment(word, (word.toString() + u' ' + words).left(40), {tractor, implement});
}

void addParcel(const QString &name, const QString &area, const QString &isletArea,
               const QList<std::pair<int, QString>> &areas)
{
    auto *screen = show<parcels::K7_ProposExplParc>();
    screen->ComboIlot->setText(u"1"_qs);
    screen->ComboIlot_LostFocus();
    // Asked relative to the screen, so the answer depends on the frame's own state and not on
    // whether the window is mapped. For an islet that already exists, isletArea goes unused.
    if (screen->FrameIlot->isVisibleTo(screen)) { // a new islet asks for its area
        screen->TextNbIlot[0]->setText(isletArea);
        screen->ImageIlotOui_Click();
    }
    screen->Text[parcels::cardtext::Commune]->setText(u"Angers"_qs);
    screen->Text[parcels::cardtext::Insee]->setText(u"49007"_qs);
    screen->Text[parcels::cardtext::Name]->setText(name);
    screen->TextNb[parcels::areabox::Gross]->setText(area);
    screen->TextNb_LostFocus(parcels::areabox::Gross);
    // Each box is left before the next is typed, so its handler has run by then; the order of the
    // list is therefore the order of entry.
    for (const auto &[box, text] : areas) {
        screen->TextNb[box]->setText(text);
        screen->TextNb_LostFocus(box);
    }
    screen->ImageSuiteOui_Click();
    app::screens().unload(parcels::K7_ProposExplParc::Name);
}

void pickCrop(const QString &family, const QString &crop)
{
    // find does not open anything: the caller must already have made its screen open the
    // nomenclature.
    QWidget *nomenclature = app::screens().find(u"K7_ProposCultures");
    ASSERT_NE(nomenclature, nullptr);
    auto *families = control<platform::ListBox>(nomenclature, u"List1"_qs);
    families->setListIndex(itemIndex(families, family));
    auto *crops = control<platform::FlexGrid>(nomenclature, u"GridCultures"_qs);
    choose(crops, 0, crop);
    emit crops->DblClick();
    // Taking a crop closes the nomenclature, and its deletion is completed here.
    settle();
}

cropplan::K7_EnrAssol *fillCropPlan(const PlannedCrop &plan)
{
    auto *screen = show<cropplan::K7_EnrAssol>();
    screen->GridParc->setRow(1);
    // Selects from row 1 to the last: with three parcels under one heading row, Rows() is 4 and
    // rows 1 to 3 are selected.
    screen->GridParc->setRowSel(screen->GridParc->Rows() - 1);
    screen->GridParc_MouseDown(2);
    screen->ImageParcOui_Click();
    pickCrop(plan.family, plan.crop);
    screen->CommandGroupe_Click();
    auto *groups = app::screens().find<cropplan::K7_AssolGroupes>();
    EXPECT_NE(groups, nullptr);
    // ASSERT cannot be used in a function that returns a value, hence the EXPECT above and this
    // early return.
    if (!groups)
        return screen;
    groups->TextGroupe->setText(plan.group);
    groups->ImageGroupesOui_Click();
    // The group can be chosen by name only now that the handler above has created it.
    choose(groups->GridGroupes, 1, plan.group);
    groups->GridGroupes_MouseDown(2);
    settle();
    // With two codes given, lists 0 and 1 get them and lists 2 and 3 their first item. Codes after
    // the fourth are ignored.
    for (int k = 0; k < 4; ++k) {
        platform::ComboBox *codes = screen->ComboDeclar[k];
        if (k < plan.declarationCodes.size())
            EXPECT_TRUE(pickItem(codes, plan.declarationCodes[k])) << plan.declarationCodes[k].toStdString();
        else
            codes->setListIndex(0);
    }
    return screen;
}

void planEveryParcel(const PlannedCrop &plan)
{
    fillCropPlan(plan)->ImageSuiteOui_Click();
    app::screens().unload(cropplan::K7_EnrAssol::Name);
}

void retainGroup(panel::ParcelSelectionPanel *panel, const QString &group)
{
    panel->CommandParc_Click(2);
    const int index = itemIndex(panel->ListGroupes, group);
    EXPECT_GE(index, 0) << group.toStdString();
    panel->ListGroupes->setListIndex(index);
    panel->ImageGroupesOui_Click();
}

void addManure(int species, const QString &name, const QStringList &contents, const QString &form)
{
    auto *screen = show<catalogues::K7_ProposAmendOrg>();
    screen->OptionAmend_Click(species);
    screen->TextEngr[0]->setText(name);
    // The contents go to the boxes in order from 0; a shorter list leaves the remaining boxes
    // alone.
    for (int i = 0; i < contents.size(); ++i)
        screen->TextCompo[i]->setText(contents[i]);
    if (!form.isEmpty()) {
        EXPECT_TRUE(pickItem(screen->ComboEngr[1], form)) << form.toStdString();
    }
    screen->ImageSuiteOui_Click();
    app::screens().unload(catalogues::K7_ProposAmendOrg::Name);
    settle();
}

namespace {

catalogues::EquipmentScreen *equipmentCard(QStringView word, const QString &name,
                                           const std::vector<Pairing> &pairings)
{
    const catalogues::EquipmentType *type = catalogues::equipmentTypeOf(word);
    // The cast is unchecked, so the type table must name a screen derived from EquipmentScreen.
    auto *screen = static_cast<catalogues::EquipmentScreen *>(show(type->screen));
    screen->MatosText[0]->setText(name);
    // The partner lists are filled before any partner is looked up in them; a card without
    // pairings skips this.
    if (!pairings.empty())
        screen->FillAssociatedEquipment();
    for (const auto &[partners, rate] : pairings) {
        for (const QString &partner : partners) {
            // The partner may be in either list: the first is tried, and the second only when that
            // misses. The index that matched also tells the handler below which list to take it
            // from.
            const int combo = pickItem(screen->ComboTract[0], partner) ? 0 : 1;
            EXPECT_TRUE(combo == 0 || pickItem(screen->ComboTract[1], partner)) << partner.toStdString();
            screen->ImageOKTract_Click(combo);
        }
        screen->TextNbTract[0]->setText(rate.hourlyCost);
        screen->TextNbTract[1]->setText(rate.hours);
        screen->TextNbTract[2]->setText(rate.minutes);
        // The minutes are left last, when the hourly cost and the hours are already in place: 0 h
        // 30 at 40 an hour makes 20 a hectare.
        screen->TextNbTract_LostFocus(2);
        // Ends this pairing's row, so the partners of the next pairing start a row of their own.
        screen->ImageOKTractPlus_Click();
    }
    return screen;
}

// A card's one pairing, or none without partners.
std::vector<Pairing> pairingsOf(const QStringList &partners, const PairingRate &rate)
{
    // Without partners the rate is dropped, and equipmentCard receives an empty list.
    if (partners.isEmpty())
        return {};
    return {{partners, rate}};
}

} // namespace

catalogues::EquipmentScreen *fillEquipment(QStringView word, const QString &name, const QStringList &partners,
                                           const PairingRate &rate)
{
    return equipmentCard(word, name, pairingsOf(partners, rate));
}

void addEquipment(QStringView word, const QString &name, const std::vector<Pairing> &pairings)
{
    equipmentCard(word, name, pairings)->ImageSuiteOui_Click();
    app::screens().unload(catalogues::equipmentTypeOf(word)->screen);
    settle();
}

void addEquipment(QStringView word, const QString &name, const QStringList &partners, const PairingRate &rate)
{
    addEquipment(word, name, pairingsOf(partners, rate));
}

void addSeedCard(const PlannedCrop &crop, const QString &equipment)
{
    for (const auto &[family, name] : {std::pair{u"Légumes, fleurs, fruits, divers..."_qs, u"Moutarde"_qs},
                                       std::pair{crop.family, crop.crop}}) {
        auto *card = show<catalogues::K7_ProposSem>();
        // Entering this box opens the nomenclature that pickCrop then looks for.
        card->TextSem_GotFocus(0);
        pickCrop(family, name);
        // The equipment is picked on the second card alone; the first is there to put a seed in
        // the catalogue.
        if (name == crop.crop) {
            EXPECT_TRUE(pickWithTheMouse(card->ComboSem[6], equipment));
        }
        clickSave(card);
        app::screens().unload(catalogues::K7_ProposSem::Name);
    }
}

void addFertiliserCard(const QString &equipment)
{
    auto *card = show<catalogues::K7_ProposEngraisMineraux>();
    card->TextEngr[0]->setText(u"Ammonitrate 33.5"_qs);
    card->TextCompo[0]->setText(u"33.5"_qs);
    card->ComboEngr[3]->setListIndex(0);
    EXPECT_TRUE(pickWithTheMouse(card->ComboEngr[13], equipment));
    clickSave(card);
    app::screens().unload(catalogues::K7_ProposEngraisMineraux::Name);
}

void addPhytoCard(const QString &equipment)
{
    auto *card = show<catalogues::K7_ProposPhytos>();
    // The same option index as enterTreatment clicks, so the card saved here is of the family that
    // screen lists.
    click(card->OptionPhyto[2]);
    card->TextPhyto[0]->setText(u"Opus New"_qs);
    card->TextPhytoNb[catalogues::PhytoUnitPriceBox]->setText(u"7.50"_qs);
    EXPECT_TRUE(pickWithTheMouse(card->ComboPhyto[13], equipment));
    clickSave(card);
    app::screens().unload(catalogues::K7_ProposPhytos::Name);
}

QWidget *enterSowing(const QString &group, const QString &date)
{
    auto *screen = productPicked(group, &records::K7_EnrSemis::GridInter);
    screen->MaskEdBoxDate->setText(date);
    return screen;
}

QWidget *enterApplication(const QString &group, const QString &date)
{
    auto *screen = productPicked(group, &records::K7_EnrEngrais::GridEngrais);
    screen->TextNb[4]->setText(u"300"_qs);
    screen->TextNb_LostFocus(4);
    screen->MaskEdBoxDate->setText(date);
    return screen;
}

QWidget *enterTreatment(const QString &group, const QString &date)
{
    // The screen type is spelled out because a lambda converts to the function pointer only when
    // the template argument need not be deduced from it.
    auto *screen = productPicked<records::K7_EnrPhytos>(
        group, &records::K7_EnrPhytos::GridInter, [](records::K7_EnrPhytos *entry) { return entry->OptionPhyto[2]; });
    screen->TextNb[4]->setText(u"2"_qs);
    screen->TextNb_LostFocus(4);
    screen->MaskEdBoxDate->setText(date);
    return screen;
}

QSet<QWidget *> passThroughWithTab(QWidget *screen)
{
    QApplication::setActiveWindow(screen);
    control<QWidget>(screen, u"MaskEdBoxDate"_qs)->setFocus(Qt::TabFocusReason);
    QSet<QWidget *> passed;
    // Stops when the focus returns to a control already passed, stays where it was, or is lost.
    // Going A, B, C and back to A gives the three of them; each turn adds a new control, so the
    // loop ends.
    for (QWidget *at = QApplication::focusWidget(); at && !passed.contains(at); at = QApplication::focusWidget()) {
        passed.insert(at);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(at, &tab);
    }
    return passed;
}

void addAddress(QStringView screenName, QStringView category, const QList<std::pair<int, QString>> &texts)
{
    // The category reaches the screen through the shared process state, so it is set before the
    // screen is shown, and it keeps this value afterwards.
    app::state().PickFieldName = category.toString();
    auto *screen = static_cast<catalogues::AddressBookScreen *>(show(screenName));
    for (const auto &[index, text] : texts)
        screen->Text[index]->setText(text);
    screen->ImageSuiteOui_Click();
    app::screens().unload(screenName);
    settle();
}

void typePlan2Line(fertplans::Plan2Form *form, const QString &yieldObjective, const QString &dose)
{
    form->TextNb[0]->setText(yieldObjective);
    form->TextNb_LostFocus(0);
    // The double-click handler is called directly and is given no position, so the row is made
    // current first.
    form->GridEngrais->setRow(1);
    form->GridEngrais_DblClick();
    form->TextNb[4]->setText(dose);
    form->TextNb_LostFocus(4);
}

} // namespace farmhand
