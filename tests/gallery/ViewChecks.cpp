#include "ViewChecks.h"

#include "ScreenChecks.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/WindowPlacement.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <optional>

namespace gallery {

namespace {

// Whether the window could open wider or taller on its screen.
struct RoomLeft {
    bool across;
    bool down;
};

// The pixels the window could grow by across and down, its frame within the
// screen's free area, the frame being the one the window places itself with.
QSize roomToGrow(const QWidget *window)
{
    const QSize room = window->screen()->availableGeometry().marginsRemoved(platform::windowFrame(window)).size();
    return (room - window->size()).expandedTo(QSize(0, 0));
}

RoomLeft roomLeft(const QWidget *control)
{
    const QSize grow = roomToGrow(control->window());
    return {grow.width() > 0, grow.height() > 0};
}

// The part of `control` in view, in its own coordinates.
QRectF seenPart(const QWidget *control)
{
    return QRectF(shownArea(control).translated(-control->mapToGlobal(QPoint(0, 0))));
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// A text is cut where the view holds part of it only. Cut by the window,
// it shows cut; cut only by its grid's edge, it is a fault where the window
// could open larger in that direction.
std::optional<QString> cutText(const QRectF &text, const QRectF &seen, const QRectF &ownView, const RoomLeft &room)
{
    if (!text.intersects(seen) || seen.contains(text))
        return std::nullopt;
    if (!seen.contains(text & ownView))
        return QStringLiteral("cut by the window's edge");
    const bool across = text.left() < ownView.left() || text.right() > ownView.right();
    if (across && room.across)
        return QStringLiteral("cut by its grid's edge, where the window could open wider");
    if (!across && room.down)
        return QStringLiteral("cut by its grid's edge, where the window could open taller");
    return std::nullopt;
}

// Whether a column holds a text that shows.
bool holdsText(const platform::FlexGrid &grid, int col)
{
    if (grid.colPixels(col) == 0)
        return false;
    for (int row = 0; row < grid.Rows(); ++row)
        if (grid.rowPixels(row) > 0 && !platform::shownText(grid.TextMatrix(row, col)).trimmed().isEmpty())
            return true;
    return false;
}

// A column past the view that holds a text, where the window could open
// wider to show it (rows past the view are a list's to scroll).
QStringList outOfViewFaults(const platform::FlexGrid &grid, const RoomLeft &room)
{
    const std::vector<int> shown = grid.shownCols();
    for (int col = shown.empty() ? 0 : shown.back() + 1; room.across && col < grid.Cols(); ++col)
        if (holdsText(grid, col))
            return {QStringLiteral("%1: col %2 out of view, where the window could open wider")
                        .arg(controlName(&grid))
                        .arg(col)};
    return {};
}

// What the grid draws of a cell that must show whole (a number, a date, a
// code) or of a heading, where the cell does not show it whole.
std::optional<QString> notWhole(const platform::FlexGrid &grid, int row, int col, const platform::DrawnText &drawn)
{
    const QString text = platform::shownText(grid.TextMatrix(row, col)).toString();
    if (drawn.cutSign)
        return QStringLiteral("shows the cut sign: only a scroll brings it whole");
    const bool whole = platform::cellShowsWhole(text);
    if (whole && drawn.text.isEmpty())
        return QStringLiteral("drawn blank");
    if (whole && drawn.elided)
        return QStringLiteral("elided to %1").arg(quoted(drawn.text));
    if (grid.isFixed(row, col) && drawn.elided)
        return QStringLiteral("heading cut to %1").arg(quoted(drawn.text));
    return std::nullopt;
}

QStringList gridViewFaults(const platform::FlexGrid &grid)
{
    const QRectF ownView(grid.viewport()->geometry());
    const QRectF seen = seenPart(&grid) & ownView;
    const RoomLeft room = roomLeft(&grid);
    const double letters = QFontMetricsF(grid.font()).height();
    QStringList faults = outOfViewFaults(grid, room);
    for (int row : grid.shownRows()) {
        for (int col : grid.shownCols()) {
            const QString text = platform::shownText(grid.TextMatrix(row, col)).toString();
            const QRect cell = grid.cellGeometry(row, col);
            // A row the view leaves too low for a line is out of view.
            if (text.trimmed().isEmpty() || grid.colPixels(col) == 0
                || (platform::GridModel::textRoom(cell) & ownView.toRect()).height() < letters)
                continue;
            const QString name = QStringLiteral("%1 row %2 col %3: %4")
                                     .arg(controlName(&grid))
                                     .arg(row)
                                     .arg(col)
                                     .arg(quoted(text.trimmed()));
            const platform::FlexGrid::ShownCell shown = grid.shownCell(row, col);
            std::optional<QString> fault = notWhole(grid, row, col, shown.text);
            // The window cuts what the grid draws; or the grid's edge cuts
            // a text it elides, where the window could open larger.
            if (!fault)
                fault = cutText(shown.rect, seen, ownView, {false, false});
            if (!fault && shown.text.elided)
                fault = cutText(grid.textRect(row, col, cell), seen, ownView, room);
            if (fault)
                faults << name + u' ' + *fault;
        }
    }
    return faults;
}

// An editable combo box is named for itself rather than for its line edit.
const QWidget *namedFor(const QLineEdit &box)
{
    return qobject_cast<const QComboBox *>(box.parentWidget()) ? box.parentWidget() : &box;
}

// Where the box's text stands, and whether it is cut by the window's edge.
QStringList boxViewFaults(const QLineEdit &box)
{
    const QString text = box.displayText();
    if (text.trimmed().isEmpty())
        return {};
    QStringList faults = boxTextFaults(box);
    const double width = QFontMetricsF(box.font()).horizontalAdvance(text);
    const QRect contents = box.contentsRect().marginsRemoved(box.textMargins());
    const double shown = std::min<double>(width, lineEditRoom(box));
    const double left = box.alignment() & Qt::AlignRight ? contents.right() - LineEditMargin - shown
                                                         : contents.left() + LineEditMargin;
    const QRectF placed(left, contents.top(), shown, contents.height());
    if (const std::optional<QString> cut = cutText(placed, seenPart(&box), placed, {false, false}))
        faults << QStringLiteral("%1: %2 %3").arg(controlName(namedFor(box)), quoted(text), *cut);
    return faults;
}

// The window's view: its scrolling content's viewport, or the window, in
// global coordinates, grown by the room its screen leaves it across and
// down, where it would stand opened as large as the screen allows.
QRect largestView(const QWidget *window)
{
    const QWidget *view = window;
    if (const auto *scroller = window->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly))
        view = scroller->viewport();
    const QSize grow = roomToGrow(window);
    return QRect(view->mapToGlobal(QPoint(0, 0)), view->size() + grow);
}

QRect globalRect(const QWidget *control)
{
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
}

// Whether a window whose view ended at `line` (in global coordinates) would
// cut a text there: a box, a caption, a button or a grid's row across it.
bool cutsAText(const QWidget *window, int line)
{
    const auto across = [line](const QRect &rect) { return rect.top() < line && rect.bottom() >= line; };
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        if (const auto *grid = qobject_cast<const platform::FlexGrid *>(control)) {
            const QRect view = globalRect(grid->viewport());
            for (int row : grid->shownRows()) {
                const int top = grid->mapToGlobal(QPoint(0, grid->cellGeometry(row, 0).top())).y();
                if (across(QRect(view.left(), top, view.width(), grid->rowPixels(row)) & view))
                    return true;
            }
        } else if ((qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control)
                    || qobject_cast<const QLabel *>(control) || qobject_cast<const QAbstractButton *>(control))
                   && across(globalRect(control))) {
            return true;
        }
    }
    return false;
}

// A box of which nothing is in view that the window would show whole,
// cutting no other text, had it opened larger, as far as its screen allows.
QStringList hiddenBoxFaults(const QWidget &box)
{
    const QWidget *named = qobject_cast<const QComboBox *>(box.parentWidget()) ? box.parentWidget() : &box;
    const QRect place = globalRect(named);
    const QRect largest = largestView(named->window());
    if (!shownArea(named).isEmpty() || !largest.contains(place))
        return {};
    for (int line = place.bottom() + 1; line <= largest.bottom() + 1; ++line)
        if (!cutsAText(named->window(), line))
            return {QStringLiteral("%1: 0 px in view, where the window could open larger to show it")
                        .arg(controlName(named))};
    return {};
}

// What a farmer opens a card or a record to act on or read: its save
// picture, its purchase prices picture, and its stock box with its picture.
const QWidget *keptInView(const platform::ImageButton &image)
{
    using platform::PictureRole;
    const std::optional<PictureRole> role = image.Role();
    if (role == PictureRole::Stock)
        return image.parentWidget();
    if (role == PictureRole::Save || role == PictureRole::Prices)
        return &image;
    return nullptr;
}

// Such a part not whole in view: cut by the window's edge, or out of view
// beside the view, or under it where a window as tall as its screen allows
// would show it; under the view of a window as tall as that, it is the
// scroll's to bring.
QStringList keptInViewFaults(const QWidget *screen, const platform::ImageButton &image)
{
    const QWidget *part = keptInView(image);
    if (!part || !part->isVisibleTo(screen))
        return {};
    const QRect place = globalRect(part);
    const QRect shown = shownArea(part);
    const QRect largest = largestView(part->window());
    const bool forTheScroll = shown.isEmpty() && place.bottom() > largest.bottom() && place.left() >= largest.left()
                              && place.right() <= largest.right();
    if (shown == place || forTheScroll)
        return {};
    QString name = controlName(&image);
    if (part != &image)
        if (const auto *box = part->findChild<QLineEdit *>())
            name = controlName(box) + QStringLiteral(" with ") + name;
    return {name + QStringLiteral(": out of view")};
}

} // namespace

QStringList boxTextFaults(const QLineEdit &box)
{
    const QString text = box.displayText();
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetricsF metrics(box.font());
    const int room = lineEditRoom(box);
    const double width = metrics.horizontalAdvance(text);
    const QString name = controlName(namedFor(box));
    // A box keeps its cursor in view, so one left at the end of a long text
    // shows its end.
    if (width > room && metrics.horizontalAdvance(text.left(box.cursorPosition())) > room)
        return {QStringLiteral("%1: %2 shown without its start").arg(name, quoted(text))};
    if (width > room && (box.isReadOnly() || !box.isEnabled()))
        return {QStringLiteral("%1: %2 shown without its end").arg(name, quoted(text))};
    // The box that has the focus draws its cursor where the farmer types.
    if (width <= room && !box.hasFocus() && !drawsItsTextWhole(box))
        return {QStringLiteral("%1: %2 drawn cut, though its room holds it").arg(name, quoted(text))};
    return {};
}

QStringList viewFaults(const QWidget *screen, const QWidget *part)
{
    QStringList faults;
    for (const QWidget *control : shownControls(screen, part)) {
        if (const auto *grid = qobject_cast<const platform::FlexGrid *>(control))
            faults += gridViewFaults(*grid);
        else if (const auto *box = qobject_cast<const QLineEdit *>(control))
            faults += boxViewFaults(*box) + hiddenBoxFaults(*box);
        else if (qobject_cast<const QComboBox *>(control) && !control->findChild<QLineEdit *>())
            faults += hiddenBoxFaults(*control);
        else if (const auto *image = qobject_cast<const platform::ImageButton *>(control))
            faults += keptInViewFaults(screen, *image);
    }
    return faults;
}

} // namespace gallery
