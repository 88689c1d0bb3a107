/*
 * Runs the organic matter balance screen in two modes: Balance, where the figures follow each
 * change of their sources, and Consultation, where they are set once at the end of the load. The
 * named boxes are the working store: number reads them, setNumber writes them rounded, and
 * refreshFigures passes them to balanceFigures and shows what comes back. Loading takes the crop
 * plan, then the livestock and movement lines, then the spreadings, and each step needs the boxes
 * filled before it. Deletions and changes of year queue the screen's closing by its registry name,
 * and closing in Balance mode writes the summaries of the loaded campaign.
 */
#include "organic/K7_EnrAmendOrgPrev00.h"

#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "organic/CropPlanBalance.h"
#include "organic/LivestockLines.h"
#include "organic/LivestockRecord.h"
#include "organic/ManureMovementRecord.h"
#include "organic/ManureMovements.h"
#include "organic/NitrogenPressureGauge.h"
#include "organic/OrganicDialogParts.h"
#include "organic/OrganicFigures.h"
#include "organic/OrganicSummary.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/SideBySide.h"
#include "platform/TextBox.h"
#include "records/OrganicBalanceSummary.h"
#include "records/RecordScreenParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace organic {

namespace {

using records::parts::caption;
using records::parts::frame;
using records::parts::GridColumn;

constexpr QStringView HelpDocument = u"21-Enreg_MO.pdf";
constexpr QStringView CropPlanTitle = u"Gestion de la matière organique - Cheptel";
constexpr QStringView SurfaceTitle = u"Cheptel - Superficie épandable";
constexpr int GridHeight = 95;

constexpr GridColumn LivestockColumns[] = {
    {u"Espèce", 1750}, {u"Nom", 4500},   {u"Nombre", 750},        {u"% pâture", 750},
    {u"Qté mat.", 850}, {u"N total", 750}, {u"N épand.", 750},     {u"N N M", 750},
    {u"P2O5", 750},    {u"K20", 750},    {u"Valeur", 750},        {u"UGB", 750},
    {u"Date", 950},    {u"Observation 1", 4500}, {u"Observation 2", 4500}, {u"N°", 500},
};
constexpr GridColumn MovementColumns[] = {
    {u"E/S", 300},  {u"Bon", 300},       {u"Date", 950},      {u"Tiers", 4500},
    {u"Espèce", 1750}, {u"Nom", 4500},   {u"Qté mat.", 850},  {u"N", 750},
    {u"P2O5", 750}, {u"K20", 750},       {u"Coût unit", 750}, {u"Coût tot.", 750},
    {u"Observation 1", 4500}, {u"Observation 2", 4500}, {u"N°", 500},
};
// The stored line number is the last cell of each row list built in loadLines: 16 livestock cells
// put it at index 15, 15 movement cells at index 14. Deletions take their target from these cells,
// so a column added to a grid has to move the constant, and the literal 14 in Grid2_KeyDown, with
// it.
constexpr int LivestockSlotColumn = 15;
constexpr int MovementSlotColumn = 14;

// The screens the balance opens, closed with it in this order.
constexpr QStringView OpenedScreens[] = {u"K7_EnrAmendOrgPrev01", u"K7_EnrAmendOrgPrev01Visu",
                                         u"K7_EnrAmendOrgPrev02", u"K7_EnrAmendOrgPrev02Visu",
                                         u"K7_EnrAmendOrgPrev03", u"K7_EnrAmendOrgPrev03Visu",
                                         u"K7_ConsAmend"};

// Leaves one title row and one empty row, which nextRow fills first. The order of the titles fixes
// the column numbers used as plain figures further down (6 to 11 in countLivestock, 7 to 11 in
// countMovement), so a column inserted in the middle shifts what those methods add up.
void layOut(platform::FlexGrid &grid, std::span<const GridColumn> columns)
{
    grid.setCols(int(columns.size()));
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (int col = 0; col < int(columns.size()); ++col) {
        grid.setTextMatrix(0, col, columns[std::size_t(col)].header.toString());
        grid.setColWidth(col, columns[std::size_t(col)].width);
        grid.setFixedAlignment(col, 2);
    }
    grid.setCol(0);
    grid.setLeftCol(0);
}

// The row after the grid's last line: its designed empty row first.
int nextRow(platform::FlexGrid &grid, int &lines)
{
    // With lines at 0 the first call gives row 1, which layOut has already made; the next gives
    // row 2, and a grid of 2 rows grows to 3. Afterwards lines is the number of the last filled
    // row, which refreshFigures uses as its bound for the movements.
    const int row = ++lines;
    if (row >= grid.Rows())
        grid.setRows(row + 1);
    return row;
}

QString trimmedCell(const platform::FlexGrid &grid, int row, int col)
{
    return basic::trimSpaces(grid.TextMatrix(row, col));
}

// The views read the line of the grid's current row. The title row and a
// blank row name no line: nothing to show.
bool takeClickedLine(platform::FlexGrid &grid)
{
    const int row = grid.clickedRow();
    if (row < 1 || trimmedCell(grid, row, 0).isEmpty())
        return false;
    // The clicked line has to become the current one before this returns true: Grid2_DblClick
    // reads Row() again right after to choose its screen.
    grid.setRow(row);
    grid.setCol(0);
    return true;
}

// Keeps the column order of the grid, so a deleted line is taken off the totals through the same
// cell numbers by which loadLines added it.
QStringList rowCells(const platform::FlexGrid &grid, int row)
{
    QStringList cells;
    for (int col = 0; col < grid.Cols(); ++col)
        cells.push_back(grid.TextMatrix(row, col));
    return cells;
}

} // namespace

// The frames are built first because they fill m_boxes and create Frame1, Frame2 and Label1005,
// all used at the end of the constructor. m_name depends on the mode and is the name later given
// to the registry, so a queued closing or reload reaches the screen of the right mode.
K7_EnrAmendOrgPrev00::K7_EnrAmendOrgPrev00(Mode mode)
    : m_mode(mode), m_name((mode == Mode::Balance ? Name : K7_ConsBilanOrg::Name).toString())
{
    setObjectName(m_name);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(topRow());
    auto *frame0 = frame(QStringLiteral("Frame0"), QString(), this);
    auto *inner = new QVBoxLayout(frame0);
    inner->addWidget(livestockFrame());
    inner->addWidget(movementFrame());
    auto *bottom = new platform::SideBySide;
    auto *ceilingsAndBalances = new QHBoxLayout;
    ceilingsAndBalances->addWidget(ceilingsFrame());
    ceilingsAndBalances->addWidget(balancesFrame());
    bottom->addLayout(ceilingsAndBalances);
    bottom->setAlignment(ceilingsAndBalances, Qt::AlignLeft);
    bottom->addWidget(recapitulationFrame(), 0, Qt::AlignLeft);
    bottom->addStretch();
    inner->addLayout(bottom);
    layout->addWidget(frame0);

    // Where the designed empty " Azote éliminé" and the figure boxes can be
    // typed into, a change of a source box sets the figures off again.
    if (m_mode == Mode::Balance) {
        // The surfaces and the percentage are not among these boxes, which is why
        // Text1102_LostFocus, Text1203_LostFocus and Option_Click call refreshFigures themselves.
        for (QStringView name : {u"Text192", u"Text193", u"Text194", u"Text195", u"Text201",
                                 u"Text202", u"Text203", u"Text601", u"Text602", u"Text603",
                                 u"Text1004"})
            connect(box(name), &platform::TextBox::Change, this,
                    &K7_EnrAmendOrgPrev00::refreshFigures);
        setKeyPreview(true);
        connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
            app::ShowHelpDocumentOnF1(this, keyCode, HelpDocument.toString());
        });
    } else {
        // The two frames are hidden but still built and filled: loadLines writes into their grids
        // and total boxes in both modes, and refreshFigures reads the movement rows back from
        // Grid2.
        Frame1->hide();
        Frame2->hide();
        Label1005->setText(QStringLiteral("Total N organique épandu"));
        // The loop covers whatever is in m_boxes, so a box added to the screen later is disabled
        // in consultation unless its name joins this list of exceptions.
        for (const QString &name : m_boxes.keys())
            if (name != u"Text1004" && name != u"Text100" && name != u"Text1006"
                && name != u"Text1007")
                m_boxes[name]->setEnabled(false);
    }
}

QWidget *K7_EnrAmendOrgPrev00::topRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *command1 = new platform::CommandButton(row);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setCaption(QStringLiteral("Reprise Solde Campagne précédente"));
    auto *suivi = new platform::CommandButton(row);
    suivi->setObjectName(QStringLiteral("CommandSuivi"));
    suivi->setCaption(QStringLiteral("Suivi des mouvements"));
    connect(suivi, &platform::CommandButton::Click, this,
            [] { app::screens().show(u"K7_ConsAmend"); });
    layout->addWidget(command1);
    layout->addWidget(suivi);
    layout->addStretch();
    layout->addWidget(caption(QStringLiteral("Campagne"), row));
    platform::TextBox *year = addBox(QStringLiteral("Text100"), row);
    year->setMaxLength(4);
    year->setAlignment(Qt::AlignCenter);
    year->setMaximumWidth(60);
    year->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    connect(year, &platform::TextBox::KeyPress, this, &K7_EnrAmendOrgPrev00::Text100_KeyPress);
    connect(year, &platform::TextBox::LostFocus, this, &K7_EnrAmendOrgPrev00::Text100_LostFocus);
    connect(year, &platform::TextBox::GotFocus, this, [year] { app::FocusColours(year, true); });
    layout->addWidget(year);
    MaskEdBox1 = new platform::MaskEdBox(row);
    MaskEdBox1->setObjectName(QStringLiteral("MaskEdBox1"));
    app::bindDateBox(MaskEdBox1, app::DateBoxEnter::NoAction);
    MaskEdBox1->setMaximumWidth(110);
    layout->addWidget(MaskEdBox1);
    auto *images = frame(QStringLiteral("FrameBoutons"), QString(), row);
    auto *imageRow = new QHBoxLayout(images);
    imageRow->setContentsMargins(4, 2, 4, 2);
    const auto shown = m_mode == Mode::Balance
                           ? std::vector{app::DocumentImage::ImageAide,
                                         app::DocumentImage::ImageImprEcran,
                                         app::DocumentImage::ImageAcrobat,
                                         app::DocumentImage::ImageRtf, app::DocumentImage::ImageWeb}
                           : std::vector{app::DocumentImage::ImageImprEcran};
    for (app::DocumentImage image : shown)
        imageRow->addWidget(app::documentImage(this, images, image, HelpDocument.toString()));
    layout->addWidget(images);
    return row;
}

// Creates a box and enters it in m_boxes under its name, by which the rest of the class reaches
// it. Names have to be unique: a second insert with the same name replaces the first entry, and
// the earlier box would stay on the screen without ever being updated again.
platform::TextBox *K7_EnrAmendOrgPrev00::addBox(const QString &name, QWidget *parent, bool enabled)
{
    auto *textBox = new platform::TextBox(parent);
    textBox->setObjectName(name);
    textBox->setEnabled(enabled);
    textBox->setMaximumWidth(75);
    // The figures are read as numbers: no box's text is stored as it stands.
    textBox->setUnbound();
    m_boxes.insert(name, textBox);
    return textBox;
}

// A caption and its box.
QWidget *K7_EnrAmendOrgPrev00::captioned(const QString &text, const QString &name, QWidget *parent,
                                         bool enabled)
{
    auto *cell = new QWidget(parent);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(caption(text, cell));
    layout->addWidget(addBox(name, cell, enabled));
    return cell;
}

QWidget *K7_EnrAmendOrgPrev00::livestockFrame()
{
    Frame1 = frame(QStringLiteral("Frame1"),
                   QStringLiteral("Cheptel de l'exploitation et Amendements organiques"), this);
    auto *layout = new QVBoxLayout(Frame1);
    Grid1 = new platform::FlexGrid(Frame1);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setFixedHeight(GridHeight);
    layOut(*Grid1, LivestockColumns);
    connect(Grid1, &platform::FlexGrid::DblClick, this, &K7_EnrAmendOrgPrev00::Grid1_DblClick);
    connect(Grid1, &platform::FlexGrid::KeyDown, this, &K7_EnrAmendOrgPrev00::Grid1_KeyDown);
    layout->addWidget(Grid1);
    auto *totals = new QHBoxLayout;
    totals->addWidget(caption(QStringLiteral("Total exploitation"), Frame1));
    // These boxes are created disabled since their content comes from countLivestock. Text193,
    // Text194 and Text195 are the N, P2O5 and K2O that enter the balance; Text192 enters it apart,
    // as pasture nitrogen.
    const std::pair<QStringView, QStringView> boxes[] = {
        {u" UGB", u"Text191"},  {u" N Total", u"Text197"}, {u" N épand.", u"Text193"},
        {u" N N M", u"Text192"}, {u" P2O5", u"Text194"},   {u" K20", u"Text195"},
        {u" Valeur", u"Text196"}};
    for (const auto &[text, name] : boxes)
        totals->addWidget(captioned(text.toString(), name.toString(), Frame1, false));
    totals->addStretch();
    auto *command10 = new platform::CommandButton(Frame1);
    command10->setObjectName(QStringLiteral("Command10"));
    command10->setCaption(QStringLiteral("Cheptel"));
    connect(command10, &platform::CommandButton::Click, this,
            [] { app::screens().show(u"K7_EnrAmendOrgPrev01"); });
    totals->addWidget(command10);
    ListProv = new platform::ListBox(Frame1);
    ListProv->setObjectName(QStringLiteral("ListProv"));
    ListProv->hide();
    layout->addLayout(totals);
    return Frame1;
}

QWidget *K7_EnrAmendOrgPrev00::movementFrame()
{
    Frame2 = frame(QStringLiteral("Frame2"), QStringLiteral("Entrées/Sorties de matières organiques"),
                   this);
    auto *layout = new QVBoxLayout(Frame2);
    Grid2 = new platform::FlexGrid(Frame2);
    Grid2->setObjectName(QStringLiteral("Grid2"));
    Grid2->setFixedHeight(GridHeight);
    layOut(*Grid2, MovementColumns);
    connect(Grid2, &platform::FlexGrid::DblClick, this, &K7_EnrAmendOrgPrev00::Grid2_DblClick);
    connect(Grid2, &platform::FlexGrid::KeyDown, this, &K7_EnrAmendOrgPrev00::Grid2_KeyDown);
    layout->addWidget(Grid2);
    auto *row = new QHBoxLayout;
    const std::pair<QStringView, QStringView> buttons[] = {
        {u"Command4", u"Enregistrement Entrée"}, {u"Command3", u"Enregistrement Sortie"}};
    // Read with the same index as the buttons: Command4 opens K7_EnrAmendOrgPrev02 and Command3
    // opens K7_EnrAmendOrgPrev03. The click handler copies the view, not the array, and the view
    // points at a literal, so it stays valid after this method has returned.
    const QStringView opened[] = {u"K7_EnrAmendOrgPrev02", u"K7_EnrAmendOrgPrev03"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new platform::CommandButton(Frame2);
        button->setObjectName(buttons[i].first.toString());
        button->setCaption(buttons[i].second.toString());
        connect(button, &platform::CommandButton::Click, this,
                [screen = opened[i]] { app::screens().show(screen); });
        row->addWidget(button);
    }
    row->addStretch();
    row->addWidget(caption(QStringLiteral("Solde Entrées/Sorties"), Frame2));
    const std::pair<QStringView, QStringView> boxes[] = {
        {u" N", u"Text201"}, {u" P2O5", u"Text202"}, {u" K20", u"Text203"}, {u" Valeur", u"Text204"}};
    for (const auto &[text, name] : boxes)
        row->addWidget(captioned(text.toString(), name.toString(), Frame2, false));
    layout->addLayout(row);
    return Frame2;
}

QWidget *K7_EnrAmendOrgPrev00::ceilingsFrame()
{
    auto *shown = frame(QStringLiteral("FramePlafonds"), QStringLiteral("Plafonds N P K"), this);
    auto *layout = new QVBoxLayout(shown);
    // The index is the one of CropPlanBalance::ceilings, so grids 0, 1 and 2 hold N, P and K.
    // loadCropPlan fills them by that index and sets their titles.
    for (int i = 0; i < 3; ++i) {
        platform::FlexGrid *grid = GridMax.add(i, shown);
        grid->setCols(2);
        grid->setRows(2);
        grid->setFixedRows(1);
        grid->setFixedCols(0);
        grid->setColWidth(0, 900);
        grid->setColWidth(1, 800);
        grid->setMinimumWidth(130);
        grid->setFixedHeight(62);
        layout->addWidget(grid);
    }
    return shown;
}

QWidget *K7_EnrAmendOrgPrev00::balancesFrame()
{
    auto *shown = frame(QStringLiteral("Frame3"), QStringLiteral("Soldes maitrisables de la campagne"),
                        this);
    auto *layout = new QVBoxLayout(shown);
    // The last field is the stem of three box names: Text50 becomes Text501 for N, Text502 for
    // P2O5 and Text503 for K2O. refreshFigures, showConsultationFigures and Form_Unload put the
    // same names together, so stems and order have to change in all of them at once.
    const struct {
        QStringView frame, title, first;
    } rows[] = {{u"Frame5", u"Début + Entrées/Sorties", u"Text50"},
                {u"Frame6", u"Epandages", u"Text60"},
                {u"Frame7", u"Solde à ce jour", u"Text70"}};
    for (const auto &row : rows) {
        auto *part = frame(row.frame.toString(), row.title.toString(), shown);
        auto *boxes = new QHBoxLayout(part);
        boxes->setContentsMargins(4, 2, 4, 2);
        const QStringView captions[] = {u"N", u"P2O5", u"K2O"};
        for (int i = 0; i < 3; ++i)
            boxes->addWidget(captioned(captions[i].toString(),
                                       row.first.toString() + QString::number(i + 1), part));
        layout->addWidget(part);
    }
    auto *frame8 = frame(QStringLiteral("Frame8"), QString(), shown);
    auto *grid = new QGridLayout(frame8);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->addWidget(caption(QStringLiteral("Superficie restant à épandre"), frame8), 0, 0, 1, 2);
    grid->addWidget(addBox(QStringLiteral("Text1"), frame8), 0, 2);
    const std::pair<QStringView, QStringView> boxes[] = {
        {u" N cheptel", u"Text1001"}, {u" N sortant", u"Text1002"}, {u" N entrant", u"Text1003"}};
    for (int i = 0; i < 3; ++i)
        grid->addWidget(captioned(boxes[i].first.toString(), boxes[i].second.toString(), frame8), 1,
                        i);
    layout->addWidget(frame8);
    return shown;
}

QWidget *K7_EnrAmendOrgPrev00::recapitulationFrame()
{
    auto *frame10 = frame(QStringLiteral("Frame10"), QStringLiteral("Récapitulation azote organique"),
                          this);
    auto *columns = new QHBoxLayout(frame10);
    auto *left = new QVBoxLayout;
    auto *removed = new QHBoxLayout;
    removed->addWidget(caption(QStringLiteral(" Azote éliminé par traitement"), frame10));
    platform::TextBox *text1004 = addBox(QStringLiteral("Text1004"), frame10);
    removed->addWidget(text1004);
    left->addLayout(removed);
    auto *options = new QHBoxLayout;
    Option1 = new platform::OptionButton(frame10);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setText(QStringLiteral("Avec plan d'épandage"));
    Option2 = new platform::OptionButton(frame10);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setText(QStringLiteral("Sans plan d'épandage"));
    // Set while Click is not yet connected, so building the screen cannot reach Option_Click and
    // refreshFigures before the boxes they read exist. loadSpreadings later sets the option from
    // the stored summary.
    Option2->setValue(true);
    options->addWidget(Option1);
    options->addWidget(Option2);
    left->addLayout(options);

    // Puts one caption and box on each grid row and installs a QGridLayout on the frame it
    // returns; the cast made for frame12 relies on that.
    auto surfaceFrame = [&](const QString &name, const QString &title,
                            std::initializer_list<std::pair<QStringView, QStringView>> boxes) {
        auto *part = frame(name, title, frame10);
        auto *grid = new QGridLayout(part);
        grid->setContentsMargins(4, 2, 4, 2);
        int row = 0;
        for (const auto &[text, boxName] : boxes) {
            grid->addWidget(caption(text.toString(), part), row, 0);
            grid->addWidget(addBox(boxName.toString(), part), row, 1);
            ++row;
        }
        return part;
    };
    left->addWidget(surfaceFrame(
        QStringLiteral("Frame11"), QStringLiteral("Surface directive nitrates (ha) avec plan d'épandage"),
        {{u"Surface potentiellement épandable (SPE)", u"Text1101A"},
         {u"Pâture hors SPE", u"Text1102"},
         {u"Surface directive nitrates", u"Text1103A"}}));
    left->addWidget(caption(QStringLiteral("OU"), frame10), 0, Qt::AlignHCenter);
    auto *frame12 = surfaceFrame(
        QStringLiteral("Frame12"), QStringLiteral("Surface directive nitrates (ha) sans plan d'épandage "),
        {{u"Surface agricole utile (SAU)", u"Text1201"},
         {u"Surface directive nitrates (forfait)", u"Text1202"}});
    auto *percent = new QHBoxLayout;
    platform::TextBox *text1203 = addBox(QStringLiteral("Text1203"), frame12);
    // The percentage has to be there before the load, because loadCropPlan works out Text1202 from
    // it: 120 ha of SAU at 70 % give 120 * 70 / 100 = 84.00 ha.
    text1203->setText(QStringLiteral("70"));
    percent->addWidget(text1203);
    percent->addWidget(caption(QStringLiteral("%"), frame12));
    // The two captioned boxes of frame12 take grid rows 0 and 1, so the percentage goes to row 2,
    // under the flat surface it determines. A box added to the list above would need this row
    // number raised.
    static_cast<QGridLayout *>(frame12->layout())->addLayout(percent, 2, 1);
    box(u"Text1201")->setEnabled(false);
    left->addWidget(frame12);
    columns->addLayout(left);

    auto *frame4 = frame(QStringLiteral("Frame4"), QStringLiteral("Pressions azotées"), frame10);
    auto *gauges = new QVBoxLayout(frame4);
    auto *total = new QHBoxLayout;
    Label1005 = caption(QStringLiteral("Total N organique à épandre"), frame4);
    Label1005->setObjectName(QStringLiteral("Label1005"));
    total->addWidget(Label1005);
    total->addWidget(addBox(QStringLiteral("Text1005"), frame4, m_mode == Mode::Balance));
    gauges->addLayout(total);
    m_gauges[0] = new NitrogenPressureGauge(
        {QStringLiteral("Text1006"), QStringLiteral("Label1010"), QStringLiteral("SAMO"),
         QStringLiteral("Frame9"), QString(), QStringLiteral("Label1006")},
        frame4);
    m_gauges[1] = new NitrogenPressureGauge(
        {QStringLiteral("Text1007"), QStringLiteral("Label5"), QStringLiteral("Dir. N"),
         QStringLiteral("Frame9bis"), QStringLiteral("bis"), QStringLiteral("Label1007")},
        frame4);
    // The gauges create their own boxes. Entered in m_boxes as well, Text1006 and Text1007 can be
    // set by name like the others, and the constructor's loop for the consultation meets them too.
    for (NitrogenPressureGauge *gauge : m_gauges) {
        gauge->box()->setUnbound(); // a figure worked out, as the boxes above
        m_boxes.insert(gauge->box()->objectName(), gauge->box());
        gauges->addWidget(gauge);
    }
    gauges->addStretch();
    columns->addWidget(frame4);

    if (m_mode == Mode::Balance) {
        connect(Option1, &platform::OptionButton::Click, this, &K7_EnrAmendOrgPrev00::Option_Click);
        connect(Option2, &platform::OptionButton::Click, this, &K7_EnrAmendOrgPrev00::Option_Click);
    }
    // " Azote éliminé", the pasture and the percentage take numbers only.
    const std::pair<QStringView, void (K7_EnrAmendOrgPrev00::*)()> inputs[] = {
        {u"Text1004", &K7_EnrAmendOrgPrev00::Text1004_LostFocus},
        {u"Text1102", &K7_EnrAmendOrgPrev00::Text1102_LostFocus},
        {u"Text1203", &K7_EnrAmendOrgPrev00::Text1203_LostFocus}};
    // In consultation the pasture and the percentage get no handlers: both boxes are disabled
    // there, and leaving one would run refreshFigures over the figures that
    // showConsultationFigures has put in place. Text1004 stays usable in both modes, but its
    // handler only formats what was typed.
    for (const auto &[name, leave] : inputs) {
        platform::TextBox *input = box(name);
        if (m_mode == Mode::Consultation && name != u"Text1004")
            continue;
        connect(input, &platform::TextBox::GotFocus, this, [input] { app::FocusColours(input, true); });
        filterNumberKeys(input);
        connect(input, &platform::TextBox::LostFocus, this, leave);
    }
    return frame10;
}

// A text held by loadLines goes before the one in the box, so a running total continues from the
// last line counted and not from what the screen still shows. Either way the number comes from
// formatted text and has the rounding of the picture it was written with.
double K7_EnrAmendOrgPrev00::number(QStringView name) const
{
    const auto held = m_heldTexts.constFind(name.toString());
    return basic::parseNumber(held != m_heldTexts.cend() ? *held : box(name)->Text());
}

void K7_EnrAmendOrgPrev00::setNumber(QStringView name, double value, QStringView picture)
{
    const QString text = basic::formatNumber(value, picture);
    if (m_holdTotals)
        m_heldTexts.insert(name.toString(), text);
    else
        box(name)->setText(text);
}

// Looks in the same order as number, held text first, so the grid cell that addLivestockRow fills
// shows the total as it stands after the line just counted.
QString K7_EnrAmendOrgPrev00::text(QStringView name) const
{
    return m_heldTexts.value(name.toString(), box(name)->Text());
}

void K7_EnrAmendOrgPrev00::Form_Load()
{
    app::KeepOnTop(this);
    const QString design = m_mode == Mode::Balance
                               ? QStringLiteral("Verdane - Orvalandrie 3 -  Bilan de la fertilisation "
                                                "organique disponible")
                               : QStringLiteral("Verdane - Orvalandrie 3 -  Gestion de parcelles - "
                                                "Bilan des Epandages de Matières Organiques");
    setCaption(app::farmCaption(design));
    MaskEdBox1->setText(app::state().WorkingDate);
    // Kept for the life of the screen, since CurrentCampaign can change while it is open: the year
    // box changes it before the closing it queues has run. Deletions and the closing summaries use
    // this value and so stay with the campaign whose lines are listed.
    m_loadedCampaign = app::state().CurrentCampaign;
    box(u"Text100")->setText(QString::number(m_loadedCampaign));
    if (!loadCropPlan())
        return; // the registry then drops the screen unshown
    // loadLines ends in refreshFigures, which needs the surfaces loadCropPlan has just set. The
    // spreadings come last because in consultation they replace some of the figures worked out
    // here.
    loadLines();
    loadSpreadings();
    // Reached only when all three loads have run. Form_Unload tests it before writing, so a screen
    // dropped for want of a crop plan leaves the stored summaries as they are.
    m_loadEnded = true;
}

bool K7_EnrAmendOrgPrev00::loadCropPlan()
{
    const CropPlanBalance plan = readCropPlanBalance(m_loadedCampaign);
    // The two refusals differ in reach: hasCropPlan comes from the count of the whole crop plan,
    // while spe adds up the parcels of the loaded campaign. A plan with parcels of other years
    // alone therefore gets the message about the missing SPE.
    if (!plan.hasCropPlan || plan.spe <= 0) {
        records::parts::critical(this,
                                 plan.hasCropPlan ? u"Aucune SPE enregistrée dans l'assolement en cours"
                                                  : u"Rien en assolement",
                                 plan.hasCropPlan ? SurfaceTitle : CropPlanTitle);
        return false;
    }
    const QStringView headers[] = {u"N maxi", u"P maxi", u"K maxi"};
    for (int i = 0; i < 3; ++i) {
        platform::FlexGrid &grid = *GridMax[i];
        const auto &rows = plan.ceilings[std::size_t(i)];
        // One title row plus one row per ceiling, and at least two, so a nutrient without any
        // ceiling keeps an empty line under its titles: no ceiling gives max(2, 1) = 2 rows, three
        // ceilings give 4.
        grid.setRows(std::max<int>(2, int(rows.size()) + 1));
        grid.setFixedAlignment(1, 3);
        grid.setColAlignment(0, 3);
        grid.setTextMatrix(0, 0, headers[i].toString());
        grid.setTextMatrix(0, 1, QStringLiteral("Ha"));
        for (int row = 0; row < int(rows.size()); ++row) {
            grid.setTextMatrix(row + 1, 0, rows[std::size_t(row)].ceiling);
            grid.setTextMatrix(row + 1, 1,
                               basic::formatNumber(basic::parseNumber(rows[std::size_t(row)].area),
                                                   u"0.00"));
        }
    }
    // Kept next to its box because Text1203_LostFocus works out the flat surface again from it;
    // Text1201 holds it rounded to two decimals.
    m_sau = plan.sau;
    setNumber(u"Text1101A", plan.spe, u"###0.00");
    setNumber(u"Text1201", plan.sau, u"###0.00");
    setNumber(u"Text1102", plan.pastureOutsideSpe, u"###0.00");
    setNumber(u"Text1202", m_sau * number(u"Text1203") / 100, u"###0.00");
    // Adds the two boxes as they were just written, so the sum agrees with what is shown: 80.00
    // and 5.50 give 85.50. It has to follow both writes, and Text1102_LostFocus repeats it when
    // the pasture changes.
    setNumber(u"Text1103A", number(u"Text1101A") + number(u"Text1102"), u"####0.00");
    return true;
}

void K7_EnrAmendOrgPrev00::loadLines()
{
    // The totals are added up line by line as the boxes would, and shown
    // once with the figures when every line is listed.
    m_refreshing = true;
    // The two flags do different work. m_refreshing makes the refreshFigures call that ends each
    // added row return at once; m_holdTotals sends what setNumber writes to m_heldTexts instead of
    // the boxes.
    m_holdTotals = true;
    using L = LivestockRecord;
    const auto livestock = campaignLivestock(m_loadedCampaign);
    const auto movements = campaignMovements(m_loadedCampaign);
    // Both grids get their full height at once, so nextRow finds each row already there. Without
    // lines, the minimum of 2 keeps the empty row under the titles.
    Grid1->setRows(std::max<int>(2, int(livestock.size()) + 1));
    Grid2->setRows(std::max<int>(2, int(movements.size()) + 1));
    for (const auto &[slot, record] : livestock) {
        // The cells follow LivestockColumns one by one. The sixth stays empty because
        // addLivestockRow fills it after counting the line. The value is unit cost times
        // spreadable quantity, so 12.5 and 4 give 50.00; it is worked out here and not read from
        // the record.
        const QStringList cells{
            record.trimmed(L::SpeciesLabel), record.trimmed(L::ProductName),
            record.trimmed(L::AnimalCount), record.trimmed(L::PasturePercent),
            record.trimmed(L::QuantitySpreadable), QString(), record.trimmed(L::NSpreadable),
            record.trimmed(L::NUncontrolled), record.trimmed(L::P2O5Spreadable),
            record.trimmed(L::K2OSpreadable),
            basic::formatNumber(basic::parseNumber(record.get(L::UnitCost))
                                    * basic::parseNumber(record.get(L::QuantitySpreadable)),
                                u"####0.00"),
            record.trimmed(L::Ugb), record.trimmed(L::UpdateDate), record.trimmed(L::Observation1),
            record.trimmed(L::Observation2), record.trimmed(L::LineNumber)};
        addLivestockRow(cells, u"###0", u"###0.00");
    }
    using M = ManureMovementRecord;
    for (const auto &[slot, record] : movements) {
        const QString code = record.trimmed(M::MovementCode);
        const int number = movementNumber(code);
        // The last character of the code is the direction, and countMovement tests it for "E". The
        // second cell is the movement number, or the rest of the code when movementNumber finds
        // none above 0: "AE" is then listed as "E" and "A". The min keeps chopped within its range
        // when the code is empty.
        const QStringList cells{
            code.right(1),
            number > 0 ? QString::number(number) : code.chopped(std::min<qsizetype>(1, code.size())),
            record.trimmed(M::MovementDate), record.trimmed(M::PartyName),
            record.trimmed(M::SpeciesName), record.trimmed(M::ProductName),
            record.trimmed(M::QuantityText), record.trimmed(M::NTotal), record.trimmed(M::PTotal),
            record.trimmed(M::KTotal), record.trimmed(M::UnitCost), record.trimmed(M::TotalCost),
            record.trimmed(M::ProductNote), record.trimmed(M::MovementNote),
            record.trimmed(M::SlotNo)};
        addMovementRow(cells, u"###0", u"####0.00");
    }
    // The held totals go to the boxes while m_refreshing is still true; otherwise the Change of
    // each box would work out figures from totals half old, half new. They are cleared before the
    // last refreshFigures, because number would go on preferring them to the boxes.
    m_holdTotals = false;
    for (auto held = m_heldTexts.cbegin(); held != m_heldTexts.cend(); ++held)
        box(held.key())->setText(held.value());
    m_heldTexts.clear();
    m_refreshing = false;
    refreshFigures();
}

void K7_EnrAmendOrgPrev00::addLivestockRow(const QStringList &cells, QStringView picture,
                                           QStringView valuePicture)
{
    const int row = nextRow(*Grid1, m_livestockLines);
    for (int col = 0; col < cells.size(); ++col)
        Grid1->setTextMatrix(row, col, cells[col]);
    // Counting comes before column 5 is written, since Text197 has to include this line first. The
    // refreshFigures at the end does nothing during loadLines, which calls it once itself when the
    // lines are in.
    countLivestock(cells, 1, picture, valuePicture);
    Grid1->setTextMatrix(row, 5, text(u"Text197"));
    Grid1->setRow(row);
    refreshFigures();
}

void K7_EnrAmendOrgPrev00::countLivestock(const QStringList &cells, double sign, QStringView picture,
                                          QStringView valuePicture)
{
    // With sign 1 a line is added, with -1 a deleted one is taken off. value() gives an empty text
    // for a cell beyond the list, so a short list does not read out of range.
    const auto cell = [&](int col) { return sign * basic::parseNumber(cells.value(col)); };
    setNumber(u"Text192", number(u"Text192") + cell(7), picture);
    setNumber(u"Text193", number(u"Text193") + cell(6), picture);
    setNumber(u"Text194", number(u"Text194") + cell(8), picture);
    setNumber(u"Text195", number(u"Text195") + cell(9), picture);
    setNumber(u"Text196", number(u"Text196") + cell(10), valuePicture);
    // The sum of two boxes written just above, so it has to come after both: 30 in Text192 and 100
    // in Text193 show 130.
    setNumber(u"Text197", number(u"Text192") + number(u"Text193"), picture);
    setNumber(u"Text191", number(u"Text191") + cell(11), picture);
}

void K7_EnrAmendOrgPrev00::addMovementRow(const QStringList &cells, QStringView picture,
                                          QStringView valuePicture)
{
    const int row = nextRow(*Grid2, m_movementLines);
    for (int col = 0; col < cells.size(); ++col)
        Grid2->setTextMatrix(row, col, cells[col]);
    countMovement(cells, 1, picture, valuePicture);
    Grid2->setRow(row);
    refreshFigures();
}

// An entry ("E") adds to the totals, an output takes from them.
void K7_EnrAmendOrgPrev00::countMovement(const QStringList &cells, double sign, QStringView picture,
                                         QStringView valuePicture)
{
    // The kind and the sign multiply: an output of 40 counts 1 * -1 * 40 = -40 when it is listed,
    // and -1 * -1 * 40 = +40 when it is deleted, which brings the total back. Whatever is not "E",
    // a blank cell included, counts as an output.
    const double kind = basic::trimSpaces(cells.value(0)) == u"E" ? 1 : -1;
    const auto cell = [&](int col) { return sign * kind * basic::parseNumber(cells.value(col)); };
    setNumber(u"Text204", number(u"Text204") + cell(11), valuePicture);
    setNumber(u"Text201", number(u"Text201") + cell(7), picture);
    setNumber(u"Text202", number(u"Text202") + cell(8), picture);
    setNumber(u"Text203", number(u"Text203") + cell(9), picture);
}

void K7_EnrAmendOrgPrev00::loadSpreadings()
{
    const qint16 year = qint16(basic::parseNumber(basic::trimSpaces(box(u"Text100")->Text())));
    const std::optional<SummaryValues> values = readSummary(records::spreadTotalsPath(year));
    // A campaign without a readable summary goes on with default values, so the rest of the load
    // needs no second path. spreadValues gets the optional itself and so still sees whether there
    // was a summary.
    const SummaryValues read = values.value_or(SummaryValues{});
    m_spreadAtLoad = spreadValues(values);
    // Places 5, 6 and 7 of the summary go to Text601, Text602 and Text603, in the order N, P2O5,
    // K2O that the other box names follow.
    for (int i = 0; i < 3; ++i)
        box(QStringLiteral("Text60%1").arg(i + 1))->setText(basic::numberText(read[5 + std::size_t(i)]));
    if (m_mode == Mode::Consultation) {
        showConsultationFigures();
        return;
    }
    const bool withPlan = read[8] == 1;
    (withPlan ? Option1 : Option2)->setValue(true);
    // The base is the surface with plan plus nothing else: SPE alone in Text1101A, not Text1103A
    // with the pasture added. Without a plan it is the flat surface of Text1202. Form_Unload
    // passes this area on to the closing summaries.
    const QStringView baseBox = withPlan ? u"Text1101A" : u"Text1202";
    m_baseArea = number(baseBox);
    // As long as no nitrogen has been spread, the area left is the whole base, copied as its box
    // shows it. Otherwise place 4 of the summary is taken off: a base of 84 ha with 30 there
    // leaves 54.
    box(u"Text1")->setText(number(u"Text601") == 0 ? box(baseBox)->Text()
                                                   : basic::numberText(m_baseArea - read[4]));
    refreshFigures();
}

// The figures as the chain of change handlers leaves them.
void K7_EnrAmendOrgPrev00::refreshFigures()
{
    // The flag has two uses: it stops a call made while the figures are being written, and
    // loadLines raises it to keep the figures still while totals are incomplete. Whoever raises it
    // has to lower it again, or the figures stop following their sources.
    if (m_refreshing)
        return;
    m_refreshing = true;
    BalanceSources in;
    // Text193 is passed twice, as its text here and as a number in livestock[0]. The nitrogen of
    // Text192 has a field of its own and is not part of the three livestock amounts.
    in.livestockN = box(u"Text193")->Text();
    in.pastureN = number(u"Text192");
    for (int i = 0; i < 3; ++i) {
        in.livestock[std::size_t(i)] = number(QStringLiteral("Text19%1").arg(3 + i));
        in.movements[std::size_t(i)] = number(QStringLiteral("Text20%1").arg(1 + i));
        in.spread[std::size_t(i)] = number(QStringLiteral("Text60%1").arg(1 + i));
    }
    // Bounded by the lines filled and not by Rows(), so the empty row of a grid without movements
    // is not passed on. The cells are read afresh at each call, which is why a deleted movement
    // has to be blanked in the grid.
    for (int row = 1; row <= m_movementLines; ++row)
        in.movementRows.push_back(
            {Grid2->TextMatrix(row, 0), basic::parseNumber(Grid2->TextMatrix(row, 7))});
    in.removedN = number(u"Text1004");
    in.planSurface = number(u"Text1103A");
    in.flatSurface = number(u"Text1202");
    in.withPlan = Option1->Value();
    const BalanceFigures figures = balanceFigures(in);
    box(u"Text1001")->setText(figures.livestockN);
    box(u"Text1002")->setText(figures.outputN);
    box(u"Text1003")->setText(figures.entryN);
    for (int i = 0; i < 3; ++i) {
        box(QStringLiteral("Text50%1").arg(i + 1))->setText(figures.available[std::size_t(i)]);
        box(QStringLiteral("Text70%1").arg(i + 1))->setText(figures.remaining[std::size_t(i)]);
    }
    box(u"Text1005")->setText(figures.toSpread);
    box(u"Text1006")->setText(figures.firstPressure);
    box(u"Text1007")->setText(figures.secondPressure);
    m_refreshing = false;
}

// The consultation's end of load: the nitrogen spread and its pressures.
void K7_EnrAmendOrgPrev00::showConsultationFigures()
{
    // Called for Text501 to Text503, which the remainders below start from. The total to spread,
    // the remainders and both pressures are then written over with the consultation's own values.
    refreshFigures();
    box(u"Text1005")->setText(box(u"Text601")->Text());
    // What was available less what was spread, for N, P2O5 and K2O in turn: 1200 in Text501 and
    // 450 in Text601 leave 750 in Text701.
    for (int i = 0; i < 3; ++i)
        box(QStringLiteral("Text70%1").arg(i + 1))
            ->setText(basic::numberText(number(QStringLiteral("Text50%1").arg(i + 1))
                                        - number(QStringLiteral("Text60%1").arg(i + 1))));
    // Text1005 now holds the nitrogen spread, so it has to be set before this call. The two
    // surfaces give the two results: Text1103A is the one with a spreading plan, Text1202 the flat
    // one.
    const auto [first, second] =
        consultationPressures(number(u"Text1005"), number(u"Text1103A"), number(u"Text1202"));
    box(u"Text1006")->setText(first);
    box(u"Text1007")->setText(second);
    // The marker is placed once from the pressures just written, and only then is the gauge told
    // to stop following its box; the other way round it would be placed by a gauge already
    // detached.
    for (NitrogenPressureGauge *gauge : m_gauges) {
        gauge->placeMarker();
        gauge->setFollowsBox(false);
    }
}

void K7_EnrAmendOrgPrev00::Option_Click()
{
    refreshFigures();
}

void K7_EnrAmendOrgPrev00::Text1004_LostFocus()
{
    app::FocusColours(box(u"Text1004"), false);
    // Reads the box as a number and writes it back without decimals. No refreshFigures is needed
    // here: in Balance mode the Change of this box is connected to it.
    setNumber(u"Text1004", number(u"Text1004"), u"#######0");
}

void K7_EnrAmendOrgPrev00::Text1102_LostFocus()
{
    app::FocusColours(box(u"Text1102"), false);
    // The pasture is rounded before the sum reads it back, so the boxes add up as shown: 5.456
    // typed becomes 5.46 and, with 80.00 of SPE, gives 85.46.
    setNumber(u"Text1102", number(u"Text1102"), u"####0.00");
    setNumber(u"Text1103A", number(u"Text1101A") + number(u"Text1102"), u"####0.00");
    refreshFigures();
}

void K7_EnrAmendOrgPrev00::Text1203_LostFocus()
{
    app::FocusColours(box(u"Text1203"), false);
    // The percentage is rounded first and then applied to m_sau: 65 typed with 120 ha gives 120 *
    // 65 / 100 = 78.00 ha. The figures come last because they read Text1202.
    setNumber(u"Text1203", number(u"Text1203"), u"#######0.00");
    setNumber(u"Text1202", m_sau * number(u"Text1203") / 100, u"###0.00");
    refreshFigures();
}

int K7_EnrAmendOrgPrev00::selectedLivestockSlot() const
{
    // Takes the number from the current row, whatever it is; Grid1_KeyDown treats a result of 0 or
    // less as a row that names no stored line.
    return int(basic::parseNumber(Grid1->TextMatrix(Grid1->Row(), LivestockSlotColumn)));
}

int K7_EnrAmendOrgPrev00::selectedMovementSlot() const
{
    return int(basic::parseNumber(Grid2->TextMatrix(Grid2->Row(), MovementSlotColumn)));
}

void K7_EnrAmendOrgPrev00::Grid1_DblClick()
{
    if (takeClickedLine(*Grid1))
        app::screens().show(u"K7_EnrAmendOrgPrev01Visu");
}

void K7_EnrAmendOrgPrev00::Grid2_DblClick()
{
    if (takeClickedLine(*Grid2))
        app::screens().show(trimmedCell(*Grid2, Grid2->Row(), 0) == u"E" ? u"K7_EnrAmendOrgPrev02Visu"
                                                                       : u"K7_EnrAmendOrgPrev03Visu");
}

bool K7_EnrAmendOrgPrev00::confirmDeletion(const QString &title)
{
    // The final 1 makes the second button, No, the default, so an Enter pressed by habit right
    // after the deletion key keeps the record.
    return platform::msgBox(this,
                            QStringLiteral("ATTENTION, cet enregistrement va être effacé\r"
                                           "CONFIRMEZ-VOUS LA SUPPRESSION ?"),
                            platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation, title, 1)
           == platform::MsgAnswer::Yes;
}

void K7_EnrAmendOrgPrev00::Grid1_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode) || m_mode != Mode::Balance)
        return;
    const int row = Grid1->Row();
    Grid1->setCol(LivestockSlotColumn);
    const int slot = selectedLivestockSlot();
    // The question comes last in the condition, so it is not asked for the title row or for a row
    // without a line number.
    if (row < 1 || slot <= 0
        || !confirmDeletion(QStringLiteral("Cheptel - Suppression d'un enregistrement")))
        return;
    // The species and the name shown in the row go along with the slot. Any outcome other than
    // Saved is reported and leaves the grid and the totals untouched.
    const SaveOutcome outcome = deleteLivestockLine(m_loadedCampaign, slot, trimmedCell(*Grid1, row, 0),
                                                    trimmedCell(*Grid1, row, 1));
    if (outcome != SaveOutcome::Saved) {
        records::parts::critical(this, outcomeText(outcome),
                                 u"Cheptel - Suppression d'un enregistrement");
        return;
    }
    // The line leaves the totals before the reload is queued because the closing it starts runs
    // Form_Unload, which writes its summaries from these boxes. Taking off from rounded totals can
    // differ slightly from a fresh count; the new load adds up the remaining lines again.
    countLivestock(rowCells(*Grid1, row), -1, u"###0", u"###0");
    ListProv->Clear();
    refreshFigures();
    reloadLater();
}

void K7_EnrAmendOrgPrev00::Grid2_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode) || m_mode != Mode::Balance)
        return;
    const int row = Grid2->Row();
    const QString title =
        QStringLiteral("Entrées/Sorties de Matières organiques - Suppression d'un enregistrement");
    // Here a row counts as a movement when its species cell is filled, not by its number. As with
    // the livestock, the question is put only once the row has passed.
    if (row < 1 || trimmedCell(*Grid2, row, 4).isEmpty() || !confirmDeletion(title))
        return;
    const SaveOutcome outcome =
        deleteMovement(m_loadedCampaign, int(basic::parseNumber(Grid2->TextMatrix(row, 14))),
                       trimmedCell(*Grid2, row, 4), trimmedCell(*Grid2, row, 5));
    if (outcome != SaveOutcome::Saved) {
        records::parts::critical(this, outcomeText(outcome), title);
        return;
    }
    countMovement(rowCells(*Grid2, row), -1, u"###0", u"###0");
    // refreshFigures passes each movement row to balanceFigures besides the totals, so both the
    // direction and the nitrogen have to go from the grid. The livestock grid needs no such step,
    // as its figures come from the total boxes alone. The cells are copied by rowCells before they
    // are blanked.
    Grid2->setTextMatrix(row, 0, QString()); // no longer counted by the figures
    Grid2->setTextMatrix(row, 7, QString());
    ListProv->Clear();
    refreshFigures();
    reloadLater();
}

void K7_EnrAmendOrgPrev00::Text100_KeyPress(int &keyAscii)
{
    platform::TextBox *year = box(u"Text100");
    const int typed = int(basic::parseNumber(year->Text()));
    if (keyAscii == 13) {
        // The years 1980 and 2050 are themselves accepted. A year outside the range is wiped and
        // the key swallowed, with the campaign left as it was.
        if (typed < 1980 || typed > 2050) {
            keyAscii = 0;
            year->setText(QString());
            return;
        }
        if (typed != app::state().CurrentCampaign) {
            keyAscii = 0;
            app::state().CurrentCampaign = qint16(typed);
            const QString name = m_name;
            // The closing waits until this key event has ended, since it would otherwise remove
            // the screen whose handler is still running. The timer belongs to the application and
            // the lambda holds a copy of the name, so nothing in it refers to the screen once it
            // is gone.
            QTimer::singleShot(0, QCoreApplication::instance(), [name] {
                app::screens().unload(name);
                app::screens().loadHidden(name);
            });
            return;
        }
    }
    if (keyAscii < '0' || keyAscii > '9') {
        keyAscii = 0;
        year->setText(QString());
    }
}

void K7_EnrAmendOrgPrev00::Text100_LostFocus()
{
    platform::TextBox *year = box(u"Text100");
    const int typed = int(basic::parseNumber(year->Text()));
    // The same limits as for Enter: 1979 is refused and 1980 taken. Here the focus is also kept on
    // the box, so the screen cannot be left on an invalid year.
    if (typed < 1980 || typed > 2050) {
        year->setText(QString());
        year->refuseLeave();
        return;
    }
    app::FocusColours(year, false);
    // Set again after FocusColours, so the red of the year holds whatever colours that call has
    // given the box.
    year->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    // After an Enter that changed the campaign, the typed year already equals CurrentCampaign, so
    // the closing queued by Text100_KeyPress is not followed by a second one from here.
    if (typed == app::state().CurrentCampaign)
        return;
    app::state().CurrentCampaign = qint16(typed);
    app::screens().unload(u"K7_EnrAmendOrgPrev01");
    app::screens().unload(u"K7_EnrAmendOrgPrev02");
    const QString name = m_name;
    // Only closes the screen, without loading it again, and waits for the end of the focus event
    // for the same reason as in Text100_KeyPress. Form_Unload then still saves under
    // m_loadedCampaign, not under the year just set.
    QTimer::singleShot(0, QCoreApplication::instance(), [name] { app::screens().unload(name); });
}

// Closed, then shown again for a new load, once the event that asked for it
// has ended.
void K7_EnrAmendOrgPrev00::reloadLater()
{
    // The name is copied because the screen, and m_name with it, may no longer exist when the
    // lambda goes on to show the new one.
    const QString name = m_name;
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [name] { app::screens().showAfresh(name); });
}

void K7_EnrAmendOrgPrev00::Form_Unload(int &)
{
    if (m_mode != Mode::Balance)
        return;
    // The consultation has already returned, so it writes nothing and closes no other screen. In
    // Balance mode the opened screens are closed even when the load stopped early; only the
    // writing depends on it.
    if (m_loadEnded) {
        ClosingBoxes boxes;
        boxes.withPlan = Option1->Value();
        boxes.planSurface = number(u"Text1103A");
        boxes.flatSurface = number(u"Text1202");
        for (int i = 0; i < 3; ++i) {
            boxes.available[std::size_t(i)] = number(QStringLiteral("Text50%1").arg(i + 1));
            boxes.spread[std::size_t(i)] = number(QStringLiteral("Text60%1").arg(i + 1));
        }
        boxes.remainingArea = number(u"Text1");
        boxes.baseArea = m_baseArea;
        // The boxes are read back as numbers, so the summaries hold the rounded figures the person
        // saw. The spreadings noted at load go along with them. A failed write is reported, but
        // the closing continues.
        if (!writeClosingSummaries(m_loadedCampaign, boxes, m_spreadAtLoad))
            records::parts::critical(this, outcomeText(SaveOutcome::WriteFailed),
                                     u"Bilan de la fertilisation organique");
    }
    closeOpenedScreens();
}

void K7_EnrAmendOrgPrev00::closeOpenedScreens()
{
    for (QStringView screen : OpenedScreens)
        app::screens().unload(screen);
}

} // namespace organic
