/*
 * Lays out the seed list above the card and the purchase frame, with the needs frame and the
 * calendar floating over them. The frame builders add their boxes to control arrays shared by the
 * whole screen, such as TextSem and TextSemNb, under fixed indexes. That index is what the
 * handlers receive and what seedField() turns into a stored field, so a number used in one frame
 * must not be taken again in another. The constructor runs the builders first, then
 * declareStoredTexts() and bindBoxes(), which work on boxes that already exist.
 */
#include "catalogues/K7_ProposSem.h"

#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/EquipmentPairing.h"
#include "catalogues/PickListWindow.h"
#include "catalogues/SeedCatalogue.h"
#include "catalogues/SeedRecord.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/Palette.h"
#include "platform/TextGuard.h"
#include "platform/Twips.h"
#include "platform/SideBySide.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The controls of the seed catalogue screen and where they stand.

namespace catalogues {

namespace {

// Widest a number box of the card or the purchase frame may grow, also used for the update and
// purchase date boxes.
constexpr int SeedNumberBoxWidth = 80;
// Serves twice in numberBox(): as the minimum of every number box and as the maximum of a needs
// box. A needs box is therefore fixed at 56, while the others range from 56 to 80.
constexpr int NeedsBoxWidth = 56;
const QColor Grey(0xE0, 0xE0, 0xE0);

} // namespace

// The frames must be built before the last two calls: declareStoredTexts() walks the indexes
// present in each array, and bindBoxes() uses ComboSem[6], the calendar and images looked up by
// name.
K7_ProposSem::K7_ProposSem() : m_catalogue(listSortsBefore)
{
    setObjectName(Name.toString());
    // The F1 help hangs on the form's own KeyDown, connected in toolImages(), not on that of each
    // box.
    setKeyPreview(true);
    resize(platform::pixelsFromTwips(QSize(15240, 10740), font()));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(toolImages(), 0, Qt::AlignRight);
    // The only stretch in the column goes to the list, so extra window height enlarges the list
    // and not the card below it.
    layout->addWidget(listFrame(), 1);
    auto *lower = new platform::SideBySide;
    lower->addWidget(cardFrame());
    lower->addWidget(purchaseFrame());
    layout->addLayout(lower);

    // The cast holds because needsFrame() creates a platform::Frame and returns it as a plain
    // QWidget. This frame and the calendar stay out of the layout, and being created after the
    // others they stand above them in Qt's stacking order.
    FrameBesoins = static_cast<platform::Frame *>(needsFrame());
    FrameCalendrier = new app::CalendarFrame(this);
    // No layout places or sizes the calendar, so both are done by hand here.
    FrameCalendrier->move(10, 40);
    FrameCalendrier->adjustSize();
    declareStoredTexts();
    bindBoxes();
}

// Gives each box the stored field that seedField() finds for its kind and index; a box for which
// it finds none is left as it is. The lambda is generic because ComboSem holds combos and the
// other arrays hold text boxes. A box added to an array after this call would get no field.
void K7_ProposSem::declareStoredTexts()
{
    const auto declare = [](auto &boxes, SeedBox kind) {
        for (int index : boxes.indices())
            if (const std::optional<storage::TextField> field = seedField(kind, index))
                boxes[index]->setStored(platform::storedIn(*field));
    };
    declare(TextSem, SeedBox::TextSem);
    declare(ComboSem, SeedBox::ComboSem);
    declare(TextStockage, SeedBox::TextStockage);
    declare(TextSemNb, SeedBox::TextSemNb);
    declare(TextObs, SeedBox::TextObs);
}

// The help image and the F1 key open the same document, so its name has to change in both places
// together.
QWidget *K7_ProposSem::toolImages()
{
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("FrameBoutons"));
    auto *line = new QHBoxLayout(frame);
    line->setContentsMargins(0, 0, 0, 0);
    using app::DocumentImage;
    // The order of this list is the order of the images from left to right; the help image is
    // added after them because it also needs a document name.
    for (DocumentImage image : {DocumentImage::ImageImprEcran, DocumentImage::ImageAcrobat,
                                DocumentImage::ImageRtf, DocumentImage::ImageWeb})
        line->addWidget(app::documentImage(this, frame, image));
    line->addWidget(app::documentImage(this, frame, DocumentImage::ImageAide,
                                       QStringLiteral("03-Propos_Semences.pdf")));
    // Every key pressed is handed on with its code; the shift state is dropped, and the choice of
    // key is left to the helper.
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, QStringLiteral("03-Propos_Semences.pdf"));
    });
    return frame;
}

// Creates the list empty and connects its two events; its columns and rows are not set here.
QWidget *K7_ProposSem::listFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto *line = new QVBoxLayout(frame);
    GridSem = new platform::FlexGrid(frame);
    GridSem->setObjectName(QStringLiteral("GridSem"));
    GridSem->setBackColorFixed(platform::palette::HeaderGreen);
    GridSem->setForeColorFixed(Qt::white);
    // Keeps some of the list visible when the card and purchase frames below claim most of the
    // height.
    GridSem->setMinimumHeight(120);
    line->addWidget(GridSem);
    connect(GridSem, &platform::FlexGrid::DblClick, this, &K7_ProposSem::GridSem_DblClick);
    connect(GridSem, &platform::FlexGrid::KeyDown, this, &K7_ProposSem::GridSem_KeyDown);
    return frame;
}

// Makes the box through TextSemNb, so that the number filter, focus colours and change handler
// connected in bindBoxes() reach it whatever frame it stands in. The caller picks the index, which
// also decides the width.
platform::TextBox *K7_ProposSem::numberBox(int index, QWidget *parent)
{
    platform::TextBox *box = TextSemNb.add(index, parent);
    box->setAlignment(Qt::AlignRight);
    // The needs frame holds 34 of them over the list.
    box->setMaximumWidth(index >= FirstNeedsBox ? NeedsBoxWidth : SeedNumberBoxWidth);
    box->setMinimumWidth(NeedsBoxWidth);
    return box;
}

// Fills one grid from top to bottom: identity in rows 0 to 5, densities in row 6 and notes in row
// 7. Each caption and its box take neighbouring columns, and a last argument of 3 lets the box run
// across the rest of the row.
QWidget *K7_ProposSem::cardFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameEngr(7)"));
    auto *grid = new QGridLayout(frame);
    const auto textBox = [&](int index) { return TextSem.add(index, frame); };
    const auto combo = [&](int index) {
        platform::ComboBox *box = ComboSem.add(index, frame);
        box->setMinimumWidth(150);
        return box;
    };
    // An add image carries the index of the combo it stands beside, so ImagePlus_Click() can tell
    // from its index which list is meant. Combos 2 and 6 have no such image, and those numbers
    // stay unused in ImagePlus.
    const auto plus = [&](int index) {
        return platform::withPicture(ImagePlus.add(index, frame),
                                     QStringLiteral("Modification de la liste"),
                                     platform::PictureRole::Add);
    };
    for (int index : {0, 1}) {
        platform::TextBox *box = textBox(index);
        box->setBackColor(Grey);
        addPair(grid, index == 0 ? QStringLiteral(" Famille") : QStringLiteral(" Culture"), box,
                index, 0, 3);
    }
    // Both boxes are grey, but only the crop is disabled; the family box can still take the focus
    // and so reach TextSem_GotFocus().
    TextSem[1]->setEnabled(false);
    addPair(grid, QStringLiteral(" Variété"), textBox(2), 2, 0, 3);
    addPair(grid, QStringLiteral(" Code GNIS"), numberBox(0, frame), 3, 0);
    platform::ComboBox *breeders = combo(0);
    breeders->setSorted(true);
    addPair(grid, QStringLiteral(" Obtenteur"), withImage(breeders, plus(0), frame), 4, 0, 3);

    CommandBesoins = new platform::CommandButton(frame);
    CommandBesoins->setObjectName(QStringLiteral("CommandBesoins"));
    CommandBesoins->setCaption(QStringLiteral("Besoins"));
    // The GNIS code pair fills columns 0 and 1 of row 3, which leaves column 2 free for this
    // button.
    grid->addWidget(CommandBesoins, 3, 2);
    TextMAJ = new platform::TextBox(frame);
    TextMAJ->setObjectName(QStringLiteral("TextMAJ"));
    TextMAJ->setEnabled(false);
    TextMAJ->setBackColor(Grey);
    TextMAJ->setMaximumWidth(SeedNumberBoxWidth);
    addPair(grid, QStringLiteral(" Mise à jour "), TextMAJ, 5, 0);
    // The loop goes through the addresses of the two members, so each pass sets the member itself.
    // The boxes join no layout and stay hidden: they only carry the crop's code and colour along
    // with the card.
    for (platform::TextBox **hidden : {&CodeCult, &CoulCult}) {
        *hidden = new platform::TextBox(frame);
        (*hidden)->hide();
    }
    CodeCult->setObjectName(QStringLiteral("CodeCult"));
    CoulCult->setObjectName(QStringLiteral("CoulCult"));
    // These two belong to no control array, so declareStoredTexts() does not reach them and their
    // fields are given here.
    CodeCult->setStored(platform::storedIn(SeedRecord::CropCode));
    CoulCult->setStored(platform::storedIn(SeedRecord::CropColour));

    auto *densities = new platform::Frame(frame);
    densities->setObjectName(QStringLiteral("Frame1"));
    auto *densityGrid = new QGridLayout(densities);
    const std::pair<int, const char *> densityBoxes[] = {
        {1, " Qté/ha"}, {2, " Densité/ml"}, {3, " Densité/m2"}, {4, " Densité/ha"}};
    // Two pairs to a row, each two columns wide: place 3, the density per hectare, lands in row 1,
    // column 2.
    int place = 0;
    for (const auto &[index, caption] : densityBoxes) {
        addPair(densityGrid, QString::fromUtf8(caption), numberBox(index, densities), place / 2,
                (place % 2) * 2);
        ++place;
    }
    grid->addWidget(densities, 6, 0, 1, 4);

    auto *notes = new platform::Frame(frame);
    notes->setObjectName(QStringLiteral("FrameNotes"));
    auto *noteGrid = new QGridLayout(notes);
    // Added without the combo() helper above, which would make the outer frame its parent instead
    // of the notes frame.
    platform::ComboBox *selection = ComboSem.add(1, notes);
    addPair(noteGrid, QStringLiteral(" Sélection"),
            withImage(selection, platform::withPicture(ImagePlus.add(1, notes), QString(),
                                                       platform::PictureRole::Add),
                      notes),
            0, 0);
    // Notes 1 to 4 are TextSem 3 to 6, in rows 1 to 4 under the selection. TextSem 7 is the
    // invoice box of the purchase frame, so the TextSem handlers serve both frames.
    for (int note = 0; note < 4; ++note) {
        addPair(noteGrid, QStringLiteral(" Note %1").arg(note + 1), TextSem.add(3 + note, notes),
                1 + note, 0);
    }
    addPair(noteGrid, QStringLiteral(" Observation"), TextObs.add(0, notes), 5, 0);
    grid->addWidget(notes, 7, 0, 1, 4);
    return frame;
}

// Builds the purchase part from the same arrays as the card, continuing their numbering, and takes
// its stock grid and images from Purchases.
QWidget *K7_ProposSem::purchaseFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameFournisseur"));
    auto *grid = new QGridLayout(frame);
    const std::pair<int, const char *> purchaseBoxes[] = {
        {UnitPriceBox, " Prix unitaire HT"},
        {UnitContentBox, " Contenance unit."},
        {PackageCountBox, " Nb emballages"},
        {TotalQuantityBox, " Qté totale"}};
    // Three pairs to a row: the fourth box, the total quantity, has place 3 and falls in row 1,
    // column 0. The unit and the euro image then take columns 2 and 4 of that row.
    int place = 0;
    for (const auto &[index, caption] : purchaseBoxes) {
        addPair(grid, QString::fromUtf8(caption), numberBox(index, frame), place / 3,
                (place % 3) * 2);
        ++place;
    }
    platform::ComboBox *unit = ComboSem.add(2, frame);
    // The units are a fixed list written here, in this order.
    for (const char *item : {"Kg", "Ql", "T", "Dose"})
        unit->AddItem(QString::fromUtf8(item));
    addPair(grid, QStringLiteral(" Unité"), unit, 1, 2);
    // The empty widget stands in for the control that withImage() pairs with an image, since the
    // euro image has no box of its own.
    grid->addWidget(withImage(new QWidget(frame), Purchases.ImageEuro, frame), 1, 4);

    MaskEdBoxDate = new platform::MaskEdBox(frame);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate"));
    MaskEdBoxDate->setMaximumWidth(SeedNumberBoxWidth);
    platform::CommandButton *calendar = CommandDate.add(0, frame);
    calendar->setCaption(QStringLiteral("..."));
    calendar->setFixedWidth(24);
    addPair(grid, QStringLiteral(" Date achat"), withImage(MaskEdBoxDate, calendar, frame), 2, 0);
    const auto plus = [&](int index) {
        return platform::withPicture(ImagePlus.add(index, frame),
                                     QStringLiteral("Modification de la liste"),
                                     platform::PictureRole::Add);
    };
    const auto combo = [&](int index, bool sorted) {
        platform::ComboBox *box = ComboSem.add(index, frame);
        box->setSorted(sorted);
        box->setMinimumWidth(150);
        return box;
    };
    addPair(grid, QStringLiteral(" Fournisseur"), withImage(combo(3, true), plus(3), frame), 2, 2, 3);
    addPair(grid, QStringLiteral(" Facture"), TextSem.add(7, frame), 3, 0);
    addPair(grid, QStringLiteral(" Prescripteur"), withImage(combo(4, true), plus(4), frame), 3, 2, 3);
    addPair(grid, QStringLiteral(" Matériel"), combo(6, false), 4, 0, 5);

    // The place's combo, image and two boxes are made here and handed over, so that they belong to
    // this screen's arrays and get its stored fields and handlers.
    grid->addWidget(storagePlaceFrame(frame, ComboSem.add(5, frame),
                                      platform::withPicture(ImagePlus.add(5, frame),
                                                            QStringLiteral("Modification de la liste"),
                                                            platform::PictureRole::Add),
                                      TextStockage.add(0, frame), TextStockage.add(1, frame)),
                    5, 0, 1, 6);
    // The stock box comes from numberBox() too, so its changes and lost focus arrive in the
    // TextSemNb handlers.
    grid->addWidget(Purchases.stockFrame(frame, numberBox(StockBox, frame)), 6, 0, 1, 6);

    addPair(grid, QStringLiteral(" Observation"), TextObs.add(1, frame), 7, 0, 5);

    grid->addWidget(Purchases.cardImages(frame, *this), 8, 0, 1, 6);
    return frame;
}

// Its 34 number boxes are 12 needs from FirstNeedsBox on, 4 exports numbered 26 to 29 and 18 CIPAN
// values numbered 30 to 47. Moving one block means checking that it does not run into the next.
QWidget *K7_ProposSem::needsFrame()
{
    static constexpr const char *NeedsCaptions[12] = {
        "N", "P2O5", "K2O", "CaO", "Soufre", "Magnésie",
        "Bore", "Manganèse", "Zinc", "Cuivre", "Molybdène", "Fer"};
    static constexpr const char *LevelCaptions[6] = {
        "  Non Enfoui - Végétation basse", "  Non Enfoui - Végétation moyenne",
        "  Non Enfoui - Végétation haute", "  Enfoui - Végétation basse",
        "  Enfoui - Végétation moyenne",   "  Enfoui - Végétation haute"};
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameBesoins"));
    frame->setCaption(QStringLiteral("Besoins de la culture (par unité de récolte)"));
    // The frame lies over the list, which would show through between the boxes without a filled
    // background.
    frame->setAutoFillBackground(true);
    auto *grid = new QGridLayout(frame);
    // Six needs to a column pair: need 7, "Manganèse", goes to row 1, column 2.
    for (int need = 0; need < 12; ++need)
        addPair(grid, QString::fromUtf8(NeedsCaptions[need]), numberBox(FirstNeedsBox + need, frame),
                need % 6, (need / 6) * 2);

    auto *buried = new platform::Frame(frame);
    buried->setObjectName(QStringLiteral("Frame6"));
    buried->setCaption(QStringLiteral("Exportations si résidus enfouis"));
    auto *buriedGrid = new QGridLayout(buried);
    // Reuses the first four captions, N to CaO, so their order in NeedsCaptions also fixes the
    // meaning of boxes 26 to 29.
    for (int value = 0; value < 4; ++value)
        addPair(buriedGrid, QString::fromUtf8(NeedsCaptions[value]), numberBox(26 + value, buried),
                value, 0);
    grid->addWidget(buried, 0, 4, 6, 2);

    auto *cipan = new platform::Frame(frame);
    cipan->setObjectName(QStringLiteral("FrameCipan"));
    cipan->setCaption(QStringLiteral("CIPAN"));
    auto *cipanGrid = new QGridLayout(cipan);
    cipanGrid->addWidget(label(QStringLiteral("Exportations par Hectare"), cipan), 0, 0);
    for (int value = 0; value < 3; ++value)
        cipanGrid->addWidget(label(QString::fromUtf8(NeedsCaptions[value]), cipan), 0, 1 + value);
    for (int level = 0; level < 6; ++level) {
        cipanGrid->addWidget(label(QString::fromUtf8(LevelCaptions[level]), cipan), 1 + level, 0);
        // Three boxes per level, numbered along the row: level 2, value 1 is box 30 + 6 + 1 = 37,
        // and the last, level 5, value 2, is 47.
        for (int value = 0; value < 3; ++value)
            cipanGrid->addWidget(numberBox(30 + 3 * level + value, cipan), 1 + level, 1 + value);
    }
    grid->addWidget(cipan, 0, 6, 7, 4);

    addPair(grid, QStringLiteral(" Observation"), TextObs.add(2, frame), 6, 0, 3);

    auto *images = new QHBoxLayout;
    // The object names matter: bindBoxes() finds these images by them to connect their clicks.
    for (const auto &[name, tip, picture] :
         {std::tuple{"ImageOKBesoins", "Validation", platform::PictureRole::Validate},
          std::tuple{"ImageAnnuleBesoins", "Annulation", platform::PictureRole::Cancel},
          std::tuple{"ImageFermerBesoins", "Fermer", platform::PictureRole::Cancel}})
        images->addWidget(platform::imageButton(frame, QString::fromUtf8(name),
                                                QString::fromUtf8(tip), picture));
    grid->addLayout(images, 7, 0, 1, 4);
    // Sized as it first shows, its boxes measured as the window's fit left them.
    frame->move(10, 30);
    // Stays hidden when the form shows; otherwise it would cover the list from the start.
    frame->hide();
    return frame;
}

// Connects each array once, with the index passed to the handler. Plain colouring on focus is done
// in lambdas, while events that need more go to methods.
void K7_ProposSem::bindBoxes()
{
    // Entry goes to a method, unlike the other text arrays, because a TextSem box must first
    // honour SkipNextEntry.
    TextSem.connect(&platform::TextBox::GotFocus, this, &K7_ProposSem::TextSem_GotFocus);
    TextSem.connect(&platform::TextBox::LostFocus, this,
                    [this](int index) { app::FocusColours(TextSem[index], false); });
    TextSem.connect(&platform::TextBox::KeyPress, this, &K7_ProposSem::TextSem_KeyPress);
    TextSemNb.connect(&platform::TextBox::GotFocus, this,
                      [this](int index) { app::FocusColours(TextSemNb[index], true); });
    TextSemNb.connect(&platform::TextBox::LostFocus, this, &K7_ProposSem::TextSemNb_LostFocus);
    // The key is passed by reference, so the filter can change it before the box takes it.
    TextSemNb.connect(&platform::TextBox::KeyPress, this, [this](int index, int &keyAscii) {
        app::FilterNumberKey(TextSemNb[index], keyAscii);
    });
    TextSemNb.connect(&platform::TextBox::Change, this, &K7_ProposSem::TextSemNb_Change);
    TextObs.connect(&platform::TextBox::GotFocus, this,
                    [this](int index) { app::FocusColours(TextObs[index], true); });
    TextObs.connect(&platform::TextBox::LostFocus, this,
                    [this](int index) { app::FocusColours(TextObs[index], false); });
    ComboSem.connect(&platform::ComboBox::Click, this, &K7_ProposSem::ComboSem_Click);
    watchEquipmentPairs(ComboSem[6], SowingPairings, seed::SaveTitle);
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_ProposSem::ImagePlus_Click);

    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::MovesOn);
    // The index is ignored: the one calendar button serves the purchase date.
    CommandDate.connect(&platform::CommandButton::Click, this,
                        [this](int) { FrameCalendrier->showFor(MaskEdBoxDate); });
    // A date taken from the calendar lets the next card box be entered quietly.
    connect(FrameCalendrier->MonthView, &platform::MonthView::DateClick, this,
            [this] { SkipNextEntry = true; });
    // The calendar's own button sets the same flag as a picked date.
    connect(FrameCalendrier->MonthViewCommand, &platform::CommandButton::Click, this,
            [this] { SkipNextEntry = true; });

    connect(Purchases.ImageOKAchat, &platform::ImageButton::Click, this,
            &K7_ProposSem::ImageOKAchat_Click);
    connect(Purchases.ImageAnnulAchat, &platform::ImageButton::Click, this,
            &K7_ProposSem::ImageAnnulAchat_Click);
    connect(Purchases.GridStock, &platform::FlexGrid::KeyDown, this,
            &K7_ProposSem::GridStock_KeyDown);
    connect(CommandBesoins, &platform::CommandButton::Click, this,
            &K7_ProposSem::CommandBesoins_Click);
    // These images are found by object name, so a name here must match the one given at creation.
    // With no match the sender is null, and Qt only logs a warning and leaves the click
    // unconnected.
    const std::pair<const char *, void (K7_ProposSem::*)()> images[] = {
        {"ImageSuiteOui", &K7_ProposSem::ImageSuiteOui_Click},
        {"ImageSuiteNon", &K7_ProposSem::ImageSuiteNon_Click},
        {"ImageOKBesoins", &K7_ProposSem::ImageOKBesoins_Click},
        {"ImageAnnuleBesoins", &K7_ProposSem::ImageAnnuleBesoins_Click},
        {"ImageFermerBesoins", &K7_ProposSem::ImageFermerBesoins_Click}};
    for (const auto &[name, handler] : images)
        connect(findChild<platform::ImageButton *>(QString::fromUtf8(name)),
                &platform::ImageButton::Click, this, handler);
}

} // namespace catalogues
