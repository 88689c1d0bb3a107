/*
 * Builds the window of one address book from its AddressBookMember and passes the user's actions
 * to the editor, which does all reading and writing. The grid carries each record number in its
 * hidden column 0, and that number is what clicks hand to the editor. After an action the screen
 * redraws from the editor: showRows() for the list, paintRows() for the chosen row, showCard() for
 * the boxes. The shared application state supplies the category, the holding's caption and the tag
 * that decides whether a save closes the window.
 */
#include "catalogues/AddressBookScreen.h"

#include "app/DocumentImages.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/PickListWindow.h"
#include "catalogues/PostcodeFrame.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/ListBox.h"
#include "platform/Palette.h"
#include "platform/RichTextBox.h"
#include "platform/TextGuard.h"
#include "platform/Twips.h"
#include "platform/SideBySide.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace catalogues {

namespace {

const QColor ChosenBack{0, 0, 100};

// The postcode and town boxes the finder fills.
constexpr int PostcodeBox = 4;
// Both are positions in the third-party box table, counted from 0: Code postal is entry 4 and
// Ville entry 5. They must follow any change of that table.
constexpr int TownBox = 5;

// The boxes of each line under the grid.
constexpr int LineStarts[] = {0, 3, 6};

} // namespace

// The editor is made first, since images() and entryBoxes() read the member through it while the
// window is being built.
AddressBookScreen::AddressBookScreen(const AddressBookMember &member)
    : m_editor(member, listSortsBefore)
{
    setObjectName(member.screen.toString());
    auto *layout = new QVBoxLayout(this);
    auto *top = new platform::SideBySide;
    Grid1 = new platform::FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setMinimumHeight(260);
    // The sum is in twips: 4000 + 4000 + 800 + 4000 = 12800 for the third parties, 25600 for the
    // storage places. It is converted to pixels below and capped at 1000.
    int width = 0;
    for (const AddressBookColumn &column : member.columns)
        width += column.widthTwips;
    // The storage places' wide observation column scrolls.
    Grid1->setMinimumWidth(std::min(platform::pixelsFromTwips(width, Grid1->font()) + 24, 1000));
    top->addWidget(Grid1, 1);
    top->addWidget(images());
    layout->addLayout(top, 1);
    layout->addWidget(entryBoxes());

    // The finders are created last, so that Qt stacks their frames above the grid and the boxes.
    if (member.images == BookImages::ThirdParties)
        addFinders();

    connect(Grid1, &platform::FlexGrid::Click, this, &AddressBookScreen::Grid1_Click);
    connect(Grid1, &platform::FlexGrid::DblClick, this, &AddressBookScreen::Grid1_DblClick);
    connect(Grid1, &platform::FlexGrid::KeyDown, this, &AddressBookScreen::Grid1_KeyDown);
}

void AddressBookScreen::addFinders()
{
    // The frame belongs to the screen but to none of its layouts, so it floats over the grid at a
    // fixed place and has to be sized by adjustSize().
    FrameListe = new platform::Frame(this);
    FrameListe->setObjectName(QStringLiteral("FrameListe"));
    FrameListe->setCaption(QStringLiteral("Liste de tous les Tiers"));
    // Without a filled background the widgets underneath would show through.
    FrameListe->setAutoFillBackground(true);
    auto *listLayout = new QVBoxLayout(FrameListe);
    CommandListe = new platform::CommandButton(FrameListe);
    CommandListe->setObjectName(QStringLiteral("CommandListe"));
    CommandListe->setCaption(QStringLiteral("X"));
    CommandListe->setFixedWidth(28);
    listLayout->addWidget(CommandListe, 0, Qt::AlignRight);
    ListeTout = new platform::ListBox(FrameListe);
    ListeTout->setObjectName(QStringLiteral("ListeTout"));
    ListeTout->setMinimumSize(260, 240);
    listLayout->addWidget(ListeTout);
    FrameListe->move(20, 20);
    FrameListe->adjustSize();
    // Hidden until ImageAdresses_Click() fills and shows it.
    FrameListe->hide();

    FrameCP = new PostcodeFrame(this);
    FrameCP->move(40, 40);

    connect(ListeTout, &platform::ListBox::DblClick, this, &AddressBookScreen::ListeTout_DblClick);
    connect(CommandListe, &platform::CommandButton::Click, this,
            &AddressBookScreen::CommandListe_Click);
    // A choice only fills the two boxes; nothing is stored before the user saves.
    connect(FrameCP, &PostcodeFrame::Chosen, this,
            [this](const QString &postcode, const QString &town) {
                Text[PostcodeBox]->setText(postcode);
                Text[TownBox]->setText(town);
            });
}

// Boxes and labels share the index of the member's table, which is how the handlers get from a box
// back to its definition.
QWidget *AddressBookScreen::entryBoxes()
{
    auto *area = new QWidget(this);
    auto *layout = new QGridLayout(area);
    const std::span<const AddressBookBox> boxes = m_editor.member().boxes;
    for (int index = 0; index < int(boxes.size()); ++index) {
        const AddressBookBox &shown = boxes[std::size_t(index)];
        int line = 0;
        while (line + 1 < int(std::size(LineStarts)) && index >= LineStarts[line + 1])
            ++line;
        const int col = index - LineStarts[line];
        platform::Label *label = PropTiersLabel1.add(index, area);
        label->setCaption(shown.caption.toString());
        platform::TextBox *box = Text.add(index, area);
        // The box is tied to the field it will be saved in and to its own limit: a postcode has 6
        // characters in the record but 5 in the box.
        box->setStored(platform::storedIn(shown.field).upTo(shown.maxLength));
        // Each line takes two grid rows, captions above boxes. Three lines use rows 0 to 5, which
        // is why the observation sits in rows 6 and 7.
        layout->addWidget(label, line * 2, col);
        layout->addWidget(box, line * 2 + 1, col);
    }
    // This label takes the index after the last box. Text has no entry there, so loops over
    // Text.indices() do not reach the observation and RichText is handled separately.
    platform::Label *observation = PropTiersLabel1.add(int(boxes.size()), area);
    observation->setCaption(QStringLiteral(" Obs"));
    RichText = new platform::RichTextBox(area);
    RichText->setObjectName(QStringLiteral("RichText"));
    RichText->setStored(platform::storedIn(catalogues::AddressBookRecord::Observation));
    RichText->setMaximumHeight(80);
    layout->addWidget(observation, 6, 0);
    layout->addWidget(RichText, 7, 0, 1, 5);

    Text.connect(&platform::TextBox::GotFocus, this,
                 [this](int index) { app::FocusColours(Text[index], true); });
    Text.connect(&platform::TextBox::LostFocus, this,
                 [this](int index) { app::FocusColours(Text[index], false); });
    Text.connect(&platform::TextBox::KeyDown, this,
                 [this](int index, int keyCode, int) { app::EnterAsTab(Text[index], keyCode); });
    Text.connect(&platform::TextBox::KeyPress, this, &AddressBookScreen::Text_KeyPress);
    return area;
}

QWidget *AddressBookScreen::images()
{
    auto *bar = new QWidget(this);
    auto *layout = new QVBoxLayout(bar);
    // Makes one image button, wires its click to the given method and puts it at the bottom of the
    // bar so far.
    const auto add = [&](const char *name, const char *toolTip, platform::PictureRole picture,
                         void (AddressBookScreen::*click)()) {
        platform::ImageButton *image = platform::imageButton(bar, QString::fromUtf8(name),
                                                             QString::fromUtf8(toolTip), picture);
        connect(image, &platform::ImageButton::Click, this, click);
        layout->addWidget(image);
    };
    // The single OK image runs the same save as the third parties' save image, so both kinds of
    // book share ImageSuiteOui_Click().
    if (m_editor.member().images == BookImages::OkImage) {
        add("ImageOK", "Enregistrement", platform::PictureRole::Validate,
            &AddressBookScreen::ImageSuiteOui_Click);
        if (m_editor.member().planButton) {
            auto *plan = new platform::CommandButton(bar);
            plan->setObjectName(QStringLiteral("Command2"));
            plan->setCaption(QStringLiteral("Plan"));
            layout->addWidget(plan);
            auto *planLabel = new platform::Label(bar);
            planLabel->setObjectName(QStringLiteral("LabelPlan"));
            layout->addWidget(planLabel);
        }
    } else {
        layout->addWidget(saveAndCancelImages(this, Qt::Vertical, [this] { ImageSuiteOui_Click(); },
                                              [this] { ImageSuiteNon_Click(); }));
        add("ImageAdresses", "Liste de tous les Tiers", platform::PictureRole::AddressBook,
            &AddressBookScreen::ImageAdresses_Click);
        add("ImageCP", "Codes Postaux", platform::PictureRole::Search,
            &AddressBookScreen::ImageCP_Click);
        layout->addWidget(app::documentImage(this, bar, app::DocumentImage::ImageWeb));
    }
    layout->addStretch();
    return bar;
}

void AddressBookScreen::Form_Load()
{
    app::KeepOnTop(this);
    openCategory();
}

// The window can come back to the front after another category was picked. It is then listed anew;
// with the same category, the rows and the mode are left alone.
void AddressBookScreen::Form_Activate()
{
    if (m_editor.member().filedByCategory && app::state().PickFieldName != m_editor.category())
        openCategory();
}

// For prescribers the title reads "Verdane - Orvalandrie 3 - Prescripteurs " followed by the
// holding's caption. Books not filed by category open with an empty one, which the editor does not
// look at.
void AddressBookScreen::openCategory()
{
    const AddressBookMember &member = m_editor.member();
    const QString &category = app::state().PickFieldName;
    QString caption = member.designCaption.toString();
    if (member.filedByCategory)
        caption += categoryCaption(category).toString() + u' ';
    setCaption(caption + app::state().HoldingCaption);
    m_editor.open(member.filedByCategory ? category : QString());
    showRows();
}

// Rebuilds the whole grid from the editor's rows, so it must run after each successful save or
// deletion.
void AddressBookScreen::showRows()
{
    const std::vector<AddressBookRow> &rows = m_editor.rows();
    const std::span<const AddressBookColumn> columns = m_editor.member().columns;
    platform::FlexGrid &grid = *Grid1;
    grid.Clear();
    grid.setCols(1 + int(columns.size()));
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    // One data row remains even when the list is empty. Its column 0 is not filled, so it reads as
    // record 0, which doubleClick() refuses.
    grid.setRows(1 + std::max<int>(1, int(rows.size())));
    // Width 0 hides the record numbers while recordNoOfRow() can still read them.
    grid.setColWidth(0, 0);
    const AddressBookMember &member = m_editor.member();
    if (member.headerBack.isValid()) {
        grid.setBackColorFixed(member.headerBack);
        grid.setForeColorFixed(member.headerFore);
    }
    // Grid columns run one ahead of the member's table because of the hidden one: column 1 shows
    // columns[0] and cells[0].
    for (int col = 1; col < grid.Cols(); ++col) {
        const AddressBookColumn &column = columns[std::size_t(col - 1)];
        grid.setColWidth(col, column.widthTwips);
        grid.setFixedAlignment(col, platform::flexAlignCenterCenter);
        grid.setTextMatrix(0, col, column.header.toString());
    }
    for (int row = 1; row <= int(rows.size()); ++row) {
        const AddressBookRow &shown = rows[std::size_t(row - 1)];
        grid.setTextMatrix(row, 0, QString::number(shown.recordNo));
        for (int col = 1; col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col, shown.cells[col - 1]);
    }
    // No row has the number -1, so every row gets its ordinary colours.
    paintRows(-1);
    grid.setRow(1);
    grid.setCol(1);
}

// All rows are painted each time, which also gives the previously chosen row its ordinary colours
// back.
void AddressBookScreen::paintRows(int chosenRow)
{
    platform::FlexGrid &grid = *Grid1;
    const bool everyRow = m_editor.member().shading == RowShading::EveryRow;
    for (int row = 1; row < grid.Rows(); ++row) {
        const bool chosen = row == chosenRow;
        // The chosen row wins over the shading. With OddRows, rows 1, 3 and 5 are tinted and row 2
        // gets an invalid colour, which stands for the grid's own.
        const QColor back = chosen ? ChosenBack : everyRow || row % 2 == 1 ? platform::palette::RowTint : QColor();
        for (int col = 0; col < grid.Cols(); ++col) {
            grid.setCellBackColor(row, col, back);
            grid.setCellForeColor(row, col, chosen ? QColor(Qt::white) : QColor(Qt::black));
        }
    }
}

void AddressBookScreen::emptyBoxes()
{
    for (int index : Text.indices())
        Text[index]->setText({});
    RichText->setText({});
}

// Needs one text for each box, in box order; the editor's cards are built from the same table and
// meet this.
void AddressBookScreen::showCard(const AddressCard &card)
{
    for (int index : Text.indices())
        Text[index]->setText(card.Text[std::size_t(index)]);
    RichText->setText(card.observation);
}

// The texts are taken as typed, in index order, since save() matches them to the fields by
// position.
AddressCard AddressBookScreen::typedCard() const
{
    AddressCard card;
    for (int index : Text.indices())
        card.Text.push_back(Text[index]->Text());
    card.observation = RichText->Text();
    return card;
}

// An empty cell converts to 0, the number that stands for no record.
qint16 AddressBookScreen::recordNoOfRow(int row) const
{
    return static_cast<qint16>(Grid1->TextMatrix(row, 0).toInt());
}

// The header, or below the last row, names no row: a click there does
// nothing.
void AddressBookScreen::Grid1_Click()
{
    const int row = Grid1->clickedRow();
    if (row < 1)
        return;
    // A single click only marks the row and returns to new entry, so the boxes are emptied: what
    // is typed next becomes a new record.
    m_editor.click(recordNoOfRow(row));
    paintRows(row);
    emptyBoxes();
}

void AddressBookScreen::Grid1_DblClick()
{
    const int row = Grid1->clickedRow();
    if (row < 1)
        return;
    // Emptied before the record is asked for, so a row without one leaves no text of an earlier
    // card.
    emptyBoxes();
    const std::optional<AddressCard> card = m_editor.doubleClick(recordNoOfRow(row));
    if (!card)
        return;
    paintRows(row);
    showCard(*card);
}

void AddressBookScreen::Grid1_KeyDown(int keyCode, int)
{
    // Keys are ignored unless a record was opened by a double-click and the key is a deletion key.
    if (!m_editor.deleteKey(keyCode))
        return;
    // Answering no ends here, before anything changes: the card stays in the boxes and the record
    // stays open for modification.
    if (!confirmed(this, addressbook::DeletionQuestion, addressbook::DeletionTitle))
        return;
    emptyBoxes();
    switch (m_editor.answerDeletion(true)) {
    // After a failed write the editor has not listed again, so the grid still matches its rows and
    // is not redrawn.
    case AddressDeletion::WriteFailed:
        refused(this, app::failedSaveText(addressbook::DeletionFailedText), addressbook::DeletionTitle);
        return;
    // With no row left in the list, the window closes instead of showing an empty grid.
    case AddressDeletion::BookEmptied:
        close();
        return;
    case AddressDeletion::Deleted:
    case AddressDeletion::Declined:
        showRows();
        return;
    }
}

void AddressBookScreen::ImageSuiteOui_Click()
{
    const AddressSave outcome = m_editor.save(typedCard());
    // On a refusal the typed texts stay in the boxes and the focus goes to the label, which most
    // of the refusals that can be corrected concern.
    if (outcome != AddressSave::Saved) {
        refused(this, m_editor.saveMessage(outcome), addressbook::SaveTitle);
        Text[0]->setFocus();
        return;
    }
    showRows();
    emptyBoxes();
    // Asked after the save, with the tag left by the screen's caller; if it is not a closing one,
    // the emptied boxes are ready for the next entry.
    if (m_editor.closesAfterSave(app::state().PickListName))
        close();
}

// The next save appends: it never rewrites the record last opened.
void AddressBookScreen::ImageSuiteNon_Click()
{
    m_editor.cancel();
    emptyBoxes();
}

void AddressBookScreen::ImageAdresses_Click()
{
    // Only the third parties have this frame.
    if (!FrameListe)
        return;
    FrameListe->show();
    FrameListe->raise();
    // Cleared at each opening, otherwise the entries would be listed twice.
    ListeTout->Clear();
    for (const AddressBookEntry &entry : m_editor.everyRecord()) {
        ListeTout->AddItem(entry.label);
        // The list is in label order, so a line's position says nothing about its record; the
        // number is attached to the line just added.
        ListeTout->setItemData(ListeTout->NewIndex(), entry.recordNo);
    }
}

void AddressBookScreen::ListeTout_DblClick()
{
    const int index = ListeTout->ListIndex();
    // No line is selected, so there is nothing to copy.
    if (index < 0)
        return;
    emptyBoxes();
    // The card is loaded as a new entry: saving it adds a record under the category now open and
    // leaves the one it came from unchanged.
    showCard(m_editor.copy(static_cast<qint16>(ListeTout->ItemData(index))));
}

void AddressBookScreen::CommandListe_Click()
{
    FrameListe->hide();
    ListeTout->Clear();
}

void AddressBookScreen::ImageCP_Click()
{
    if (FrameCP)
        FrameCP->toggle();
}

// The key is passed by reference: changing keyAscii changes what the box receives, and 0 discards
// it.
void AddressBookScreen::Text_KeyPress(int index, int &keyAscii)
{
    const BoxKeys keys = m_editor.member().boxes[std::size_t(index)].keys;
    if (keys == BoxKeys::Any)
        return;
    // Replaced before the test below, so a comma passes as a point: typing 12,5 as a surface gives
    // 12.5, while a digits-only box drops the comma.
    if (keys == BoxKeys::Decimal && keyAscii == ',')
        keyAscii = '.';
    // Enter and Backspace arrive here as characters too and have to be let through by name.
    const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ' '
                        || keyAscii == EnterKey || keyAscii == BackspaceKey
                        || (keys == BoxKeys::Decimal && keyAscii == '.');
    if (!passes)
        keyAscii = 0;
}

} // namespace catalogues
