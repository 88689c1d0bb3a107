/*
 * Shows the surface declaration of one commune for the current campaign and prints it from the
 * grid. Loading reads the islet table once and fills the commune list from it; choosing a commune
 * or stepping the campaign then rebuilds the rows, and the totals are computed from those same
 * rows. Printing reads the rows back out of the grid, so the layout that RefreshDeclaration
 * leaves, with one empty row at the end, is a contract between the two.
 */
#include "cropplan/K7_Declar.h"

#include "app/DocumentImages.h"
#include "app/CampaignSelector.h"
#include "app/FarmIdentityFile.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "cropplan/CropPlanLinks.h"
#include "cropplan/DeclarationPrint.h"
#include "cropplan/K7_Assolement.h"
#include "cropplan/ScreenGrids.h"
#include "cropplan/ScreenParts.h"
#include "platform/Desktop.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace cropplan {

namespace {

// Index of the total box: the aid groups take 0 to AidGroupCount - 1, and the total follows them.
constexpr int TotalBox = AidGroupCount; // "Surface totale"

} // namespace

K7_Declar::K7_Declar()
{
    setObjectName(Name.toString());
    // Lets the form receive keys before the focused control, so the F1 handler below works
    // wherever the focus is.
    setKeyPreview(true);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *communes = new platform::Label(this);
    communes->setCaption(QStringLiteral("Communes :"));
    top->addWidget(communes);
    ComboCommunes = new platform::ComboBox(this, platform::ComboBox::DropDownList);
    ComboCommunes->setObjectName(QStringLiteral("ComboCommunes"));
    ComboCommunes->setUnbound(); // the commune the declaration shows
    ComboCommunes->setMinimumWidth(250);
    top->addWidget(ComboCommunes);
    top->addStretch();
    top->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    layout->addLayout(top);

    GridAssol = new platform::FlexGrid(this);
    GridAssol->setObjectName(QStringLiteral("GridAssol"));
    GridAssol->setCols(DeclarationColumnCount);
    layout->addWidget(GridAssol);
    layout->addWidget(totalsPart());
    layout->addWidget(toolPart());

    connect(ComboCommunes, &platform::ComboBox::Click, this, &K7_Declar::ComboCommunes_Click);
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_Declar::LabelPrecSuiv_Click);
    Command.connect(&platform::CommandButton::Click, this, &K7_Declar::Command_Click);
    connect(ImageImpr, &platform::ImageButton::Click, this, &K7_Declar::ImageImpr_Click);
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, DeclarationHelp.toString());
    });
}

// Builds the locked boxes that RefreshDeclaration fills by index: TextTot 0 is the reference area
// and 1 the cultivated area, while TextTotAides has one box for each aid group and then the total.
QWidget *K7_Declar::totalsPart()
{
    auto *part = new QWidget(this);
    auto *layout = new QVBoxLayout(part);
    auto *areas = new QHBoxLayout;
    areas->addStretch();
    for (int k = 0; k < 2; ++k) {
        platform::TextBox *box = TextTot.add(k, part);
        box->setLocked(true);
        box->setMaximumWidth(90);
        areas->addWidget(box);
    }
    layout->addLayout(areas);

    Frame1 = new platform::Frame(part);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setCaption(QStringLiteral("Surfaces codées A - Aide couplée"));
    auto *groups = new QGridLayout(Frame1);
    // The position of a label is also the index of its box, so the labels must keep the order of
    // the totals' groups and their number must match AidGroupCount, or TotalBox would point at the
    // wrong box.
    QStringList labels = aidGroupLabels();
    labels << QStringLiteral("Surface totale");
    for (int k = 0; k < labels.size(); ++k) {
        platform::Label *label = LabelAides.add(k, Frame1);
        label->setCaption(labels[k]);
        label->setWordWrap(true);
        platform::TextBox *box = TextTotAides.add(k, Frame1);
        box->setLocked(true);
        // A farm's total of hectares shows whole whatever the font.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 12);
        groups->addWidget(label, 0, k);
        groups->addWidget(box, 1, k);
    }
    layout->addWidget(Frame1);
    return part;
}

QWidget *K7_Declar::toolPart()
{
    auto *strip = new QWidget(this);
    auto *layout = new QHBoxLayout(strip);
    platform::CommandButton *summary = Command.add(0, strip);
    summary->setCaption(QStringLiteral("Cultures en Assolement"));
    layout->addWidget(summary);
    layout->addStretch();
    using app::DocumentImage;
    ImageAide = app::documentImage(this, strip, DocumentImage::ImageAide, DeclarationHelp.toString());
    ImageImpr = platform::imageButton(strip, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"), platform::PictureRole::Print);
    layout->addWidget(ImageAide);
    layout->addWidget(ImageImpr);
    FrameConsult = new platform::Frame(strip);
    FrameConsult->setObjectName(QStringLiteral("FrameConsult"));
    auto *consult = new QHBoxLayout(FrameConsult);
    ImageAcrobat = app::documentImage(this, FrameConsult, DocumentImage::ImageAcrobat);
    ImageRtf = app::documentImage(this, FrameConsult, DocumentImage::ImageRtf);
    ImageWeb = app::documentImage(this, FrameConsult, DocumentImage::ImageWeb);
    for (QWidget *image : {ImageAcrobat, ImageRtf, ImageWeb})
        consult->addWidget(image);
    layout->addWidget(FrameConsult);
    return strip;
}

void K7_Declar::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(DeclarationCaption.toString()));
    app::showCurrentCampaign(LabelCampagne);
    // The table must be loaded before the refresh, which passes m_islets to declarationRows.
    LoadIsletTable();
    RefreshDeclaration();
}

// Adds to the commune list without clearing it, so a second call would double the items; Form_Load
// is its one caller here. The table is kept in m_islets and reused by later refreshes.
void K7_Declar::LoadIsletTable()
{
    m_islets = readIsletTable();
    for (const Commune &commune : m_islets.communes) {
        ComboCommunes->AddItem(commune.name);
        // NewIndex is the place of the item just added, so the code stays with its name. The print
        // takes the code back from this item data.
        ComboCommunes->setItemData(ComboCommunes->NewIndex(), commune.code);
    }
}

// Headers, colours and alignment are set afresh each time, then the rows and the totals. The
// commune is passed by its displayed text, not by its code.
void K7_Declar::RefreshDeclaration()
{
    const int widths[] = {0, 600, 1000, 4400, 1000, 1000, 500, 1000, 1000, 1000, 1000, 1000, 500,
                          platform::GridModel::DefaultColWidth, platform::GridModel::DefaultColWidth};
    resetGrid(*GridAssol, declarationHeaders(), widths);
    GridAssol->setBackColorFixed(QColor(255, 255, 0));
    GridAssol->setForeColorFixed(Qt::black);
    for (int c : {6, 12})
        GridAssol->setColAlignment(c, platform::flexAlignCenterCenter);
    const std::optional<std::vector<QStringList>> rows =
        declarationRows(app::state().CurrentCampaign, ComboCommunes->Text(), m_islets);
    // No value ends the refresh here, before any row or total is written; an empty list of rows is
    // different and goes on to show its totals.
    if (!rows)
        return;
    fillGridRows(*GridAssol, *rows);
    // With 5 parcels the grid has 7 rows: the header at 0, the parcels at 1 to 5 and the empty one
    // at 6.
    GridAssol->setRows(int(rows->size()) + 2); // and the empty row that ends the grid
    shadeEvenRows(*GridAssol, int(rows->size()));

    // Totals cover only the rows shown, so they change with the chosen commune.
    const DeclarationTotals totals = declarationTotals(*rows);
    TextTot[0]->setText(twoDecimals(totals.referenceArea));
    TextTot[1]->setText(twoDecimals(totals.cultivatedArea));
    for (int k = 0; k < AidGroupCount; ++k)
        TextTotAides[k]->setText(twoDecimals(totals.groups[k]));
    TextTotAides[TotalBox]->setText(twoDecimals(totals.grandTotal));
}

void K7_Declar::ComboCommunes_Click()
{
    RefreshDeclaration();
}

void K7_Declar::LabelPrecSuiv_Click(int index)
{
    // The shared campaign is stepped before the label and the rows are read from it.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    RefreshDeclaration();
}

void K7_Declar::Command_Click(int)
{
    // PickListName is not set here, and the summary hides its crop list unless it finds the crop
    // plan screen's tag.
    app::screens().show<K7_Assolement>();
}

// The sheets are printed from the grid as it stands; with no commune
// chosen, or the farm identity incomplete, the job is cancelled silently.
void K7_Declar::ImageImpr_Click()
{
    // No printer means nothing was started, so there is no job to cancel.
    std::unique_ptr<platform::Printer> printer = app::choosePrinter(this);
    if (!printer)
        return;
    std::optional<ChosenCommune> commune;
    // With no item chosen ListIndex is below 0 and commune stays without a value, which makes
    // declarationPrint give no steps.
    if (const int chosen = ComboCommunes->ListIndex(); chosen >= 0)
        commune = ChosenCommune{ComboCommunes->Text(), ComboCommunes->ItemData(chosen)};
    // Rows() - 2 leaves out the closing empty row: 7 grid rows give parcel rows 1 to 5.
    const std::optional<std::vector<PrintStep>> steps =
        declarationPrint(commune, gridRows(*GridAssol, 1, GridAssol->Rows() - 2), app::readFarmIdentity());
    if (!steps) {
        printer->killDoc();
        return;
    }
    platform::setHourglass(this, true);
    // printDeclaration ends the document itself on success, so the job is killed only when it
    // reports a failure. The hourglass is taken off in both cases.
    if (!printDeclaration(*steps, *printer))
        printer->killDoc();
    platform::setHourglass(this, false);
}

} // namespace cropplan
