/*
 * Runs one case of the click table against screens and reports where the mouse does something
 * other than expected. No expected result is written down: the view left by a mouse click is
 * compared with the view left by emitting the grid's signals on a cell already current, or by
 * doing nothing. ClickCheck keeps the starting process state and a folder copy; its nested Run
 * restores both, opens the screen and unloads it at the end, so runs must not overlap. Separate
 * functions find handled events the table omits and turn a case into a test name.
 */
#include "GridClicks.h"

#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/KeyCodes.h"
#include "platform/ListBox.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Twips.h"
#include "storage/ProgramFolder.h"
#include "support/GridMouse.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <cctype>
#include <optional>

namespace screens {

// Unity builds put several files in one unit: the check's helpers have a
// namespace of their own.
namespace clickcheck {

// The program folder's files as they were, put back before each run, so
// that what a click wrote (the selection a right click rewrites) never
// reaches the next run.
class FolderCopy {
public:
    // Keys are the paths as the iterator gives them, so a later walk of the same folder can look
    // its names up directly. The contents are held whole in memory.
    FolderCopy()
    {
        for (QDirIterator it = files(); it.hasNext();) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                m_files.insert(file.fileName(), file.readAll());
        }
    }

    void putBack() const
    {
        // Files that appeared since the copy go first. Only files are listed, so a folder created
        // by a run stays behind, empty.
        for (QDirIterator it = files(); it.hasNext();) {
            const QString name = it.next();
            if (!m_files.contains(name))
                QFile::remove(name);
        }
        // A file whose bytes still match is left untouched. One that a run deleted fails to open
        // for reading, so it falls through to the write below and comes back.
        for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it) {
            QFile file(it.key());
            if (file.open(QIODevice::ReadOnly) && file.readAll() == it.value())
                continue;
            // QFile refuses to open a file that is already open, so the read handle has to go
            // before the rewrite.
            file.close();
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(it.value());
        }
    }

private:
    // QDirIterator cannot be copied; returning it straight from its constructor builds it in the
    // caller's variable. The constructor and putBack() must walk with the same filters, or files
    // outside the copy would be taken for new ones and removed.
    static QDirIterator files()
    {
        return QDirIterator(storage::programFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    }

    QHash<QString, QByteArray> m_files;
};

// The default row of -1 stands for the empty room below the last row, which pointOf() turns into a
// position.
struct Cell {
    int row = -1;
    int col = -1;
};

// The screen's name in front keeps apart controls that bear the same name on two open screens.
QString named(const QString &screen, const QObject *control)
{
    return screen + u'/' + control->objectName();
}

// An invalid colour, meaning none was set, gets its own mark because QColor::name() would give it
// as black.
QString colour(const QColor &colour)
{
    return colour.isValid() ? colour.name() : QStringLiteral("-");
}

// What the farmer reads of one control: its text, its items, its ticks, the
// cells of a grid with their colours (not its current cell, which the
// grid's own checks follow); a frame, whether it shows.
QStringList controlLines(const QString &screen, const QWidget *control)
{
    const QString name = named(screen, control);
    if (const auto *grid = qobject_cast<const platform::FlexGrid *>(control)) {
        // Visibility is asked relative to the window, so a grid counts as shown by its own and its
        // parents' state even while the window itself is hidden.
        QStringList lines{name + (grid->isVisibleTo(grid->window()) ? u" shown"_qs : u" hidden"_qs)};
        // Fixed rows and columns are included. The text and both colours go in through one arg()
        // call, so a percent sign in a cell's text is not taken for a placeholder of the colours.
        for (int row = 0; row < grid->Rows(); ++row)
            for (int col = 0; col < grid->Cols(); ++col)
                lines << QStringLiteral("%1(%2,%3): %4 %5/%6")
                             .arg(name)
                             .arg(row)
                             .arg(col)
                             .arg(grid->TextMatrix(row, col), colour(grid->CellBackColor(row, col)),
                                  colour(grid->CellForeColor(row, col)));
        return lines;
    }
    if (const auto *list = qobject_cast<const platform::ListBox *>(control)) {
        // The index is part of the line, so a click that only moves the list's selection counts as
        // a change.
        QStringList lines{QStringLiteral("%1 item %2").arg(name).arg(list->ListIndex())};
        for (int item = 0; item < list->ListCount(); ++item)
            lines << name + u": "_qs + list->List(item);
        return lines;
    }
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return {name + u": "_qs + box->text()};
    // Only the chosen text and the number of entries are kept; entries swapped for as many others
    // do not show unless the current text changes too.
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return {QStringLiteral("%1: %2 of %3").arg(name, combo->currentText()).arg(combo->count())};
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return {name + u": "_qs + label->text()};
    if (const auto *text = qobject_cast<const QTextEdit *>(control))
        return {name + u": "_qs + text->toPlainText()};
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return {name + u": "_qs + text->toPlainText()};
    // A button that cannot be ticked fails this test and, being no group box either, adds no line.
    if (const auto *button = qobject_cast<const QAbstractButton *>(control); button && button->isCheckable())
        return {name + (button->isChecked() ? u" ticked"_qs : u" not ticked"_qs)};
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return {name + u": "_qs + frame->title()
                + (frame->isVisibleTo(frame->window()) ? u" shown"_qs : u" hidden"_qs)};
    // Other kinds of control add nothing to the view, so a change confined to one of them goes
    // unnoticed until a branch is added above.
    return {};
}

// Everything the farmer sees that a click may change: every open screen and
// its named controls, the values the screens hand over, the messages and
// beeps.
QStringList farmerView(const platform::ScriptedDialogs &dialogs)
{
    // These values are compared along with the controls because some clicks have little visible
    // effect on their own screen and hand a value to another one instead.
    const app::ProcessState &state = app::state();
    QStringList lines{
        u"PickListName "_qs + state.PickListName,
        u"CurrentFamily "_qs + state.CurrentFamily,
        u"PickFieldName "_qs + state.PickFieldName,
        QStringLiteral("ActivityRecordNo %1").arg(state.ActivityRecordNo),
        QStringLiteral("JournalRecordNo %1").arg(state.JournalRecordNo),
        u"ConsultedCrop "_qs + state.ConsultedCrop,
        QStringLiteral("SelectedPlanNo %1").arg(state.SelectedPlanNo),
        u"GroupCrop "_qs + state.GroupCrop,
        QStringLiteral("Agenda %1 %2").arg(state.AgendaRequest).arg(state.AgendaNoteNo),
        QStringLiteral("beeps %1").arg(dialogs.beeps),
    };
    for (const platform::Message &message : dialogs.messages)
        lines << u"message "_qs + message.title + u": "_qs + message.text;
    // A screen the registry does not find adds no line at all, so opening or unloading a screen
    // changes the view even when no control differs.
    for (const QString &name : app::screens().names()) {
        const QWidget *screen = app::screens().find(name);
        if (!screen)
            continue;
        lines << name + (screen->isVisible() ? u" shown"_qs : u" loaded"_qs);
        // Unnamed children could not be told apart in a report, and names starting with qt_ belong
        // to the inner parts Qt gives its own widgets.
        for (const QWidget *control : screen->findChildren<QWidget *>())
            if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"))
                lines += controlLines(name, control);
    }
    return lines;
}

// The lines one view has and the other lacks, a few of each.
QString difference(const QStringList &seen, const QStringList &expected)
{
    // Lines are looked up by content and not by position. The first loop stops at 4 lines; the
    // second goes on until the total is 8, so with one added line up to seven lacking ones are
    // listed, and with four added ones up to four.
    QStringList lines;
    for (const QString &line : seen)
        if (!expected.contains(line) && lines.size() < 4)
            lines << u"  + "_qs + line;
    for (const QString &line : expected)
        if (!seen.contains(line) && lines.size() < 8)
            lines << u"  - "_qs + line;
    return lines.join(u'\n');
}

// The events the mouse sends for the action, emitted by code at a cell's
// middle, the grid taking the focus as a press of the left button gives it.
void emitAsTheMouse(platform::FlexGrid &grid, GridMouse mouse, const QPoint &at)
{
    // The grid's mouse signals carry twips, whereas the point arrives in pixels.
    const QPoint twips = platform::twipsFromPixels(at, grid.font());
    const bool right = mouse == GridMouse::RightButtonDown;
    const int button = platform::mouseButton(right ? Qt::RightButton : Qt::LeftButton);
    if (!right)
        grid.setFocus(Qt::MouseFocusReason);
    // The order matters to handlers that set something on one event and read it on the next: down,
    // up, then Click. The right button ends after its release, with no Click.
    emit grid.MouseDown(button, 0, twips.x(), twips.y());
    emit grid.MouseUp(button, 0, twips.x(), twips.y());
    if (right)
        return;
    emit grid.Click();
    // The second press of a double click arrives as DblClick and not as another MouseDown, so the
    // whole sequence is down, up, Click, DblClick, up.
    if (mouse == GridMouse::DblClick) {
        emit grid.DblClick();
        emit grid.MouseUp(button, 0, twips.x(), twips.y());
    }
}

void actAsTheMouse(platform::FlexGrid &grid, GridMouse mouse, const QPoint &at)
{
    switch (mouse) {
    case GridMouse::DblClick:
        doubleClickAt(grid, at);
        break;
    case GridMouse::RightButtonDown:
        clickAt(grid, at, Qt::RightButton);
        break;
    // One left click sends both events; the case only says which handler is under test, so the two
    // share the same action.
    case GridMouse::Click:
    case GridMouse::MouseUp:
        clickAt(grid, at);
        break;
    }
}

// What the grid shows of each kind of cell as the screen opens: its first
// data rows and value columns in view, a fixed column in view (a row's
// label), whether its fixed row shows, and room below its last row.
struct ShownCells {
    // Row and column numbers of the grid, in rising order, at most four of each.
    std::vector<int> rows;
    std::vector<int> cols;
    // Stays -1 when no fixed column is in view, and the checks on row labels are then left out.
    int label = -1;
    bool header = false;
    bool below = false;
};

ShownCells shownCells(const platform::FlexGrid &grid)
{
    // Four candidates in each direction bound the number of screens opened later, as each cell
    // tried costs several runs.
    constexpr std::size_t Enough = 4;
    const QRect view = grid.viewport()->geometry();
    // A cell counts only when it lies wholly inside the viewport: the middle of one cut off by the
    // edge could fall outside, and the click with it.
    const auto inView = [&](int row, int col) {
        const QRect cell = grid.cellGeometry(row, col);
        return !cell.isEmpty() && view.contains(cell);
    };
    ShownCells shown;
    const int first = firstValueCol(grid);
    for (int row = grid.FixedRows(); row < grid.Rows() && shown.rows.size() < Enough; ++row)
        if (inView(row, first))
            shown.rows.push_back(row);
    const int someRow = shown.rows.empty() ? 0 : shown.rows.front();
    for (int col = first; col < grid.Cols() && shown.cols.size() < Enough; ++col)
        if (inView(someRow, col))
            shown.cols.push_back(col);
    // The search ends at the leftmost fixed column in view.
    for (int col = 0; col < grid.FixedCols() && shown.label < 0; ++col)
        if (inView(someRow, col))
            shown.label = col;
    shown.header = grid.FixedRows() > 0 && inView(0, first);
    // The margin of 4 pixels leaves room for the point pointOf() aims at, 3 below the last row.
    // With that row ending at 120 and the view at 130, 124 is less than 130, so the click at 123
    // still lands in the grid.
    shown.below = grid.Rows() > 0 && grid.cellGeometry(grid.Rows() - 1, first).bottom() + 4 < view.bottom();
    return shown;
}

// Where the mouse goes for a cell, or below the last row (row -1).
QPoint pointOf(const platform::FlexGrid &grid, Cell cell, int belowCol)
{
    // For a real cell the column comes from the cell itself; belowCol matters only for the point
    // below the last row.
    if (cell.row >= 0)
        return cellMiddle(grid, cell.row, cell.col);
    const QPoint last = cellMiddle(grid, grid.Rows() - 1, belowCol);
    // Cell geometry is measured in the grid and the click in its viewport, hence the subtraction:
    // a last row ending at 120 with the viewport at y 1 gives 120 + 3 - 1 = 122.
    return {last.x(), grid.cellGeometry(grid.Rows() - 1, belowCol).bottom() + 3 - grid.viewport()->y()};
}

// These are the names handledMouseEvents() is searched for, so the right button case answers to
// MouseDown. The same names go into reports and test names.
QString mouseName(GridMouse mouse)
{
    switch (mouse) {
    case GridMouse::Click:
        return u"Click"_qs;
    case GridMouse::DblClick:
        return u"DblClick"_qs;
    case GridMouse::MouseUp:
        return u"MouseUp"_qs;
    case GridMouse::RightButtonDown:
        return u"MouseDown"_qs;
    }
    return {};
}

// Holds the case by reference, so the table entry must outlive it. The constructor prepares the
// farm once; faults() then works through as many fresh runs as the kind of case needs.
class ClickCheck {
public:
    // The state is copied before the farm step and the folder after it. Rows the farm step writes
    // to disk therefore survive each restore, while what it leaves in the process state is
    // dropped.
    explicit ClickCheck(const GridClick &click) : m_click(click), m_start(app::state())
    {
        if (m_click.farm)
            m_click.farm();
        m_folder.emplace();
    }

    // An empty list means the case holds. The checks go from the grid's existence to its
    // visibility, so the first message names the earliest thing that went wrong.
    QStringList faults()
    {
        {
            // This run has a block of its own so that it is unloaded before the checks below open
            // theirs; each Run starts by unloading the open screens.
            Run first(*this);
            // A screen that failed to open leaves the grid null as well, so this one test covers
            // both.
            if (!first.grid)
                return {QStringLiteral("%1: no grid %2 as the screen is reached").arg(m_click.screen, m_click.grid)};
            // Asked before visibility, so that even a case expected to stay hidden must name an
            // event the screen handles.
            if (!first.grid->handledMouseEvents().contains(mouseName(m_click.mouse)))
                return {u"the screen does not handle the event"_qs};
            const bool shows = first.screen->isVisible() && first.grid->isVisibleTo(first.screen);
            if (m_click.acts == ClickActs::NeverShown)
                return shows ? QStringList{u"the grid shows"_qs} : QStringList{};
            if (!shows)
                return {u"the grid does not show as the screen is reached"_qs};
            if (!first.grid->isEnabled())
                return {u"the grid takes no click as the screen is reached"_qs};
            // Measured once with the grid as reached. The later runs reopen the same state, so the
            // row and column numbers hold for them too.
            m_shown = shownCells(*first.grid);
        }
        // The methods below take front() and back() of both lists without checking, and this
        // return is what allows it.
        if (m_shown.rows.empty() || m_shown.cols.empty())
            return {u"the grid shows no row to click"_qs};
        switch (m_click.acts) {
        case ClickActs::NeverShown:
            break;
        case ClickActs::Nothing:
            return nothingFaults();
        case ClickActs::WholeGrid:
            return wholeGridFaults();
        case ClickActs::Selection:
            return selectionFaults();
        case ClickActs::ClickedRow:
        case ClickActs::ClickedCell:
            return clickedFaults();
        }
        return {};
    }

private:
    // A screen opened afresh as at the start, the grid's current cell set
    // by code.
    struct Run {
        // The scripted dialogs, a member, exist before this body runs, so messages raised while
        // the screen opens are caught too. Old screens are unloaded before the files and the state
        // are put back, so whatever their closing writes is overwritten.
        explicit Run(const ClickCheck &check)
        {
            app::screens().unloadAll();
            check.m_folder->putBack();
            app::state() = check.m_start;
            screen = gallery::openScreen(check.m_click.screen);
            // The steps may close the screen or have another one open it again, so it is looked up
            // anew by name once they have settled.
            if (screen && check.m_click.reach) {
                check.m_click.reach(screen);
                gallery::settle();
                screen = app::screens().find(check.m_click.screen);
            }
            if (screen)
                grid = screen->findChild<platform::FlexGrid *>(check.m_click.grid);
        }
        // The body runs before the members are destroyed, so a message raised by unloading still
        // meets the scripted dialogs.
        ~Run() { app::screens().unloadAll(); }
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;

        platform::ScopedScriptedDialogs dialogs;
        // Guarded pointers turn null if the steps destroy the screen or its grid, where a plain
        // pointer would dangle.
        QPointer<QWidget> screen;
        QPointer<platform::FlexGrid> grid;
    };

    // The view after `act`, run on a fresh screen whose current cell was
    // `current`; empty when the grid is missing.
    QStringList viewAfter(Cell current, const std::function<void(platform::FlexGrid &)> &act) const
    {
        // The run lives until the view below has been built; its destructor unloads the screens
        // only after that.
        Run run(*this);
        if (!run.grid)
            return {};
        run.grid->setRow(current.row);
        run.grid->setCol(current.col);
        // What setting the cell triggers must be over before the action, or the two effects would
        // mix.
        gallery::settle();
        if (act)
            act(*run.grid);
        gallery::settle();
        return farmerView(*run.dialogs);
    }
    // With no action given, this is the view that a click without effect has to leave.
    QStringList still(Cell current) const { return viewAfter(current, {}); }
    // What the events do on the cell made current: what a click on it must do.
    QStringList acted(Cell cell) const
    {
        // The signals go straight to the handlers, bypassing the grid's own move to the clicked
        // cell. Coordinates and current cell agree here, so a handler gets the same answer
        // whichever of the two it reads.
        return viewAfter(cell, [&](platform::FlexGrid &grid) {
            emitAsTheMouse(grid, m_click.mouse, cellMiddle(grid, cell.row, cell.col));
        });
    }
    // The mouse on `target` (row -1: below the last row) while `current` was
    // the current cell.
    QStringList clicked(Cell current, Cell target, QString *selectionMoved = nullptr) const
    {
        return viewAfter(current, [&](platform::FlexGrid &grid) {
            actAsTheMouse(grid, m_click.mouse, pointOf(grid, target, m_shown.cols.front()));
            // Both ends of the selection must still be on the row set before. The caller's text
            // stays empty when they are, which is how it tells that nothing moved.
            if (selectionMoved && (grid.Row() != current.row || grid.RowSel() != current.row))
                *selectionMoved =
                    QStringLiteral("the selection moved to rows %1 to %2").arg(grid.Row()).arg(grid.RowSel());
        });
    }

    // The cells a click names no row on, or whatever cell for a screen that
    // does nothing: the header, the corner, below the last row.
    std::vector<std::pair<QString, Cell>> cellsOfNoRow() const
    {
        // At most three cells. A grid with no fixed row in view and no room below gives none, and
        // its checks are then limited to real rows.
        std::vector<std::pair<QString, Cell>> cells;
        if (m_shown.header)
            cells.push_back({u"the header"_qs, {0, m_shown.cols.front()}});
        if (m_shown.header && m_shown.label >= 0)
            cells.push_back({u"the corner"_qs, {0, m_shown.label}});
        if (m_shown.below)
            cells.push_back({u"below the last row"_qs, {}});
        return cells;
    }

    // The view seen goes first, so lines marked + are what the click produced and lines marked -
    // what it should have.
    static QString fault(const QString &where, const QString &what, const QStringList &seen,
                         const QStringList &expected)
    {
        return QStringLiteral("a click on %1 %2:\n%3").arg(where, what, difference(seen, expected));
    }

    // Every kind of cell the grid shows: a value, a row's label, and the
    // cells of no row.
    std::vector<std::pair<QString, Cell>> everyKindOfCell() const
    {
        // The last row and column in view are taken because callers keep the first ones current:
        // wherever the grid shows more than one, the click falls on a cell other than the current
        // one.
        std::vector<std::pair<QString, Cell>> cells = cellsOfNoRow();
        cells.push_back({u"a value"_qs, {m_shown.rows.back(), m_shown.cols.back()}});
        if (m_shown.label >= 0)
            cells.push_back({u"a row's label"_qs, {m_shown.rows.back(), m_shown.label}});
        return cells;
    }

    // Wherever it falls, the click shows `expected`.
    QStringList sameEverywhere(Cell current, const QStringList &expected, const QString &what) const
    {
        QStringList faults;
        // Each cell is clicked on a freshly opened screen, so one click's effect cannot hide or
        // cause another's.
        for (const auto &[where, cell] : everyKindOfCell())
            if (const QStringList seen = clicked(current, cell); seen != expected)
                faults << fault(where, what, seen, expected);
        return faults;
    }

    QStringList nothingFaults() const
    {
        // A click may move the current cell without failing here, since the view leaves that cell
        // out.
        const Cell current{m_shown.rows.front(), m_shown.cols.front()};
        return sameEverywhere(current, still(current), u"changes what the screen shows"_qs);
    }

    QStringList wholeGridFaults() const
    {
        const Cell current{m_shown.rows.front(), m_shown.cols.front()};
        // The effect on the first value is the reference, and clicks on labels, header and empty
        // room have to give it as well.
        return sameEverywhere(current, acted(current), u"does not do what it does on any other cell"_qs);
    }

    QStringList selectionFaults() const
    {
        std::optional<Cell> selected;
        QStringList shows;
        // Looks for the first row on which the button changes something; a row where it does
        // nothing could not show which row was used. On leaving by the break, shows holds that
        // row's view.
        for (int row : m_shown.rows) {
            const Cell cell{row, m_shown.cols.front()};
            shows = acted(cell);
            if (shows != still(cell)) {
                selected = cell;
                break;
            }
        }
        if (!selected)
            return {u"the farm shows no selected row the button acts on"_qs};
        // Another row than the one selected, when the grid shows one.
        const auto other = std::find_if(m_shown.rows.begin(), m_shown.rows.end(),
                                        [&](int row) { return row != selected->row; });
        // With one row in view this falls back on the selected row itself, so the click then lands
        // on the selection.
        const int otherRow = other != m_shown.rows.end() ? *other : selected->row;
        std::vector<std::pair<QString, Cell>> cells = cellsOfNoRow();
        cells.push_back({u"a value of another row"_qs, {otherRow, m_shown.cols.front()}});
        if (m_shown.label >= 0)
            cells.push_back({u"the label of another row"_qs, {otherRow, m_shown.label}});
        QStringList faults;
        for (const auto &[where, cell] : cells) {
            QString moved;
            // With row 1 selected and the button pressed on row 2, the view must be that of row 1
            // and the selection must still run from 1 to 1. The two are judged apart, so one cell
            // can give two faults.
            const QStringList seen = clicked(*selected, cell, &moved);
            if (!moved.isEmpty())
                faults << QStringLiteral("the button on %1: %2").arg(where, moved);
            if (seen != shows)
                faults << fault(where, u"does not act on the rows selected"_qs, seen, shows);
        }
        return faults;
    }

    QStringList clickedFaults() const
    {
        // A value cell whose click shows, and another cell, current before,
        // whose click would show otherwise: a click that read the cell
        // current before would show the wrong one.
        std::vector<Cell> values;
        // Candidates are the first column of each row, then the remaining columns of the first
        // row: 4 rows and 4 columns give 4 + 3 = 7 cells, enough to vary the row and the column
        // separately.
        for (int row : m_shown.rows)
            values.push_back({row, m_shown.cols.front()});
        for (std::size_t col = 1; col < m_shown.cols.size(); ++col)
            values.push_back({m_shown.rows.front(), m_shown.cols[col]});
        // What a click that names no row does, `cell` being current: what
        // the event does on the header made current, or, without one,
        // nothing.
        const auto noRowWith = [this](Cell cell) {
            return m_shown.header ? acted({0, cell.col}) : still(cell);
        };
        std::optional<Cell> target;
        QStringList shows;
        QStringList noRow;
        for (Cell cell : values) {
            shows = acted(cell);
            noRow = noRowWith(cell);
            // The target's view must differ both from a click on no row and from no click,
            // otherwise ignoring the click would pass for acting on it. noRow keeps the value for
            // this cell and is used again at the end.
            if (shows != noRow && shows != still(cell)) {
                target = cell;
                break;
            }
        }
        if (!target)
            return {u"the farm shows no row the click acts on"_qs};
        std::optional<Cell> before;
        // The header joins the candidates last, so a grid with a single useful row still has a
        // second cell to be current beforehand.
        if (m_shown.header)
            values.push_back({0, target->col});
        // For a case that acts by row, other cells of the target's row give the same view and are
        // passed over here.
        for (Cell cell : values)
            if ((cell.row != target->row || cell.col != target->col) && acted(cell) != shows) {
                before = cell;
                break;
            }
        if (!before)
            return {u"the farm shows no two cells the click tells apart"_qs};

        QStringList faults;
        if (const QStringList seen = clicked(*before, *target); seen != shows)
            faults << fault(u"a value"_qs, u"does not act on its row"_qs, seen, shows);
        if (m_shown.label >= 0) {
            // A label names a row but no value cell, so it acts like the row for ClickedRow and
            // must leave everything as it was for ClickedCell.
            const bool namesRow = m_click.acts == ClickActs::ClickedRow;
            const QStringList expected = namesRow ? shows : still(*before);
            if (const QStringList seen = clicked(*before, {target->row, m_shown.label}); seen != expected)
                faults << fault(u"a row's label"_qs, namesRow ? u"does not act on its row"_qs : u"acts"_qs, seen,
                                expected);
        }
        // Now the target is the current cell, since its effect is known to differ from noRow: a
        // handler that wrongly used the current row would be seen.
        for (const auto &[where, cell] : cellsOfNoRow())
            if (const QStringList seen = clicked(*target, cell); seen != noRow)
                faults << fault(where, u"acts on the row current before"_qs, seen, noRow);
        return faults;
    }

    const GridClick &m_click;
    const app::ProcessState m_start;
    std::optional<FolderCopy> m_folder;
    ShownCells m_shown;
};

} // namespace clickcheck

QStringList gridClickFaults(const GridClick &click)
{
    QStringList faults;
    // The list is returned by value and lives through the loop, though the check that made it is
    // already gone.
    for (const QString &fault : clickcheck::ClickCheck(click).faults())
        faults << QStringLiteral("%1 %2 %3 (%4): %5")
                      .arg(click.screen, click.grid, clickcheck::mouseName(click.mouse), click.does, fault);
    return faults;
}

// Guards the table against falling behind the screens: a handler newly connected to a grid shows
// up here until a case names it.
QStringList unlistedGridClicks(const QString &screenName, QWidget *screen, const std::vector<GridClick> &table)
{
    QStringList unlisted;
    for (const platform::FlexGrid *grid : screen->findChildren<platform::FlexGrid *>()) {
        for (const QString &event : grid->handledMouseEvents()) {
            // Screen, grid and event must all agree. Events are compared by name, so a right
            // button case accounts for a MouseDown handler.
            const bool listed = std::any_of(table.begin(), table.end(), [&](const GridClick &click) {
                return click.screen == screenName && click.grid == grid->objectName()
                       && clickcheck::mouseName(click.mouse) == event;
            });
            if (!listed)
                unlisted << QStringLiteral("%1 %2 %3").arg(screenName, grid->objectName(), event);
        }
    }
    return unlisted;
}

// GoogleTest finds this overload through the argument's namespace and prints the readable name in
// place of the object's bytes.
void PrintTo(const GridClick &click, std::ostream *out)
{
    *out << gridClickName(click);
}

std::string gridClickName(const GridClick &click)
{
    std::string name;
    const QString words = click.screen + u'_' + click.grid + u'_' + clickcheck::mouseName(click.mouse);
    // GoogleTest accepts only letters, digits and underscores in such names. Decomposition splits
    // an accented letter into its base and a mark, and the mark is dropped; GridSup(0) on
    // K7_EnrDivers with DblClick becomes K7_EnrDivers_GridSup0_DblClick. The cast matters because
    // isalnum is undefined for negative values.
    for (char c : words.normalized(QString::NormalizationForm_D).toLatin1())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            name += c;
    return name;
}

} // namespace screens
