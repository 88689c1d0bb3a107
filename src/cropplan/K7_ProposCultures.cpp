/*
 * Shows the crops of one family at a time and lets the user recolour one, print the list or hand a
 * crop to the screen that asked for it. Form_Load reads the nomenclature into m_crops, and
 * List1_Click filters it into m_rows, whose index is also the row number in GridCultures. A
 * palette click changes the selected row in memory only; ImageOK_Click saves it. A double click
 * delivers the crop to the opener named by the tag in app::state().PickListName, so that tag has
 * to be set before the pick.
 */
#include "cropplan/K7_ProposCultures.h"

#include "app/DocumentImages.h"
#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/CropPick.h"
#include "cropplan/CropPalette.h"
#include "cropplan/ScreenGrids.h"
#include "cropplan/ScreenParts.h"
#include "platform/Dialogs.h"
#include "platform/Palette.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollBar>

namespace cropplan {

namespace {

constexpr int SwatchRowHeight = 450;

// The screen each opener's tag names.
QStringView openerScreen(PickTarget target)
{
    switch (target) {
    case PickTarget::Register:
        return u"K7_ProposExplParc";
    case PickTarget::Seeds:
        return u"K7_ProposSem";
    case PickTarget::CropPlan:
        return u"K7_EnrAssol";
    case PickTarget::None:
        break;
    }
    // An empty name tells GridCultures_DblClick that there is no screen to fill.
    return {};
}

QPixmap swatch(int colour)
{
    return QPixmap::fromImage(swatchImage(colour));
}

} // namespace

K7_ProposCultures::K7_ProposCultures()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("Cultures - Occupation du sol"));
    auto *layout = new QGridLayout(this);
    List1 = new platform::ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    layout->addWidget(List1, 0, 0);
    GridCultures = new platform::FlexGrid(this);
    GridCultures->setObjectName(QStringLiteral("GridCultures"));
    // With no header row, grid row 0 is m_rows[0], so cropOfRow can use a grid row as an index
    // without an offset.
    GridCultures->setFixedRows(0);
    GridCultures->setFixedCols(0);
    GridCultures->setCols(5);
    // Each crop's name and colour read whole as the list opens.
    GridCultures->keepColumnsInView(1);
    layout->addWidget(GridCultures, 0, 1);
    layout->addWidget(palettePart(), 0, 2, 2, 1);
    layout->addWidget(colourCropsPart(), 1, 1);
    layout->addWidget(toolPart(), 2, 0, 1, 3);

    // The connections have to follow the three part builders above, because those create the
    // palette buttons, ImageOK, LabelCloseFrameCoulCult and ImageImpr; until then the pointers are
    // null.
    connect(List1, &platform::ListBox::Click, this, &K7_ProposCultures::List1_Click);
    connect(GridCultures, &platform::FlexGrid::Click, this, &K7_ProposCultures::GridCultures_Click);
    connect(GridCultures, &platform::FlexGrid::DblClick, this, &K7_ProposCultures::GridCultures_DblClick);
    // The index that the control array passes on is the colour number given to it in palettePart,
    // so the handler receives the colour itself. The last three arguments of the signal are not
    // used.
    ImageCoul.connect(&platform::ImageButton::MouseDown, this,
                      [this](int colour, int button, int, int, int) { ImageCoul_MouseDown(colour, button); });
    connect(ImageOK, &platform::ImageButton::Click, this, &K7_ProposCultures::ImageOK_Click);
    connect(LabelCloseFrameCoulCult, &platform::Label::Click, this,
            &K7_ProposCultures::LabelCloseFrameCoulCult_Click);
    connect(ImageImpr, &platform::ImageButton::Click, this, &K7_ProposCultures::ImageImpr_Click);
}

QWidget *K7_ProposCultures::palettePart()
{
    FrameCouleurs = new platform::Frame(this);
    FrameCouleurs->setObjectName(QStringLiteral("FrameCouleurs"));
    FrameCouleurs->setCaption(QStringLiteral("Couleurs à attribuer "));
    FrameCouleurs->setBackColor(Qt::black);
    FrameCouleurs->setForeColor(Qt::white);
    auto *layout = new QGridLayout(FrameCouleurs);
    const std::vector<std::vector<int>> rows = paletteRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t p = 0; p < rows[r].size(); ++p) {
            const int colour = rows[r][p];
            // The button is filed under its colour number, not its place in the palette, so rows
            // can be rearranged without changing what a click means.
            platform::ImageButton *image = ImageCoul.add(colour, FrameCouleurs);
            image->setSwatch(swatch(colour));
            image->setToolTip(QString::number(colour));
            layout->addWidget(image, int(r), int(p));
        }
    }
    ImageOK = platform::imageButton(FrameCouleurs, QStringLiteral("ImageOK"), QStringLiteral("Enregistrer la couleur"),
                        platform::PictureRole::Save);
    // Stays hidden until ImageCoul_MouseDown has changed a colour that can be saved.
    ImageOK->hide();
    // Goes one row below the last palette row, so it moves down by itself if the palette grows.
    layout->addWidget(ImageOK, int(rows.size()), 4);
    return FrameCouleurs;
}

QWidget *K7_ProposCultures::colourCropsPart()
{
    FrameCoulCult = new platform::Frame(this);
    FrameCoulCult->setObjectName(QStringLiteral("FrameCoulCult"));
    FrameCoulCult->setBackColor(Qt::black);
    auto *layout = new QVBoxLayout(FrameCoulCult);
    LabelCloseFrameCoulCult = new platform::Label(FrameCoulCult);
    LabelCloseFrameCoulCult->setObjectName(QStringLiteral("LabelCloseFrameCoulCult"));
    LabelCloseFrameCoulCult->setCaption(QStringLiteral("X"));
    LabelCloseFrameCoulCult->setForeColor(Qt::white);
    layout->addWidget(LabelCloseFrameCoulCult, 0, Qt::AlignRight);
    GridCultCoul = new platform::FlexGrid(FrameCoulCult);
    GridCultCoul->setObjectName(QStringLiteral("GridCultCoul"));
    GridCultCoul->setFixedCols(0);
    GridCultCoul->setCols(2);
    layout->addWidget(GridCultCoul);
    // Opened by a click with button 2 on a palette colour, closed again by the X label.
    FrameCoulCult->hide();
    return FrameCoulCult;
}

QWidget *K7_ProposCultures::toolPart()
{
    auto *strip = new QWidget(this);
    auto *layout = new QHBoxLayout(strip);
    layout->addStretch();
    ImageImpr = platform::imageButton(strip, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"), platform::PictureRole::Print);
    ImageAcrobat = app::documentImage(this, strip, app::DocumentImage::ImageAcrobat);
    ImageRtf = app::documentImage(this, strip, app::DocumentImage::ImageRtf);
    ImageWeb = app::documentImage(this, strip, app::DocumentImage::ImageWeb);
    for (QWidget *image : {ImageImpr, ImageAcrobat, ImageRtf, ImageWeb})
        layout->addWidget(image);
    return strip;
}

void K7_ProposCultures::Form_Load()
{
    app::KeepOnTop(this);
    ResetCropGrid();
    // Read once per load: the family list, the crops of each family and the printed list are all
    // taken from this copy.
    m_crops = catalogues::readNomenclature();
    for (const QString &family : cropFamilies(m_crops))
        List1->AddItem(family);
    // The families show whole, beside the crops of the one chosen.
    List1->setMinimumWidth(List1->sizeHintForColumn(0) + 2 * List1->frameWidth()
                           + List1->verticalScrollBar()->sizeHint().width());
}

// Dropping the tag here covers a close without a pick; otherwise a later double click could
// deliver a crop to an opener that is no longer waiting for one.
void K7_ProposCultures::Form_Unload(int &)
{
    app::state().PickListName.clear();
}

// Empties m_rows and the grid together, since a row left in only one of them would break the match
// between row numbers and indexes. ImageOK is hidden too, as the selection it would save is gone.
void K7_ProposCultures::ResetCropGrid()
{
    ImageOK->hide();
    m_rows.clear();
    GridCultures->Clear();
    // One blank row remains while m_rows is empty; cropOfRow answers null for it.
    GridCultures->setRows(1);
    // The zero widths keep columns 2 and 3, the colour and slot texts, out of sight.
    const int widths[] = {6400, 900, 0, 0, 400};
    setWidths(*GridCultures, widths);
    GridCultures->setColAlignment(0, platform::flexAlignLeftCenter);
}

// Redraws one grid row from m_rows. The row is not checked here, so callers must pass a valid
// index: List1_Click loops over m_rows, and ImageCoul_MouseDown has first got a crop from
// selectedRow.
void K7_ProposCultures::showRow(int row)
{
    const CropRow &crop = m_rows[row];
    GridCultures->setTextMatrix(row, 0, crop.name);
    GridCultures->setCellPicture(row, 1, swatch(crop.colour()));
    GridCultures->setTextMatrix(row, 2, crop.colourText);
    GridCultures->setTextMatrix(row, 3, crop.slotText);
    GridCultures->setTextMatrix(row, 4, crop.code);
}

// Null for a negative row and for the blank row of an empty family. The pointer leads into m_rows,
// so it must not be kept past the next ResetCropGrid or List1_Click.
CropRow *K7_ProposCultures::cropOfRow(int row)
{
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[row] : nullptr;
}

CropRow *K7_ProposCultures::selectedRow()
{
    return cropOfRow(GridCultures->Row());
}

void K7_ProposCultures::List1_Click()
{
    ResetCropGrid();
    m_rows = cropsOfFamily(m_crops, List1->Text());
    // The grid keeps at least one row: 12 crops give 12 rows, and a family without crops gives 1
    // blank row.
    GridCultures->setRows(std::max<int>(1, int(m_rows.size())));
    for (int row = 0; row < int(m_rows.size()); ++row) {
        GridCultures->setRowHeight(row, SwatchRowHeight);
        showRow(row);
        // Tints the name cells of rows 2, 4, 6 and so on; row 0 is left out although it is even.
        if (row > 0 && row % 2 == 0)
            GridCultures->setCellBackColor(row, 0, platform::palette::RowTint);
    }
}

// Below the last row a click names no crop.
void K7_ProposCultures::GridCultures_Click()
{
    const int clicked = GridCultures->clickedRow();
    if (clicked < 0)
        return;
    // The previous choice is not remembered, so every name cell is set back to black on white
    // before the clicked one is inverted. The tint of the even rows goes with it.
    for (int row = 0; row < GridCultures->Rows(); ++row) {
        GridCultures->setCellBackColor(row, 0, Qt::white);
        GridCultures->setCellForeColor(row, 0, Qt::black);
    }
    GridCultures->setCellBackColor(clicked, 0, Qt::black);
    GridCultures->setCellForeColor(clicked, 0, Qt::white);
}

// The pick writes into the opener's boxes by the tag it left, then closes
// the screen whatever the tag; below the last row it names no row at all.
void K7_ProposCultures::GridCultures_DblClick()
{
    const int row = GridCultures->clickedRow();
    if (row < 0)
        return;
    // The tag has to be read here, before it is cleared below.
    const QStringView opener = openerScreen(pickTarget(app::state().PickListName));
    const CropRow *crop = cropOfRow(row);
    // On the blank row of an empty family there is no crop, so nothing is delivered, but the
    // screen still closes.
    if (crop && !opener.isEmpty() && app::screens().has(opener)) {
        // The opener is reached only through the CropPickReceiver interface; a screen that does
        // not implement it gives null and receives nothing.
        auto *receiver = dynamic_cast<catalogues::CropPickReceiver *>(app::screens().loadHidden(opener));
        if (receiver)
            receiver->receiveCrop({List1->Text(), crop->name, crop->colourText, crop->code,
                                   swatchImage(crop->colour())});
    }
    app::state().PickListName.clear();
    close();
}

// Button 1 gives the colour to the selected crop, button 2 lists the crops that already use it.
void K7_ProposCultures::ImageCoul_MouseDown(int colour, int button)
{
    if (button == 1) {
        // Without a selected crop the click has no effect, and ImageOK is not shown.
        CropRow *crop = selectedRow();
        if (!crop)
            return;
        ImageOK->show();
        // Changes the row in m_rows, then redraws it from there; nothing is stored until
        // ImageOK_Click.
        chooseColour(*crop, qint16(colour));
        showRow(GridCultures->Row());
    } else if (button == 2 && colour > 0) {
        FrameCoulCult->show();
        FrameCoulCult->raise();
        // The list is read again at each click instead of being taken from m_crops.
        const std::vector<ColourReference> crops = cropsOfColour(readCropColourList(), qint16(colour));
        GridCultCoul->Clear();
        // Row 0 is kept free of crops and at least one row follows it: 3 crops give 4 rows, none
        // gives 2.
        GridCultCoul->setRows(1 + std::max<int>(1, int(crops.size())));
        GridCultCoul->setColWidth(0, 4500);
        GridCultCoul->setColWidth(1, 4500);
        for (int r = 0; r < int(crops.size()); ++r) {
            GridCultCoul->setTextMatrix(r + 1, 0, crops[r].name);
            GridCultCoul->setTextMatrix(r + 1, 1, crops[r].detail);
        }
    }
}

// Saves the colour of the row selected now. After a failure the method returns with ImageOK still
// showing, so the user can try again; with no crop selected it just hides the button.
void K7_ProposCultures::ImageOK_Click()
{
    const CropRow *crop = selectedRow();
    if (crop && !saveCropColour(*crop)) {
        platform::beep();
        platform::msgBox(this, app::failedSaveText(u"La couleur de la culture n'a pas pu être enregistrée"),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical, Caption());
        return;
    }
    ImageOK->hide();
}

void K7_ProposCultures::LabelCloseFrameCoulCult_Click()
{
    FrameCoulCult->hide();
    GridCultCoul->Clear();
}

// Prints the whole nomenclature in m_crops, whichever family is showing. The rows go into a
// GridModel of its own, so the grid on screen is not touched.
void K7_ProposCultures::ImageImpr_Click()
{
    app::ReportPrintJob job;
    if (!job.begin(this))
        return;
    platform::GridModel grid;
    const int widths[] = {4000, 4000};
    resetGrid(grid, nomenclaturePrintHeaders(), widths);
    const std::vector<QStringList> rows = nomenclaturePrintRows(m_crops);
    grid.setRows(1 + std::max<int>(1, int(rows.size())));
    // Each row from nomenclaturePrintRows must hold at least two cells, as they are read without a
    // check.
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 2; ++c)
            grid.setTextMatrix(r + 1, c, rows[r][c]);
    // Without a banner the method returns before any page is printed.
    const std::optional<QString> banner = job.ReportBanner(NomenclatureReportTitle.toString());
    if (!banner)
        return;
    job.PrintGridPages(grid, *banner);
    job.end();
}

} // namespace cropplan
