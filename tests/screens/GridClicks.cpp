/*
 * Builds the table of grid clicks that the check runs, each entry giving the screen, grid and
 * event, what the event acts on, and how to get there. An entry can carry a farm function, which
 * writes missing records to the program folder before the copy is taken, and a reach step, which
 * is run on each freshly opened screen. Steps are closures made by small factories and combined by
 * name of control. Entries shared by the screens with a parcel panel are generated from a short
 * description; the others are written out, and gridClicks() keeps the finished table for the whole
 * program.
 */
#include "GridClicks.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/ChargeCatalogue.h"
#include "catalogues/EquipmentCatalogue.h"
#include "catalogues/PickListWindow.h"
#include "cropplan/CropGroups.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanLinks.h"
#include "organic/LivestockLines.h"
#include "organic/ManureMovements.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "storage/ProgramFolder.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <initializer_list>

#include <gtest/gtest.h>

namespace screens {

namespace clicktable {

using enum GridMouse;
using enum ClickActs;
using Step = std::function<void(QWidget *)>;

// What the farmer does to reach a grid, by the controls' names.
Step steps(std::initializer_list<Step> done)
{
    // The steps are copied into a vector because an initializer list's storage ends with the call,
    // long before the closure runs. They run in the order given and receive the same screen
    // pointer, so a step that destroys the screen has to come last.
    return [done = std::vector<Step>(done)](QWidget *screen) {
        for (const Step &step : done)
            step(screen);
    };
}
Step pressing(const QString &control)
{
    // The method is invoked by its name, so one helper serves buttons, images and whatever else
    // has a Click known to Qt's meta-object system. A control that is not found is passed over
    // silently.
    return [control](QWidget *screen) {
        if (QObject *found = screen->findChild<QObject *>(control))
            QMetaObject::invokeMethod(found, "Click");
    };
}
Step ticking(const QString &option)
{
    // The option is set by its value and not by a mouse press; the screen reacts through whatever
    // the control does when its value changes.
    return [option](QWidget *screen) {
        if (auto *found = screen->findChild<platform::OptionButton *>(option))
            found->setValue(true);
    };
}
Step choosing(const QString &list, int item)
{
    // The name may belong to a list box or a combo box, and both are tried. For the combo box the
    // step sends Click itself after setting the index, so a handler already reads the new item.
    return [list, item](QWidget *screen) {
        if (auto *found = screen->findChild<platform::ListBox *>(list))
            found->setListIndex(item);
        if (auto *found = screen->findChild<platform::ComboBox *>(list)) {
            found->setListIndex(item);
            emit found->Click();
        }
    };
}
Step typing(const QString &box, const QString &text)
{
    // Replaces the whole text of the box; no keys are sent.
    return [box, text](QWidget *screen) {
        if (auto *found = screen->findChild<platform::TextBox *>(box))
            found->setText(text);
    };
}
// The steps on another screen, shown as the farmer opens it.
Step on(const QString &other, const Step &step)
{
    // The screen handed in is ignored, and the step works on the one the registry shows. This is
    // how a grid screen gets opened by its usual caller; the check afterwards looks that grid
    // screen up again by name.
    return [other, step](QWidget *) {
        if (QWidget *shown = app::screens().show(other))
            step(shown);
    };
}
// A value the screen that opens this one hands over.
Step handing(QString app::ProcessState::*value, const QString &text)
{
    // A pointer to member lets one helper set any of the state's text values. It runs after the
    // state has been restored for the run, so the value is still there when the click comes, and
    // is dropped at the next restore.
    return [value, text](QWidget *) { app::state().*value = text; };
}

// Rows the gallery farm lacks, written by the program's own catalogues and
// saves.

// Two crop groups, the first one carried by the wheat parcel.
void cropGroups()
{
    // The crop is read from the parcel's own record, so that the groups match it whatever crop the
    // gallery farm grows there.
    const QString crop = cropplan::readCropPlanRecord(1).trimmed(cropplan::CropPlanParcelRecord::CropName);
    // Two groups give the check a second row to select or to have current. The expectations here
    // do not stop the function, so a failed write is reported and the remaining steps still run.
    for (const QString &group : {u"Groupe Nord"_qs, u"Groupe Sud"_qs})
        EXPECT_EQ(cropplan::createCropGroup(group, crop), cropplan::GroupCreation::Done);
    // As the crop plan screen gives a parcel its group.
    EXPECT_TRUE(storage::save([] {
        // The update runs inside the save and returns its outcome to it. Only record 1 is touched,
        // which is the parcel whose crop was read above.
        return cropplan::updateCropPlanRecords({1}, [](storage::Record &record) {
            record.set(cropplan::CropPlanParcelRecord::CropGroup, u"Groupe Nord");
        });
    }));
}

// Two insurance charges.
void charges()
{
    catalogues::ChargeCatalogue catalogue(catalogues::listSortsBefore);
    // The type is chosen before the cards are filled, as both charges are to be saved under it.
    catalogue.chooseType(u"Assurances"_qs);
    // The two charges differ in name and in cost, so picking one cannot leave the same view as
    // picking the other.
    for (const auto &[name, cost] : {std::pair{u"Grêle"_qs, u"12"_qs}, std::pair{u"Incendie"_qs, u"4.5"_qs}}) {
        // The card is cleared on each turn so that the second charge does not start from the first
        // one's fields.
        catalogue.resetCard();
        catalogue.card().name = name;
        catalogue.card().supplier = u"Mutuelle"_qs;
        catalogue.card().cost = cost;
        EXPECT_EQ(catalogue.save(app::state().WorkingDate), catalogues::ChargeSave::Saved);
    }
}

// A combine harvester.
void harvester()
{
    // The type is dereferenced unchecked: its name has to be one the catalogue knows.
    catalogues::EquipmentCatalogue catalogue(*catalogues::equipmentTypeOf(u"Récolte"), catalogues::listSortsBefore);
    catalogue.loadList();
    catalogue.resetCard();
    // One machine can be enough, because the check may use the grid's header as its second cell.
    catalogue.card().MatosText[0] = u"Moissonneuse"_qs;
    EXPECT_EQ(catalogue.save(app::state().WorkingDate), catalogues::EquipmentSave::Saved);
}

// A cattle line, a manure bought in and one spread out.
void organicLines()
{
    const qint16 campaign = app::state().CurrentCampaign;
    organic::LivestockLine cattle;
    // The line and both movements below refer to the same product record, so their name and number
    // must stay in step. The quantities agree as well: 40 animals at 10t each make 400.
    cattle.productRecord = 1;
    cattle.product = u"Fumier"_qs;
    cattle.animals = u"40"_qs;
    cattle.quantity = u"400"_qs;
    cattle.quantityPerAnimal = u"10t"_qs;
    cattle.date = app::state().WorkingDate;
    int slot = 0;
    EXPECT_EQ(organic::saveLivestockLine(campaign, cattle, slot), organic::SaveOutcome::Saved);
    // E is the manure bought in and S the manure spread. The purchase is saved first, and its 30
    // covers the 12 taken out after it.
    for (const QChar kind : {u'E', u'S'}) {
        organic::MovementInput movement;
        movement.kind = kind;
        // The counter is read again on each turn, so a number used up by the first save is not
        // given to the second movement: with a last number of 5, this one is 6.
        movement.shownNumber = organic::readMovementCounter().lastNumber + 1;
        movement.date = app::state().WorkingDate;
        movement.productRecord = 1;
        movement.product = u"Fumier"_qs;
        movement.quantity = kind == u'E' ? u"30"_qs : u"12"_qs;
        movement.party = u"Coop Bio"_qs;
        organic::SavedMovement saved;
        EXPECT_EQ(organic::saveMovement(campaign, movement, saved), organic::SaveOutcome::Saved);
    }
}

// Two postcodes of Maine-et-Loire, in the table's own form.
void postcodes()
{
    QFile table(QDir(storage::programFolder()).filePath(storage::subpath::PostCodes.toString()));
    // Opening for writing alone empties the file, so these two lines replace whatever table was
    // there. The text is plain ASCII and the file is not opened in text mode, so the bytes, line
    // ends included, are written as they stand.
    if (table.open(QIODevice::WriteOnly))
        table.write("49000,\"ANGERS\"\r\n49130,\"LES PONTS-DE-CE\"\r\n");
}

// The parcel selection panel's grids on a host: the click on the area
// totals, the double click on the category totals, the right button on the
// campaign's parcels not retained ("Parcelles" lists them).
struct PanelHost {
    // The defaults describe the commonest host: two totals grids, clicks without effect and a
    // visible panel. An empty text means that the click does nothing; a filled one both describes
    // the effect and makes the case expect it.
    QString screen;
    bool untreatedZoneTotals = true;
    QString totalClick{};    // what a click on a total does, when it does
    QString categoryClick{}; // what a double click on a category does, when it does
    bool shown = true;       // a correction screen hides the panel
};

// Adds two entries for each totals grid and one for the parcels, so five for a host with both
// totals and three for a host with one.
void addPanel(std::vector<GridClick> &table, const PanelHost &host)
{
    // Hiding outweighs the rest: on a host whose panel is hidden every entry expects the grid not
    // to show, whatever the texts say.
    const auto acts = [&host](const QString &does) {
        return !host.shown ? NeverShown : does.isEmpty() ? Nothing : ClickedRow;
    };
    const auto says = [](const QString &does) { return does.isEmpty() ? u"nothing"_qs : does; };
    std::vector<QString> totals{u"GridSup(0)"_qs};
    if (host.untreatedZoneTotals)
        totals.push_back(u"GridSup(1)"_qs);
    for (const QString &grid : totals) {
        // Take K7_EnrDivers: its click takes the total, so both totals grids get ClickedRow for
        // the click and again for the double click. K7_EnrEngrais has only a category click, so
        // its single click expects nothing and its double click expects the row. The category text
        // applies to GridSup(0) alone.
        table.push_back({host.screen, grid, Click, acts(host.totalClick), says(host.totalClick)});
        // A double click is a click first.
        const QString dblClick = grid == u"GridSup(0)" && !host.categoryClick.isEmpty() ? host.categoryClick
                                 : host.totalClick.isEmpty() ? QString()
                                                             : u"its click "_qs + host.totalClick;
        table.push_back({host.screen, grid, DblClick, acts(dblClick), says(dblClick)});
    }
    // The button that lists the parcels is pressed even on a host that hides the panel, so the
    // grid must stay out of sight after the press too.
    table.push_back({host.screen, u"GridAssol"_qs, RightButtonDown, host.shown ? Selection : NeverShown,
                     u"retains the parcels selected"_qs, {}, pressing(u"CommandParc(0)"_qs)});
}

std::vector<GridClick> table()
{
    const QString takesTotal = u"takes the row's total as the surface"_qs;
    const QString takesCategory = u"takes the category's area as the surface"_qs;
    std::vector<GridClick> clicks;
    // Values follow the order of the fields: screen, second totals grid, click, double click,
    // shown. Empty braces hold the place of a text without effect when a later field is needed;
    // fields left off keep their defaults.
    for (const PanelHost &host : std::initializer_list<PanelHost>{
             {u"K7_ConsCahierEpand"_qs},
             {u"K7_ConsFiches"_qs},
             {u"K7_ConsJournal"_qs},
             {u"K7_ConsJournalGeneral"_qs},
             {u"K7_ConsJournaux"_qs},
             {u"K7_ConsPlan1"_qs},
             {u"K7_ConsPlan2"_qs, false, {}, takesCategory},
             {u"K7_ConsRecolte"_qs, true, {}, {}, false},
             {u"K7_EnrDivers"_qs, true, takesTotal},
             {u"K7_EnrEngrais"_qs, false, {}, takesCategory},
             {u"K7_EnrInter"_qs},
             {u"K7_EnrObs"_qs},
             {u"K7_EnrPhytos"_qs},
             {u"K7_EnrPlan1"_qs},
             {u"K7_EnrPlan2"_qs, false, {}, takesCategory},
             {u"K7_EnrRecolte"_qs},
             {u"K7_EnrSemis"_qs},
         })
        addPanel(clicks, host);

    // The plan 2 screens need a yield target before a product can be chosen.
    const Step yieldTarget = typing(u"TextNb(0)"_qs, u"80"_qs);
    // Needed for the right button on the groups, which hands the group over; the double click on
    // the same grid only lists parcels and goes without it.
    const Step opensGroups = handing(&app::ProcessState::PickListName, cropplan::GroupPickTag.toString());
    // The request is in the state before the list item is chosen, so the screen already has an
    // asker when the double click hands the crop over. The single click on that grid needs the
    // chosen item alone.
    const Step cropPicked =
        steps({handing(&app::ProcessState::PickListName, u"Assolement"_qs), choosing(u"List1"_qs, 0)});
    // The press comes first because the choice is made in the search it opens. The rows found come
    // from the table postcodes() writes.
    const Step postcodeFound = steps({pressing(u"ImageCP"_qs), choosing(u"ComboCP"_qs, 48)});
    // After the description come the farm function and then the reach step; empty braces hold the
    // farm's place when only a step is needed. Some grids have one entry per event, since the
    // check runs a single handler's case at a time. Entries with Nothing are not idle: they record
    // that the screen handles the event, and they fail if a click changes the view.
    const std::vector<GridClick> others{
        {u"K7_AssolGroupes"_qs, u"GridGroupes"_qs, DblClick, ClickedRow, u"lists the group's parcels"_qs, cropGroups},
        {u"K7_AssolGroupes"_qs, u"GridGroupes"_qs, RightButtonDown, Selection,
         u"hands the group selected to the crop plan"_qs, cropGroups, opensGroups},
        {u"K7_ConsAmendPrev"_qs, u"GridPlan"_qs, DblClick, ClickedRow, u"opens the plan of the row"_qs},
        {u"K7_ConsAmendPrev"_qs, u"GridParcCamp"_qs, Click, ClickedRow, u"opens the plan of the row"_qs},
        {u"K7_ConsBilanOrg"_qs, u"Grid1"_qs, DblClick, NeverShown, u"the livestock frame is the balance screen's"_qs},
        {u"K7_ConsBilanOrg"_qs, u"Grid2"_qs, DblClick, NeverShown, u"the movement frame is the balance screen's"_qs},
        {u"K7_ConsJournal"_qs, u"GridJournal"_qs, DblClick, ClickedRow,
         u"opens the operation in its correction screen"_qs},
        {u"K7_ConsObs"_qs, u"GridAgenda"_qs, DblClick, ClickedRow, u"hands the note to the observation screen"_qs},
        {u"K7_ConsPlan1"_qs, u"GridParcCamp"_qs, DblClick, WholeGrid, u"loads the recorded plan, whichever row"_qs},
        {u"K7_ConsPlan2"_qs, u"GridEngrais"_qs, DblClick, ClickedRow, u"chooses the product of the row"_qs, {},
         yieldTarget},
        {u"K7_ConsRecolte"_qs, u"GridCompl"_qs, DblClick, ClickedRow, u"takes the complement of the row"_qs, {},
         pressing(u"CommandCompl"_qs)},
        {u"K7_ConsRecolte"_qs, u"GridInter"_qs, DblClick, NeverShown, u"a correction lists no equipment"_qs},
        {u"K7_EnrAmendOrgPrev00"_qs, u"Grid1"_qs, DblClick, ClickedRow, u"shows the livestock line"_qs, organicLines},
        {u"K7_EnrAmendOrgPrev00"_qs, u"Grid2"_qs, DblClick, ClickedRow, u"shows the movement"_qs, organicLines},
        {u"K7_EnrAmendOrgPrev03"_qs, u"Grid1"_qs, DblClick, ClickedRow, u"opens the spreading line"_qs},
        {u"K7_EnrAssol"_qs, u"GridParc"_qs, RightButtonDown, Selection, u"retains the parcels selected"_qs},
        {u"K7_EnrDivers"_qs, u"GridInter"_qs, DblClick, ClickedRow, u"picks the charge of the row"_qs, charges,
         ticking(u"OptionMatos(0)"_qs)},
        {u"K7_EnrEngrais"_qs, u"GridEngrais"_qs, DblClick, ClickedRow, u"picks the product of the row"_qs},
        {u"K7_EnrInter"_qs, u"GridInter"_qs, DblClick, ClickedRow, u"picks the implement of the row"_qs, {},
         ticking(u"OptionMatos(0)"_qs)},
        {u"K7_EnrObs"_qs, u"GridAgenda"_qs, DblClick, ClickedRow, u"opens the note of the row"_qs},
        {u"K7_EnrPhytos"_qs, u"GridInter"_qs, DblClick, ClickedRow, u"picks the product of the row"_qs, {},
         ticking(u"OptionPhyto(0)"_qs)},
        {u"K7_EnrPlan2"_qs, u"GridEngrais"_qs, DblClick, ClickedRow, u"chooses the product of the row"_qs, {},
         yieldTarget},
        {u"K7_EnrRecolte"_qs, u"GridCompl"_qs, DblClick, ClickedRow, u"takes the complement of the row"_qs, {},
         pressing(u"CommandCompl"_qs)},
        {u"K7_EnrRecolte"_qs, u"GridInter"_qs, DblClick, ClickedRow, u"picks the equipment of the row"_qs, harvester},
        {u"K7_EnrSemis"_qs, u"GridInter"_qs, DblClick, ClickedRow, u"picks the seed of the row"_qs},
        {u"K7_PropAmendLabAnal"_qs, u"Grid1"_qs, Click, ClickedRow, u"highlights the row for a new entry"_qs},
        {u"K7_PropAmendLabAnal"_qs, u"Grid1"_qs, DblClick, ClickedRow, u"loads the laboratory of the row"_qs},
        {u"K7_PropExplBatPhytos"_qs, u"Grid1"_qs, Click, ClickedRow, u"highlights the row for a new entry"_qs},
        {u"K7_PropExplBatPhytos"_qs, u"Grid1"_qs, DblClick, ClickedRow, u"loads the place of the row"_qs},
        {u"K7_PropPhytoMA"_qs, u"GridMA"_qs, DblClick, ClickedRow, u"starts a modification of the row"_qs},
        {u"K7_ProposAmendGrid"_qs, u"GridFertil"_qs, Click, Nothing, u"nothing"_qs},
        {u"K7_ProposAmendGrid"_qs, u"GridFertil"_qs, MouseUp, ClickedCell, u"paints the cell"_qs, {},
         on(u"K7_ProposAmendOrg"_qs, pressing(u"ImageInterdit"_qs))},
        {u"K7_ProposAmendGridCons"_qs, u"GridFertil"_qs, Click, ClickedCell,
         u"returns the half-month of the column to the plan 2 screen"_qs, {},
         on(u"K7_EnrPlan2"_qs, pressing(u"CommandDate"_qs))},
        {u"K7_ProposAmendGridCons"_qs, u"GridFertil"_qs, MouseUp, Nothing, u"nothing"_qs},
        {u"K7_ProposCultures"_qs, u"GridCultures"_qs, Click, ClickedRow, u"highlights the crop"_qs, {},
         choosing(u"List1"_qs, 0)},
        {u"K7_ProposCultures"_qs, u"GridCultures"_qs, DblClick, ClickedRow,
         u"hands the crop to the screen that asked and closes"_qs, {}, cropPicked},
        {u"K7_ProposEngraisGrid"_qs, u"GridFertil"_qs, Click, Nothing, u"nothing"_qs},
        {u"K7_ProposEngraisGrid"_qs, u"GridFertil"_qs, MouseUp, ClickedCell, u"paints the cell"_qs, {},
         on(u"K7_ProposEngraisMineraux"_qs, pressing(u"ImageInterdit"_qs))},
        {u"K7_ProposExplParc"_qs, u"GridParc"_qs, DblClick, ClickedRow, u"loads the parcel's card"_qs},
        {u"K7_ProposExplParc"_qs, u"GridIlot"_qs, DblClick, ClickedRow, u"opens the islet's frame"_qs},
        {u"K7_ProposINSEECom"_qs, u"GridCP"_qs, DblClick, ClickedRow,
         u"hands the commune to the register and closes"_qs},
        {u"K7_ProposSem"_qs, u"GridSem"_qs, DblClick, ClickedRow, u"loads the seed's card"_qs},
        {u"K7_ProposTiers"_qs, u"Grid1"_qs, Click, ClickedRow, u"highlights the row for a new entry"_qs},
        {u"K7_ProposTiers"_qs, u"Grid1"_qs, DblClick, ClickedRow, u"loads the third party of the row"_qs},
        {u"K7_ProposTiers"_qs, u"GridCP"_qs, DblClick, ClickedRow, u"copies the postcode and town into the card"_qs,
         postcodes, postcodeFound},
        {u"K7_Stocks"_qs, u"GridStocks"_qs, DblClick, ClickedRow,
         u"opens the catalogue of the row's product, and closes whatever the row"_qs},
    };
    // The generated entries stay in front. The hand-written list is constant, so its entries are
    // copied.
    clicks.insert(clicks.end(), others.begin(), others.end());
    return clicks;
}

} // namespace clicktable

const std::vector<GridClick> &gridClicks()
{
    // Built on the first call and kept until the program ends, so a reference to an entry, such as
    // the one ClickCheck holds, stays valid. Building only stores the farm functions and steps;
    // none of them runs here.
    static const std::vector<GridClick> clicks = clicktable::table();
    return clicks;
}

} // namespace screens
