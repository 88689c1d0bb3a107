/*
 * Shows the spreading calendar as five crop rows of 24 half-months and lets the user paint it or
 * pick a half-month from it. Letter rows from the opener become cells, kept in m_cells and
 * mirrored as grid colours, and the OK turns the cells back into letters for the opener. The
 * PeriodGridMember given at construction decides which controls exist and which mouse handler
 * acts. The opener is found through the receiver interface it implements, so setOpener must be
 * called before an OK or a click can report anything.
 */
#include "catalogues/PeriodGridScreen.h"

#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/ProductCatalogue.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QVBoxLayout>

namespace catalogues {

namespace {

// The screens keep a reference to their member, not a copy, so these objects have to live as long
// as any screen does; at namespace scope they do.
const PeriodGridMember MineralGrid{
    u"K7_ProposEngraisGrid",
    u"Verdane - Orvalandrie 3 - Périodes d'épandages autorisées (Engrais azotés minéraux et "
    u"uréiques de synthèse)",
    true, true, u"Aide_Periodes_Epandages.pdf"};
const PeriodGridMember ManureGrid{u"K7_ProposAmendGrid",
                                  u"Verdane - Orvalandrie 3 - Périodes d'épandages autorisées - ",
                                  true, false, u"Aide_Periodes_Epandages.pdf"};
const PeriodGridMember ConsultationGrid{
    u"K7_ProposAmendGridCons", u"Verdane - Orvalandrie 3 - Périodes d'épandages autorisées", false,
    false, u"Aide_Periodes_Epandages_Cons.pdf"};

constexpr const char *RowTitles[PeriodRows] = {" Cultures d'Hiver", " Cultures de Printemps",
                                               " CIPAN gélives", " CIPAN non gélives",
                                               " Prairies > 6 mois"};
constexpr const char *Months[12] = {"Janvier", "Février", "Mars",      "Avril",
                                    "Mai",     "Juin",    "Juillet",   "Août",
                                    "Septembre", "Octobre", "Novembre", "Décembre"};
constexpr int RightButton = 2;
constexpr int ButtonSize = 14;
constexpr int ButtonGap = 4;
constexpr int TitleTwips = 2000;
// The columns add up to 2000 + 24 × 400 = 11600 twips.
constexpr int HalfMonthTwips = 400;

} // namespace

const PeriodGridMember &mineralPeriodGrid()
{
    return MineralGrid;
}

const PeriodGridMember &manurePeriodGrid()
{
    return ManureGrid;
}

const PeriodGridMember &periodConsultationGrid()
{
    return ConsultationGrid;
}

PeriodGridScreen::PeriodGridScreen(const PeriodGridMember &member) : m_member(member)
{
    setObjectName(member.screen.toString());
    setKeyPreview(true);
    setCaption(member.caption.toString());
    // Until a cell is painted it holds Unpainted and shows the grid's own green background. The
    // buttons start at red, so the first press of each one paints red.
    for (PeriodRow &row : m_cells)
        row.fill(PeriodCell::Unpainted);
    m_rowButtons.fill(PeriodCell::Red);
    m_columnButtons.fill(PeriodCell::Red);

    // The labels and buttons stand on the grid's own columns and rows,
    // placed again whenever the grid's size changes.
    m_board = new QWidget(this);
    auto *layout = new QVBoxLayout(this);
    // Ties the window to the size of the board, so the setFixedSize in placeOnGrid also resizes
    // the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_board);
    for (int month = 0; month < 12; ++month) {
        platform::Label *name = MonthLabel.add(month, m_board);
        name->setCaption(QString::fromUtf8(Months[month]));
        name->setAlignment(Qt::AlignCenter);
    }
    GridFertil = new platform::FlexGrid(m_board);
    GridFertil->setObjectName(QStringLiteral("GridFertil"));
    GridFertil->setCols(1 + HalfMonths);
    GridFertil->setRows(PeriodRows);
    GridFertil->setFixedRows(0);
    GridFertil->setFixedCols(1);
    GridFertil->setBackColor(periodColour(PeriodCell::Green));
    GridFertil->setBackColorFixed(Qt::white);
    GridFertil->setForeColorFixed(QColor(0, 64, 0));
    setColumnWidths();
    GridFertil->keepContentSize();
    // The grid is in no layout, so its resize events are the signal to place the labels and
    // buttons again.
    GridFertil->installEventFilter(this);
    // Both signals are connected for every kind of grid. The handlers sort it out themselves:
    // MouseUp acts only on a painting grid, Click only on one that doesn't paint.
    connect(GridFertil, &platform::FlexGrid::MouseUp, this, &PeriodGridScreen::GridFertil_MouseUp);
    connect(GridFertil, &platform::FlexGrid::Click, this, &PeriodGridScreen::GridFertil_Click);

    // Without painting these controls are never created and ImageOK stays null, so other code must
    // test the same flag before touching them, as placeOnGrid does.
    if (member.painting) {
        const auto button = [this](platform::Label *label) {
            label->setFixedSize(ButtonSize, ButtonSize);
            label->setAutoFillBackground(true);
            label->setBackColor(periodColour(PeriodCell::Red));
        };
        for (int row = 0; row < PeriodRows; ++row)
            button(LabelRouge.add(row, m_board));
        for (int column = 0; column < HalfMonths; ++column)
            button(LabelCol.add(column, m_board));
        LabelRouge.connect(&platform::Label::Click, this, &PeriodGridScreen::LabelRouge_Click);
        LabelCol.connect(&platform::Label::Click, this, &PeriodGridScreen::LabelCol_Click);
        ImageOK = platform::imageButton(m_board, QStringLiteral("ImageOK"), QStringLiteral("Validation"),
                                        platform::PictureRole::Validate);
        // placeOnGrid positions the button by its width and height, so the button needs its final
        // size first.
        ImageOK->adjustSize();
        connect(ImageOK, &platform::ImageButton::Click, this, &PeriodGridScreen::ImageOK_Click);
    }
    // Must come after all the controls are created, since it moves each of them.
    placeOnGrid();
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, m_member.helpDocument.toString());
    });
}

void PeriodGridScreen::Form_Load()
{
    app::KeepOnTop(this);
    setColumnWidths();
    // Column 0 is the fixed title column, so half-month k, counted from 1, is grid column k
    // throughout.
    for (int row = 0; row < PeriodRows; ++row)
        GridFertil->setTextMatrix(row, 0, QString::fromUtf8(RowTitles[row]));
}

void PeriodGridScreen::setColumnWidths()
{
    GridFertil->setColWidth(0, TitleTwips);
    for (int column = 1; column <= HalfMonths; ++column)
        GridFertil->setColWidth(column, HalfMonthTwips);
}

bool PeriodGridScreen::eventFilter(QObject *watched, QEvent *event)
{
    // placeOnGrid only moves the grid and never resizes it, so this can't set off itself again.
    // The event is still passed on below.
    if (watched == GridFertil && event->type() == QEvent::Resize)
        placeOnGrid();
    return platform::Form::eventFilter(watched, event);
}

// Each month's label over its two half-months, the row buttons to the right
// of their rows, each column button under its half-month, the OK below them.
void PeriodGridScreen::placeOnGrid()
{
    const int labelHeight = MonthLabel[0]->sizeHint().height();
    // Moved before its geometry is read, because everything below is measured from the grid's
    // final position.
    GridFertil->move(0, labelHeight);
    const QRect grid = GridFertil->geometry();
    // The grid shows whole: a cell stands where its row and column begin.
    const int frame = GridFertil->frameWidth();
    // Gives a cell's rectangle in board coordinates; the frame is added because the column and row
    // offsets start inside it.
    const auto cell = [&](int row, int column) {
        return QRect(grid.left() + frame + GridFertil->colLeft(column), grid.top() + frame + GridFertil->rowTop(row),
                     GridFertil->colPixels(column), GridFertil->rowPixels(row));
    };
    for (int month = 0; month < 12; ++month) {
        // A month covers columns 1 + 2m and 2 + 2m: March, month 2, spans columns 5 and 6.
        // QRect::right() is the last pixel inside, hence the + 1 in the width.
        const QRect first = cell(0, 1 + 2 * month);
        MonthLabel[month]->setGeometry(first.left(), 0, cell(0, 2 + 2 * month).right() - first.left() + 1,
                                       labelHeight);
    }
    QRect board = grid.united(QRect(0, 0, grid.width(), labelHeight));
    if (m_member.painting) {
        const int centre = ButtonSize / 2;
        for (int row = 0; row < PeriodRows; ++row)
            LabelRouge[row]->move(grid.right() + ButtonGap, cell(row, 1).center().y() - centre);
        for (int column = 0; column < HalfMonths; ++column)
            LabelCol[column]->move(cell(0, column + 1).center().x() - centre, grid.bottom() + ButtonGap);
        // The column buttons start 4 pixels below the grid and are 14 high, so the OK goes 4 + 14
        // + 4 = 22 pixels below it, leaving the same gap again.
        const int okTop = grid.bottom() + 2 * ButtonGap + ButtonSize;
        ImageOK->move(grid.right() - ImageOK->width() + 1, okTop);
        // Widens the board to take in the row buttons and the OK; otherwise the fixed size set
        // below would clip them.
        board |= QRect(0, 0, grid.right() + ButtonGap + ButtonSize + 1, okTop + ImageOK->height());
    }
    m_board->setFixedSize(board.size());
}

void PeriodGridScreen::setOpener(QWidget *opener)
{
    // m_opener is a QPointer and turns null if the opener is destroyed first. The casts in the
    // handlers then give null and nobody is told.
    m_opener = opener;
}

void PeriodGridScreen::paint(const QStringList &rows)
{
    for (int row = 0; row < PeriodRows; ++row) {
        // value() returns an empty string for a missing row, so a list shorter than five rows is
        // accepted.
        const PeriodRow cells = periodCells(rows.value(row));
        for (int column = 1; column <= HalfMonths; ++column)
            if (cells[std::size_t(column - 1)] != PeriodCell::Unpainted)
                setCell(row, column, cells[std::size_t(column - 1)]);
    }
}

void PeriodGridScreen::paintAll(const QStringList &rows)
{
    for (int row = 0; row < PeriodRows; ++row) {
        const PeriodRow cells = periodCells(rows.value(row));
        // Unlike paint(), this also sets the unpainted cells, which is what wipes an earlier
        // display.
        for (int column = 1; column <= HalfMonths; ++column)
            setCell(row, column, cells[std::size_t(column - 1)]);
    }
}

QStringList PeriodGridScreen::rows() const
{
    QStringList letters;
    // Read from m_cells rather than from the grid's colours, so the letters are right only while
    // each change goes through setCell.
    for (const PeriodRow &row : m_cells)
        letters.append(periodLetters(row));
    return letters;
}

PeriodCell PeriodGridScreen::cell(int row, int column) const
{
    // Takes the grid's numbering: rows 0 to 4, columns 1 to 24. Column 0 holds the titles and has
    // no cell, so callers rule it out first.
    return m_cells[std::size_t(row)][std::size_t(column - 1)];
}

void PeriodGridScreen::setCell(int row, int column, PeriodCell cell)
{
    // State and colour change together here, and after construction nothing else writes m_cells.
    m_cells[std::size_t(row)][std::size_t(column - 1)] = cell;
    GridFertil->setCellBackColor(row, column, periodColour(cell));
}

// A click on a row title paints nothing: it names no half-month.
void PeriodGridScreen::GridFertil_MouseUp(int button, int, int, int)
{
    const int column = GridFertil->clickedCol();
    if (!m_member.painting || column < 1)
        return;
    const int row = GridFertil->clickedRow();
    // Any button other than the right one counts as the left. The new colour depends on the cell's
    // present one, so repeated clicks can step through colours.
    setCell(row, column, afterMouseUp(cell(row, column), button == RightButton));
}

void PeriodGridScreen::GridFertil_Click()
{
    const int column = GridFertil->clickedCol();
    auto *receiver = dynamic_cast<HalfMonthReceiver *>(m_opener.data());
    // With no receiver the click does nothing and the window stays open.
    if (m_member.painting || !receiver || column < 1)
        return;
    // Only the column matters: a click in any crop row of column 5 reports the same half-month,
    // dated within the current campaign.
    receiver->receiveHalfMonth(HalfMonthRange(column, app::state().CurrentCampaign));
    close();
}

void PeriodGridScreen::flip(platform::Label *button, PeriodCell &colour)
{
    // `colour` refers to the button's entry in m_rowButtons or m_columnButtons, so the new colour
    // is remembered for the next press.
    colour = nextButtonColour(colour);
    button->setBackColor(periodColour(colour));
}

void PeriodGridScreen::LabelRouge_Click(int index)
{
    PeriodCell &colour = m_rowButtons[std::size_t(index)];
    // The row is painted before the flip, so a button always shows the colour its next press will
    // paint. Swapping the two steps would paint a colour the user hasn't seen.
    for (int column = 1; column <= HalfMonths; ++column)
        setCell(index, column, colour);
    flip(LabelRouge[index], colour);
}

void PeriodGridScreen::LabelCol_Click(int index)
{
    PeriodCell &colour = m_columnButtons[std::size_t(index)];
    for (int row = 0; row < PeriodRows; ++row)
        setCell(row, index + 1, colour);
    flip(LabelCol[index], colour);
}

void PeriodGridScreen::ImageOK_Click()
{
    // Taken once, so the stored defaults and the opener get the same letters. Storing comes first:
    // if it fails, the opener hears nothing and the window stays open.
    const QStringList letters = rows();
    // Defaults that could not be written are put back: the grid stays as
    // painted, for another OK.
    if (m_member.storesMineralDefaults && !writeMineralPeriodGrid(letters)) {
        refused(this, app::failedSaveText(product::WriteFailedText), product::SaveTitle);
        return;
    }
    if (auto *receiver = dynamic_cast<PeriodRowsReceiver *>(m_opener.data()))
        receiver->receivePeriods(letters);
    // Reached even when no receiver is set; the grid then closes without reporting its rows.
    close();
}

} // namespace catalogues
