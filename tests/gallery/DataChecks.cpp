/*
 * Measures whether the texts of a screen's controls fit the pixels they are given, and whether a
 * frame shown over the screen really hides what lies beneath. The one-argument dataFaults drives
 * it all: it reads the screen as opened, then each hidden frame in its turn, joining the
 * two-argument dataFaults with coverFaults. Widths come from the control's own font and are
 * compared with the room left inside grid cells, line edits and combo boxes. Every fault is a line
 * of text, so an empty list means nothing was found.
 */
#include "DataChecks.h"

#include "ScreenChecks.h"
#include "platform/FlexGrid.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <optional>

namespace gallery {

namespace {

// The needed width is rounded up so that the message never shows two equal numbers: 40.2 px in a
// room of 40 reads "needs 41 px, has 40".
QString tooNarrow(const QWidget *control, const QString &where, const QString &text, double needed, int room)
{
    return QStringLiteral("%1%2: \"%3\" needs %4 px, has %5")
        .arg(controlName(control), where, text)
        .arg(int(std::ceil(needed)))
        .arg(room);
}

// Each cell is read in its own room, where it stands in view or not (what
// the view cuts of it is the view checks'): a number must fit there whole,
// and any text must have the height of its font.
QStringList gridFaults(const platform::FlexGrid &grid)
{
    QStringList faults;
    const QFontMetricsF metrics(grid.font());
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) {
            const QString text = platform::shownText(grid.TextMatrix(row, col)).toString();
            // A column or row of zero pixels is hidden, and a blank cell has nothing to cut, so
            // neither can be at fault.
            if (grid.colPixels(col) == 0 || grid.rowPixels(row) == 0 || text.trimmed().isEmpty())
                continue;
            // The cell is placed at the origin because only its size matters; textRoom then gives
            // the part of it left for text.
            const QRect room = platform::GridModel::textRoom(QRect(0, 0, grid.colPixels(col), grid.rowPixels(row)));
            const QString where = QStringLiteral(" row %1 col %2").arg(row).arg(col);
            if (metrics.height() > room.height())
                faults << QStringLiteral("%1%2: %3 px high for a font of %4 px")
                              .arg(controlName(&grid), where)
                              .arg(std::max(room.height(), 0))
                              .arg(metrics.height());
            const double width = metrics.horizontalAdvance(text);
            // Only texts that must show whole are held to the width. The room is floored at zero
            // for the message, as a very narrow cell can leave a negative one.
            if (platform::showsWhole(text) && width > room.width())
                faults << tooNarrow(&grid, where, text, width, std::max(room.width(), 0));
        }
    }
    return faults;
}

// Asks the style for the edit field, which leaves out the arrow and frame, then takes off the text
// margin on both sides. The option is filled by hand because the style computes from it.
int comboRoom(const QComboBox &combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    return field.width() - 2 * LineEditMargin;
}

// Gives no fault for a text that may be shortened or for one exactly as wide as its room.
std::optional<QString> numberFault(const QWidget &box, const QString &text, int room)
{
    const double width = QFontMetricsF(box.font()).horizontalAdvance(text);
    if (!platform::showsWhole(text) || width <= room)
        return std::nullopt;
    return tooNarrow(&box, QString(), text, width, room);
}

// The texts a control shows, as far as each goes.
QStringList shownTexts(const QWidget &control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(&control))
        return {box->displayText()};
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return {label->text()};
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return {button->text()};
    QStringList texts;
    // For combo boxes and lists every item of the first column is read, not just the current or
    // visible one. Any other control leaves the model null, so the loop is skipped and no text is
    // returned.
    const QAbstractItemModel *items = nullptr;
    if (const auto *combo = qobject_cast<const QComboBox *>(&control))
        items = combo->model();
    else if (const auto *list = qobject_cast<const QListView *>(&control))
        items = list->model();
    for (int row = 0; items && row < items->rowCount(); ++row)
        texts << items->index(row, 0).data().toString();
    return texts;
}

// Whether `above` is drawn over `below`: the later of their branches under
// the closest container they share.
bool drawnOver(const QWidget *above, const QWidget *below)
{
    // Climbs from `above`, looking at each step for the same container among the ancestors of
    // `below`, so the first match is the closest one. With a frame in the window and a label
    // inside a panel of that window, the frame is compared with the panel, not with the label.
    for (const QWidget *a = above; a->parentWidget(); a = a->parentWidget()) {
        const QWidget *container = a->parentWidget();
        for (const QWidget *b = below; b->parentWidget(); b = b->parentWidget()) {
            if (b->parentWidget() == container) {
                const QObjectList &order = container->children();
                // Qt paints siblings in the order of their parent's child list, so the higher
                // index lies on top.
                return order.indexOf(a) > order.indexOf(b);
            }
        }
    }
    return false;
}

} // namespace

QStringList dataFaults(const QWidget *screen, const QWidget *part)
{
    QStringList faults;
    for (const QWidget *control : shownControls(screen, part)) {
        for (const QString &text : shownTexts(*control))
            if (text.contains(QChar(0)))
                faults << QStringLiteral("%1: shows a zero byte").arg(controlName(control));
        // Holds at most one width fault for a box, while a grid adds its own list directly. An
        // editable combo box is not measured here.
        std::optional<QString> fault;
        if (const auto *grid = qobject_cast<const platform::FlexGrid *>(control))
            faults += gridFaults(*grid);
        else if (const auto *box = qobject_cast<const QLineEdit *>(control))
            fault = numberFault(*box, box->displayText(), lineEditRoom(*box));
        else if (const auto *combo = qobject_cast<const QComboBox *>(control); combo && !combo->isEditable())
            fault = numberFault(*combo, combo->currentText(), comboRoom(*combo));
        if (fault)
            faults << *fault;
    }
    return faults;
}

QStringList coverFaults(const QWidget *screen, const QWidget *frame)
{
    QStringList faults;
    const QRect area = shownArea(frame);
    for (const QWidget *control : screen->findChildren<QWidget *>()) {
        // The frame's ancestors and its own contents overlap it by nature, so they are passed
        // over, like controls that are hidden, in another window or outside its area.
        if (control == frame || control->window() != frame->window() || !control->isVisibleTo(screen)
            || frame->isAncestorOf(control)
            || control->isAncestorOf(frame) || !shownArea(control).intersects(area))
            continue;
        // Both conditions are needed: a frame on top without a filled background lets the control
        // show through, and a filled one underneath hides nothing.
        if (!drawnOver(frame, control) || !frame->autoFillBackground())
            faults << QStringLiteral("%1 stands over %2 without covering it")
                          .arg(controlName(frame), controlName(control));
    }
    return faults;
}

QStringList dataFaults(QWidget *screen)
{
    // The screen as it opens first: showing its hidden frames changes it.
    QStringList faults = dataFaults(screen, screen);
    // Both checks run inside the callback because they depend on the frame being visible at that
    // moment.
    faults += withEachHiddenFrame(screen, [screen](QWidget *frame) {
        return dataFaults(screen, frame) + coverFaults(screen, frame);
    });
    return faults;
}

} // namespace gallery
