/*
 * Builds a table of scripted gestures, one entry for each pairing of a question that decides
 * something with a screen named for it. Small helpers turn clicks, keys and typed text into
 * closures that look their controls up by object name only when they run, so an entry can be made
 * before its screen exists. wayTo chooses the closures from the question's title and text and the
 * screen's name, and the first case that matches wins. A control, item or row that is missing
 * records a test failure and the gesture goes on without it. The table and the temporary outside
 * folder are made on first use and kept for the rest of the process.
 */
#include "QuestionWays.h"

#include "FarmByScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/PickListEditorMembers.h"
#include "cropplan/K7_EnrAssol.h"
#include "organic/LivestockLines.h"
#include "organic/ManureMovements.h"
#include "platform/DriveList.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/ScriptedDialogs.h"
#include "storage/ProgramFolder.h"
#include "support/GridMouse.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace questionways {

namespace {

using platform::MsgAnswer;
using questions::Question;

// Searches all descendants of the screen. A null screen and an unknown name both record a failure
// and give null, so callers must test the result before using it.
template <typename Control = QWidget>
Control *named(QWidget *screen, const QString &name)
{
    auto *found = screen ? screen->findChild<Control *>(name) : nullptr;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile in a
    // function that returns a pointer.
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// The person's gestures, each followed by what it left time to happen.
void click(QWidget *screen, const QString &name)
{
    if (QWidget *control = named(screen, name))
        QTest::mouseClick(control, Qt::LeftButton);
    gallery::settleClosings();
}

// What deletes in every list and grid that deletes: the keys of codes 3, 8
// and 46 all do.
void pressBackspace(QWidget *control)
{
    // A null control comes from a lookup that has already reported it, so the key is just left
    // out.
    if (control)
        QTest::keyClick(control, Qt::Key_Backspace);
    gallery::settleClosings();
}

// The point is in viewport coordinates, which is why the clicks below are sent to the list's
// viewport and not to the list. The row must exist, so callers ask holds first.
QPoint itemCentre(platform::ListBox *list, int row)
{
    QCoreApplication::processEvents(); // the list lays its items out
    return list->visualRect(list->model()->index(row, 0)).center();
}

// Only the upper end is tested, so row must be zero or more. For row 0 of an empty list, 0 < 0 is
// false and the failure is recorded.
bool holds(platform::ListBox *list, int row)
{
    if (list && row < list->ListCount())
        return true;
    ADD_FAILURE() << "no item " << row << " in " << (list ? list->objectName().toStdString() : "");
    return false;
}

void pressItem(platform::ListBox *list, int row = 0)
{
    if (holds(list, row))
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre(list, row));
    gallery::settleClosings();
}

void doubleClickItem(platform::ListBox *list, int row = 0)
{
    if (holds(list, row))
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, itemCentre(list, row));
    gallery::settleClosings();
}

// The row, the last for -1, scrolled into view as the person scrolls to it.
int rowOf(platform::FlexGrid *grid, int row)
{
    // With 5 rows, -1 becomes row 4. With the heading row alone, -1 becomes row 0, which the next
    // test refuses because it is a fixed row.
    const int found = row < 0 && grid ? grid->Rows() - 1 : row;
    // The null test must stay first, since the comparisons after it read the grid.
    if (!grid || found < grid->FixedRows() || found >= grid->Rows()) {
        ADD_FAILURE() << "no row " << row << " in " << (grid ? grid->objectName().toStdString() : "");
        // Grid rows count from 0, so -1 cannot be taken for a real row; callers click only when
        // the result is 0 or more.
        return -1;
    }
    // A row already in view is not scrolled. Otherwise the scroll has to settle before the caller
    // works out where to click, or the click would be aimed at the old position.
    if (!grid->viewport()->rect().contains(cellMiddle(*grid, found, firstValueCol(*grid)))) {
        grid->setTopRow(found);
        gallery::settle();
    }
    return found;
}

// Row 1 is the first data row of a grid with one heading row. Under two fixed rows it would be
// refused by rowOf.
void clickRow(platform::FlexGrid *grid, int row = 1)
{
    if (const int at = rowOf(grid, row); at >= 0)
        clickCell(*grid, at, firstValueCol(*grid));
    gallery::settleClosings();
}

void doubleClickRow(platform::FlexGrid *grid, int row = 1)
{
    if (const int at = rowOf(grid, row); at >= 0)
        doubleClickCell(*grid, at, firstValueCol(*grid));
    gallery::settleClosings();
}

// Typed at the end of a box's text, the box taking the focus in its active
// window as a click in it gives it.
void typeInto(QWidget *screen, const QString &box, const QString &text)
{
    if (QWidget *control = named(screen, box)) {
        QApplication::setActiveWindow(control->window()); // focus moves in the active window only
        control->setFocus();
        // End drops any selection and puts the caret after the text, so the letters are added
        // instead of replacing it: "Essai" with " bis" typed becomes "Essai bis".
        QTest::keyClick(control, Qt::Key_End);
        QTest::keyClicks(control, text);
    }
    gallery::settleClosings();
}

// An option button clicked on its round, where a click always chooses it.
void chooseOption(QWidget *screen, const QString &name)
{
    // Half the height is used for both x and y. For a button 100 wide and 20 high the click falls
    // at (10, 10), on the round at the left, where the centre (50, 10) could miss a short label.
    if (QWidget *option = named(screen, name))
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->height() / 2, option->height() / 2));
    gallery::settleClosings();
}

void chooseMenuItem(QWidget *screen, const QString &name)
{
    // A QAction is not a widget and has no place to click, so it is looked up by its own type and
    // triggered without opening its menu.
    if (auto *action = named<QAction>(screen, name))
        action->trigger();
    gallery::settleClosings();
}

// The name is captured by value, here and in the factories below, because the gesture runs long
// after the argument has gone.
Gesture clicking(const QString &name)
{
    return [name](QWidget *s) { click(s, name); };
}

Gesture pressingItem(const QString &list)
{
    return [list](QWidget *s) { pressItem(named<platform::ListBox>(s, list)); };
}

Gesture clickingRow(const QString &grid, int row = 1)
{
    return [grid, row](QWidget *s) { clickRow(named<platform::FlexGrid>(s, grid), row); };
}

// Sends the key alone. What it deletes must have been chosen by an earlier gesture, usually the
// way's prepare.
Gesture deleting(const QString &control)
{
    return [control](QWidget *s) { pressBackspace(named(s, control)); };
}

// Adding to the text makes the box differ from what was loaded, whatever it held.
Gesture typing(const QString &box)
{
    return [box](QWidget *s) { typeInto(s, box, u" bis"_qs); };
}

// Runs the gestures in list order on the same screen. None may be an empty std::function, since
// calling one throws.
Gesture inTurn(std::vector<Gesture> gestures)
{
    return [gestures](QWidget *s) {
        for (const Gesture &gesture : gestures)
            gesture(s);
    };
}

// The first item of the list opened by a double click.
Gesture openingItem(const QString &list)
{
    return [list](QWidget *s) { doubleClickItem(named<platform::ListBox>(s, list)); };
}

Gesture openingRow(const QString &grid)
{
    return [grid](QWidget *s) { doubleClickRow(named<platform::FlexGrid>(s, grid)); };
}

// An item typed and confirmed where the list has none yet.
Gesture addingWhereEmpty(const QString &list, const QString &box, const QString &confirm)
{
    // A list that already has items is left alone, so the later steps that take item 0 find one in
    // either case and no second entry is made.
    return [list, box, confirm](QWidget *s) {
        auto *items = named<platform::ListBox>(s, list);
        if (!items || items->ListCount() > 0)
            return;
        typeInto(s, box, u"Essai"_qs);
        click(s, confirm);
    };
}

// A pick-list editor confirms an entry with its own picture, where it has
// one, else with its OK.
QString entryConfirmation(QWidget *editor)
{
    // Uses findChild directly, because a missing picture is normal here and named would record it
    // as a failure.
    return editor->findChild<QWidget *>(u"ImageOKListe"_qs) ? u"ImageOKListe"_qs : u"ImageOK"_qs;
}

// Adds an entry each time it runs, without looking at what the list already holds.
void addContact(QWidget *screen)
{
    typeInto(screen, u"Text1"_qs, u"Conseiller"_qs);
    click(screen, u"ImageOKInterv"_qs);
}

// A parcel added to the register and planned in a crop group, as the
// register and the crop plan screen enter them.
const farmhand::PlannedCrop GroupedWheat{u"Céréales"_qs, u"Blé tendre de printemps"_qs, u"Blés"_qs};

// The parcel has to be entered first for the planning that follows to include it.
void addGroupedParcel()
{
    farmhand::addParcel(u"Le Bois"_qs, u"3.00"_qs);
    farmhand::planEveryParcel(GroupedWheat);
}

// The two records name the same product and their figures agree: 140 at 4.2 and 1.8 gives 588 and
// 252, 840 in all, and 10 at the same rates gives 42 and 18, 60 in all. Change them together.
void furnishOrganicLines()
{
    const qint16 campaign = app::state().CurrentCampaign;
    organic::LivestockLine line;
    line.product = u"Fumier"_qs;
    line.productRecord = 1;
    line.animals = u"20"_qs;
    line.spreadable = {u"588"_qs, u"252"_qs, u"840"_qs};
    line.quantity = u"140"_qs;
    int slot = 0;
    // A refused save is reported here, before it can show up later as a missing grid row.
    EXPECT_EQ(organic::saveLivestockLine(campaign, line, slot), organic::SaveOutcome::Saved);
    organic::MovementInput entry;
    entry.shownNumber = 1;
    entry.productRecord = 1;
    entry.product = u"Fumier"_qs;
    entry.quantity = u"10"_qs;
    entry.totals = {u"42"_qs, u"18"_qs, u"60"_qs};
    organic::SavedMovement saved;
    EXPECT_EQ(organic::saveMovement(campaign, entry, saved), organic::SaveOutcome::Saved);
}

// removeRecursively deletes the folder itself as well as its content, so it is made again under
// the same path.
void emptyOutsidePlace()
{
    QDir(outsidePlace()).removeRecursively();
    QDir().mkpath(outsidePlace());
}

// Creates the parent folders as needed. The file is opened without the Text flag, so the "\r\n"
// line ends in the bytes are written as given. The file closes when it goes out of scope.
void putOutside(const QString &relative, const QByteArray &bytes)
{
    const QString path = QDir(outsidePlace()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The drives a screen offers: the root and the outside place, chosen.
void chooseOutsidePlace(QWidget *screen)
{
    if (auto *drives = named<platform::DriveList>(screen, u"DriveList"_qs)) {
        // The offered places are set here so that the choice does not depend on the machine's
        // drives. They must be set before the index, which counts from 0: 1 is the outside place.
        drives->setPlaces({u"/"_qs, outsidePlace()});
        drives->setListIndex(1);
    }
    gallery::settleClosings();
}

// The handheld's folder of returned operations, as its sync leaves it.
void furnishReturnedOperations(const QString &handheld, const QByteArray &journal, const QString &operations,
                               const QByteArray &rows)
{
    // Clears what an earlier way left. The handheld prefix must end in "/", since folder names are
    // joined straight to it: "Users/ferme/ORVAMobile/" gives
    // "Users/ferme/ORVAMobile/EnCours/Journal2.txt". Prop and Histo are left empty.
    emptyOutsidePlace();
    for (const char *folder : {"Prop", "Histo"})
        QDir().mkpath(QDir(outsidePlace()).filePath(handheld + QString::fromLatin1(folder)));
    putOutside(handheld + u"EnCours/Campagne.txt"_qs, QByteArray::number(app::state().CurrentCampaign) + "\r\n");
    putOutside(handheld + u"EnCours/Journal2.txt"_qs, journal);
    putOutside(handheld + u"EnCours/"_qs + operations, rows);
}

// The catalogue screens' cards by the box that names them.
const std::map<QString, QString> &nameBoxes()
{
    // The keys also serve as the test of whether a screen is a catalogue, so a screen added here
    // changes the cases it takes in wayTo.
    static const std::map<QString, QString> boxes{
        {u"K7_ProposEngraisMineraux"_qs, u"TextEngr(0)"_qs}, {u"K7_ProposAmendOrg"_qs, u"TextEngr(0)"_qs},
        {u"K7_ProposPhytos"_qs, u"TextPhyto(0)"_qs},         {u"K7_ProposComplRec"_qs, u"ComplText(0)"_qs},
        {u"K7_ProposChargesDiv"_qs, u"ChargesDivText(0)"_qs}};
    return boxes;
}

// What a catalogue screen shows first: the phytos and the manures list the
// products of the family or species chosen, the small farm's are the first.
Gesture choosingFirstFamily(const QString &screen)
{
    const QString option = screen == u"K7_ProposPhytos"     ? u"OptionPhyto(0)"_qs
                           : screen == u"K7_ProposAmendOrg" ? u"OptionAmend(0)"_qs
                                                            : QString();
    // For other screens the gesture does nothing but can still be called, which lets inTurn hold
    // it without a test.
    return [option](QWidget *s) {
        if (!option.isEmpty())
            chooseOption(s, option);
    };
}

// The way to a question on a screen; one that cannot ask where none is
// known.
Way wayTo(const Question &question, const QString &screen)
{
    // The way keeps the question's address, so the caller must pass an element that outlives it,
    // not a temporary copy.
    Way way{screen, &question};
    // Returns a copy of the way as it stands, so furnish, open, answeredBefore and the flags must
    // be set before asks is called.
    const auto asks = [&way](Gesture prepare, Gesture ask) {
        way.prepare = std::move(prepare);
        way.ask = std::move(ask);
        return way;
    };
    // Null when the screen is not a pick-list editor. The active substances editor is one too, but
    // has a grid and so takes its own cases.
    const catalogues::PickListEditorMember *pickList = catalogues::findPickListEditor(screen);
    const bool substances = pickList && pickList->kind == catalogues::EditorKind::ActiveSubstances;
    const bool catalogue = nameBoxes().contains(screen);
    const QString &title = question.title;
    const QString &text = question.text;
    // Which picture confirms depends on the open editor, so it is looked up when the gesture runs,
    // not when the way is built.
    const auto pickListEntry = [](QWidget *s) {
        addingWhereEmpty(u"List1"_qs, u"Text1"_qs, entryConfirmation(s))(s);
    };
    const auto confirmingEntry = [](QWidget *s) { click(s, entryConfirmation(s)); };
    // Captures by reference, so it may only be called while the way is being built. The gesture it
    // returns holds its own copies and can be kept.
    const auto cardOfList = [&]() {
        const QString box = catalogue ? nameBoxes().at(screen) : u"MatosText(0)"_qs;
        return inTurn({choosingFirstFamily(screen), addingWhereEmpty(u"List1"_qs, box, u"ImageSuiteOui"_qs)});
    };

    // An empty prepare is a null std::function, so whoever runs the way must test it before
    // calling it.
    if (title == u"Enregistrement - Suppression")
        return asks({}, clicking(u"ImageSuiteNon"_qs));
    // Must stand before the general "Modification" case below, which this title would also match.
    if (title == u"Enregistrement d'un Plan prévisionnel - Modification")
        return asks({}, clicking(u"ImageSuiteOui(1)"_qs));
    if (title == u"Suppression d'un Plan prévisionnel")
        return asks({}, clicking(u"ImageSuiteNon(1)"_qs));
    // The same button serves twice: the click in prepare records the operation, and the one in ask
    // meets an entry already recorded.
    if (text.startsWith(u"Cette opération vient d'être enregistrée"))
        // An operation recorded, the entry left as its save leaves it: the
        // sowing screen keeps its entry for a catch crop.
        return asks(screen == u"K7_EnrSemis" ? inTurn({clicking(u"CheckCipan"_qs), openingRow(u"GridInter"_qs),
                                                       clicking(u"ImageSuiteOui"_qs)})
                                              : clicking(u"ImageSuiteOui"_qs),
                    clicking(u"ImageSuiteOui"_qs));
    if (text == u"Faut-il clôturer la Campagne ?")
        return asks({}, clicking(u"ImageSuiteOui"_qs));
    if (title.endsWith(u"Modification")) {
        if (screen.startsWith(u"K7_Cons"))
            return asks(typing(u"TextObs"_qs), clicking(u"ImageSuiteOui"_qs));
        // Comes before the pick-list case, because pickList is set for this editor as well.
        if (substances)
            return asks(inTurn({openingRow(u"GridMA"_qs), typing(u"Text1"_qs)}), clicking(u"ImageOKListe"_qs));
        // Where the list was empty, this enters "Essai", opens it and changes it to "Essai bis",
        // so there is a stored entry to modify.
        if (pickList)
            return asks(inTurn({pickListEntry, openingItem(u"List1"_qs), typing(u"Text1"_qs)}), confirmingEntry);
        if (screen == u"K7_ProposExplAdmin")
            return asks(inTurn({addContact, openingItem(u"List1"_qs), typing(u"Text1"_qs)}),
                        clicking(u"ImageOKInterv"_qs));
        if (screen == u"K7_ProposSem")
            return asks(inTurn({openingRow(u"GridSem"_qs), typing(u"TextSem(2)"_qs)}), clicking(u"ImageSuiteOui"_qs));
        // at throws for a screen missing from the map, hence the test of catalogue first. The box
        // must be the one cardOfList fills, since the card is reopened and changed there.
        const QString box = catalogue ? nameBoxes().at(screen) : u"MatosText(0)"_qs;
        return asks(inTurn({cardOfList(), openingItem(u"List1"_qs), typing(box)}), clicking(u"ImageSuiteOui"_qs));
    }
    // Several questions share this title; the OK and Cancel buttons tell this one from those
    // below.
    if (title == u"Suppression d'un élément de la liste" && question.buttons == platform::MsgButtons::OkCancel) {
        // A crop group's parcel left out of the treatment's preview.
        way.furnish = addGroupedParcel;
        return asks(inTurn({clicking(u"CommandParc(2)"_qs), pressingItem(u"ListGroupes"_qs),
                            pressingItem(u"ListParcGroupes"_qs)}),
                    deleting(u"ListParcGroupes"_qs));
    }
    if (title == u"Suppression d'un élément de la liste" && screen == u"K7_ProposExplAdmin")
        return asks(inTurn({addContact, pressingItem(u"List1"_qs)}), deleting(u"List1"_qs));
    // Pick-list editors are left to the case after next. The screen's name is captured by copy
    // because furnish runs after this function has returned.
    if (title == u"Suppression d'un élément de la liste" && !pickList) { // an address book
        way.furnish = [screen] {
            farmhand::addAddress(screen, screen == u"K7_ProposTiers" ? u"FournDiv" : u"", {{0, u"Essai"_qs}});
        };
        return asks(openingRow(u"Grid1"_qs), deleting(u"Grid1"_qs));
    }
    // The title is not looked at: any question of these editors that reaches this point is taken
    // as a deletion.
    if (pickList && !substances)
        return asks(inTurn({pickListEntry, pressingItem(u"List1"_qs)}), deleting(u"List1"_qs));
    if (title == u"Suppression d'une matière active")
        return asks(clickingRow(u"GridMA"_qs), deleting(u"GridMA"_qs));
    if (title == u"Suppression Semence - Plant")
        return asks(clickingRow(u"GridSem"_qs), deleting(u"GridSem"_qs));
    // The purchases belong to a product, so its card is opened first, then a purchase row is
    // chosen for the key to delete.
    if (title.startsWith(u"Suppression Achat")) {
        const Gesture opening = screen == u"K7_ProposSem" ? openingRow(u"GridSem"_qs)
                                                            : inTurn({choosingFirstFamily(screen), openingItem(u"List1"_qs)});
        return asks(inTurn({opening, clickingRow(u"GridStock"_qs)}), deleting(u"GridStock"_qs));
    }
    if (title == u"Suppression d'une Observation")
        return asks(clickingRow(u"GridAgenda"_qs), deleting(u"GridAgenda"_qs));
    if (title == u"Suppression d'une Parcelle du Registre")
        return asks(clickingRow(u"GridParc"_qs), deleting(u"GridParc"_qs));
    if (title == u"Suppression d'un Ilôt du Registre") {
        // The last islet, once its two parcels are deleted.
        const Gesture emptying = [](QWidget *s) {
            for (int parcel = 0; parcel < 2; ++parcel) {
                // Deleting a parcel asks its own question, so the Yes is queued before the key is
                // pressed. The cast is unchecked: the dialogs in place must be the scripted ones.
                static_cast<platform::ScriptedDialogs &>(platform::dialogs()).answerMessage(MsgAnswer::Yes);
                // The last row is worked out again on each turn: with parcels in rows 1 to 5, row
                // 5 goes first and then row 4.
                clickRow(named<platform::FlexGrid>(s, u"GridParc"_qs), -1);
                pressBackspace(named(s, u"GridParc"_qs));
            }
        };
        return asks(inTurn({emptying, clickingRow(u"GridIlot"_qs, -1)}), deleting(u"GridIlot"_qs));
    }
    if (title == u"Suppression d'un Groupe cultural") {
        // The groups screen as the crop plan opens it, its crop's group made there.
        way.furnish = [] { farmhand::addParcel(u"Le Bois"_qs, u"3.00"_qs); };
        // Replaces the default opening: the crop plan is filled, its button brings up the groups
        // screen, and that screen is returned for prepare and ask to work on.
        way.open = [] {
            cropplan::K7_EnrAssol *plan = farmhand::fillCropPlan(GroupedWheat);
            click(plan, u"CommandGroupe"_qs);
            return app::screens().find(u"K7_AssolGroupes");
        };
        return asks(clickingRow(u"GridGroupes"_qs), deleting(u"GridGroupes"_qs));
    }
    if (title.startsWith(u"Report d'assolement"))
        return asks({}, clicking(u"CommandEnr"_qs));
    // One furnish serves both questions, as it records a livestock line and a movement; the start
    // of the title chooses the grid.
    if (title.contains(u"Suppression d'un enregistrement")) {
        way.furnish = furnishOrganicLines;
        const QString grid = title.startsWith(u"Cheptel") ? u"Grid1"_qs : u"Grid2"_qs;
        return asks(clickingRow(grid), deleting(grid));
    }
    if (title.startsWith(u"Réinitialisation")) {
        const QString item = title == u"Réinitialisation des Fichiers" ? u"MenuFlotInit"_qs : u"MenuFlotInitFic"_qs;
        // This text is the second of two questions put by one menu item, so the first gets its Yes
        // beforehand.
        if (text.startsWith(u"Vous êtes certain"))
            way.answeredBefore = {MsgAnswer::Yes};
        return asks({}, [item](QWidget *s) { chooseMenuItem(s, item); });
    }
    // The question comes up as the screen opens, so there is no gesture at all. firstRun tells
    // this empty ask from that of a way not known.
    if (text.startsWith(u"Initialisation des")) {
        way.firstRun = true;
        if (text == u"Initialisation des Fichiers ?")
            way.answeredBefore = {MsgAnswer::Yes};
        return asks({}, {});
    }
    if (title == u"Récupération des Fichiers") { // a backup made first, then restored
        way.furnish = [] {
            emptyOutsidePlace();
            QWidget *backup = gallery::openScreen(u"K7_Sauvegarde"_qs);
            chooseOutsidePlace(backup);
            click(backup, u"CommandSauve"_qs);
        };
        // The drive is chosen again because this is a newly opened screen, not the one used for
        // the backup.
        return asks(chooseOutsidePlace, clicking(u"CommandSauve"_qs));
    }
    if (title == u"Récupération des Fichiers de Orvalandrie version 2") {
        // The records emptied, as the home screen empties them, and the
        // previous version's folder copied in.
        way.furnish = [] {
            emptyOutsidePlace();
            auto &scripted = static_cast<platform::ScriptedDialogs &>(platform::dialogs());
            // Two answers are queued because this menu item asks twice, as in the Réinitialisation
            // case above.
            scripted.answerMessage(MsgAnswer::Yes);
            scripted.answerMessage(MsgAnswer::Yes);
            chooseMenuItem(gallery::openScreen(u"Accueil"_qs), u"MenuFlotInitFic"_qs);
            QDir(storage::programFolder()).mkdir(u"Fichiers"_qs);
        };
        return asks({}, clicking(u"CommandRecuPropos"_qs));
    }
    if (title == u"Transfert PC vers Mobile") { // operations the handheld returned, not yet taken in
        way.listsTell = false;
        const bool previousVersion = screen == u"MobileTransfertVista";
        way.handheldAtHome = previousVersion;
        way.furnish = [previousVersion] {
            furnishReturnedOperations(previousVersion ? u"Documents/ORVAMobile/"_qs
                                                      : u"Users/ferme/Mobile/ORVAMobile/"_qs,
                                      "x|12/04/2026|001_001 P|Inter|Blé|1|2026|\r\n", u"Inter.txt"_qs,
                                      "\"operation\"\r\n");
            if (!previousVersion)
                return;
            // The previous version's campaign, as its folder copied in holds it.
            QFile period(storage::programFolder() + u"/Fichiers/Periode.fic"_qs);
            // The folder is made before the file is opened; && keeps that order and skips the
            // opening if the folder fails.
            EXPECT_TRUE(QDir(storage::programFolder()).mkpath(u"Fichiers"_qs) && period.open(QIODevice::WriteOnly));
            period.write("\"01/09/2007\",\"31/08/2008\",#TRUE#,2008\r\n");
        };
        // With the handheld at home there is no drive to choose, so prepare stays empty. Both
        // sides are written as Gesture to give the conditional a single type.
        return asks(previousVersion ? Gesture() : Gesture(chooseOutsidePlace), clicking(u"Command1"_qs));
    }
    if (title == u"Transfert Mobile vers PC") { // a returned operation refused, then OK
        way.listsTell = false;
        way.furnish = [] {
            furnishReturnedOperations(u"Users/ferme/ORVAMobile/"_qs,
                                      "x|13/04/2026|001_001 Les Grands Champs|Engrais|Blé|4|2026|\r\n",
                                      u"Engrais.txt"_qs, "4|13/04/2026||P|Fumier|0|100|30|20|10|\r\n");
        };
        return asks(inTurn({chooseOutsidePlace, clicking(u"Command1"_qs)}), clicking(u"Command2"_qs));
    }
    // The widest case, so it stays last: "Suppression d'une matière active" also begins this way
    // and must be caught above.
    if (title.startsWith(u"Suppression d'un") && screen.startsWith(u"K7_Propos")) // a catalogue's card
        return asks(inTurn({cardOfList(), pressingItem(u"List1"_qs)}), deleting(u"List1"_qs));
    return way;
}

// Follows the order of the table and of each question's screens: a deciding question with three
// screens gives three ways, one with no screens gives none.
std::vector<Way> makeWays()
{
    std::vector<Way> all;
    for (const Question &question : questions::table())
        if (question.decides)
            for (const QString &screen : question.screens)
                all.push_back(wayTo(question, screen));
    return all;
}

} // namespace

const std::vector<Way> &ways()
{
    // Built on the first call and not changed afterwards, so references to its entries stay valid.
    static const std::vector<Way> all = makeWays();
    return all;
}

QString outsidePlace()
{
    // One folder serves the whole process, so files left by one way are there for the next unless
    // it empties the place. It is removed when the process ends normally.
    static QTemporaryDir place;
    return place.path();
}

} // namespace questionways
