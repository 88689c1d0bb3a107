#pragma once

#include "platform/Palette.h"

#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>

namespace panel {

// What the parcel selection panel differs in from one host screen to
// another. The defaults are the intervention screen's panel.

// The moments at which the panel may call the host's SelectionChanged.
enum class PanelEvent {
    Loaded,           // end of LoadSelection
    AvailableListed,  // "Parcelles"
    Emptied,          // "Vider"
    RetainedByClick,  // right click on the available parcels
    RowRemoved,       // Delete on a retained row
    AddedByGroup,     // a run of the adders that retained parcels
    AddedByCrop,
    AddedByIslet,
    AvailableClosed,  // the frames' close images
    IsletsClosed,
    CropsClosed,
    GroupsClosed,
};

// Columns 38 to 45 of both grids: the declaration codes, or on the
// fertilisation screens the organic and total units of the parcel.
enum class PanelColumns { Declarations, Fertilisation };

// Where the retained rows come from: the selection entries, or on the plan 2
// consultation the crop-plan records of the plan consulted (SelectedPlanNo),
// whatever their campaign, or on the plan 1 consultation the selected parcels
// that carry the plan 1 of the first of them (in record order) to carry one.
enum class RowSource { Selection, ForecastPlan, FirstBalancePlan };

struct PanelDescription {
    // The host's TextNb(3), which the panel fills with the retained area.
    bool surfaceBox = true;
    // "Vider" empties the surface box (not on every host that has one).
    bool emptyingClearsSurface = true;
    // Removing a row and adding an islet leave the cultivated total in the
    // surface box (and a removal enables it exactly when one parcel is left),
    // in place of adjusting the box by the rows' areas.
    bool surfaceTracksCultivatedTotal = false;
    // A click on a row of GridSup(0) or GridSup(1) puts its total in the box.
    bool areaTotalsToSurface = false;
    // The surface box follows a chosen area column, whose cells are the
    // parcels' surfaces (the fertilisation screen): a double click on a row
    // of GridSup(0) chooses that category's column, and every add or removal
    // shows the chosen column's new total.
    bool surfaceFollowsColumn = false;
    // GridSup(1), the untreated-zone totals.
    bool untreatedZoneTotals = true;
    // The totals stand beside the buttons and the retained parcels' grid
    // rather than under them, so that a host whose window shows the panel at
    // the end of its view (the notes) shows every total whole.
    bool totalsBesideRetained = false;
    // The names of the captions of TextSupTot(0) to (2) where the host's own
    // label array holds them (empty: unnamed).
    QStringList totalCaptionNames{};
    PanelColumns columns = PanelColumns::Declarations;
    // The header of column 12 of GridParcCamp after a load.
    QString column12Header = QStringLiteral("Minéraux");
    // Column 45 ("Ener") keeps its header and stays empty in the rows.
    bool emptyEnergyColumn = false;
    // Column 5 of a loaded row shows the campaign followed by " (0012)", the
    // plan-2 number, when the record has one (the rows the buttons and adders
    // fill show the campaign alone).
    bool campaignShowsPlan = false;
    // The fixed cells of the panel's grids (navy on the report screens).
    QRgb fixedCellColour = platform::palette::HeaderGreen.rgb();
    QRgb totalsFixedCellColour = qRgb(0, 192, 0);
    // The header row's text stays white; otherwise the load gives the fixed
    // cells the window-background colour before painting each header cell.
    bool headerTextWhite = false;
    // "Historique" opens the journal index (not on the index itself, where
    // the button has no caption).
    bool historyButton = true;
    // The map program and the column view controls act.
    bool viewControls = true;
    // A seventh button "Plan" (CommandParc(6)) that runs PanelHooks::planButton.
    bool planButton = false;
    // "Cultures" brings its frame to the front.
    bool cropsFrameToFront = false;
    // The group preview runs on a single click of a group, not a double click.
    bool groupPreviewOnClick = false;
    // The host writes the selection file when it closes, after closing this
    // screen if it is open (empty: none).
    bool closingWrite = true;
    QString screenClosedWithHost = QStringLiteral("K7_ConsJournal");
    RowSource rowSource = RowSource::Selection;
    // The loader lists the selected parcels in crop-plan record order rather
    // than by key (the plan 1 entry, whose first row is its type parcel).
    bool recordOrder = false;
    // The adders append the parcels they find in crop-plan record order
    // rather than by key (the fertilisation screen).
    bool addersInRecordOrder = false;
    // The plan consultation, whose rows come from the plan: a removal leaves
    // the selection entries, and a right click puts the clicked rows'
    // cultivated area in the surface box.
    bool removalKeepsEntries = false;
    bool clickedAreaToSurface = false;
    // When SelectionChanged runs.
    std::set<PanelEvent> notifies = {PanelEvent::AddedByGroup, PanelEvent::AddedByCrop,
                                     PanelEvent::AddedByIslet};
};

// The host's own procedures the panel calls; any may be left empty.
struct PanelHooks {
    // The host refreshes what depends on the retained parcels.
    std::function<void(PanelEvent)> selectionChanged{};
    // First step of a load (a plan screen empties its boxes).
    std::function<void()> beforeLoad{};
    // Each row the load writes, in row order (the treatment screen keeps the
    // crop of column 4, the fertiliser screen the first plan number).
    std::function<void(const QStringList &cells)> rowLoaded{};
    // "Vider" also empties the host's own entry fields.
    std::function<void()> emptied{};
    // Any button pressed, before its job (a report hides what it showed).
    std::function<void(int index)> buttonClicked{};
    // CommandParc(6) "Plan".
    std::function<void()> planButton{};
};

} // namespace panel
