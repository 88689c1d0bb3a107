/*
 * Builds the parcel selection widget and keeps its grids, lists and total boxes in step with a
 * PanelModel, which holds the rows, totals, widths and modes. A handler reads the current row or
 * item of a control, passes it to the model and then calls the show functions for the parts that
 * may have changed; those rewrite the controls from the model. The constructor depends on its
 * order: controls are created, then connected, then shown, since the later steps dereference them.
 * Optional buttons, totals and gestures are switched by the PanelDescription.
 */
#include "panel/ParcelSelectionPanel.h"

#include "app/EntryKeys.h"
#include "app/K7_AffichGrid.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "cropplan/ScreenGrids.h"
#include "basic/NumberText.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "storage/SubPaths.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>

namespace panel {

namespace {

const QColor AllColumnsGreen{0, 255, 0};
const QColor ChosenColumnsRed{255, 0, 0};

// The name under which the screen registry finds the screen that the history button shows.
constexpr QStringView JournalIndex = u"K7_ConsJournal";
constexpr int TotalBoxes = 3;
constexpr int RightButton = 2;

platform::Frame *popUpFrame(QWidget *parent, const QString &name, const QString &caption)
{
    auto *frame = new platform::Frame(parent);
    frame->setObjectName(name);
    frame->setCaption(caption);
    // A child widget is transparent by default in Qt; without its own background the grid under
    // the frame would show through.
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

platform::ImageButton *closer(QWidget *parent, const QString &name)
{
    return platform::imageButton(parent, name, QStringLiteral("Fermer"),
                                 platform::PictureRole::Cancel, 16);
}

// A sorted list chooses where a new item goes, so a caller that attaches data to an item has to
// ask NewIndex for its position instead of counting additions.
platform::ListBox *sortedList(QWidget *parent, const QString &name)
{
    auto *list = new platform::ListBox(parent);
    list->setObjectName(name);
    list->setSorted(true);
    return list;
}

// Lays a panel grid out: header texts centred, columns 38 to 45 centred.
void layOutGrid(platform::FlexGrid &grid, const QStringList &headers, const PanelWidths &widths,
                const QColor &fixed)
{
    // The column count is set before the loop addresses the columns. The headers are indexed
    // directly, so the list needs at least 46 entries.
    grid.setCols(PanelColumnCount);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setBackColorFixed(fixed);
    cropplan::centreParcelColumns(grid);
    for (int c = 0; c < PanelColumnCount; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setTextMatrix(0, c, headers[c]);
    }
}

void setWidths(platform::FlexGrid &grid, const PanelWidths &widths)
{
    for (int c = 0; c < PanelColumnCount; ++c)
        grid.setColWidth(c, widths[c]);
}

// Rows 1 onwards of a panel grid from the model's rows.
void fillRows(platform::FlexGrid &grid, const std::vector<PanelRow> &rows)
{
    // One row more than the model has, for the header; with no parcels the header stands alone.
    grid.setRows(int(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = int(r) + 1;
        const QColor back = rows[r].tinted ? platform::palette::RowTint : QColor();
        for (int c = 0; c < PanelColumnCount; ++c) {
            // value() gives an empty string when a row holds fewer than 46 cells, where direct
            // indexing would run past the end.
            grid.setTextMatrix(row, c, rows[r].cells.value(c));
            grid.setCellBackColor(row, c, back);
        }
    }
}

} // namespace

// The host's text box as the model's surface box.
class ParcelSelectionPanel::TextBoxSurface : public SurfaceBox {
public:
    explicit TextBoxSurface(platform::TextBox *box) : m_box(box) {}
    QString text() const override { return m_box->Text(); }
    void setText(const QString &text) override { m_box->setText(text); }
    void setEnabled(bool enabled) override { m_box->setEnabled(enabled); }

private:
    // Not owned: the box has to outlive this adapter, or be replaced through setSurfaceBox before
    // it goes.
    platform::TextBox *m_box;
};

// The description and the hooks are moved into the model, so all later code reads them through
// m_model.
ParcelSelectionPanel::ParcelSelectionPanel(PanelDescription description, PanelHooks hooks,
                                           QWidget *parent)
    : QWidget(parent), m_model(std::make_unique<PanelModel>(std::move(description), std::move(hooks)))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mapImagesPart());
    layout->addWidget(retainedPart());
    // These frames stay outside the layout, which is why placePopUpFrames gives them their
    // geometry. Being created after the laid-out parts, they also stack above them.
    buildPopUpFrames();
    connectHandlers();
    showRetained();
    showTotals();
    showAvailable();
    showMapMode();
    showColumnMode();
}

// Defaulted here, where TextBoxSurface is a complete type, because a unique_ptr cannot delete an
// incomplete one.
ParcelSelectionPanel::~ParcelSelectionPanel() = default;

QWidget *ParcelSelectionPanel::retainedPart()
{
    // Has to exist before buttonPart and totalsPart run, as both use it as the parent of what they
    // create.
    Frame4 = new platform::Frame(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setCaption(QStringLiteral("Liste des Parcelles concernées"));
    auto *layout = new QGridLayout(Frame4);
    layout->addWidget(buttonPart(), 0, 0);
    const bool totalsBeside = m_model->description().totalsBesideRetained;
    LabelGridParcCamp = new platform::Label(Frame4);
    LabelGridParcCamp->setObjectName(QStringLiteral("LabelGridParcCamp"));
    LabelGridParcCamp->setToolTip(QStringLiteral("Affichage colonnes"));
    LabelGridParcCamp->setFixedSize(24, 16);
    // The label keeps to the rightmost column: 2 when the totals take column 1, otherwise 1.
    layout->addWidget(LabelGridParcCamp, 0, totalsBeside ? 2 : 1, Qt::AlignRight | Qt::AlignTop);
    GridParcCamp = new platform::FlexGrid(Frame4);
    GridParcCamp->setObjectName(QStringLiteral("GridParcCamp"));
    GridParcCamp->setMinimumHeight(120);
    // Beside the grid, the totals span rows 0 and 1 in column 1, and the grid's column takes the
    // spare width. Otherwise they get row 2, under a grid that spans both columns.
    if (totalsBeside) {
        layout->addWidget(GridParcCamp, 1, 0);
        layout->addWidget(totalsPart(), 0, 1, 2, 1, Qt::AlignTop);
        layout->setColumnStretch(0, 1);
    } else {
        layout->addWidget(GridParcCamp, 1, 0, 1, 2);
        layout->addWidget(totalsPart(), 2, 0, 1, 2);
    }
    // Row 1 holds the retained grid in both arrangements, so the grid gets the spare height.
    layout->setRowStretch(1, 1);

    // A child of Frame4, unlike the other three pop-up frames, which belong to the panel. Its
    // geometry in placePopUpFrames is therefore in Frame4's coordinates.
    FrameIlots = popUpFrame(Frame4, QStringLiteral("FrameIlôts"), QStringLiteral("Ilôts en campagne"));
    auto *islets = new QVBoxLayout(FrameIlots);
    ImageIlotNon = closer(FrameIlots, QStringLiteral("ImageIlotNon"));
    islets->addWidget(ImageIlotNon, 0, Qt::AlignRight);
    ListIlots = sortedList(FrameIlots, QStringLiteral("ListIlôts"));
    islets->addWidget(ListIlots);
    return Frame4;
}

QWidget *ParcelSelectionPanel::buttonPart()
{
    FrameBoutonsParc = new platform::Frame(Frame4);
    FrameBoutonsParc->setObjectName(QStringLiteral("FrameBoutonsParc"));
    auto *layout = new QHBoxLayout(FrameBoutonsParc);
    layout->setContentsMargins(2, 2, 2, 2);
    // The position in this list is the button index that CommandParc_Click acts on, so changing
    // the order changes what the buttons do.
    QStringList captions = {u"Parcelles"_qs, u"Ilôts"_qs, u"Groupes"_qs,
                            u"Cultures"_qs,  u"Vider"_qs, u"Historique"_qs};
    // The caption is blanked and not removed: button 5 still exists, hidden, and a plan button
    // added after it keeps index 6.
    if (!m_model->description().historyButton)
        captions.back().clear();
    if (m_model->description().planButton)
        captions << u"Plan"_qs;
    for (int i = 0; i < captions.size(); ++i) {
        platform::CommandButton *button = CommandParc.add(i, FrameBoutonsParc);
        button->setCaption(captions[i]);
        button->setVisible(!captions[i].isEmpty());
        layout->addWidget(button);
    }
    layout->addStretch();
    return FrameBoutonsParc;
}

QWidget *ParcelSelectionPanel::totalsPart()
{
    auto *part = new QWidget(Frame4);
    auto *layout = new QHBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString labels[TotalBoxes] = {u" Cultivé"_qs, u" SPE"_qs, u" P HSPE"_qs};
    auto *boxes = new QGridLayout;
    const QStringList &names = m_model->description().totalCaptionNames;
    for (int k = 0; k < TotalBoxes; ++k) {
        auto *label = new platform::Label(part);
        label->setCaption(labels[k]);
        // The description may name fewer than three captions; a label beyond the end of the list
        // is left without an object name.
        if (k < names.size())
            label->setObjectName(names[k]);
        platform::TextBox *box = TextSupTot.add(k, part);
        box->setFixedWidth(90);
        // The totals are shown, never stored (nothing typed reaches them).
        box->setUnbound();
        boxes->addWidget(label, k, 0);
        boxes->addWidget(box, k, 1);
    }
    layout->addLayout(boxes);
    // The second grid may not exist, so code that goes over GridSup has to use its indices, as
    // showTotals does.
    const int gridCount = m_model->description().untreatedZoneTotals ? 2 : 1;
    for (int k = 0; k < gridCount; ++k) {
        platform::FlexGrid *grid = GridSup.add(k, part);
        grid->setCols(2);
        grid->setFixedRows(0);
        grid->setFixedCols(1);
        // One row for each caption showTotals writes: nine spreading categories, or five untreated
        // zone rows.
        grid->setRows(k == 0 ? 9 : 5);
        grid->setBackColorFixed(QColor::fromRgb(m_model->description().totalsFixedCellColour));
        grid->setForeColorFixed(Qt::white);
        grid->setColWidth(1, TotalWidth);
        // A starting width; showTotals sets column 0 again, from the model and the measured
        // captions.
        grid->setColWidth(0, k == 0 && m_model->description().columns == PanelColumns::Fertilisation
                                 ? LongCaptionWidth
                                 : CaptionWidth);
        // With both scroll bars off, a row outside the view could not be reached, so the grid has
        // to be as large as its content.
        grid->keepContentSize();
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(grid, 0, Qt::AlignTop);
    }
    layout->addStretch(1);
    return part;
}

void ParcelSelectionPanel::buildPopUpFrames()
{
    FrameAssol = popUpFrame(this, QStringLiteral("FrameAssol"),
                            QStringLiteral("Liste des parcelles en Assolement"));
    auto *available = new QVBoxLayout(FrameAssol);
    ImageParcNon = closer(FrameAssol, QStringLiteral("ImageParcNon"));
    available->addWidget(ImageParcNon, 0, Qt::AlignRight);
    GridAssol = new platform::FlexGrid(FrameAssol);
    GridAssol->setObjectName(QStringLiteral("GridAssol"));
    available->addWidget(GridAssol);

    FrameGroupes = popUpFrame(this, QStringLiteral("FrameGroupes"), QString());
    auto *groups = new QGridLayout(FrameGroupes);
    // Groups are the one list added by a validation button, since clicking or double-clicking a
    // group is taken by the preview. Crops and islets are added by a double click.
    ImageGroupesOui = platform::imageButton(FrameGroupes, QStringLiteral("ImageGroupesOui"),
                                            QStringLiteral("Validation"), platform::PictureRole::Validate, 16);
    ImageGroupeNon = closer(FrameGroupes, QStringLiteral("ImageGroupeNon"));
    auto *images = new QHBoxLayout;
    images->addStretch();
    images->addWidget(ImageGroupesOui);
    images->addWidget(ImageGroupeNon);
    groups->addLayout(images, 0, 0, 1, 2);
    ListGroupes = sortedList(FrameGroupes, QStringLiteral("ListGroupes"));
    groups->addWidget(ListGroupes, 1, 0, 2, 1);
    auto *membersLabel = new platform::Label(FrameGroupes);
    membersLabel->setCaption(QStringLiteral("Parcelles du Groupe"));
    groups->addWidget(membersLabel, 1, 1);
    ListParcGroupes = sortedList(FrameGroupes, QStringLiteral("ListParcGroupes"));
    groups->addWidget(ListParcGroupes, 2, 1);

    FrameCultures = popUpFrame(this, QStringLiteral("FrameCultures"), QStringLiteral("Cultures en assolement"));
    auto *crops = new QVBoxLayout(FrameCultures);
    ImageCultNon = closer(FrameCultures, QStringLiteral("ImageCultNon"));
    crops->addWidget(ImageCultNon, 0, Qt::AlignRight);
    ListCult = sortedList(FrameCultures, QStringLiteral("ListCult"));
    crops->addWidget(ListCult);
}

QWidget *ParcelSelectionPanel::mapImagesPart()
{
    MapImages = new QWidget(this);
    auto *layout = new QHBoxLayout(MapImages);
    layout->setContentsMargins(0, 0, 0, 0);
    // Index 0 stands for selection by list and 1 for selection on the map; showMapMode and
    // ImagePhoto_Click rely on these numbers.
    ImagePhoto.add(0, MapImages);
    platform::withPicture(ImagePhoto[0], QStringLiteral("Sélection par la liste"),
                          platform::PictureRole::List);
    ImagePhoto.add(1, MapImages);
    platform::withPicture(ImagePhoto[1], QStringLiteral("Sélection sur le plan"),
                          platform::PictureRole::Map);
    ImagePhoto2 = platform::imageButton(MapImages, QStringLiteral("ImagePhoto2"),
                                        QStringLiteral("Plan parcellaire"), platform::PictureRole::Map);
    for (QWidget *image : {static_cast<QWidget *>(ImagePhoto[0]),
                           static_cast<QWidget *>(ImagePhoto[1]), static_cast<QWidget *>(ImagePhoto2)})
        layout->addWidget(image);
    layout->addStretch();
    return MapImages;
}

void ParcelSelectionPanel::connectHandlers()
{
    using P = ParcelSelectionPanel;
    // Handlers connected through a control array receive the index of the control first, then the
    // signal's own arguments.
    CommandParc.connect(&platform::CommandButton::Click, this, &P::CommandParc_Click);
    connect(GridAssol, &platform::FlexGrid::MouseDown, this, &P::GridAssol_MouseDown);
    connect(GridParcCamp, &platform::FlexGrid::KeyDown, this, &P::GridParcCamp_KeyDown);
    connect(LabelGridParcCamp, &platform::Label::Click, this, &P::LabelGridParcCamp_Click);
    connect(Frame4, &platform::Frame::DblClick, this, &P::Frame4_DblClick);
    TextSupTot.connect(&platform::TextBox::DblClick, this, &P::TextSupTot_DblClick);
    GridSup.connect(&platform::FlexGrid::Click, this, &P::GridSup_Click);
    GridSup.connect(&platform::FlexGrid::DblClick, this, &P::GridSup_DblClick);
    // keyAscii is a reference: setting it to 0 discards the character, so typing leaves the totals
    // as they are.
    TextSupTot.connect(&platform::TextBox::KeyPress, this, [](int, int &keyAscii) { keyAscii = 0; });
    connect(ImageParcNon, &platform::ImageButton::Click, this, &P::ImageParcNon_Click);
    connect(ImageGroupeNon, &platform::ImageButton::Click, this, &P::ImageGroupeNon_Click);
    connect(ImageCultNon, &platform::ImageButton::Click, this, &P::ImageCultNon_Click);
    connect(ImageIlotNon, &platform::ImageButton::Click, this, &P::ImageIlotNon_Click);
    connect(ImageGroupesOui, &platform::ImageButton::Click, this, &P::ImageGroupesOui_Click);
    // The host chooses which gesture previews a group; the handler is the same for both.
    connect(ListGroupes,
            m_model->description().groupPreviewOnClick ? &platform::ListBox::Click
                                                       : &platform::ListBox::DblClick,
            this, &P::ListGroupes_Preview);
    connect(ListCult, &platform::ListBox::DblClick, this, &P::ListCult_DblClick);
    connect(ListIlots, &platform::ListBox::DblClick, this, &P::ListIlots_DblClick);
    ImagePhoto.connect(&platform::ImageButton::Click, this, &P::ImagePhoto_Click);
    connect(ImagePhoto2, &platform::ImageButton::Click, this, &P::ImagePhoto2_Click);
}

void ParcelSelectionPanel::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, then the pop-up frames, which no layout moves when the panel
    // changes size.
    QWidget::resizeEvent(event);
    placePopUpFrames();
}

// The pop-up frames stand over the retained grid at their designed sizes,
// within the panel.
void ParcelSelectionPanel::placePopUpFrames()
{
    // The lower edge of the button row in the panel's coordinates. The frames start there, so the
    // buttons stay in reach while one is open.
    const int top = FrameBoutonsParc->mapTo(this, QPoint(0, FrameBoutonsParc->height())).y();
    const QRect area = rect().adjusted(0, top, 0, 0);
    const auto place = [&](QWidget *frame, int left, QSize size) {
        const QSize fitted = size.boundedTo(area.size());
        // Shifts a frame left when it would pass the right edge: in an area 600 pixels wide, a
        // frame 400 wide with a wanted left of 300 is placed at 200.
        frame->setGeometry(std::min(left, area.width() - fitted.width()), area.top(), fitted.width(),
                           fitted.height());
    };
    const auto pixels = [this](int width, int height) { return platform::pixelsFromTwips(QSize(width, height), font()); };
    // Takes the full width of the panel; the height is 2850 twips converted to pixels, plus 60
    // pixels that do not scale with the font.
    place(FrameAssol, 0, QSize(area.width(), pixels(0, 2850).height() + 60));
    place(FrameGroupes, pixels(840, 0).width(), pixels(9780, 3870));
    place(FrameCultures, pixels(525, 0).width(), pixels(4950, 6105));
    // The islets' frame stands in the retained part's top right corner.
    const QSize islets = pixels(2640, 3585).boundedTo(Frame4->size() - QSize(8, 16));
    FrameIlots->setGeometry(std::max(0, Frame4->width() - islets.width() - 8), 16, islets.width(), islets.height());
}

void ParcelSelectionPanel::setSurfaceBox(platform::TextBox *box)
{
    // The assignment destroys the previous adapter, to which the model may still point, so nothing
    // may use the model until the next line has handed over the new pointer. A null box leaves the
    // model with a null surface.
    m_surface = box ? std::make_unique<TextBoxSurface>(box) : nullptr;
    m_model->setSurfaceBox(m_surface.get());
}

// --- Showing the model.

QColor ParcelSelectionPanel::fixedColour() const
{
    return QColor::fromRgb(m_model->description().fixedCellColour);
}

QColor ParcelSelectionPanel::windowBackground()
{
    // The Windows window background is the white of text areas.
    return QApplication::palette().color(QPalette::Base);
}

void ParcelSelectionPanel::showRetained()
{
    platform::FlexGrid &grid = *GridParcCamp;
    // The grid is rebuilt from nothing on each call, so no cell of an earlier, longer selection
    // remains.
    grid.Clear();
    layOutGrid(grid, m_model->headers(), m_model->widths(), fixedColour());
    const bool painted = m_model->headerPainted();
    grid.setForeColorFixed(m_model->description().headerTextWhite ? QColor(Qt::white)
                                                                   : windowBackground());
    // A painted header colours the cells of row 0 one by one, over the grid-wide fixed colours set
    // just before. When painted is false the loop does not run.
    for (int c = 0; c < PanelColumnCount && painted; ++c) {
        grid.setCellBackColor(0, c, platform::palette::HeaderGreen);
        grid.setCellForeColor(0, c, Qt::white);
    }
    fillRows(grid, m_model->rows());
}

void ParcelSelectionPanel::showTotals()
{
    const TotalTexts &totals = m_model->totals();
    for (int k = 0; k < TotalBoxes; ++k)
        TextSupTot[k]->setText(totals[k]);
    const QStringList zones = untreatedZoneCaptions();
    // Covers one grid or two, according to what totalsPart created.
    for (const int k : GridSup.indices()) {
        platform::FlexGrid &grid = *GridSup[k];
        const QStringList captions = k == 0 ? m_model->spreadingCaptions() : zones;
        // Where the grid's rows begin in the totals array: row 2 of the second grid shows total 12
        // + 2 = 14.
        const int first = k == 0 ? FirstSpreadingTotal : FirstUntreatedZoneTotal;
        // The designed width, widened where the desktop's font needs more
        // for a caption to show whole.
        int captionWidth = k == 0 ? m_model->captionWidth() : CaptionWidth;
        // The text is measured in pixels, with 8 added as margin, and converted because column
        // widths are in twips. The widest caption decides.
        for (const QString &caption : captions)
            captionWidth = std::max(captionWidth, platform::twipsFromPixels(
                                                      grid.fontMetrics().horizontalAdvance(caption) + 8, grid.font()));
        grid.setColWidth(0, captionWidth);
        for (int r = 0; r < captions.size(); ++r) {
            grid.setTextMatrix(r, 0, captions[r]);
            grid.setTextMatrix(r, 1, totals[first + r]);
        }
    }
}

// Works as showRetained does, but without the painted header and with the window background as the
// header's text colour.
void ParcelSelectionPanel::showAvailable()
{
    platform::FlexGrid &grid = *GridAssol;
    grid.Clear();
    layOutGrid(grid, m_model->availableHeaders(), m_model->availableWidths(), fixedColour());
    grid.setForeColorFixed(windowBackground());
    fillRows(grid, m_model->availableRows());
}

void ParcelSelectionPanel::showMapMode()
{
    const bool map = m_model->mapMode();
    // The image on view names the current mode, not the one a click leads to. ImagePhoto2 goes
    // with map mode.
    ImagePhoto[0]->setVisible(!map);
    ImagePhoto[1]->setVisible(map);
    ImagePhoto2->setVisible(map);
}

void ParcelSelectionPanel::showColumnMode()
{
    LabelGridParcCamp->setBackColor(m_model->allColumns() ? AllColumnsGreen : ChosenColumnsRed);
    // Changing the view alters widths and no cell text, so neither grid has to be refilled.
    setWidths(*GridParcCamp, m_model->widths());
    setWidths(*GridAssol, m_model->availableWidths());
}

// The lists sort themselves, so a position on screen may differ from the position in items. For
// that reason the handlers give the model the item's text and not its index.
void ParcelSelectionPanel::showList(platform::ListBox *list, const QStringList &items)
{
    list->Clear();
    for (const QString &item : items)
        list->AddItem(item);
}

// --- What the host calls.

void ParcelSelectionPanel::LoadSelection()
{
    // The model loads first, as the show calls read from it. The available grid gets new widths
    // here but no new rows; those are fetched when button 0 opens its frame.
    m_model->LoadSelection();
    showRetained();
    showTotals();
    showMapMode();
    showColumnMode();
}

void ParcelSelectionPanel::reloadRows()
{
    // Unlike LoadSelection, this leaves the map mode images as they are.
    m_model->reloadRows();
    showRetained();
    showTotals();
    showColumnMode();
}

void ParcelSelectionPanel::closeWithHost()
{
    // An empty name means that no other screen closes with the host. When there is one, it is
    // unloaded before the selection is saved.
    const QString &other = m_model->description().screenClosedWithHost;
    if (!other.isEmpty())
        app::screens().unload(other);
    m_model->SaveSelection();
}

// --- The controls' handlers.

void ParcelSelectionPanel::CommandParc_Click(int index)
{
    const PanelDescription &host = m_model->description();
    // The host's hook runs for whichever button was clicked, before it is known whether the button
    // will do anything.
    if (m_model->hooks().buttonClicked)
        m_model->hooks().buttonClicked(index);
    // The button row from which the frames hang may have changed height without the panel being
    // resized, so they are placed again before one opens.
    placePopUpFrames();
    // Plan and history act outside the panel's lists, so both return before the switch.
    if (index == 6) {
        if (host.planButton && m_model->hooks().planButton)
            m_model->hooks().planButton();
        return;
    }
    if (index == 5) {
        if (host.historyButton)
            app::screens().show(JournalIndex);
        return;
    }
    // In the cases below the model acts first, and a false result returns before any frame or list
    // is touched, leaving the screen as it was.
    switch (index) {
    case 0:
        if (!m_model->listAvailable())
            return;
        FrameAssol->show();
        FrameAssol->raise();
        showAvailable();
        break;
    case 1:
        if (!m_model->listIslets())
            return;
        FrameIlots->show();
        showList(ListIlots, m_model->islets());
        break;
    case 2:
        if (!m_model->listGroups())
            return;
        FrameGroupes->show();
        FrameGroupes->raise();
        // Hidden without a call to frameClosed; the close images are what report that event.
        FrameAssol->hide();
        showList(ListGroupes, m_model->groups());
        // Removes the members previewed for a group the last time the frame was open.
        ListParcGroupes->Clear();
        break;
    case 3:
        if (!m_model->listCrops())
            return;
        FrameCultures->show();
        // Without raise the frame keeps its place in the stack, and a frame raised earlier can
        // cover it.
        if (host.cropsFrameToFront)
            FrameCultures->raise();
        ListCult->Clear();
        for (const PanelCrop &crop : m_model->crops()) {
            ListCult->AddItem(crop.name);
            // The list is sorted, so the crop just added need not be the last item; NewIndex makes
            // sure the area is attached to the right one.
            ListCult->setItemData(ListCult->NewIndex(), crop.area);
        }
        break;
    case 4:
        if (!m_model->emptySelection())
            return;
        showRetained();
        showTotals();
        break;
    default:
        break;
    }
}

void ParcelSelectionPanel::GridAssol_MouseDown(int button, int, int, int)
{
    if (button != RightButton)
        return;
    // Both ends are read before setRow moves the current row. After an upward drag start is the
    // larger, for example 5 with end 2, and the model receives them in that order.
    const int start = GridAssol->Row();
    const int end = GridAssol->RowSel();
    GridAssol->setRow(end);
    GridAssol->setCol(0);
    // Row 0 is the header, and a row whose first cell is blank counts as empty. The test looks at
    // the end row and not at the rest of the range.
    if (end < 1 || GridAssol->TextMatrix(end, 0).trimmed().isEmpty())
        return;
    m_model->retainAvailable(start, end);
    // Retaining parcels can change both grids and the totals, so all three are shown again.
    showAvailable();
    showRetained();
    showTotals();
}

void ParcelSelectionPanel::GridParcCamp_KeyDown(int keyCode, int)
{
    // The current row is tested so that a deletion key pressed on the header does nothing.
    if (GridParcCamp->Row() == 0 || !app::isDeletionKey(keyCode))
        return;
    // A single row is passed on, the one where the selection ends, even when several are selected.
    m_model->removeRow(GridParcCamp->RowSel());
    showRetained();
    showTotals();
}

void ParcelSelectionPanel::LabelGridParcCamp_Click()
{
    if (!m_model->description().viewControls)
        return;
    // Both grids are affected: showColumnMode reads the widths of each from the model after the
    // switch.
    m_model->toggleColumns();
    showColumnMode();
}

void ParcelSelectionPanel::Frame4_DblClick()
{
    if (!m_model->description().viewControls)
        return;
    // Column 0 is left out, so of the 46 columns 45 are offered, numbered 1 to 45.
    const int offered = PanelColumnCount - 1;
    // Set before the chooser is shown, so the count is already there while that screen opens.
    app::state().ColumnChooserCount = qint16(offered);
    GridParcCamp->setRow(0);
    auto *chooser = app::screens().show<app::K7_AffichGrid>();
    for (int column = 1; column <= offered; ++column)
        chooser->offerColumn(column, GridParcCamp->TextMatrix(0, column));
}

void ParcelSelectionPanel::TextSupTot_DblClick(int index)
{
    m_model->takeTotalAsSurface(index);
}

// Makes the value cell of the clicked row current, even when the click fell on its caption, and
// returns the row. A click outside the rows gives -1 and leaves the current cell alone.
int ParcelSelectionPanel::takeClickedTotalRow(int index)
{
    platform::FlexGrid &grid = *GridSup[index];
    const int row = grid.clickedRow();
    if (row < 0)
        return -1;
    grid.setRow(row);
    grid.setCol(1);
    return row;
}

// Elsewhere a click on a label moves nothing, as on any fixed cell.
void ParcelSelectionPanel::GridSup_Click(int index)
{
    if (!m_model->description().areaTotalsToSurface)
        return;
    const int row = takeClickedTotalRow(index);
    // Turns a grid row into an index in the totals array: row 3 is total 6 in the first grid and
    // total 15 in the second.
    if (row >= 0)
        m_model->takeAreaTotalAsSurface((index == 0 ? FirstSpreadingTotal : FirstUntreatedZoneTotal) + row);
}

// Selects a spreading row without a click and scrolls it to the top. It does not look at
// surfaceFollowsColumn, which the double click requires.
void ParcelSelectionPanel::takeSpreadingCategory(int row)
{
    platform::FlexGrid &categories = *GridSup[0];
    categories.setRow(row);
    categories.setCol(1);
    categories.setTopRow(row);
    m_model->takeSpreadingTotalAsSurface(row);
}

void ParcelSelectionPanel::GridSup_DblClick(int index)
{
    // The second grid has no double-click action.
    if (index != 0 || !m_model->description().surfaceFollowsColumn)
        return;
    const int row = takeClickedTotalRow(index);
    // This call takes the row itself, counted from 0, whereas takeAreaTotalAsSurface in
    // GridSup_Click takes an index in the totals.
    if (row >= 0)
        m_model->takeSpreadingTotalAsSurface(row);
}

void ParcelSelectionPanel::ImageParcNon_Click()
{
    // The frame is hidden before the model is told, so whatever reacts to the event finds it
    // already closed. The three handlers below keep the same order.
    FrameAssol->hide();
    m_model->frameClosed(PanelEvent::AvailableClosed);
}

void ParcelSelectionPanel::ImageGroupeNon_Click()
{
    FrameGroupes->hide();
    m_model->frameClosed(PanelEvent::GroupsClosed);
}

void ParcelSelectionPanel::ImageCultNon_Click()
{
    FrameCultures->hide();
    m_model->frameClosed(PanelEvent::CropsClosed);
}

void ParcelSelectionPanel::ImageIlotNon_Click()
{
    FrameIlots->hide();
    m_model->frameClosed(PanelEvent::IsletsClosed);
}

// The adders act on the current item of their list; with none they do
// nothing.
void ParcelSelectionPanel::ImageGroupesOui_Click()
{
    // ListIndex is tested first, so the text is read when there is a current item. If the model
    // adds nothing, the frame stays open for another choice.
    if (ListGroupes->ListIndex() < 0 || !m_model->addGroup(ListGroupes->Text()))
        return;
    showAdded();
    FrameGroupes->hide();
}

void ParcelSelectionPanel::ListGroupes_Preview()
{
    if (ListGroupes->ListIndex() < 0)
        return;
    // Fills the members' list alone; the retained rows and totals are not shown again, since
    // previewing adds nothing to them.
    m_model->previewGroup(ListGroupes->Text());
    showList(ListParcGroupes, m_model->groupPreview());
}

void ParcelSelectionPanel::ListCult_DblClick()
{
    if (ListCult->ListIndex() < 0 || !m_model->addCrop(ListCult->Text()))
        return;
    showAdded();
    FrameCultures->hide();
}

void ParcelSelectionPanel::ListIlots_DblClick()
{
    // The model wants the islet as a number, so the item's text is parsed and cut to a whole
    // number. The frame is not hidden afterwards, unlike those of groups and crops, and several
    // islets can be added in turn.
    if (ListIlots->ListIndex() < 0
        || !m_model->addIslet(int(basic::parseNumber(ListIlots->Text()))))
        return;
    showAdded();
}

void ParcelSelectionPanel::showAdded()
{
    showRetained();
    showTotals();
    // Comes after showRetained, which sets the row count. With three parcels Rows is 4, so row 3,
    // the last parcel, becomes current.
    GridParcCamp->setRow(GridParcCamp->Rows() - 1);
}

void ParcelSelectionPanel::ImagePhoto_Click(int index)
{
    if (index != 0 && index != 1)
        return;
    // The index passed is that of the image clicked, which is the mode on view at that moment; the
    // images are then shown from the mode the model reports.
    m_model->switchMapMode(index);
    showMapMode();
}

void ParcelSelectionPanel::ImagePhoto2_Click()
{
    if (!m_model->description().viewControls)
        return;
    app::startProgramOfProgramFolder(storage::subpath::MapProgram);
    // window() is the top-level window, so the whole host screen goes to the back and does not
    // cover the map program.
    window()->lower();
}

} // namespace panel
