/*
 * Lists the current campaign's journal entries for the parcels held in the panel and opens the
 * double-clicked one for correction. Panel events, the category menu and the campaign arrows all
 * end in BuildJournalList, which empties the grid and refills it from the campaign in the process
 * state, m_categoryFilter and the panel's entries. A double-click goes the other way: it takes the
 * record number from the grid, reads the journal record and leaves its references in the process
 * state before showing the screen for its kind.
 */
#include "reports/K7_ConsJournal.h"

#include "app/CampaignSelector.h"
#include "app/DocumentImages.h"
#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/MenuItem.h"
#include "platform/Palette.h"
#include "platform/TextBox.h"
#include "records/JournalEntry.h"
#include "records/OperationKinds.h"
#include "reports/JournalList.h"
#include "storage/RecordFile.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace reports {

namespace {

constexpr QStringView HistoryHelpDocument = u"30-Cons_Histo.pdf";
constexpr QStringView PrintTitle = u"JOURNAL DES INTERVENTIONS ET DES APPORTS    ";
const QColor HeaderColour(0, 0, 255);

// One menu item: its object name, its caption and the kind word it filters on. The name is used
// twice, to create the item and to find it again, and an empty kind means no filter.
struct JournalCategory {
    const char *name;
    QStringView caption;
    QStringView kind;
};

// The menu takes its order from this table, and both loops of addCategoryMenu run over it, so a
// new category needs just a new line here.
constexpr JournalCategory Categories[] = {
    {"MenuTriTout", u"Toutes catégories", u""},
    {"MenuTriInter", u"Interventions", records::kind::Intervention},
    {"MenuTriSemis", u"Semis et Plantations", records::kind::Sowing},
    {"MenuTriFertil", u"Fertilisation", records::kind::Fertilisation},
    {"MenuTriPhytos", u"Phytos", records::kind::Phyto},
    {"MenuTriRecoltes", u"Récoltes", records::kind::Harvest},
    {"MenuTriDiv", u"Charges diverses", records::kind::Charge},
};

panel::PanelDescription journalPanel()
{
    using panel::PanelEvent;
    // Fields not set here keep their defaults. Leaving an event out of notifies means that the
    // list is not rebuilt when it occurs.
    panel::PanelDescription description;
    description.surfaceBox = false;
    description.emptyingClearsSurface = false;
    description.fixedCellColour = qRgb(0, 0, 128);
    description.totalsFixedCellColour = qRgb(0, 0, 128);
    description.headerTextWhite = true;
    description.historyButton = false;
    description.viewControls = false;
    description.screenClosedWithHost.clear();
    // The list follows every change of the retained parcels.
    description.notifies = {PanelEvent::Loaded,          PanelEvent::AvailableListed,
                            PanelEvent::Emptied,         PanelEvent::RetainedByClick,
                            PanelEvent::RowRemoved,      PanelEvent::AddedByGroup,
                            PanelEvent::AddedByCrop,     PanelEvent::AddedByIslet,
                            PanelEvent::AvailableClosed};
    return description;
}

} // namespace

K7_ConsJournal::K7_ConsJournal()
{
    setObjectName(Name.toString());
    setKeyPreview(true);
    resize(1300, 720);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    panel::PanelHooks hooks;
    // The event itself is ignored, since each rebuild starts from the panel's whole model. The
    // callback uses TextNb and GridJournal, which are created further down, so no event may be
    // raised before the constructor has finished with them.
    hooks.selectionChanged = [this](panel::PanelEvent) { BuildJournalList(); };
    Panel = new panel::ParcelSelectionPanel(journalPanel(), hooks, content);
    // Must follow the creation of Panel, whose MapImages the bar takes in.
    layout->addWidget(buttonBar());
    GridJournal = new platform::FlexGrid(content);
    GridJournal->setObjectName(QStringLiteral("GridJournal"));
    GridJournal->setMinimumHeight(260);
    layout->addWidget(GridJournal);
    layout->addWidget(Panel);

    setScrollingContent(content);
    // Comes after the content is set because the menu bar is attached to the form's layout, which
    // has to exist by then.
    addCategoryMenu();

    connect(GridJournal, &platform::FlexGrid::DblClick, this, &K7_ConsJournal::GridJournal_DblClick);
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, HistoryHelpDocument.toString());
    });
}

QWidget *K7_ConsJournal::buttonBar()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    layout->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_ConsJournal::LabelPrecSuiv_Click);
    layout->addWidget(Panel->MapImages);
    Label1 = new platform::Label(bar);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("Nombre d'enregistrements :"));
    layout->addWidget(Label1);
    TextNb = new platform::TextBox(bar);
    TextNb->setObjectName(QStringLiteral("TextNb"));
    TextNb->setFixedWidth(70);
    TextNb->setReadOnly(true);
    layout->addWidget(TextNb);
    layout->addStretch();
    ImageImpr = platform::imageButton(bar, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"),
                                      platform::PictureRole::Print);
    connect(ImageImpr, &platform::ImageButton::Click, this, &K7_ConsJournal::ImageImpr_Click);
    layout->addWidget(ImageImpr);
    using app::DocumentImage;
    for (DocumentImage image : {DocumentImage::ImageAcrobat, DocumentImage::ImageRtf, DocumentImage::ImageWeb})
        layout->addWidget(app::documentImage(this, bar, image));
    return bar;
}

void K7_ConsJournal::addCategoryMenu()
{
    QList<platform::MenuEntry> entries;
    for (const JournalCategory &category : Categories)
        entries.push_back({QString::fromLatin1(category.name), category.caption.toString(), {}});
    QMenuBar *menus = platform::buildMenuBar(entries, this);
    layout()->setMenuBar(menus);
    for (const JournalCategory &category : Categories) {
        // A copy for the lambda to capture by value, as the click comes long after this loop has
        // ended.
        const QString kind = category.kind.toString();
        // The item is looked up by object name, so the names in Categories have to differ from one
        // another and from other menu items in this bar.
        connect(menus->findChild<platform::MenuItem *>(QString::fromLatin1(category.name)),
                &platform::MenuItem::Click, this, [this, kind] { chooseCategory(kind); });
    }
}

void K7_ConsJournal::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Historique")));
    app::showCurrentCampaign(LabelCampagne);
    // A reloaded screen starts with all categories. This has to precede LoadSelection, whose
    // notification builds the list with the filter as it stands.
    m_categoryFilter.clear();
    // Gives the grid its headers even when the load sends no notification.
    prepareGrid();
    // The list is built by the load's notification, when there is a crop plan.
    Panel->LoadSelection();
}

void K7_ConsJournal::Form_Unload(int &)
{
    // The correction screens opened from this list go with it, before the panel is closed.
    closeCorrectionScreens();
    Panel->closeWithHost();
}

void K7_ConsJournal::prepareGrid()
{
    platform::FlexGrid &grid = *GridJournal;
    // Clearing also removes the headers, so they are written again on each rebuild. Two rows are
    // left, the fixed header and one blank row, which is what an empty list looks like. Headers
    // and widths are indexed up to ColumnCount and must both have that many entries.
    grid.Clear();
    grid.setCols(JournalRow::ColumnCount);
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    grid.setRows(2);
    grid.setBackColorFixed(HeaderColour);
    const QStringList headers = journalHeaders();
    const std::vector<int> widths = journalWidths();
    for (int col = 0; col < JournalRow::ColumnCount; ++col) {
        grid.setColWidth(col, widths[col]);
        grid.setTextMatrix(0, col, headers[col]);
    }
}

void K7_ConsJournal::BuildJournalList()
{
    // Blanked before the search, so an empty result leaves the count blank rather than showing the
    // previous number or a zero.
    TextNb->setText(QString());
    prepareGrid();
    const std::vector<JournalRow> rows =
        journalRows(app::state().CurrentCampaign, m_categoryFilter, Panel->model().entries());
    if (rows.empty())
        return;
    platform::FlexGrid &grid = *GridJournal;
    // One row more than the entries, for the header: 12 entries take 13 rows, and grid row 12
    // shows rows[11].
    grid.setRows(int(rows.size()) + 1);
    for (int row = 1; row <= int(rows.size()); ++row) {
        const QStringList &cells = rows[row - 1].cells;
        for (int col = 0; col < JournalRow::ColumnCount; ++col) {
            grid.setTextMatrix(row, col, cells[col]);
            // Tints the even grid rows, so the second, fourth and sixth entries stand out from
            // their neighbours.
            if (row % 2 == 0)
                grid.setCellBackColor(row, col, platform::palette::RowTint);
        }
    }
    TextNb->setText(basic::bareNumberText(double(rows.size())));
}

void K7_ConsJournal::chooseCategory(const QString &kindWord)
{
    // Stored and not passed on, so the choice also holds for later rebuilds from the panel or the
    // campaign arrows.
    m_categoryFilter = kindWord;
    BuildJournalList();
}

// The panel keeps its selection and shows the new campaign's rows and
// totals beside the new list.
void K7_ConsJournal::LabelPrecSuiv_Click(int index)
{
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    TextNb->setText(QString());
    Panel->reloadRows();
    // Called directly, and after the panel has reloaded, since the list is selected by the panel's
    // entries.
    BuildJournalList();
}

void K7_ConsJournal::GridJournal_DblClick()
{
    platform::FlexGrid &grid = *GridJournal;
    const int row = grid.clickedRow();
    // Row 0 is the header, and a negative value would be no row at all.
    if (row < 1)
        return;
    grid.setRow(row);
    const int journalNo = int(basic::parseNumber(grid.TextMatrix(row, JournalRow::JournalNoColumn)));
    // Record numbers start at 1; a row without such a number has nothing to open.
    if (journalNo < 1)
        return;
    app::ProcessState &state = app::state();
    state.JournalRecordNo = journalNo;
    state.ConsultedCrop = basic::trimSpaces(grid.TextMatrix(row, JournalRow::CropColumn));
    using J = records::JournalEntry;
    const storage::Record entry = storage::RecordFile(storage::subpath::Journal, J::SlotLength).read(journalNo);
    // Link and Kind are read from the file because the grid supplies just the record number and
    // the crop.
    state.ActivityRecordNo = entry.get(J::Link);
    state.CurrentFamily = entry.trimmed(J::Kind);
    // Whatever correction screen was open is unloaded before the next one is shown, so two entries
    // are not under correction at once and unsaved input in the old screen is dropped. The state
    // above is complete by this point.
    closeCorrectionScreens();
    // A kind without an entry in OperationKinds yields null and opens nothing, though the earlier
    // screens are closed by then.
    if (const records::OperationKind *kind = records::operationKind(state.CurrentFamily))
        app::screens().show(kind->correctionScreen);
}

void K7_ConsJournal::ImageImpr_Click()
{
    // Prints the grid as it stands, with the category and parcels of the last rebuild.
    app::printReportGrid(this, *GridJournal, PrintTitle.toString());
}

void closeCorrectionScreens()
{
    // Runs over the whole table without asking which screen is open, so a kind added there is
    // covered here too.
    for (const records::OperationKind &kind : records::OperationKinds)
        app::screens().unload(kind.correctionScreen);
}

} // namespace reports
