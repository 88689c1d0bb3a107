/*
 * Builds and runs the dialog that records one entry or output of organic matter, or shows a stored
 * one. The kind sets the wording and whether spreading lines can be typed; the view flag replaces
 * the lists and buttons by disabled boxes filled from the record. When editing, a product
 * double-click loads the contents and opens the quantity, leaving the quantity computes the
 * totals, and the save button checks everything, calls saveMovement and hands a row to the balance
 * screen. Handlers share their figures through the named text boxes themselves, so the box names
 * tie the whole class together.
 */
#include "organic/MovementScreen.h"

#include "app/DateBox.h"
#include "app/DateEntry.h"
#include "app/DocumentImages.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/AddressBook.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "organic/K7_EnrAmendOrgPrev00.h"
#include "organic/ManureMovementRecord.h"
#include "organic/ManureMovements.h"
#include "organic/OrganicDialogParts.h"
#include "organic/OrganicFigures.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"
#include "platform/Twips.h"
#include "records/RecordScreenParts.h"
#include "storage/DateText.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace organic {

namespace {

using M = ManureMovementRecord;
using P = catalogues::ManureProductRecord;
using records::parts::caption;
using records::parts::frame;

// A spreading line has twelve cells. Columns 0 to 7 are shown under a title; columns 8 to 11 carry
// the texts of Text500X, Text500A, Text500B and Text500C, so that reopening a line can give them
// back.
constexpr int SpreadingColumns = 12;
constexpr int ShownSpreadingColumns = 8;
constexpr QStringView SpreadingHeaders[] = {u"Date", u"Parcelle", u"Culture", u"Surface",
                                            u"Qté",  u"N/ha",     u"P/ha",    u"K/ha"};
// One entry per shown column, like SpreadingHeaders. Both arrays must grow with
// ShownSpreadingColumns, since spreadingPart indexes them up to that bound.
constexpr int SpreadingWidths[] = {1000, 2500, 2300, 700, 700, 500, 500, 500};
// Surface, quantity, N, P and K: the same widths as columns 3 to 7 of the lines grid.
constexpr int TotalsWidths[] = {700, 700, 500, 500, 500};
// The frame's boxes in the order of the grid's columns.
constexpr QStringView SpreadingBoxes[] = {u"Text500",  u"Text501",  u"Text502",  u"Text503",
                                          u"Text504",  u"Text505",  u"Text506",  u"Text500X",
                                          u"Text500A", u"Text500B", u"Text500C"};

QString screenName(QChar kind, bool view)
{
    if (kind == u'E')
        return (view ? K7_EnrAmendOrgPrev02Visu::Name : K7_EnrAmendOrgPrev02::Name).toString();
    return (view ? K7_EnrAmendOrgPrev03Visu::Name : K7_EnrAmendOrgPrev03::Name).toString();
}

// Judged on the date cell alone. A row blanked by Grid1_KeyDown therefore counts as empty and can
// take the next new line, whatever its other cells hold.
bool emptyRow(const platform::FlexGrid &grid, int row)
{
    return basic::parseNumber(grid.TextMatrix(row, 0)) == 0;
}

} // namespace

MovementScreen::MovementScreen(QChar kind, bool view) : m_kind(kind), m_view(view)
{
    setObjectName(screenName(kind, view));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(caption(m_kind == u'E' ? QStringLiteral("N° Entrée") : QStringLiteral("N° Sortie"),
                           this));
    platform::TextBox *number = addBox(QStringLiteral("Text0A"), this);
    // Never typed, even in an entry: Form_Load proposes the number and saveMovement decides the
    // one finally given.
    number->setEnabled(false);
    top->addWidget(number);
    top->addWidget(caption(QStringLiteral("Date"), this));
    MaskEdBox1 = new platform::MaskEdBox(this);
    MaskEdBox1->setObjectName(QStringLiteral("MaskEdBox1"));
    app::bindDateBox(MaskEdBox1, app::DateBoxEnter::NoAction);
    MaskEdBox1->setMaximumWidth(110);
    top->addWidget(MaskEdBox1);
    if (!m_view) {
        CommandDate = new platform::CommandButton(this);
        CommandDate->setObjectName(QStringLiteral("CommandDate"));
        CommandDate->setCaption(QStringLiteral("..."));
        CommandDate->setMaximumWidth(40);
        top->addWidget(CommandDate);
    }
    top->addStretch();
    top->addWidget(app::documentImage(this, this, app::DocumentImage::ImageImprEcran));
    layout->addLayout(top);
    auto *middle = new QHBoxLayout;
    middle->addWidget(productFrame());
    middle->addWidget(partyFrame());
    layout->addLayout(middle);
    // An entry being typed has no spreading part. Grid1 and MaskEdBox2 are not created then, which
    // is why ImageSuiteOui_Click and Form_Load test them before use.
    if (m_kind == u'S' || m_view)
        layout->addWidget(spreadingPart());
    if (!m_view) {
        // The foot receives the date button and the date box, so both have to be created before
        // this call. A view has none of the three, and Form_Load returns before it would touch the
        // calendar.
        const EntryFoot foot =
            addEntryFoot(this, layout, CommandDate, MaskEdBox1, [this] { ImageSuiteOui_Click(); });
        ImageSuiteOui = foot.save;
        FrameCalendrier = foot.calendar;
        for (QStringView name : {u"Text1", u"Text2", u"Text203", u"Text303"})
            filterNumberKeys(box(name));
        for (QStringView name : {u"Text1", u"Text2", u"Text201", u"Text202", u"Text203",
                                 u"Text204", u"Text302", u"Text303", u"Text304", u"Text401"})
            connect(box(name), &platform::TextBox::GotFocus, this,
                    [text = box(name)] { app::FocusColours(text, true); });
        // Text1 and Text2 are left out because their own LostFocus handlers reset the colour.
        // Text1 does so only for an accepted quantity, so a refused one stays highlighted.
        for (QStringView name : {u"Text201", u"Text202", u"Text203", u"Text204", u"Text302",
                                 u"Text303", u"Text304", u"Text401"})
            connect(box(name), &platform::TextBox::LostFocus, this,
                    [text = box(name)] { app::FocusColours(text, false); });
        connect(box(u"Text1"), &platform::TextBox::LostFocus, this, &MovementScreen::Text1_LostFocus);
        connect(box(u"Text2"), &platform::TextBox::LostFocus, this, &MovementScreen::Text2_LostFocus);
        // Ties each box to the record field its text ends up in, with 5 given for Text203 and 20
        // for the others. Text1 is absent because its quantity goes through fittedQuantity at the
        // save.
        const std::pair<QStringView, storage::TextField> stored[] = {
            {u"Text201", M::StorageType}, {u"Text202", M::StorageName}, {u"Text203", M::StoragePlaceNo},
            {u"Text204", M::ProductNote}, {u"Text302", M::PartyAddress}, {u"Text303", M::PartyPostcode},
            {u"Text304", M::PartyCity},   {u"Text401", M::MovementNote}, {u"Text2", M::UnitCost}};
        for (const auto &[name, field] : stored)
            box(name)->setStored(platform::storedIn(field).upTo(name == u"Text203" ? 5 : 20));
    }
}

// Creates a box and enters it in m_boxes under its name, so names must be unique within the
// screen. A width of 0 leaves the box free to stretch. The box is enabled only when editing; a box
// that is never typed in is disabled by the caller afterwards.
platform::TextBox *MovementScreen::addBox(const QString &name, QWidget *parent, int width)
{
    auto *text = new platform::TextBox(parent);
    text->setObjectName(name);
    if (width > 0)
        text->setMaximumWidth(width);
    text->setEnabled(!m_view);
    m_boxes.insert(name, text);
    return text;
}

QWidget *MovementScreen::productFrame()
{
    auto *product = frame(QStringLiteral("FrameProduit"), QStringLiteral("Produit"), this);
    auto *layout = new QVBoxLayout(product);
    // A view has Text5 and Text6 where the entry form has the two lists. Code that runs in one
    // mode must not reach for the widgets of the other.
    if (m_view) {
        layout->addWidget(addBox(QStringLiteral("Text5"), product, 0));
        layout->addWidget(addBox(QStringLiteral("Text6"), product, 0));
    } else {
        auto *lists = new QHBoxLayout;
        List1 = new platform::ListBox(product);
        List1->setObjectName(QStringLiteral("List1"));
        // The row number in List1 is used by ManurePick as the index in ManureSpeciesGroups.
        // Sorting the list or adding a row in front would make it read another species' catalogue.
        for (const catalogues::ManureSpecies &species : catalogues::ManureSpeciesGroups)
            List1->AddItem(species.caption.toString());
        List2 = new platform::ListBox(product);
        List2->setObjectName(QStringLiteral("List2"));
        for (platform::ListBox *list : {List1, List2})
            list->setMaximumHeight(110);
        connect(List1, &platform::ListBox::Click, this, &MovementScreen::List1_Click);
        connect(List2, &platform::ListBox::DblClick, this, &MovementScreen::List2_DblClick);
        lists->addWidget(List1);
        lists->addWidget(List2, 1);
        layout->addLayout(lists);
    }
    auto *grid = new QGridLayout;
    grid->addWidget(caption(QStringLiteral("Campagne"), product), 0, 0);
    // The campaign box changes name with the mode: showMovement fills Text4, Form_Load fills
    // Text100.
    platform::TextBox *campaign = addBox(m_view ? QStringLiteral("Text4") : QStringLiteral("Text100"),
                                         product);
    campaign->setEnabled(false);
    grid->addWidget(campaign, 0, 1);
    grid->addWidget(caption(QStringLiteral("Quantité"), product), 1, 0);
    grid->addWidget(addBox(QStringLiteral("Text1"), product), 1, 1);
    Label6 = new platform::Label(product);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setText(QStringLiteral("tonnes"));
    grid->addWidget(Label6, 1, 2);
    grid->addWidget(caption(QStringLiteral("Coût unitaire"), product), 2, 0);
    grid->addWidget(addBox(QStringLiteral("Text2"), product), 2, 1);
    grid->addWidget(caption(QStringLiteral("Coût total"), product), 3, 0);
    grid->addWidget(addBox(QStringLiteral("Text3"), product), 3, 1);
    // The total cost is always worked out from the quantity and the unit cost, so it is closed to
    // typing.
    box(u"Text3")->setEnabled(false);
    grid->addWidget(caption(QStringLiteral("/U"), product), 0, 4);
    grid->addWidget(caption(QStringLiteral("Total"), product), 0, 5);
    const QStringView rows[] = {u"N", u"P2O5", u"K20"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(caption(rows[i].toString(), product), i + 1, 3);
        for (QChar column : {u'A', u'B'}) {
            // The row and the letter make the name: A is the content per unit, B the total. For i
            // = 1 and column B this gives Text102B, the P2O5 total, placed in grid row 2, column
            // 5.
            platform::TextBox *figure =
                addBox(QStringLiteral("Text10%1%2").arg(i + 1).arg(column), product);
            figure->setEnabled(false);
            grid->addWidget(figure, i + 1, column == u'A' ? 4 : 5);
        }
    }
    layout->addLayout(grid);
    auto *note = new QHBoxLayout;
    note->addWidget(caption(QStringLiteral("Observation"), product));
    note->addWidget(addBox(QStringLiteral("Text204"), product, 0));
    layout->addLayout(note);
    auto *place = frame(QStringLiteral("Frame2"), QStringLiteral("Lieu de Stockage"), product);
    auto *placeRow = new QHBoxLayout(place);
    const std::pair<QStringView, QStringView> places[] = {
        {u"Type", u"Text201"}, {u"Nom", u"Text202"}, {u"N° emplacement", u"Text203"}};
    for (const auto &[text, name] : places) {
        placeRow->addWidget(caption(text.toString(), place));
        placeRow->addWidget(addBox(name.toString(), place, name == u"Text203" ? 60 : 140));
    }
    layout->addWidget(place);
    return product;
}

// The supplier or client title goes on the frame in a view, and beside the combo box when editing.
// A view shows the name in Text301 instead, so Party exists only in the editing mode.
QWidget *MovementScreen::partyFrame()
{
    const QString title = m_kind == u'E' ? QStringLiteral("Fournisseur") : QStringLiteral("Client");
    auto *party = frame(QStringLiteral("FrameTiers"), m_view ? title : QString(), this);
    auto *grid = new QGridLayout(party);
    if (m_view) {
        grid->addWidget(caption(QStringLiteral("Nom ou Société"), party), 0, 0);
        grid->addWidget(addBox(QStringLiteral("Text301"), party, 0), 0, 1);
    } else {
        grid->addWidget(caption(title, party), 0, 0);
        Party = new platform::ComboBox(party);
        Party->setObjectName(m_kind == u'E' ? QStringLiteral("ComboFournisseur")
                                            : QStringLiteral("ComboClient"));
        Party->setStored(platform::storedIn(M::PartyName));
        Party->setMinimumWidth(220);
        connect(Party, &platform::ComboBox::Click, this, &MovementScreen::Party_Click);
        auto *row = new QHBoxLayout;
        row->addWidget(Party, 1);
        row->addWidget(records::parts::plusImage(
            ImagePlus, 0, QStringLiteral("Modification de la liste des Tiers"), party));
        // Only the image of index 0 reacts. The state fields tell the list of third parties which
        // screen and field asked for it; Form_Activate rebuilds the combo box when this screen
        // becomes active again.
        ImagePlus.connect(&platform::ImageButton::Click, this, [](int index) {
            if (index != 0)
                return;
            app::state().PickFieldName = QStringLiteral("FournEngr");
            app::screens().show(u"K7_ProposTiers");
            app::state().PickListName = QStringLiteral("EnrAmendOrg");
        });
        grid->addLayout(row, 0, 1);
    }
    const std::pair<QStringView, QStringView> rows[] = {{u"Adresse", u"Text302"},
                                                        {u"Code Postal", u"Text303"},
                                                        {u"Villle", u"Text304"},
                                                        {u"Observation", u"Text401"}};
    // Row 0 already holds the name. The increment sits in the second addWidget so that a caption
    // and its box share a row; after the four pairs, line is 5, an empty row that takes the
    // stretch and keeps the others at the top.
    int line = 1;
    for (const auto &[text, name] : rows) {
        grid->addWidget(caption(text.toString(), party), line, 0);
        grid->addWidget(addBox(name.toString(), party, 0), line++, 1);
    }
    grid->setRowStretch(line, 1);
    return party;
}

QWidget *MovementScreen::spreadingPart()
{
    auto *part = new QWidget(this);
    auto *layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *head = new QHBoxLayout;
    if (m_view && m_kind == u'E')
        head->addWidget(caption(QStringLiteral("EPANDAGES :"), part));
    if (!m_view) {
        Command4 = new platform::CommandButton(part);
        Command4->setObjectName(QStringLiteral("Command4"));
        Command4->setCaption(QStringLiteral("Epandages"));
        connect(Command4, &platform::CommandButton::Click, this, &MovementScreen::Command4_Click);
        head->addWidget(Command4);
    }
    head->addStretch();
    layout->addLayout(head);
    Grid1 = new platform::FlexGrid(part);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    // The view of an entry has just the eight shown columns. The other grids need all twelve,
    // since the handlers and showMovement write columns 8 to 11 as well.
    const int columns = m_view && m_kind == u'E' ? ShownSpreadingColumns : SpreadingColumns;
    Grid1->setCols(columns);
    Grid1->setRows(2);
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);
    for (int col = 0; col < columns; ++col) {
        // The bound check also keeps the index inside SpreadingWidths. Columns past it get a width
        // of 1, which hides their texts while leaving them in the grid.
        Grid1->setColWidth(col, col < ShownSpreadingColumns ? SpreadingWidths[col] : 1);
        if (col < ShownSpreadingColumns)
            Grid1->setTextMatrix(0, col, SpreadingHeaders[col].toString());
        if (col <= 5)
            Grid1->setFixedAlignment(col, 4);
        // The figures in columns 3 to 7 get the same alignment as the totals grid below.
        Grid1->setColAlignment(col, col == 0 ? 4 : (col >= 3 && col <= 7 ? 7 : 1));
    }
    Grid1->setMinimumHeight(90);
    // A view connects neither handler, so its lines can't be opened or blanked. Both handlers
    // count on spreadingFrame's widgets or on an editable grid.
    if (!m_view) {
        connect(Grid1, &platform::FlexGrid::DblClick, this, &MovementScreen::Grid1_DblClick);
        connect(Grid1, &platform::FlexGrid::KeyDown, this, &MovementScreen::Grid1_KeyDown);
    }
    layout->addWidget(Grid1);
    auto *totals = new QHBoxLayout;
    auto *label9 = caption(QStringLiteral("Totaux :"), part);
    label9->setObjectName(QStringLiteral("Label9"));
    totals->addWidget(label9);
    Grid2 = new platform::FlexGrid(part);
    Grid2->setObjectName(QStringLiteral("Grid2"));
    Grid2->setCols(5);
    // With no fixed row or column, row 0 is the totals row itself, the one showSpreadingTotals
    // writes.
    Grid2->setRows(1);
    Grid2->setFixedRows(0);
    Grid2->setFixedCols(0);
    for (int col = 0; col < 5; ++col) {
        Grid2->setColWidth(col, TotalsWidths[col]);
        Grid2->setColAlignment(col, 7);
    }
    Grid2->keepContentSize();
    totals->addWidget(Grid2);
    Label10 = caption(QStringLiteral("Stock restant :"), part);
    Label10->setObjectName(QStringLiteral("Label10"));
    totals->addWidget(Label10);
    totals->addStretch();
    layout->addLayout(totals);
    if (!m_view)
        layout->addWidget(spreadingFrame());
    return part;
}

QWidget *MovementScreen::spreadingFrame()
{
    Frame4 = frame(QStringLiteral("Frame4"), QStringLiteral("Epandages"), this);
    auto *grid = new QGridLayout(Frame4);
    const std::pair<QStringView, std::vector<QStringView>> rows[] = {
        {u"Parcelle cad.", {u"Text500X"}},
        {u"N° et nom ilôt", {u"Text500A", u"Text500B"}},
        {u"Lieu-dit", {u"Text500C"}},
        {u"Parcelle", {u"Text500"}},
        {u"Culture", {u"Text501"}}};
    // Two caption and box pairs fit on each grid row. For line = 3 the caption goes to row 1,
    // column 2 and the boxes to column 3. Five pairs take rows 0 to 2, hence row 3 for the figures
    // further down.
    int line = 0;
    for (const auto &[text, names] : rows) {
        grid->addWidget(caption(text.toString(), Frame4), line / 2, (line % 2) * 2);
        auto *boxes = new QHBoxLayout;
        for (QStringView name : names) {
            platform::TextBox *entry = addBox(name.toString(), Frame4, name == u"Text500A" ? 50 : 0);
            entry->setStored(platform::quotedValue(name == u"Text501" ? 41 : 40));
            boxes->addWidget(entry);
        }
        grid->addLayout(boxes, line / 2, (line % 2) * 2 + 1);
        ++line;
    }
    auto *figures = new QHBoxLayout;
    figures->addWidget(caption(QStringLiteral("Date"), Frame4));
    MaskEdBox2 = new platform::MaskEdBox(Frame4);
    MaskEdBox2->setObjectName(QStringLiteral("MaskEdBox2"));
    app::bindDateBox(MaskEdBox2, app::DateBoxEnter::NoAction);
    figures->addWidget(MaskEdBox2);
    const std::pair<QStringView, QStringView> numbers[] = {{u"Surface", u"Text502"}, {u"Qté", u"Text503"},
                                                           {u"N/ha", u"Text504"},    {u"P/ha", u"Text505"},
                                                           {u"K/ha", u"Text506"}};
    for (const auto &[text, name] : numbers) {
        figures->addWidget(caption(text.toString(), Frame4));
        platform::TextBox *entry = addBox(name.toString(), Frame4, 60);
        // A cell of the spreading lines' quoted file, as the texts above.
        entry->setStored(platform::quotedValue(7));
        entry->setAlignment(Qt::AlignRight);
        connect(entry, &platform::TextBox::GotFocus, this, [entry] { app::FocusColours(entry, true); });
        filterNumberKeys(entry);
        figures->addWidget(entry);
    }
    // Both amounts share one handler, told which box was left and which is its partner, so surface
    // and quantity can be typed in either order.
    connect(box(u"Text502"), &platform::TextBox::LostFocus, this,
            [this] { SpreadAmount_LostFocus(u"Text502", u"Text503"); });
    connect(box(u"Text503"), &platform::TextBox::LostFocus, this,
            [this] { SpreadAmount_LostFocus(u"Text503", u"Text502"); });
    // The name is captured by value: it views a string literal that outlives the loop, whereas a
    // reference to the loop variable would dangle by the time the signal fires.
    for (QStringView name : {u"Text504", u"Text505", u"Text506"})
        connect(box(name), &platform::TextBox::LostFocus, this, [this, name] { SpreadUnit_LostFocus(name); });
    auto *confirm = platform::imageButton(Frame4, QStringLiteral("ImageSuiteOuiEpand"),
                                          QStringLiteral("Valider la ligne"),
                                          platform::PictureRole::Validate);
    auto *cancel = platform::imageButton(Frame4, QStringLiteral("ImageSuiteNonEpand"),
                                         QStringLiteral("Abandonner la ligne"),
                                         platform::PictureRole::Cancel);
    connect(confirm, &platform::ImageButton::Click, this, &MovementScreen::ImageSuiteOuiEpand_Click);
    connect(cancel, &platform::ImageButton::Click, this, &MovementScreen::ImageSuiteNonEpand_Click);
    figures->addWidget(confirm);
    figures->addWidget(cancel);
    grid->addLayout(figures, 3, 0, 1, 4);
    // Stays hidden until Command4_Click or Grid1_DblClick opens it, and both ways of closing it
    // hide it again.
    Frame4->hide();
    return Frame4;
}

double MovementScreen::number(QStringView name) const
{
    return basic::parseNumber(box(name)->Text());
}

void MovementScreen::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(m_kind == u'E'
                   ? QStringLiteral("Verdane - Gestion de parcelles - Entrée de matières organiques")
                   : QStringLiteral("Verdane - Gestion de parcelles - Sortie de matières organiques"));
    // A view leaves here, because everything below uses widgets that only the editing mode
    // creates.
    if (m_view) {
        MaskEdBox1->setEnabled(false);
        showMovement();
        return;
    }
    MaskEdBox1->setText(app::state().WorkingDate);
    // Only an output has the spreading frame and its date box.
    if (MaskEdBox2)
        MaskEdBox2->setText(app::state().WorkingDate);
    FrameCalendrier->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    box(u"Text100")->setText(QString::number(app::state().CurrentCampaign));
    // Only a proposal: with 41 as the last number, 42 is shown. It is kept in m_shownNumber and
    // passed to saveMovement, which may give another number if 42 has been taken meanwhile.
    m_shownNumber = readMovementCounter().lastNumber + 1;
    box(u"Text0A")->setText(basic::formatNumber(m_shownNumber, u"##0"));
    // Quantity and unit cost stay closed until a product is picked, since the totals need the
    // contents from its card. List2_DblClick opens them.
    box(u"Text1")->setEnabled(false);
    box(u"Text2")->setEnabled(false);
}

void MovementScreen::Form_Activate()
{
    if (!m_view)
        refillParties();
}

// Every third party, whatever its category; the name must be picked again.
void MovementScreen::refillParties()
{
    Party->Clear();
    Party->setText(QString());
    for (const catalogues::AddressBookEntry &entry : catalogues::allThirdParties()) {
        Party->AddItem(entry.label);
        // NewIndex is the row just added, so this must follow its AddItem directly. Party_Click
        // uses the number to find the record.
        Party->setItemData(Party->NewIndex(), entry.recordNo);
    }
}

void MovementScreen::Party_Click()
{
    const int index = Party->ListIndex();
    if (index < 0)
        return;
    using A = catalogues::AddressBookRecord;
    // The record is read again at the click, using the slot number kept with the row. The list
    // itself holds only labels, so address, postcode and town come from here.
    const storage::Record party =
        storage::RecordFile(storage::subpath::ThirdParties, A::SlotLength).read(Party->ItemData(index));
    Party->setText(party.trimmed(A::Label));
    box(u"Text302")->setText(party.trimmed(A::Address));
    box(u"Text303")->setText(party.get(A::Postcode));
    box(u"Text304")->setText(party.get(A::Town));
}

void MovementScreen::List1_Click()
{
    m_pick.speciesClicked(*List1, *List2);
}

void MovementScreen::List2_DblClick()
{
    if (List2->ListIndex() < 0)
        return;
    // Everything tied to the previous product is blanked before the new card is read, including
    // the quantity and the B totals. A save straight after the pick is thus refused until a
    // quantity has been typed for this product.
    for (QStringView name : {u"Text1", u"Text2", u"Text3", u"Text101A", u"Text102A", u"Text103A",
                             u"Text101B", u"Text102B", u"Text103B", u"Text201", u"Text202", u"Text203"})
        box(name)->setText(QString());
    if (m_kind == u'S')
        Party->setText(QString());
    for (QStringView name : {u"Text302", u"Text303", u"Text304"})
        box(name)->setText(QString());
    const std::optional<storage::Record> picked = m_pick.productPicked(*List2);
    if (!picked)
        return;
    const storage::Record &card = *picked;
    box(u"Text202")->setText(card.get(P::StoragePlace));
    box(u"Text201")->setText(card.get(P::StorageType));
    box(u"Text203")->setText(card.get(P::StorageLocation));
    // The card's contents fill the A column; computeTotals multiplies from these boxes, not from
    // the card.
    for (int i = 0; i < 3; ++i)
        box(QStringLiteral("Text10%1A").arg(i + 1))->setText(card.trimmed(P::Content[std::size_t(i)]));
    // Opened only once the contents are in place, and the focus goes to the quantity as the next
    // thing to type.
    box(u"Text1")->setEnabled(true);
    box(u"Text2")->setEnabled(true);
    box(u"Text1")->setFocus();
}

// Reads its inputs back from the boxes, so the A column, Text1 and Text2 must be filled first.
// Both the quantity's focus loss and the save come through here, which keeps the displayed totals
// and the saved ones the product of one calculation.
void MovementScreen::computeTotals()
{
    const double quantity = number(u"Text1");
    const auto totals =
        movementNutrients(quantity, {number(u"Text101A"), number(u"Text102A"), number(u"Text103A")});
    for (int i = 0; i < 3; ++i)
        box(QStringLiteral("Text10%1B").arg(i + 1))->setText(totals[std::size_t(i)]);
    box(u"Text3")->setText(movementCost(quantity, number(u"Text2")));
}

void MovementScreen::Text1_LostFocus()
{
    // A quantity of 0 or less beeps and leaves both the totals and the highlight as they were.
    if (number(u"Text1") <= 0) {
        platform::beep();
        return;
    }
    app::FocusColours(box(u"Text1"), false);
    computeTotals();
}

// Unlike the quantity, the unit cost is accepted without a check, so it may be left empty. Only
// the total cost depends on it; the nutrients are not worked out again.
void MovementScreen::Text2_LostFocus()
{
    app::FocusColours(box(u"Text2"), false);
    box(u"Text3")->setText(movementCost(number(u"Text1"), number(u"Text2")));
}

void MovementScreen::ImageSuiteOui_Click()
{
    if (!app::acceptedDate(MaskEdBox1, Caption()))
        return;
    const std::optional<QString> quantity = fittedQuantity(number(u"Text1"));
    // The N total must be above 0 as well, so a product whose card gives no N is refused even with
    // a valid quantity. An empty result from fittedQuantity refuses the save too.
    if (number(u"Text1") <= 0 || number(u"Text101B") <= 0 || !m_pick.picked() || !quantity) {
        platform::beep();
        return;
    }
    // The quantity as it is stored serves everywhere.
    box(u"Text1")->setText(*quantity);
    // The fitted text may differ from what was typed, so the totals are recomputed from it before
    // they are copied into the input.
    computeTotals();

    MovementInput in;
    in.kind = m_kind;
    in.shownNumber = m_shownNumber;
    in.date = MaskEdBox1->Text();
    in.species = m_pick.species();
    in.productRecord = m_pick.record();
    in.product = m_pick.product();
    in.quantity = *quantity;
    in.unitCost = box(u"Text2")->Text();
    in.totalCost = box(u"Text3")->Text();
    for (int i = 0; i < 3; ++i) {
        in.perUnit[std::size_t(i)] = box(QStringLiteral("Text10%1A").arg(i + 1))->Text();
        in.totals[std::size_t(i)] = box(QStringLiteral("Text10%1B").arg(i + 1))->Text();
        // Text201, Text202 and Text203 are type, name and number, the order storagePlace expects.
        in.storagePlace[std::size_t(i)] = box(QStringLiteral("Text20%1").arg(i + 1))->Text();
    }
    in.productNote = box(u"Text204")->Text();
    in.party = Party->Text();
    in.address = box(u"Text302")->Text();
    in.postcode = box(u"Text303")->Text();
    in.city = box(u"Text304")->Text();
    in.note = box(u"Text401")->Text();
    // Row 0 is the title row. An untouched grid still has its blank row 1, so an output without
    // spreading passes one line of empty cells.
    if (Grid1)
        for (int row = 1; row < Grid1->Rows(); ++row)
            in.spreadingLines.push_back(records::parts::rowCells(*Grid1, row));

    // An open balance screen decides the campaign, so that the movement joins the campaign whose
    // list is on display; without one, the current campaign is used.
    auto *balance = app::screens().find<K7_EnrAmendOrgPrev00>();
    const qint16 campaign = balance ? balance->loadedCampaign() : app::state().CurrentCampaign;
    SavedMovement saved;
    const SaveOutcome outcome = saveMovement(campaign, in, saved);
    // On failure the dialog stays open with its contents, so the user can try again without
    // retyping.
    if (outcome != SaveOutcome::Saved) {
        records::parts::critical(this, outcomeText(outcome),
                                 u"Entrées/Sorties de Matières organiques");
        return;
    }
    if (balance) {
        // One text per column of the balance's list, so the order matters. The number is the one
        // saved, not the one proposed. A quantity of 12 reads 12t here. The last cell is the slot
        // in the movements file.
        const QStringList cells{QString(m_kind),
                                QString::number(saved.number),
                                in.date,
                                in.party,
                                m_pick.speciesLabel(),
                                m_pick.product(),
                                basic::formatNumber(basic::parseNumber(in.quantity), u"#####0") + u't',
                                in.totals[0],
                                in.totals[1],
                                in.totals[2],
                                in.unitCost,
                                in.totalCost,
                                in.productNote,
                                in.note,
                                basic::formatNumber(saved.slot, u"###0")};
        balance->addMovementRow(cells, u"######0", u"######0");
    } else {
        // No balance is open to take the new row, so that screen is loaded hidden instead.
        app::screens().loadHidden(K7_EnrAmendOrgPrev00::Name);
    }
    close();
}

void MovementScreen::Command4_Click()
{
    // The output's quantity comes first, because the remaining stock shown under the grid is
    // measured against it.
    if (number(u"Text1") <= 0) {
        platform::beep();
        return;
    }
    // Row 0 stands for a new line: ImageSuiteOuiEpand_Click then looks for the first empty row
    // itself.
    m_editedRow = 0;
    Frame4->show();
    box(u"Text500")->setFocus();
}

// The title row, or below the last line, is no line to open.
void MovementScreen::Grid1_DblClick()
{
    if (Grid1->clickedRow() < 1)
        return;
    // Kept even for an empty row, so the validated line goes into the row that was clicked and not
    // into the first free one.
    m_editedRow = Grid1->clickedRow();
    Frame4->show();
    if (emptyRow(*Grid1, m_editedRow))
        return;
    app::showDate(MaskEdBox2, Grid1->TextMatrix(m_editedRow, 0));
    // Column 0 is the date, which has its own box; the others map to SpreadingBoxes one place
    // lower, column 3 to Text502 for instance.
    for (int col = 1; col < SpreadingColumns; ++col)
        box(SpreadingBoxes[col - 1])->setText(Grid1->TextMatrix(m_editedRow, col));
}

void MovementScreen::Grid1_KeyDown(int keyCode, int)
{
    if (keyCode != 8 || Grid1->Row() < 1)
        return;
    // The row is blanked, not removed. Its empty date makes it the place for a later new line.
    for (int col = 0; col < SpreadingColumns; ++col)
        Grid1->setTextMatrix(Grid1->Row(), col, QString());
}

// Runs when surface or quantity is left. With 2.5 in the surface and no quantity yet, it only
// rewrites the surface in its bare form; leaving the quantity afterwards fills the three units.
// Leaving either box again recomputes them and replaces units typed by hand.
void MovementScreen::SpreadAmount_LostFocus(QStringView left, QStringView other)
{
    platform::TextBox *amount = box(left);
    if (number(left) <= 0) {
        platform::beep();
        return;
    }
    app::FocusColours(amount, false);
    amount->setText(basic::bareNumberText(number(left)));
    if (number(other) <= 0)
        return;
    // Surface goes first and quantity second whichever box was left, so the two boxes are named
    // here instead of using left and other.
    const auto units = spreadingUnits(number(u"Text502"), number(u"Text503"),
                                      {number(u"Text101A"), number(u"Text102A"), number(u"Text103A")});
    for (int i = 0; i < 3; ++i)
        box(QStringLiteral("Text50%1").arg(4 + i))->setText(units[std::size_t(i)]);
}

// Lets a computed unit be replaced by a typed one, which must be above 0; a refused value beeps
// and stays highlighted.
void MovementScreen::SpreadUnit_LostFocus(QStringView name)
{
    if (number(name) <= 0) {
        platform::beep();
        return;
    }
    app::FocusColours(box(name), false);
    box(name)->setText(basic::bareNumberText(number(name)));
}

void MovementScreen::ImageSuiteOuiEpand_Click()
{
    if (!app::acceptedDate(MaskEdBox2, Caption()))
        return;
    // A line is written only with both amounts above 0; otherwise the grid keeps its rows.
    if (number(u"Text502") > 0 && number(u"Text503") > 0) {
        int row = m_editedRow;
        // For a new line, the first empty row is taken. With rows 1 and 2 both filled in a grid of
        // 3 rows, row stops at 3 and the grid grows to 4, title included.
        if (row < 1) {
            row = 1;
            while (row < Grid1->Rows() && !emptyRow(*Grid1, row))
                ++row;
            if (row >= Grid1->Rows())
                Grid1->setRows(row + 1);
        }
        Grid1->setTextMatrix(row, 0, MaskEdBox2->Text());
        for (int col = 1; col < SpreadingColumns; ++col)
            Grid1->setTextMatrix(row, col, box(SpreadingBoxes[col - 1])->Text());
        // Must come after the loop, which has just put the raw text of Text502 in this same
        // column; the surface is kept with two decimals.
        Grid1->setTextMatrix(row, 3, basic::formatNumber(number(u"Text502"), u"##0.00"));
    }
    Frame4->hide();
    m_editedRow = 0;
    showSpreadingTotals();
    for (QStringView name : SpreadingBoxes)
        box(name)->setText(QString());
}

// Closes the frame without touching the grid or its totals. Resetting m_editedRow keeps a later
// validation from overwriting the row that was open.
void MovementScreen::ImageSuiteNonEpand_Click()
{
    Frame4->hide();
    m_editedRow = 0;
    for (QStringView name : {u"Text500", u"Text501", u"Text502", u"Text503", u"Text504", u"Text505",
                             u"Text506"})
        box(name)->setText(QString());
}

// The totals of the listed lines and what remains of the output.
void MovementScreen::showSpreadingTotals()
{
    double surface = 0;
    double quantity = 0;
    for (int row = 1; row < Grid1->Rows(); ++row) {
        surface += basic::parseNumber(Grid1->TextMatrix(row, 3));
        quantity += basic::parseNumber(Grid1->TextMatrix(row, 4));
    }
    Grid2->setTextMatrix(0, 0, basic::formatNumber(surface, u"0.00"));
    Grid2->setTextMatrix(0, 1, basic::formatNumber(quantity, u"0"));
    // N, P and K come from the content per unit times the whole quantity spread, not from the
    // lines' own per-hectare columns. A content of 5 and 20 spread give 100.
    for (int i = 0; i < 3; ++i)
        Grid2->setTextMatrix(0, 2 + i,
                             basic::formatNumber(number(QStringLiteral("Text10%1A").arg(i + 1)) * quantity,
                                                 u"0"));
    Label10->setText(remainingStockText(number(u"Text1"), quantity, Label6->text()));
}

// A view: the movement of the balance's selected row, as stored.
void MovementScreen::showMovement()
{
    auto *balance = app::screens().find<K7_EnrAmendOrgPrev00>();
    // With no balance open or no row selected there is nothing to show, and the boxes stay blank.
    const int slot = balance ? balance->selectedMovementSlot() : 0;
    if (slot < 1)
        return;
    const storage::Record record =
        storage::RecordFile(storage::subpath::ManureMovements, M::SlotLength).read(slot);
    box(u"Text4")->setText(QString::number(record.get(M::Campaign)));
    const QString code = record.trimmed(M::MovementCode);
    const int movement = movementNumber(code);
    // A code with the number 12 and a final E is shown as 12E, without any padding. A code that
    // yields no number is shown as stored.
    box(u"Text0A")->setText(movement > 0 ? QString::number(movement) + code.right(1) : code);
    app::showDate(MaskEdBox1, record.trimmed(M::MovementDate));
    const std::pair<QStringView, storage::TextField> fields[] = {
        {u"Text5", M::SpeciesName},      {u"Text6", M::ProductName},   {u"Text2", M::UnitCost},
        {u"Text3", M::TotalCost},        {u"Text101A", M::NPerUnit},   {u"Text102A", M::PPerUnit},
        {u"Text103A", M::KPerUnit},      {u"Text101B", M::NTotal},     {u"Text102B", M::PTotal},
        {u"Text103B", M::KTotal},        {u"Text201", M::StorageType}, {u"Text202", M::StorageName},
        {u"Text203", M::StoragePlaceNo}, {u"Text204", M::ProductNote}, {u"Text301", M::PartyName},
        {u"Text302", M::PartyAddress},   {u"Text303", M::PartyPostcode}, {u"Text304", M::PartyCity},
        {u"Text401", M::MovementNote}};
    for (const auto &[name, field] : fields)
        box(name)->setText(record.trimmed(field));
    const QString quantity = record.trimmed(M::QuantityText);
    // The stored quantity ends with its unit letter: 12t gives 12 and tonnes, any other ending
    // gives m3. The min keeps the chop within range when the field is empty.
    box(u"Text1")->setText(quantity.chopped(std::min<qsizetype>(1, quantity.size())));
    Label6->setText(quantity.endsWith(u't') ? QStringLiteral("tonnes") : QStringLiteral("m3"));
    if (m_kind == u'E')
        return;
    // The code is passed as stored, not trimmed as for the number box, because the list's path is
    // built from the stored code.
    const std::vector<QStringList> lines = readSpreadingList(record.get(M::MovementCode));
    // Never fewer than two rows, the titles and one line, even when the list is empty; three lines
    // give four rows. A line with fewer than twelve texts leaves its last cells empty, since value
    // returns an empty string past the end.
    Grid1->setRows(std::max<int>(2, int(lines.size()) + 1));
    for (int row = 0; row < int(lines.size()); ++row)
        for (int col = 0; col < SpreadingColumns; ++col)
            Grid1->setTextMatrix(row + 1, col, lines[std::size_t(row)].value(col));
    // Comes last because it reads the quantity, the contents and the unit label set above, as well
    // as the grid.
    showSpreadingTotals();
}

} // namespace organic
