/*
 * Runs the crop plan entry: parcels marked in the register grid are retained, a crop and possibly
 * a group are picked on other screens, and the confirmed entry is written for all retained parcels
 * at once. Marked campaign rows go the other way, through a removal panel. Both paths end in Init,
 * which drops pending work and rebuilds the grids from the files. PickListName in the shared
 * process state tells an opened screen why it was opened and tells this one what to reload when it
 * is activated again.
 */
#include "cropplan/K7_EnrAssol.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/K7_AffichGrid.h"
#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanGrids.h"
#include "cropplan/CropPlanLinks.h"
#include "cropplan/CropPlanPrint.h"
#include "cropplan/K7_Assolement.h"
#include "cropplan/K7_AssolGroupes.h"
#include "cropplan/K7_EnrAssolReport.h"
#include "cropplan/K7_ProposCultures.h"
#include "cropplan/ScreenGrids.h"
#include "cropplan/ScreenParts.h"
#include "platform/Dialogs.h"

namespace cropplan {

namespace {

// Highest column index, used to read the column flags and to offer columns in the chooser.
constexpr int LastCampaignColumn = CampaignColumnCount - 1;

// A blank row (the one an empty grid keeps) holds no parcel.
std::vector<QStringList> parcelRows(std::vector<QStringList> rows)
{
    std::erase_if(rows, [](const QStringList &row) { return row[0].trimmed().isEmpty(); });
    return rows;
}

// Turns a width list into the fixed-size array the column helpers take. Missing entries become 0
// and extra ones are dropped: {600, 900} with N = 3 gives {600, 900, 0}.
template <std::size_t N>
std::array<int, N> asWidths(const std::vector<int> &widths)
{
    std::array<int, N> array{};
    std::copy_n(widths.begin(), std::min(N, widths.size()), array.begin());
    return array;
}

} // namespace

void K7_EnrAssol::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(CropPlanCaption.toString()));
    app::showCurrentCampaign(LabelCampagne);
    Init();
}

// Acts on the tag left in PickListName. A rebuild throws away the entry in progress, while
// reloading the declaration lists keeps it. Both clear the tag, so the next activation does not
// repeat the work.
void K7_EnrAssol::Form_Activate()
{
    switch (activationReload(app::state().PickListName)) {
    case ActivationReload::Rebuild:
        app::state().PickListName.clear();
        Init();
        break;
    case ActivationReload::DeclarationLists:
        reloadDeclarationLists();
        app::state().PickListName.clear();
        break;
    case ActivationReload::None:
        break;
    }
}

// Closing takes along the screens named here, which are all opened from this one.
void K7_EnrAssol::Form_Unload(int &)
{
    for (QStringView screen : {K7_Assolement::Name, K7_EnrAssolReport::Name, K7_ProposCultures::Name,
                               K7_AssolGroupes::Name})
        app::screens().unload(screen);
}

// The order matters: the retained parcels are dropped before resetEntry, which redraws them, and
// buildCampaignGrid resets both grids before either is filled. The campaign rows are read once and
// also serve the totals and the register grid.
void K7_EnrAssol::Init()
{
    m_retained.dropAll();
    resetEntry();
    reloadDeclarationLists();
    app::state().PickListName.clear();
    buildCampaignGrid();
    const std::vector<QStringList> rows = campaignRows(app::state().CurrentCampaign);
    fillGridRows(*GridParcCamp, rows);
    shadeEvenRows(*GridParcCamp, int(rows.size()));
    // A counter of 0 skips the totals, leaving their boxes and grids as they are.
    if (readCropPlanCounter() != 0)
        showAreaTotals(rows);
    buildRegisterGrid(rows);
}

void K7_EnrAssol::resetEntry()
{
    Frame2->hide();
    FrameRetrait->hide();
    FrameChoix->hide();
    m_removal.clear();
    ListRetrait->Clear();
    showRetained();
    // This comes after showRetained, which writes the total area into TextEnr 4, so that box ends
    // up empty as well.
    for (int k : TextEnr.indices())
        TextEnr[k]->setText(QString());
    TextObs->setText(QString());
    for (int k : TextNbDeclar.indices())
        TextNbDeclar[k]->setText(QString());
    for (int k : ComboDeclar.indices())
        ComboDeclar[k]->setText(QString());
    CheckIrrig->setValue(platform::CheckBox::Unchecked);
    CheckEnerg->setValue(platform::CheckBox::Unchecked);
}

// Refills the lists from their source without losing what the user has entered: the text is saved
// before Clear and put back after, even when it matches no item.
void K7_EnrAssol::reloadDeclarationLists()
{
    for (int k = 0; k < DeclarationListCount; ++k) {
        platform::ComboBox *combo = ComboDeclar[k];
        const QString typed = combo->Text();
        combo->Clear();
        for (const QString &label : declarationListLabels(k))
            combo->AddItem(label);
        combo->setText(typed);
    }
}

void K7_EnrAssol::buildCampaignGrid()
{
    CampaignWidths campaign = campaignBuildWidths();
    RegisterWidths parcels = registerBuildWidths();
    // Column choices apply only while all columns are not forced visible. The same flags narrow
    // both grids, so a column choice covers the campaign grid and the register grid together.
    if (!app::state().ShowAllColumns) {
        m_flags = readColumnFlags(LastCampaignColumn);
        hideUnticked(campaign, m_flags);
        hideUnticked(parcels, m_flags);
    }
    resetCampaignGrid(*GridParcCamp, campaign);
    resetGrid(*GridParc, registerGridHeaders(), parcels);
    centreParcelColumns(*GridParc);
    GridParc->setForeColorFixed(palette().color(QPalette::Window));
    colourColumnModeLabel();
}

// Takes the campaign rows as well, because registerRows works out the register's content from
// them.
void K7_EnrAssol::buildRegisterGrid(const std::vector<QStringList> &campaignRows)
{
    const std::vector<QStringList> rows = registerRows(app::state().CurrentCampaign, campaignRows);
    fillGridRows(*GridParc, rows);
    shadeEvenRows(*GridParc, int(rows.size()));
}

// The totals form one run of 17 values: 0 to 2 go to the text boxes, 3 to 11 to the first grid and
// 12 to 16 to the second. Row 8 of the first grid thus shows value 11, and row 0 of the second
// value 12.
void K7_EnrAssol::showAreaTotals(const std::vector<QStringList> &campaignRows)
{
    const AreaTotals totals = areaTotals(campaignRows);
    for (int k = 0; k < 3; ++k)
        TextSupTot[k]->setText(twoDecimals(totals[k]));
    for (int r = 0; r < 9; ++r)
        GridSup[0]->setTextMatrix(r, 1, twoDecimals(totals[3 + r]));
    for (int r = 0; r < 5; ++r)
        GridSup[1]->setTextMatrix(r, 1, twoDecimals(totals[12 + r]));
}

void K7_EnrAssol::colourColumnModeLabel()
{
    // Green means all columns are shown, red that the column choice applies.
    LabelGridParcCamp->setBackColor(app::state().ShowAllColumns ? QColor(0, 255, 0) : QColor(255, 0, 0));
}

std::vector<QStringList> K7_EnrAssol::campaignGridRows() const
{
    return gridRows(*GridParcCamp, 1, GridParcCamp->Rows() - 1);
}

// Retaining parcels: the right button over the marked register rows.
void K7_EnrAssol::GridParc_MouseDown(int button)
{
    if (button != 2 || GridParc->Row() < 1)
        return;
    // The marked block runs from Row to RowSel, and parcelRows drops blank rows, so an empty grid
    // adds nothing. Parcels join those already retained; nothing is cleared here.
    FrameChoix->show();
    m_retained.retain(parcelRows(gridRows(*GridParc, GridParc->Row(), GridParc->RowSel())));
    showRetained();
}

// Redraws both lists from m_retained, text in the first and area in the second, adding them in the
// same order. Removal passes a list position straight to m_retained, so that order must not differ
// from the one on the screen.
void K7_EnrAssol::showRetained()
{
    ListParcChoix[0]->Clear();
    ListParcChoix[1]->Clear();
    for (const RetainedParcels::Parcel &parcel : m_retained.parcels()) {
        ListParcChoix[0]->AddItem(parcel.text);
        ListParcChoix[0]->setItemData(ListParcChoix[0]->NewIndex(), parcel.registerNo);
        ListParcChoix[1]->AddItem(parcel.area);
    }
    TextEnr[4]->setText(m_retained.totalText());
}

void K7_EnrAssol::ListParcChoix_KeyDown(int, int keyCode)
{
    if (!app::isDeletionKey(keyCode))
        return;
    // The position is read from the first list whichever of the two received the key.
    const int position = ListParcChoix[0]->ListIndex();
    if (position < 0)
        return;
    m_retained.drop(position);
    showRetained();
}

// Gives up the selection altogether, whereas ImageParcOui_Click hides the same panel but keeps the
// parcels for the entry.
void K7_EnrAssol::ImageParcNon_Click()
{
    m_retained.dropAll();
    showRetained();
    FrameChoix->hide();
}

void K7_EnrAssol::ImageParcOui_Click()
{
    FrameChoix->hide();
    // The tag is set before the crop screen is shown, so that screen can already read it while
    // loading.
    app::state().PickListName = CropPickTag.toString();
    app::screens().show<K7_ProposCultures>();
}

// Fills the boxes that entryFields later reads and reveals the entry panel, which resetEntry keeps
// hidden until a crop has arrived.
void K7_EnrAssol::receiveCrop(const catalogues::PickedCrop &crop)
{
    TextEnr[0]->setText(crop.family);
    TextEnr[1]->setText(crop.name);
    TextEnr[2]->setText(crop.colourText);
    TextEnr[3]->setText(crop.code);
    Frame2->show();
}

void K7_EnrAssol::CommandGroupe_Click()
{
    // The groups screen creates groups for GroupCrop, so a crop must be there before it opens.
    const QString crop = TextEnr[1]->Text().trimmed();
    if (crop.isEmpty()) {
        platform::beep();
        platform::msgBox(this, ChooseCropFirstText.toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, GroupsTitle.toString());
        return;
    }
    app::state().GroupCrop = crop;
    app::state().PickListName = GroupPickTag.toString();
    app::screens().show<K7_AssolGroupes>();
}

void K7_EnrAssol::receiveGroup(const QString &group)
{
    TextEnr[5]->setText(group);
}

void K7_EnrAssol::CommandDate_Click()
{
    FrameCalendrier->showFor(MaskEdBoxDate);
}

// Gathers the entry by control index, so these numbers must follow the layout of the arrays.
// TextEnr 4 is left out: it is only the total area of the retained parcels.
EntryFields K7_EnrAssol::entryFields() const
{
    EntryFields fields;
    fields.cropFamily = TextEnr[0]->Text();
    fields.cropName = TextEnr[1]->Text();
    fields.colourText = TextEnr[2]->Text();
    fields.cropCode = TextEnr[3]->Text();
    fields.cropGroup = TextEnr[5]->Text();
    fields.startDate = MaskEdBoxDate->Text();
    fields.observation = TextObs->Text();
    fields.afgn = ComboDeclar[0]->Text();
    fields.phae = ComboDeclar[1]->Text();
    fields.cad = ComboDeclar[2]->Text();
    fields.bio = ComboDeclar[3]->Text();
    fields.varietyCode = TextNbDeclar[0]->Text();
    fields.nutTreesText = TextNbDeclar[1]->Text();
    fields.irrigated = CheckIrrig->Value() == platform::CheckBox::Checked;
    fields.energyCrop = CheckEnerg->Value() == platform::CheckBox::Checked;
    return fields;
}

void K7_EnrAssol::ImageSuiteOui_Click()
{
    // A refused date stops here, before anything is written, and the entry stays on the screen.
    if (!app::acceptedDate(MaskEdBoxDate, EntryTitle))
        return;
    std::vector<qint32> registerNos;
    for (const RetainedParcels::Parcel &parcel : m_retained.parcels())
        registerNos.push_back(parcel.registerNo);
    const EntryOutcome outcome = enterParcels(app::state().CurrentCampaign, entryFields(), registerNos);
    // An empty message means success. Other outcomes return with the entry and the retained
    // parcels intact so that they can be corrected, except a failed write, which goes on to Init.
    if (const CropPlanMessage message = entryMessage(outcome); !message.isEmpty()) {
        platform::beep();
        platform::msgBox(this, message.text, platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                         message.title);
        if (outcome == EntryOutcome::MissingAfgn)
            ComboDeclar[0]->setFocus();
        // A write that failed half-way leaves files the grids must show.
        if (outcome != EntryOutcome::WriteFailed)
            return;
    }
    Init();
}

void K7_EnrAssol::ImageSuiteNon_Click()
{
    Init();
}

// Removal: the delete keys over the marked campaign rows open the panel.
void K7_EnrAssol::GridParcCamp_KeyDown(int keyCode)
{
    if (GridParcCamp->Row() < 1 || !app::isDeletionKey(keyCode))
        return;
    FrameRetrait->show();
    FrameRetrait->raise();
    // The panel holds only the latest marking: pressing the key again replaces the earlier list
    // instead of adding to it.
    m_removal.clear();
    m_removal.add(parcelRows(gridRows(*GridParcCamp, GridParcCamp->Row(), GridParcCamp->RowSel())));
    ListRetrait->Clear();
    for (const RemovalList::Entry &entry : m_removal.entries()) {
        ListRetrait->AddItem(entry.text);
        // Keeps the crop plan record number with the line; the removal itself takes its numbers
        // from m_removal.
        ListRetrait->setItemData(ListRetrait->NewIndex(), entry.recordNo);
    }
}

void K7_EnrAssol::ImageFermerRetrait_Click()
{
    // Cancels before any file is touched; unlike Init, it leaves an entry in progress alone.
    FrameRetrait->hide();
    m_removal.clear();
    ListRetrait->Clear();
}

void K7_EnrAssol::ImageOkRetrait_Click()
{
    std::vector<qint32> recordNos;
    for (const RemovalList::Entry &entry : m_removal.entries())
        recordNos.push_back(entry.recordNo);
    // The rebuild below runs after a failure too, so the grids show what the files now hold.
    if (!removeParcels(recordNos)) {
        platform::beep();
        platform::msgBox(this, app::failedSaveText(WriteFailedText), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, RemovalTitle.toString());
    }
    Init();
}

void K7_EnrAssol::LabelPrecSuiv_Click(int index)
{
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    // Stepping the campaign also discards the entry and the retained parcels, as Init starts over.
    Init();
}

// Switches between all columns and the chosen ones by changing widths only, so rows, selection and
// entry stay. The mode sits in the process state, where buildCampaignGrid finds it on the next
// rebuild.
void K7_EnrAssol::LabelGridParcCamp_Click()
{
    app::ProcessState &process = app::state();
    if (process.ShowAllColumns) {
        process.ShowAllColumns = false;
        // Flags are read again at each switch, so a choice saved since the last time is taken up.
        m_flags = readColumnFlags(LastCampaignColumn);
        auto campaign = asWidths<CampaignColumnCount>(widthsOf(*GridParcCamp));
        auto parcels = asWidths<RegisterColumnCount>(widthsOf(*GridParc));
        hideUnticked(campaign, m_flags);
        hideUnticked(parcels, m_flags);
        setWidths(*GridParcCamp, campaign);
        setWidths(*GridParc, parcels);
    } else {
        process.ShowAllColumns = true;
        setWidths(*GridParcCamp, campaignAllColumnsWidths());
        setWidths(*GridParc, registerAllColumnsWidths());
    }
    colourColumnModeLabel();
}

void K7_EnrAssol::Frame4_DblClick()
{
    // The column count is set before the chooser is shown, then each heading is offered with its
    // own index. Column 0 is not offered.
    app::state().ColumnChooserCount = qint16(LastCampaignColumn);
    auto *chooser = app::screens().show<app::K7_AffichGrid>();
    for (int column = 1; column <= LastCampaignColumn; ++column)
        chooser->offerColumn(column, GridParcCamp->TextMatrix(0, column));
}

void K7_EnrAssol::ImagePlusDeclar_Click(int index)
{
    const DeclarationList &list = declarationList(index);
    app::screens().show(list.editor);
    // The tag is left for the return to this screen, where Form_Activate turns it into a reload of
    // the lists.
    app::state().PickListName = list.tag.toString();
}

void K7_EnrAssol::ImagePlus_Click()
{
    app::screens().show(u"K7_ProposExplParc");
    // Init clears PickListName, so the return tag has to be set after it or it would be lost.
    Init();
    app::state().PickListName = RegisterReturnTag.toString();
}

void K7_EnrAssol::Command_Click(int index)
{
    if (index == 0) {
        // With this tag the summary screen keeps its list of crop names visible.
        app::state().PickListName = SummaryFromCropPlanTag.toString();
        app::screens().show<K7_Assolement>();
    } else {
        app::screens().show<K7_EnrAssolReport>();
    }
}

// The print narrows a copy of the grid to the report's columns: the grid
// on the screen stays as it shows, with nothing to repaint while it prints.
void K7_EnrAssol::ImageImpr_Click()
{
    app::ReportPrintJob job;
    // When the job does not begin, nothing is copied or printed.
    if (!job.begin(this))
        return;
    platform::GridCopy printed(*GridParcCamp);
    // The print widths are worked out from the widths now on the copy, so the current column
    // display feeds into the report.
    setWidths(printed, cropPlanPrintWidths(asWidths<CampaignColumnCount>(widthsOf(printed))));
    printCropPlan(job, printed);
}

} // namespace cropplan
