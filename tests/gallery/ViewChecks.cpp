#include "ViewChecks.h"

#include "ScreenChecks.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace gallery {

namespace {

// Whether the window could open wider or taller on its screen.
struct RoomLeft {
    bool across;
    bool down;
};

RoomLeft roomLeft(const QWidget *control)
{
    const QWidget *window = control->window();
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    return {frame.width() < area.width(), frame.height() < area.height()};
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

// Where the box's text stands, and whether its start is out of its room:
// a box keeps its cursor in view, so one left at the end of a long text
// shows its end.
QStringList boxViewFaults(const QLineEdit &box)
{
    const QString text = box.displayText();
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetricsF metrics(box.font());
    const int room = lineEditRoom(box);
    const double width = metrics.horizontalAdvance(text);
    // An editable combo box is named for itself rather than for its line edit.
    const QWidget *named = qobject_cast<const QComboBox *>(box.parentWidget()) ? box.parentWidget() : &box;
    QStringList faults;
    if (width > room && metrics.horizontalAdvance(text.left(box.cursorPosition())) > room)
        faults << QStringLiteral("%1: %2 shown without its start").arg(controlName(named), quoted(text));
    else if (width > room && (box.isReadOnly() || !box.isEnabled()))
        faults << QStringLiteral("%1: %2 shown without its end").arg(controlName(named), quoted(text));
    const QRect contents = box.contentsRect().marginsRemoved(box.textMargins());
    const double shown = std::min<double>(width, room);
    const double left = box.alignment() & Qt::AlignRight ? contents.right() - LineEditMargin - shown
                                                         : contents.left() + LineEditMargin;
    const QRectF placed(left, contents.top(), shown, contents.height());
    if (const std::optional<QString> cut = cutText(placed, seenPart(&box), placed, {false, false}))
        faults << QStringLiteral("%1: %2 %3").arg(controlName(named), quoted(text), *cut);
    return faults;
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

QStringList keptInViewFaults(const QWidget *screen, const platform::ImageButton &image)
{
    const QWidget *part = keptInView(image);
    if (!part || !part->isVisibleTo(screen) || shownArea(part) == QRect(part->mapToGlobal(QPoint(0, 0)), part->size()))
        return {};
    QString name = controlName(&image);
    if (part != &image)
        if (const auto *box = part->findChild<QLineEdit *>())
            name = controlName(box) + QStringLiteral(" with ") + name;
    return {name + QStringLiteral(": out of view")};
}

} // namespace

QStringList viewFaults(const QWidget *screen, const QWidget *part)
{
    QStringList faults;
    for (const QWidget *control : shownControls(screen, part)) {
        if (const auto *grid = qobject_cast<const platform::FlexGrid *>(control))
            faults += gridViewFaults(*grid);
        else if (const auto *box = qobject_cast<const QLineEdit *>(control))
            faults += boxViewFaults(*box);
        else if (const auto *image = qobject_cast<const platform::ImageButton *>(control))
            faults += keptInViewFaults(screen, *image);
    }
    return faults;
}

} // namespace gallery
