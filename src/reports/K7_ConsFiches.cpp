/*
 * Shows one retained parcel's traceability sheet at a time and prints sheets singly or in batches.
 * The parcel panel and the sheet frame share one layout cell: Command1 builds a sheet and raises
 * the frame over the panel, ImageSuiteNon hides it again. SheetParcelRow carries the position
 * between the button, the arrows and the prints, and is clamped to the retained rows before a
 * build uses it. A build joins that row's cells, the current campaign and the number in
 * TextNbPrec, and showSheet copies the result into GridAffichage, which the single print reads
 * back.
 */
#include "reports/K7_ConsFiches.h"

#include "app/CampaignSelector.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "basic/NumberText.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/TextBox.h"
#include "reports/JournalScreenParts.h"
#include "reports/SheetFiles.h"
#include "reports/SheetPrints.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace reports {

namespace {

constexpr QStringView SheetsHelpDocument = u"35-Cons_Cahiers.pdf";

// The panel of this report: green headers, "Minér", no surface box, no
// closing write; none of its changes rebuilds the sheet.
panel::PanelDescription sheetPanel()
{
    // Clearing the notifications leaves a sheet on show untouched while the retained rows change,
    // so SheetParcelRow can lag behind them until keepSheetRowInRange next runs.
    panel::PanelDescription description;
    description.surfaceBox = false;
    description.column12Header = QStringLiteral("Minér");
    description.emptyEnergyColumn = true;
    description.closingWrite = false;
    description.screenClosedWithHost.clear();
    description.notifies.clear();
    return description;
}

QColor styleColour(SheetStyle style)
{
    // Title lines are yellow and whatever else arrives is pale green. Plain lines do not get here
    // because showSheet tests for them first; a style added later would turn green unless it is
    // given its own case.
    return style == SheetStyle::Title ? QColor(255, 220, 0) : QColor(200, 255, 200);
}

void noParcelRetained(QWidget *screen)
{
    // The pointer returns to normal first, because the message box then waits for the user.
    platform::setHourglass(screen, false);
    platform::beep();
    platform::msgBox(screen, QStringLiteral("Aucune parcelle retenue"), platform::MsgButtons::Ok,
                     platform::MsgIcon::Critical, QStringLiteral("Assolement"));
}

} // namespace

K7_ConsFiches::K7_ConsFiches()
{
    QVBoxLayout *layout = journalScreenBody(this, Name.toString(), SheetsHelpDocument.toString());
    QWidget *content = layout->parentWidget();
    // The panel has to exist before buttonStrip runs, since the strip takes the panel's MapImages
    // into its row; in the other order Panel would still be null.
    Panel = new panel::ParcelSelectionPanel(sheetPanel(), {}, content);
    layout->addWidget(buttonStrip(content));
    // The sheet frame lies over the panel while a sheet is on show.
    auto *stack = new QWidget(content);
    // Both widgets go into cell 0,0, so they overlap and showing a sheet covers the panel instead
    // of pushing it down.
    auto *stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    stackLayout->addWidget(Panel, 0, 0);
    stackLayout->addWidget(sheetFrame(stack), 0, 0);
    layout->addWidget(stack);
}

QWidget *K7_ConsFiches::buttonStrip(QWidget *parent)
{
    auto *buttons = new QWidget(parent);
    buttons->setObjectName(QStringLiteral("FrameBoutons"));
    auto *top = new QHBoxLayout(buttons);
    // Nothing else in this class creates the step labels or LabelCampagne, so the click connection
    // below and the later showCurrentCampaign calls depend on this one.
    top->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_ConsFiches::LabelPrecSuiv_Click);

    Command1 = new platform::CommandButton(buttons);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setCaption(QStringLiteral("Lecture"));
    connect(Command1, &platform::CommandButton::Click, this, &K7_ConsFiches::Command1_Click);
    top->addWidget(Command1);

    auto *label = new platform::Label(buttons);
    label->setObjectName(QStringLiteral("LabelNbPrec"));
    label->setCaption(QStringLiteral("Nombre de  précédents"));
    top->addWidget(label);
    TextNbPrec = new platform::TextBox(buttons);
    TextNbPrec->setObjectName(QStringLiteral("TextNbPrec"));
    TextNbPrec->setMaxLength(2);
    TextNbPrec->setUnbound(); // how many sheets to step back
    TextNbPrec->setAlignment(Qt::AlignCenter);
    TextNbPrec->setFixedWidth(TextNbPrec->fontMetrics().horizontalAdvance(u"0000"_qs) + 12);
    // The key code arrives by reference, which lets the filter act on it before the box takes the
    // character.
    connect(TextNbPrec, &platform::TextBox::KeyPress, this,
            [this](int &keyAscii) { app::FilterDigitKey(TextNbPrec, keyAscii); });
    connect(TextNbPrec, &platform::TextBox::GotFocus, this, [this] { app::FocusColours(TextNbPrec, true); });
    connect(TextNbPrec, &platform::TextBox::LostFocus, this, [this] { app::FocusColours(TextNbPrec, false); });
    top->addWidget(TextNbPrec);

    const QString captions[] = {QStringLiteral("Impression Parcelles retenues"),
                                QStringLiteral("Impression Toutes Fiches")};
    // The control index starts at 1 while captions starts at 0, hence index - 1: button 1 prints
    // the retained parcels and button 2 the whole campaign. Index 0 is added in sheetFrame, as it
    // concerns the sheet on show.
    for (int index = 1; index <= 2; ++index) {
        platform::CommandButton *button = CommandImpr.add(index, buttons);
        button->setCaption(captions[index - 1]);
        top->addWidget(button);
    }
    top->addWidget(Panel->MapImages);
    top->addStretch();
    return buttons;
}

QWidget *K7_ConsFiches::sheetFrame(QWidget *parent)
{
    FrameAffichage = new platform::Frame(parent);
    FrameAffichage->setObjectName(QStringLiteral("FrameAffichage"));
    // The frame lies over the panel, so it paints its own background to keep the panel from
    // showing through.
    FrameAffichage->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(FrameAffichage);
    auto *bar = new QHBoxLayout;
    const QString arrows[] = {QStringLiteral("<<"), QStringLiteral(">>")};
    for (int index = 0; index <= 1; ++index) {
        platform::Label *arrow = LabelParcPrecSuiv.add(index, FrameAffichage);
        arrow->setCaption(arrows[index]);
        bar->addWidget(arrow);
    }
    LabelParcPrecSuiv.connect(&platform::Label::Click, this, &K7_ConsFiches::LabelParcPrecSuiv_Click);
    platform::CommandButton *current = CommandImpr.add(0, FrameAffichage);
    current->setCaption(QStringLiteral("Impression Fiche en cours"));
    bar->addWidget(current);
    // Connected here, once buttonStrip has added indexes 1 and 2 and this method index 0, so that
    // one handler serves the three buttons. Calling sheetFrame before buttonStrip would upset that
    // order.
    CommandImpr.connect(&platform::CommandButton::Click, this, &K7_ConsFiches::CommandImpr_Click);
    bar->addStretch();
    ImageSuiteNon = platform::imageButton(FrameAffichage, QStringLiteral("ImageSuiteNon"), QStringLiteral("Fermer"),
                                          platform::PictureRole::Cancel);
    connect(ImageSuiteNon, &platform::ImageButton::Click, this, &K7_ConsFiches::ImageSuiteNon_Click);
    bar->addWidget(ImageSuiteNon);
    layout->addLayout(bar);

    GridAffichage = new platform::FlexGrid(FrameAffichage);
    GridAffichage->setObjectName(QStringLiteral("GridAffichage"));
    // A fixed-pitch font keeps text aligned by spaces in straight columns; the column width
    // further down is measured from this same font, so the font is set first.
    GridAffichage->setFont(QFont(QStringLiteral("Courier New"), 9, QFont::Bold));
    GridAffichage->setCols(1);
    GridAffichage->setRows(1);
    GridAffichage->setFixedRows(0);
    GridAffichage->setFixedCols(0);
    // Wide enough for a line of 160 characters and more.
    GridAffichage->setColWidth(0, QFontMetrics(GridAffichage->font()).horizontalAdvance(QString(170, u'_')) * 15);
    layout->addWidget(GridAffichage);
    FrameAffichage->hide();
    return FrameAffichage;
}

void K7_ConsFiches::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Fiches parcellaires de Traçabilité")));
    app::showCurrentCampaign(LabelCampagne);
    Panel->LoadSelection();
    // A newly loaded screen starts again at the first retained parcel, whatever row was reached
    // before.
    SheetParcelRow = 1;
}

void K7_ConsFiches::Command1_Click()
{
    Panel->GridParcCamp->setRow(1);
    Panel->GridParcCamp->setCol(0);
    // The test guards the build, which reads a row of the model without checking that there is
    // one.
    if (Panel->model().hasParcels())
        BuildTraceabilitySheet();
    else
        noParcelRetained(this);
}

int K7_ConsFiches::lastRetainedRow() const
{
    // Grid rows count from 1 below the header and the model's vector from 0, so the size is also
    // the last row's number: three parcels occupy rows 1 to 3 and vector positions 0 to 2.
    return int(Panel->model().rows().size());
}

// A removal or a reload may leave the row past the last retained parcel.
void K7_ConsFiches::keepSheetRowInRange()
{
    SheetParcelRow = std::clamp(SheetParcelRow, 1, lastRetainedRow());
}

int K7_ConsFiches::precedentCount() const
{
    // Read again for each build or print, so a number typed while a sheet is on show takes effect
    // at the next arrow click. The box holds two characters, which caps the count at 99.
    return int(basic::parseNumber(TextNbPrec->Text()));
}

void K7_ConsFiches::BuildTraceabilitySheet()
{
    // The clamp comes before the lookup because the vector access is unchecked. With row 5 kept
    // from earlier and three parcels left, the row becomes 3 and position 2 is read.
    keepSheetRowInRange();
    const SheetParcel parcel =
        SheetParcel::fromPanelRow(Panel->model().rows()[std::size_t(SheetParcelRow - 1)].cells);
    const qint16 campaign = app::state().CurrentCampaign;
    Panel->GridParcCamp->setRow(SheetParcelRow);
    // The reports:: prefix is needed: inside the class the plain name finds this method, which
    // hides the free function that composes the sheet.
    showSheet(reports::BuildTraceabilitySheet(parcel, campaign, precedentCount(),
                                              SheetFiles::read(campaign, parcel.key())));
}

void K7_ConsFiches::showSheet(const TraceabilitySheet &sheet)
{
    FrameAffichage->show();
    FrameAffichage->raise();
    // Replaced as a whole, so the list matches the sheet on show, including the last one of a
    // batch print.
    ListRecoltesParc = sheet.harvests;
    // Going through zero rows discards the previous sheet. Plain lines set no colour below, so a
    // leftover yellow or green cell would otherwise stay behind them.
    GridAffichage->setRows(0);
    // Row 0 stays blank and the lines start at row 1: a sheet of 40 lines takes 41 rows.
    // CommandImpr_Click relies on this when it reads the lines back from row 1.
    GridAffichage->setRows(int(sheet.lines.size()) + 1);
    for (int row = 1; row <= int(sheet.lines.size()); ++row) {
        const SheetLine &line = sheet.lines[std::size_t(row - 1)];
        GridAffichage->setTextMatrix(row, 0, line.text);
        if (line.style != SheetStyle::Plain)
            GridAffichage->setCellBackColor(row, 0, styleColour(line.style));
    }
    // Makes the last line of the sheet the current row.
    GridAffichage->setRow(GridAffichage->Rows() - 1);
}

void K7_ConsFiches::LabelParcPrecSuiv_Click(int index)
{
    // Clamping before the step makes the move start from a row that still exists: with row 5 and
    // three parcels left, "<<" goes to 3 and then to 2. At either end the click returns without a
    // build.
    keepSheetRowInRange();
    if (index == 0 && SheetParcelRow > 1)
        --SheetParcelRow;
    else if (index == 1 && SheetParcelRow < lastRetainedRow())
        ++SheetParcelRow;
    else
        return;
    BuildTraceabilitySheet();
}

void K7_ConsFiches::ImageSuiteNon_Click()
{
    // SheetParcelRow is kept, so Command1 reopens the same parcel's sheet if its row is still
    // there.
    FrameAffichage->hide();
    GridAffichage->setRows(0);
    GridAffichage->setRows(1);
}

void K7_ConsFiches::LabelPrecSuiv_Click(int index)
{
    // The campaign is stepped first, because the label and the panel load that follow are meant
    // for the new one.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    Panel->LoadSelection();
}

void K7_ConsFiches::CommandImpr_Click(int index)
{
    const qint16 campaign = app::state().CurrentCampaign;
    if (index == 0) {
        // The sheet is printed from the grid's text without a new build, so a changed campaign or
        // TextNbPrec has no effect on it. Just the text is collected; the line styles are not read
        // back from the cell colours.
        std::vector<SheetLine> lines;
        for (int row = 1; row < GridAffichage->Rows(); ++row)
            lines.push_back({GridAffichage->TextMatrix(row, 0)});
        printSheetOnShow(this, lines);
        return;
    }
    std::vector<SheetParcel> parcels;
    if (index == 1) {
        if (!Panel->model().hasParcels()) {
            noParcelRetained(this);
            return;
        }
        for (const panel::PanelRow &row : Panel->model().rows())
            parcels.push_back(SheetParcel::fromPanelRow(row.cells));
    } else {
        // This list comes from the campaign and not from the retained rows, so it can be printed
        // with an empty panel.
        parcels = campaignSheetParcels(campaign, Panel->model().description());
        if (parcels.empty()) {
            platform::beep();
            platform::msgBox(this, QStringLiteral("Rien en fichier pour cette Campagne"), platform::MsgButtons::Ok,
                             platform::MsgIcon::Critical, QStringLiteral("Assolement"));
            return;
        }
    }
    const std::optional<TraceabilitySheet> last = printSheets(this, parcels, campaign, precedentCount());
    // In a print of the retained parcels the last sheet belongs to the last row, so position, grid
    // row and display are moved there together. The campaign-wide list has no matching panel rows,
    // so after it the screen stays as it was, as it does when no sheet is returned.
    if (index == 1 && last) {
        SheetParcelRow = lastRetainedRow();
        Panel->GridParcCamp->setRow(SheetParcelRow);
        showSheet(*last);
    }
}

} // namespace reports
