/*
 * Builds the screen's widgets, sets how much text they accept and connects them to the handlers.
 * The constructor calls the frame builders first; they create controls through small helpers that
 * register them by index in the form's arrays. bindControls comes last, since it looks controls up
 * by index, by pointer and by object name and needs them all to exist. The indexes are the shared
 * key: the layout code, the text limits and the handlers refer to the same box by the same number,
 * so renumbering one means changing it in every place.
 */
#include "catalogues/K7_ProposPhytos.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "catalogues/CataloguePrint.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/EquipmentPairing.h"
#include "catalogues/PhytoCatalogue.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/PickListWindow.h"
#include "catalogues/PurchaseLineRecord.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/Palette.h"
#include "platform/RichTextBox.h"
#include "platform/TextGuard.h"
#include "platform/SideBySide.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <tuple>

// The controls of the plant-protection catalogue screen and where they stand.

namespace catalogues {

namespace {

using P = PhytoProductRecord;

// In pixels; the authorisation number and the update date take twice this, 144.
constexpr int PhytoNumberBoxWidth = 72;
// Opened from two places, the image strip and the F1 key, which must name the same document.
constexpr QStringView PhytoHelpDocument = u"06-Propos_Phytos.pdf";

// Gives GridMA and GridPhyto one look. The minimum height keeps a grid from being squeezed out
// when the card runs short of room.
platform::FlexGrid *cardGrid(QWidget *parent, const QString &name)
{
    auto *grid = new platform::FlexGrid(parent);
    grid->setObjectName(name);
    grid->setBackColorFixed(platform::palette::HeaderGreen);
    grid->setForeColorFixed(Qt::white);
    grid->setMinimumHeight(60);
    return grid;
}

// The height is capped because these lists share the card with two grids; beyond 60 pixels the
// extra room goes elsewhere.
platform::ListBox *cardList(QWidget *parent, const QString &name)
{
    auto *list = new platform::ListBox(parent);
    list->setObjectName(name);
    list->setMaximumHeight(60);
    return list;
}

} // namespace

// Builds the frames, then binds them. The catalogue gets listSortsBefore as its ordering, the same
// function the printed listing uses below, so both follow one order. Widgets are created with this
// form or one of its frames as parent, which makes Qt delete them with the form.
K7_ProposPhytos::K7_ProposPhytos() : m_catalogue(listSortsBefore)
{
    setObjectName(Name.toString());
    // Lets the form see keys while one of its boxes has the focus, which the F1 help connected in
    // bindControls relies on.
    setKeyPreview(true);
    auto *layout = new QVBoxLayout(this);
    auto *upper = new platform::SideBySide;
    auto *column = new QVBoxLayout;
    // The rows are gathered inside the lambda, so a printout uses the data as it stands when
    // printing is asked for, not as it stood when the screen was built.
    column->addWidget(catalogueImages(this, PhytoHelpDocument.toString(), [this] {
        printCatalogue(this, phytoListingColumns(), phytoListingRows(listSortsBefore),
                       PhytoListingTitle, EmptyPrintout::Headings);
    }));
    column->addWidget(familyStrip());
    List1 = new platform::ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(200);
    // The stretch of 1 hands the column's spare height to the list; the image strip and the family
    // options keep their own.
    column->addWidget(List1, 1);
    upper->addLayout(column);
    upper->addWidget(cardFrame(), 1);
    layout->addLayout(upper, 1);
    layout->addWidget(purchaseFrame());
    // The storage place stands under the list, so that the stock and its
    // purchases show on a laptop's screen under the card.
    column->addWidget(storageFrame());
    // Kept out of the layouts so that it can float over the card: it is placed by hand and needs
    // adjustSize, as no layout will size it. Being created after the frames, it also stacks above
    // them.
    FrameCalendrier = new app::CalendarFrame(this);
    FrameCalendrier->move(10, 40);
    FrameCalendrier->adjustSize();
    bindControls();
}

QWidget *K7_ProposPhytos::familyStrip()
{
    // Two by two, so that the list's column leaves the card its room.
    auto *strip = new QWidget(this);
    auto *lines = new QGridLayout(strip);
    lines->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < static_cast<int>(PhytoFamilies.size()); ++index) {
        platform::OptionButton *option = OptionPhyto.add(index, strip);
        option->setCaption(PhytoFamilies[static_cast<std::size_t>(index)].word.toString());
        // Index 3, for example, goes to row 1, column 1.
        lines->addWidget(option, index / 2, index % 2);
    }
    return strip;
}

// Creates a box of TextPhytoNb. An index belongs to one box, so each caller must pass a number of
// its own; signals and limits are attached later, for the whole array, by bindControls.
platform::TextBox *K7_ProposPhytos::numberBox(int index, QWidget *parent)
{
    platform::TextBox *box = TextPhytoNb.add(index, parent);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(index == PhytoAuthorisationBox ? 2 * PhytoNumberBoxWidth : PhytoNumberBoxWidth);
    return box;
}

// Creates a box of ComboPhyto without filling it. The sorted flag is fixed here per combo, so
// whoever fills an unsorted one decides the order its entries appear in.
platform::ComboBox *K7_ProposPhytos::combo(int index, QWidget *parent, bool sorted)
{
    platform::ComboBox *box = ComboPhyto.add(index, parent);
    box->setSorted(sorted);
    box->setMinimumWidth(120);
    return box;
}

// Pass the index of the combo the image stands beside: the click reaches ImagePlus_Click with that
// number and nothing else to tell which list is meant.
platform::ImageButton *K7_ProposPhytos::plus(int index, QWidget *parent, const char *toolTip)
{
    return platform::withPicture(ImagePlus.add(index, parent), QString::fromUtf8(toolTip),
                                 platform::PictureRole::Add);
}

// These images belong to no array. The caller keeps the pointer in a member, and bindControls
// connects each of them to a handler of its own.
platform::ImageButton *K7_ProposPhytos::okImage(QWidget *parent, const char *name)
{
    return platform::imageButton(parent, QString::fromUtf8(name), QStringLiteral("Validation"),
                                 platform::PictureRole::Validate);
}

// Lays the product card on one grid of rows 0 to 10. Captions and fields alternate, so pairs start
// on even columns; a pair at column 0 with a span of 3 leaves column 4 free for the next one. A
// control added here must fit that pattern or it will overlap a neighbour.
QWidget *K7_ProposPhytos::cardFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FramePhyto"));
    auto *grid = new QGridLayout(frame);
    platform::TextBox *name = TextPhyto.add(0, frame);
    // The name's limit is set here from the field's width as a quoted value, so declareStoredTexts
    // leaves this box out.
    name->setStored(platform::quotedValue(P::ProductName.width));
    addPair(grid, QStringLiteral(" Nom commercial"), name, 0, 0, 3);
    TextMAJ = new platform::TextBox(frame);
    TextMAJ->setObjectName(QStringLiteral("TextMAJ"));
    // Disabled because the update date is shown for information and is not typed in.
    TextMAJ->setEnabled(false);
    TextMAJ->setMaximumWidth(2 * PhytoNumberBoxWidth);
    addPair(grid, QStringLiteral(" Mise à jour "), TextMAJ, 0, 4);
    addPair(grid, QStringLiteral(" N° AMM"), numberBox(PhytoAuthorisationBox, frame), 1, 4);
    addPair(grid, QStringLiteral(" Fabricant"),
            withImage(combo(0, frame, true),
                      plus(0, frame, "Modification de la liiste des Laboratoires"), frame),
            1, 0, 3);
    addPair(grid, QStringLiteral("  Formulation"),
            withImage(combo(1, frame, true),
                      plus(1, frame, "Modification de la liiste des Formulations"), frame),
            2, 0, 3);
    addPair(grid, QStringLiteral(" Toxicité"),
            withImage(combo(2, frame, true),
                      plus(2, frame, "Modification de la liiste des Toxicités"), frame),
            2, 4);
    // Created before the pair so that the member is set and the image can be passed to the outer
    // withImage. The inner call joins combo and plus image, the outer one adds this image after
    // them.
    ImageOKRisk = okImage(frame, "ImageOKRisk");
    addPair(grid, QStringLiteral(" Risque"),
            withImage(withImage(combo(4, frame, true),
                                plus(4, frame, "Modification de la liiste des Risques"), frame),
                      ImageOKRisk, frame),
            3, 0, 3);
    ListRisk = cardList(frame, QStringLiteral("ListRisk"));
    // Spans columns 0 to 3, the width of the risk pair above it, and leaves the right half of the
    // row empty.
    grid->addWidget(ListRisk, 4, 0, 1, 4);
    CheckAbeille = new platform::CheckBox(frame);
    CheckAbeille->setObjectName(QStringLiteral("CheckAbeille"));
    CheckAbeille->setCaption(QStringLiteral(" Abeilles"));
    grid->addWidget(CheckAbeille, 3, 4);

    // The substance entry needs seven widgets in one cell of the grid, so it gets a container with
    // its own line. The zero margins keep it level with the plain fields above and below.
    auto *substance = new QWidget(frame);
    auto *substanceLine = new QHBoxLayout(substance);
    substanceLine->setContentsMargins(0, 0, 0, 0);
    substanceLine->addWidget(combo(5, substance, true), 1);
    substanceLine->addWidget(plus(5, substance, "Modification de la liiste des Matières actives"));
    substanceLine->addWidget(label(QStringLiteral(" Qté"), substance));
    substanceLine->addWidget(numberBox(1, substance));
    for (const auto &[index, caption] : {std::pair{0, "G/L"}, std::pair{1, "%"}}) {
        platform::OptionButton *unit = OptionQU.add(index, substance);
        unit->setCaption(QString::fromUtf8(caption));
        substanceLine->addWidget(unit);
    }
    // One unit is selected from the start, so a quantity can be entered without choosing between
    // the two.
    OptionQU[1]->setValue(true);
    ImageOKMA = okImage(substance, "ImageOKMA");
    substanceLine->addWidget(ImageOKMA);
    addPair(grid, QStringLiteral(" Matières actives"), substance, 5, 0, 3);
    GridMA = cardGrid(frame, QStringLiteral("GridMA"));
    // Shares row 6 with the list of targets: the grid takes columns 0 to 3 and the list starts at
    // column 4.
    grid->addWidget(GridMA, 6, 0, 1, 4);
    ImageOKCibles = okImage(frame, "ImageOKCibles");
    addPair(grid, QStringLiteral(" Cibles"),
            withImage(withImage(combo(6, frame, true),
                                plus(6, frame, "Modification de la liiste des Cibles"), frame),
                      ImageOKCibles, frame),
            5, 4, 3);
    ListCibles = cardList(frame, QStringLiteral("ListCibles"));
    grid->addWidget(ListCibles, 6, 4, 1, 4);
    // Creates the box so that index 7 exists, since declareStoredTexts looks it up. It is hidden
    // and added to no layout, so it takes no room.
    combo(7, frame, false)->hide();

    addPair(grid, QStringLiteral(" Cultures (homologation)"), combo(14, frame, true), 7, 0, 3);
    addPair(grid, QStringLiteral(" ZNT"), combo(3, frame, false), 7, 4);
    addPair(grid, QStringLiteral(" Unité"), combo(8, frame, false), 8, 0);
    addPair(grid, QStringLiteral(" Stade"),
            withImage(combo(9, frame, false),
                      plus(9, frame, "Modification de la liiste des Stades d'intervention"), frame),
            8, 2, 3);
    const std::pair<int, const char *> useBoxes[] = {
        {2, " Dose"}, {3, " Rentrée"}, {4, " D A R"}, {5, "  D R B"}, {6, " Nb Maxi"}};
    // Counts positions apart from the box indexes, which start at 2. Box 2 stands at column 0 and
    // box 6, the fifth, at column 8 with its field in 9, which is why the validation image goes to
    // column 10.
    int place = 0;
    for (const auto &[index, caption] : useBoxes)
        addPair(grid, QString::fromUtf8(caption), numberBox(index, frame), 9, 2 * place++);
    ImageOKCultures = okImage(frame, "ImageOKCultures");
    grid->addWidget(ImageOKCultures, 9, 10);
    GridPhyto = cardGrid(frame, QStringLiteral("GridPhyto"));
    // Covers columns 0 to 9, the full width of the five pairs above, but not the validation
    // image's column.
    grid->addWidget(GridPhyto, 10, 0, 1, 10);
    return frame;
}

// The prices beside the observation, the purchase's line, then the stock;
// a window too narrow for them puts the observation under the prices.
QWidget *K7_ProposPhytos::purchaseFrame()
{
    // The boxes made in this method join the same arrays as those of the card, so their indexes
    // must not clash with the ones used in cardFrame.
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameFournisseur"));
    auto *layout = new QVBoxLayout(frame);
    auto *top = new platform::SideBySide;
    layout->addLayout(top);
    auto *grid = new QGridLayout;
    top->addLayout(grid);
    const std::pair<int, const char *> priceBoxes[] = {
        {PhytoDoseBox, " Dose"},          {PhytoUnitPriceBox, " Prix unitaire HT"},
        {PhytoCostBox, " Cout/Ha"},       {PhytoSprayVolumeBox, " Bouillie"},
        {PhytoContentBox, " Contenance unit."}, {PhytoCountBox, " Nb emballages"},
        {PhytoTotalBox, " Qté totale"}};
    // Four pairs to a row: the fifth, place 4, opens row 1 at column 0, and the seventh, place 6,
    // lands on row 1 at column 4. The comma raises place after the call, so row and column are
    // worked out from the same value.
    int place = 0;
    for (const auto &[index, caption] : priceBoxes)
        addPair(grid, QString::fromUtf8(caption), numberBox(index, frame), place / 4,
                2 * (place % 4)), ++place;
    // Starts empty and stands at column 8, just past the fourth pair, which fills columns 6 and 7.
    LabelDose = label(QString(), frame);
    LabelDose->setObjectName(QStringLiteral("LabelDose"));
    // Row 1 holds three pairs, ending at column 5, so column 6 is free for the image.
    grid->addWidget(LabelDose, 0, 8);
    // The euro image beside the purchase boxes, not left over the image strip.
    grid->addWidget(Purchases.ImageEuro, 1, 6, Qt::AlignLeft);
    auto *observation = new QHBoxLayout;
    observation->addWidget(label(QStringLiteral(" Observation"), frame), 0, Qt::AlignTop);
    RichTextPhyto = new platform::RichTextBox(frame);
    RichTextPhyto->setObjectName(QStringLiteral("RichTextPhyto"));
    RichTextPhyto->setMaximumHeight(50);
    observation->addWidget(RichTextPhyto, 1);
    top->addLayout(observation, 1);

    // A single box, not an array, though its object name carries an index; code that searches by
    // name needs the "(0)".
    MaskEdBoxDate = new platform::MaskEdBox(frame);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate(0)"));
    MaskEdBoxDate->setMaximumWidth(80);
    platform::CommandButton *calendar = CommandDate.add(0, frame);
    calendar->setCaption(QStringLiteral("..."));
    calendar->setFixedWidth(24);
    // The purchase's date, parties, invoice and equipment on one line, so
    // that the stock shows under them on a laptop's screen; the invoice and
    // the equipment under the parties where the window is too narrow.
    auto *line = new platform::SideBySide;
    auto *parties = new QHBoxLayout;
    auto *invoice = new QHBoxLayout;
    line->addLayout(parties, 3);
    line->addLayout(invoice, 2);
    // Adds a caption and its box to one half of the line. A stretch of 0 keeps the date at its own
    // size, while boxes given 1 share the width that is left.
    const auto pair = [&](QHBoxLayout *half, const QString &caption, QWidget *box, int stretch) {
        half->addWidget(label(caption, frame));
        half->addWidget(box, stretch);
    };
    pair(parties, QStringLiteral(" Date achat"), withImage(MaskEdBoxDate, calendar, frame), 0);
    pair(parties, QStringLiteral(" Fournisseur"),
         withImage(combo(10, frame, false), plus(10, frame, "Modification de la liiste des Fournisseurs"), frame), 1);
    pair(parties, QStringLiteral(" Prescripteur"),
         withImage(combo(11, frame, false), plus(11, frame, "Modification de la liiste des Prescripteurs"), frame),
         1);
    // Index 2 follows index 0 directly in this array, as no box 1 is created.
    pair(invoice, QStringLiteral(" Facture"), TextPhyto.add(2, frame), 1);
    pair(invoice, QStringLiteral(" Matériel"), combo(13, frame, false), 1);
    layout->addLayout(line);

    auto *stock = new QHBoxLayout;
    // The stock box is created through numberBox and then handed over for placing, so it stays in
    // TextPhytoNb and gets the same limits and signals as the other number boxes.
    stock->addWidget(Purchases.stockFrame(frame, numberBox(PhytoStockBox, frame)), 1);
    stock->addWidget(Purchases.cardImages(frame, *this), 0, Qt::AlignBottom);
    layout->addLayout(stock);
    return frame;
}

// Creates the combo, its plus image and the two storage texts with the form as parent, and leaves
// their arrangement to storagePlaceFrame. Going through the arrays is what lets bindControls reach
// them like the card's controls.
QWidget *K7_ProposPhytos::storageFrame()
{
    return storagePlaceFrame(this, combo(12, this, false),
                             plus(12, this,
                                  "Modification de la liiste des Lieux de Stockage des "
                                  "Produits phytosanitaires"),
                             TextStockage.add(0, this), TextStockage.add(1, this));
}

// Each box takes no more than its field holds.
void K7_ProposPhytos::declareStoredTexts()
{
    using L = PurchaseLineRecord;
    // The dose and the spray volume take 8 characters of their fields.
    const std::tuple<platform::TextBox *, storage::TextField, int> boxes[] = {
        {TextPhyto[2], P::InvoiceRef, 0},
        {TextPhytoNb[PhytoAuthorisationBox], P::AuthorisationNo, 0},
        {TextPhytoNb[1], P::SubstanceQuantities[0], 0},
        {TextPhytoNb[PhytoDoseBox], P::DosePerHa, 8},
        {TextPhytoNb[PhytoUnitPriceBox], P::UnitPrice, 0},
        {TextPhytoNb[PhytoCostBox], P::CostPerHa, 0},
        {TextPhytoNb[PhytoContentBox], L::UnitContent, 0},
        {TextPhytoNb[PhytoCountBox], L::PackageCount, 0},
        {TextPhytoNb[PhytoStockBox], P::Stock, 0},
        {TextPhytoNb[PhytoSprayVolumeBox], P::SprayVolume, 8},
        {TextStockage[0], P::StorageType, 0},
        {TextStockage[1], P::StorageLocation, 0},
    };
    // A limit of 0 marks a box with no shorter limit of its own, which then follows its field. A
    // new box needs an entry here or in one of the two tables below.
    for (const auto &[box, field, limit] : boxes)
        box->setStored(platform::storedIn(field).upTo(limit));
    // The use's dose is stored as a number, its delays and counts as whole
    // numbers, and the total only adds to the stock; the DAR and the DRB take
    // 3 characters, the dose 8.
    const std::pair<int, int> numbers[] = {{2, 8}, {3, 0}, {4, 3}, {5, 3}, {6, 0}, {PhytoTotalBox, 0}};
    // These boxes have no text field to take a width from, so they are marked unbound and given a
    // plain length, again with 0 where none is set.
    for (const auto &[index, limit] : numbers) {
        TextPhytoNb[index]->setMaxLength(limit);
        TextPhytoNb[index]->setUnbound();
    }
    // Crops, risks, substances and targets are repeated fields in the record, while the card has
    // one entry combo for each kind; element 0 supplies the limit for that combo.
    const std::pair<int, storage::TextField> combos[] = {
        {0, P::Maker},      {1, P::Formulation},  {2, P::Toxicity},   {10, P::Supplier},
        {11, P::Prescriber}, {12, P::StorageName}, {13, P::Equipment}, {14, P::Uses[0].Crop},
        {3, P::Uses[0].Znt}, {8, P::Uses[0].Unit}, {9, P::Uses[0].Stage}, {4, P::RiskPhrases[0]},
        {5, P::SubstanceNames[0]}, {6, P::Targets[0]}};
    // With combo 7 handled separately below, the table covers every index from 0 to 14.
    for (const auto &[index, field] : combos)
        ComboPhyto[index]->setStored(platform::storedIn(field));
    ComboPhyto[7]->setUnbound(); // never shown, no role
    RichTextPhyto->setStored(platform::storedIn(P::Observation));
}

// Runs once, at the end of the constructor. Limits are declared before signals are connected, and
// both steps need the controls in place: an index or a pointer used here must already have been
// filled by a frame builder.
void K7_ProposPhytos::bindControls()
{
    declareStoredTexts();
    // The loop variable is a pointer to a member array and the lambda copies it, so it stays valid
    // after the temporary list is gone, for as long as the form lives.
    for (auto *boxes : {&TextPhyto, &TextPhytoNb, &TextStockage})
        boxes->connect(&platform::TextBox::GotFocus, this,
                       [boxes](int index) { app::FocusColours((*boxes)[index], true); });
    // TextPhytoNb is left out because its loss of focus goes to TextPhytoNb_LostFocus, connected
    // just below.
    for (auto *boxes : {&TextPhyto, &TextStockage})
        boxes->connect(&platform::TextBox::LostFocus, this,
                       [boxes](int index) { app::FocusColours((*boxes)[index], false); });
    TextPhytoNb.connect(&platform::TextBox::KeyPress, this, &K7_ProposPhytos::TextPhytoNb_KeyPress);
    TextPhytoNb.connect(&platform::TextBox::LostFocus, this, &K7_ProposPhytos::TextPhytoNb_LostFocus);
    // Pairs each validation image with its handler. They are separate members, so a new one has to
    // be added to this list or its click does nothing.
    for (const auto &[image, click] : {std::pair{ImageOKMA, &K7_ProposPhytos::ImageOKMA_Click},
                                       {ImageOKCultures, &K7_ProposPhytos::ImageOKCultures_Click},
                                       {ImageOKCibles, &K7_ProposPhytos::ImageOKCibles_Click},
                                       {ImageOKRisk, &K7_ProposPhytos::ImageOKRisk_Click}})
        connect(image, &platform::ImageButton::Click, this, click);
    connect(GridMA, &platform::FlexGrid::KeyDown, this, &K7_ProposPhytos::GridMA_KeyDown);
    connect(GridPhyto, &platform::FlexGrid::KeyDown, this, &K7_ProposPhytos::GridPhyto_KeyDown);
    TextPhytoNb.connect(&platform::TextBox::Change, this, &K7_ProposPhytos::TextPhytoNb_Change);
    OptionPhyto.connect(&platform::OptionButton::Click, this, &K7_ProposPhytos::OptionPhyto_Click);
    ComboPhyto.connect(&platform::ComboBox::Click, this, &K7_ProposPhytos::ComboPhyto_Click);
    ComboPhyto.connect(&platform::ComboBox::KeyPress, this, &K7_ProposPhytos::ComboPhyto_KeyPress);
    watchEquipmentPairs(ComboPhyto[13], TreatmentPairings, phyto::SaveTitle);
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_ProposPhytos::ImagePlus_Click);
    connect(List1, &platform::ListBox::DblClick, this, &K7_ProposPhytos::List1_DblClick);
    connect(List1, &platform::ListBox::KeyDown, this, &K7_ProposPhytos::List1_KeyDown);
    connect(ListCibles, &platform::ListBox::KeyDown, this, &K7_ProposPhytos::ListCibles_KeyDown);
    connect(ListRisk, &platform::ListBox::KeyDown, this, &K7_ProposPhytos::ListRisk_KeyDown);
    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::MovesOn);
    // The array has one button, so its index is ignored and the calendar opens for the purchase
    // date.
    CommandDate.connect(&platform::CommandButton::Click, this,
                        [this](int) { FrameCalendrier->showFor(MaskEdBoxDate); });
    // No member of this form keeps these two images, so they are found by object name. findChild
    // returns null when the name does not match, and connecting a null sender just logs a warning:
    // a renamed image would leave its button dead without stopping the program.
    connect(findChild<platform::ImageButton *>(QStringLiteral("ImageSuiteOui")),
            &platform::ImageButton::Click, this, &K7_ProposPhytos::ImageSuiteOui_Click);
    connect(findChild<platform::ImageButton *>(QStringLiteral("ImageSuiteNon")),
            &platform::ImageButton::Click, this, &K7_ProposPhytos::ImageSuiteNon_Click);
    // The purchase images and the stock grid belong to Purchases, yet their signals come to the
    // form.
    connect(Purchases.ImageOKAchat, &platform::ImageButton::Click, this,
            &K7_ProposPhytos::ImageOKAchat_Click);
    connect(Purchases.ImageAnnulAchat, &platform::ImageButton::Click, this,
            &K7_ProposPhytos::ImageAnnulAchat_Click);
    connect(Purchases.GridStock, &platform::FlexGrid::KeyDown, this,
            &K7_ProposPhytos::GridStock_KeyDown);
    // The shift state is dropped, so F1 is passed on whether or not a modifier key is held.
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, PhytoHelpDocument.toString());
    });
}

} // namespace catalogues
