/*
 * Runs the window of the active substances: the signals of its controls go to m_state, which holds
 * the rows, the current row and the entry being typed and decides what each action does. After an
 * action the window redraws the grid and the entry boxes from that state. Nothing is written until
 * ImageOK_Click calls save.
 */
#include "catalogues/K7_PropPhytoMA.h"

#include "app/ProcessState.h"
#include "catalogues/PickListItem.h"
#include "platform/TextGuard.h"

namespace catalogues {

namespace {

// The editor table must have an entry under Name, since the pointer found is dereferenced at once,
// for the base class and for m_state.
const PickListEditorMember &substanceMember()
{
    return *findPickListEditor(K7_PropPhytoMA::Name);
}

// Places in twips of the controls only this editor has.
constexpr int GridLeft = 105;
constexpr int GridTop = 210;
constexpr int GridHeight = 2640;
constexpr int LabelColumnWidth = 4400;
constexpr int FamilyColumnWidth = 300;
constexpr int FamilyLeft = 4725;
// The grid ends at 210 + 2640 = 2850 twips, so the family box stands below it.
constexpr int FamilyTop = 3255;
constexpr int FamilyWidth = 570;
constexpr int FamilyHeight = 315;

} // namespace

K7_PropPhytoMA::K7_PropPhytoMA()
    : PickListWindow(substanceMember()), m_state(substanceMember(), listSortsBefore)
{
    GridMA = new platform::FlexGrid(Frame1);
    GridMA->setObjectName(QStringLiteral("GridMA"));
    GridMA->setGeometry(placed(GridLeft, GridTop, member().places.listWidth, GridHeight));
    // Without a heading row, a grid row and its index in m_state.rows() are the same number.
    GridMA->setFixedRows(0);
    GridMA->setFixedCols(0);
    GridMA->setRows(1);

    ComboFamille = new platform::ComboBox(Frame1);
    ComboFamille->setObjectName(QStringLiteral("ComboFamille"));
    ComboFamille->setGeometry(placed(FamilyLeft, FamilyTop, FamilyWidth, FamilyHeight));
    for (const QString &letter : {u"H"_qs, u"I"_qs, u"F"_qs, u"D"_qs})
        ComboFamille->AddItem(letter);
    setTabOrder(Text1, ComboFamille);
    ComboFamille->setStored(platform::storedIn(PickListItem::Tag));

    connect(Text1, &platform::TextBox::Change, this, [this] { m_state.setEntry(Text1->Text()); });
    // Connected to both Change and Click, so the state follows the box whether its letter is typed
    // or picked from the list.
    const auto takeFamily = [this] { m_state.setFamilyEntry(ComboFamille->Text()); };
    connect(ComboFamille, &platform::ComboBox::Change, this, takeFamily);
    connect(ComboFamille, &platform::ComboBox::Click, this, takeFamily);
    connect(ComboFamille, &platform::ComboBox::GotFocus, this,
            &K7_PropPhytoMA::ComboFamille_GotFocus);
    connect(ComboFamille, &platform::ComboBox::KeyPress, this,
            &K7_PropPhytoMA::ComboFamille_KeyPress);
    connect(GridMA, &platform::FlexGrid::RowColChange, this,
            [this] { m_state.setCurrentRow(GridMA->Row()); });
    connect(GridMA, &platform::FlexGrid::DblClick, this, &K7_PropPhytoMA::GridMA_DblClick);
    connect(GridMA, &platform::FlexGrid::KeyDown, this, &K7_PropPhytoMA::GridMA_KeyDown);
    connect(ImageOKListe, &platform::ImageButton::Click, this, &K7_PropPhytoMA::ImageOKListe_Click);
    connect(ImageOK, &platform::ImageButton::Click, this, &K7_PropPhytoMA::ImageOK_Click);
}

void K7_PropPhytoMA::Form_Load()
{
    placeOnTop();
    // Opened before showGrid and showEntry, which draw what the state holds.
    m_state.open(app::state().CurrentFamily);
    GridMA->setColWidth(0, LabelColumnWidth);
    GridMA->setColWidth(1, FamilyColumnWidth);
    showGrid();
    showEntry();
}

void K7_PropPhytoMA::showGrid()
{
    const std::vector<SubstanceRow> &rows = m_state.rows();
    // Copied before the grid is touched: RowColChange writes the grid's row into the state, so a
    // row change raised during the refill could otherwise replace the row that setRow restores
    // below.
    const int current = m_state.currentRow();
    GridMA->setRows(static_cast<int>(rows.size()));
    for (int row = 0; row < GridMA->Rows(); ++row) {
        GridMA->setTextMatrix(row, 0, rows[static_cast<std::size_t>(row)].label);
        GridMA->setTextMatrix(row, 1, rows[static_cast<std::size_t>(row)].family);
    }
    GridMA->setRow(current);
}

void K7_PropPhytoMA::showEntry()
{
    Text1->setText(m_state.entry());
    ComboFamille->setText(m_state.familyEntry());
}

void K7_PropPhytoMA::ComboFamille_GotFocus()
{
    // Entering the box can change the family entry in the state, so the box is set from it again.
    m_state.enterFamilyBox();
    ComboFamille->setText(m_state.familyEntry());
}

void K7_PropPhytoMA::ComboFamille_KeyPress(int &keyAscii)
{
    // A key the state refuses is set to 0, which drops it, and the box goes back to the letter
    // held; an accepted key passes on unchanged.
    if (!m_state.typeFamilyKey(QChar(keyAscii))) {
        keyAscii = 0;
        ComboFamille->setText(m_state.familyEntry());
    }
}

// The substance double-clicked is the current row, which the click made
// it; below the last row a double click names none.
void K7_PropPhytoMA::GridMA_DblClick()
{
    if (GridMA->clickedRow() < 0)
        return;
    m_state.doubleClick();
    showEntry();
    Text1->setFocus();
}

void K7_PropPhytoMA::GridMA_KeyDown(int keyCode, int)
{
    if (!m_state.deleteKey(keyCode))
        return;
    // The state gets the answer whether it is yes or no, and the grid is redrawn in both cases.
    // Only the name box is set again; the family box keeps its text.
    m_state.answerDeletion(confirm(DeletionQuestion, SubstanceDeletionTitle));
    showGrid();
    Text1->setText(m_state.entry());
}

void K7_PropPhytoMA::ImageOKListe_Click()
{
    const EntryOutcome outcome = m_state.confirmEntry();
    // A modification is a question and not a refusal, so it is tested first; any other outcome but
    // Done is shown as a refusal.
    if (outcome == EntryOutcome::AskModification)
        m_state.answerModification(confirm(ModificationQuestion, ModificationTitle));
    else if (outcome != EntryOutcome::Done)
        refuse(outcome);
    showGrid();
    showEntry();
    // The focus goes to the box that needs correcting: the family when it is missing, else the
    // name.
    if (outcome == EntryOutcome::MissingFamily)
        ComboFamille->setFocus();
    else
        Text1->setFocus();
}

void K7_PropPhytoMA::ImageOK_Click()
{
    // When the write fails the window stays open with its rows in memory, so the user can try
    // again.
    if (!m_state.save()) {
        reportWriteFailure(RecordingTitle);
        return;
    }
    close();
}

} // namespace catalogues
