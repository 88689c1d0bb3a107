#include "platform/Form.h"

#include "platform/Control.h"
#include "platform/FlexGrid.h"
#include "platform/KeyCodes.h"
#include "platform/ShownText.h"
#include "platform/SideBySide.h"
#include "platform/TextBox.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The form of the program that was active last; windows that are no forms
// (message boxes, dialogs, menus) leave it alone.
QPointer<Form> &lastActiveForm()
{
    static QPointer<Form> form;
    return form;
}

// The scroll area of a form's content. A key that moves the focus moves the
// view only when the control it reaches is not whole in view, so that the
// controls in view stay where they are; then the view moves as Qt moves it,
// the control brought in with a margin around it. (A click moves nothing:
// the control clicked is in view.)
class ContentScrollArea : public QScrollArea {
public:
    explicit ContentScrollArea(QWidget *form) : QScrollArea(form) {}

    bool focusNextPrevChild(bool next) override
    {
        if (!QWidget::focusNextPrevChild(next))
            return false;
        QWidget *now = QApplication::focusWidget();
        if (now && widget() && widget()->isAncestorOf(now) && !wholeInView(*now))
            ensureWidgetVisible(now);
        return true;
    }

private:
    bool wholeInView(const QWidget &control) const
    {
        const QRect place(control.mapTo(widget(), QPoint(0, 0)), control.size());
        return QRect(-widget()->pos(), viewport()->size()).contains(place);
    }
};

QScrollArea *scrollAreaOf(QWidget *form, QWidget *content)
{
    auto *scroller = new ContentScrollArea(form);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    // The form widens when its content does (Form::eventFilter).
    content->installEventFilter(form);
    auto *outer = new QVBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
    return scroller;
}

} // namespace

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window) {}

void Form::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Form_Load();
}

void Form::setMousePointer(int shape)
{
    m_mousePointer = shape;
    if (shape == Hourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Form::setScrollingContent(QWidget *content)
{
    // Its scroll bar keeps its room whether the content scrolls or not, so
    // that a part shown later moves nothing across.
    scrollAreaOf(this, content)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrolls = true;
    placeKeptParts();
}

void Form::keepInView(QWidget *part, Qt::Alignment alignment)
{
    m_keptInView.append({part, alignment});
    if (m_scrolls)
        placeKeptParts();
}

void Form::placeKeptParts()
{
    for (const KeptPart &kept : std::as_const(m_keptInView)) {
        QWidget *part = kept.part;
        if (!part || (m_keptStrip && part->parentWidget() == m_keptStrip))
            continue;
        if (!m_keptStrip) {
            m_keptStrip = new QWidget(this);
            auto *line = new QHBoxLayout(m_keptStrip);
            line->addStretch();
            m_keptGap = line->itemAt(0);
            static_cast<QBoxLayout *>(layout())->addWidget(m_keptStrip);
            m_keptStrip->show();
        }
        auto *line = static_cast<QHBoxLayout *>(m_keptStrip->layout());
        // Taken from its parent, the part leaves that parent's layout.
        const bool shown = !part->isHidden();
        part->setParent(m_keptStrip);
        // The strip's margins stand around a part laid out itself, not its own as well.
        if (QLayout *own = part->layout())
            own->setContentsMargins(0, 0, 0, 0);
        if (kept.alignment & Qt::AlignRight)
            line->addWidget(part);
        else
            line->insertWidget(line->indexOf(m_keptGap), part, 1);
        part->setVisible(shown);
    }
}

bool Form::event(QEvent *event)
{
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && m_fitted && isVisible() && windowFrame(this) != m_frame) {
        // The window manager has framed the window: its frame may be larger
        // than the one it was placed with.
        const bool handled = QWidget::event(event);
        fitScreen();
        return handled;
    }
    if (event->type() == QEvent::LayoutRequest && m_fitted && !m_scrolls) {
        // A part shown after opening may make the window too large.
        const bool handled = QWidget::event(event);
        fitScreen();
        return handled;
    }
    if (event->type() == QEvent::WindowActivate) {
        const QPointer<Form> previous = lastActiveForm();
        lastActiveForm() = this;
        // Coming back from another program, or from a message box, the
        // program's last active form is this one already.
        if (previous != this) {
            Form_Activate();
            emit Activated();
        }
    }
    return QWidget::event(event);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Content that widens once shown (a grid's column widening for its
    // widest number) widens the window as far as the screen allows; content
    // laid out anew (a part shown, a list filled) may stand elsewhere at the
    // view's end.
    if (event->type() == QEvent::LayoutRequest && m_fitted && isVisible() && watched->isWidgetType()) {
        const int before = width();
        const bool needsMore = widenForContent();
        // A fit lays the content out again as it measures it: content that
        // still needs the width the last fit found is fitted once, not at
        // every turn of its events.
        if (width() != before || (needsMore && widthNeeded(room()) != m_neededAtFit))
            fitScreen();
        else
            endViewBetweenControls();
    }
    return QWidget::eventFilter(watched, event);
}

// The load and the first fit come before the window shows, so that the
// window system maps it once, where and as large as it will stay.
void Form::setVisible(bool visible)
{
    if (visible) {
        load();
        if (!std::exchange(m_fitted, true)) {
            // The load may have shown or hidden parts, filled lists and
            // boxes since the layouts last measured them; every part is
            // measured as it will show, in its style's fonts and margins.
            ensurePolished();
            measureAgain();
            // A content taller than the screen scrolls first, its parts kept
            // in view under it, so that its rows and boxes are measured for
            // the room they will have.
            if (!m_scrolls && layout() && layout()->totalMinimumSize().height() > room().height())
                scrollContent(room());
            arrange(room());
            openLargeEnough();
            widenForContent();
            widenForScrollingGrids();
            fitScreen();
            m_opened = true;
        }
    }
    QWidget::setVisible(visible);
    // The window system may tell the frame as soon as the window shows.
    if (visible && windowFrame(this) != m_frame)
        fitScreen();
}

bool Form::layoutFixed(const QWidget &control)
{
    const auto *form = qobject_cast<const Form *>(control.window());
    return form && form->m_opened;
}

int Form::keptCharacters(const QWidget &control)
{
    const auto *form = qobject_cast<const Form *>(control.window());
    return form ? form->m_keptCharacters : MostKeptCharacters;
}

int Form::widthWithinRoom(QWidget &control, int wanted)
{
    auto *form = qobject_cast<Form *>(control.window());
    if (!form || !form->m_opened)
        return wanted;
    const QSize room = form->room();
    if (form->m_neededAtFit > room.width())
        return wanted;
    // The content measured, not laid out, with the control as wide as
    // wanted, before the layouts' own turn of events; the control then as it
    // was.
    const int before = control.minimumWidth();
    const int most = control.maximumWidth();
    const auto excessAt = [&](int width) {
        control.setMinimumWidth(width);
        form->measureLayoutsOf(form->holdersOf(control.parentWidget()));
        return form->widthNeeded(room) - room.width();
    };
    const int least = std::max(before, control.minimumSizeHint().width());
    int width = wanted;
    // While the farmer works in a box of the window (it has the focus),
    // what its boxes come to hold, typed or worked out from what is typed,
    // grows the content at most as much as the control. The window is
    // arranged again for what it has to show past its room otherwise (a
    // card picked from a list, a name from a grid).
    const auto *working = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
    const bool typing = working && working->window() == form && working->isEnabled() && !working->isReadOnly();
    const int excess = excessAt(width);
    if (excess > 0 && !typing) {
        form->m_search.forget();
    } else if (excess > 0) {
        width = std::max(least, wanted - excess);
        if (width != least && excessAt(width) > 0)
            width = least;
    }
    control.setMinimumWidth(before);
    control.setMaximumWidth(most);
    form->measureLayoutsOf(form->holdersOf(control.parentWidget()));
    return width;
}

QSize Form::room() const
{
    return screen()->availableGeometry().marginsRemoved(windowFrame(this)).size();
}

void Form::measureAgain()
{
    for (QWidget *child : findChildren<QWidget *>())
        child->updateGeometry();
    relayOut();
}

void Form::measureBoxesAgain(int before, int characters)
{
    QSet<QWidget *> measured;
    for (TextBox *box : findChildren<TextBox *>()) {
        const int field = box->fieldCharacters();
        if (std::min(field, before) == std::min(field, characters))
            continue;
        for (QWidget *part = box; part != this && !measured.contains(part); part = part->parentWidget()) {
            measured.insert(part);
            part->updateGeometry();
        }
    }
    relayOut(measured);
}

void Form::relayOut()
{
    for (QLayout *each : findChildren<QLayout *>())
        each->invalidate();
    if (layout())
        layout()->activate();
}

void Form::measureLayoutsOf(const QSet<QWidget *> &holders)
{
    const auto invalidateLayoutsOf = [](QWidget &holder) {
        if (QLayout *own = holder.layout()) {
            own->invalidate();
            for (QLayout *within : own->findChildren<QLayout *>())
                within->invalidate();
        }
    };
    for (QWidget *holder : holders)
        invalidateLayoutsOf(*holder);
    invalidateLayoutsOf(*this);
}

void Form::relayOut(const QSet<QWidget *> &holders)
{
    measureLayoutsOf(holders);
    // A window not yet shown is only measured: its layouts place its parts
    // as it shows.
    if (layout() && isVisible())
        layout()->activate();
}

int Form::widthNeeded(QSize room) const
{
    const auto *scroller = findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    if (m_scrolls && scroller && scroller->widget()) {
        const QWidget *content = scroller->widget();
        const int strip = m_keptStrip ? m_keptStrip->minimumSizeHint().width() : 0;
        return std::max(strip, content->minimumSizeHint().expandedTo(content->minimumSize()).width()
                                   + 2 * scroller->frameWidth() + scroller->verticalScrollBar()->sizeHint().width());
    }
    if (!layout())
        return 0;
    const QSize least = layout()->totalMinimumSize();
    const int bar = least.height() > room.height() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    return least.width() + bar;
}

void Form::stackRow(SideBySide &row, bool stacked)
{
    row.setStacked(stacked);
    // Only the parts that hold the row measure otherwise.
    relayOut(holdersOf(row.parentWidget()));
}

QSet<QWidget *> Form::holdersOf(QWidget *part)
{
    QSet<QWidget *> holders;
    for (QWidget *holder = part; holder && holder != this; holder = holder->parentWidget()) {
        holders.insert(holder);
        holder->updateGeometry();
    }
    return holders;
}

void Form::keepCharacters(int characters)
{
    if (characters != m_keptCharacters)
        measureBoxesAgain(std::exchange(m_keptCharacters, characters), characters);
}

QWidget &Form::content()
{
    auto *scroller = findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    return m_scrolls && scroller && scroller->widget() ? *scroller->widget() : *this;
}

void Form::arrange(QSize room)
{
    const Arrangement &wanted = m_search.arrangementFor(room);
    for (SideBySide *row : findChildren<SideBySide *>())
        if (row->stacked() != wanted.stacked.contains(row))
            stackRow(*row, !row->stacked());
    keepCharacters(wanted.keptCharacters);
}

int Form::keptPartsHeight() const
{
    if (m_keptStrip)
        return m_keptStrip->sizeHint().height() + layout()->spacing();
    int tallest = 0;
    for (const KeptPart &kept : m_keptInView)
        if (kept.part && !kept.part->isHidden())
            tallest = std::max(tallest, kept.part->sizeHint().height());
    if (tallest == 0)
        return 0;
    const QStyle *look = style();
    return tallest + look->pixelMetric(QStyle::PM_LayoutTopMargin) + look->pixelMetric(QStyle::PM_LayoutBottomMargin)
           + look->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
}

// A window opens large enough for what it shows, as far as the screen
// allows (the fit bounds it): at its layout's preferred size, or at the size
// the screen gave it where that is larger. This comes before the fit places
// the window and so fixes its size.
void Form::openLargeEnough()
{
    if (!layout()) {
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        return;
    }
    const QSize free = room();
    QSize wanted = (m_scrolls ? scrollingSize(free) : layout()->totalSizeHint()).boundedTo(free);
    if (!m_scrolls && layout()->hasHeightForWidth())
        wanted.setHeight(layout()->totalHeightForWidth(wanted.width()));
    if (testAttribute(Qt::WA_Resized))
        wanted = wanted.expandedTo(size());
    resize(wanted);
}

// A window whose content scrolls opens as wide as its content needs, as far
// as the screen allows, so that the content scrolls across only where the
// screen is too narrow.
bool Form::widenForContent()
{
    const auto *scroller = findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    if (!m_scrolls || !scroller || !scroller->widget())
        return false;
    const QSize free = room();
    const int needed = widthNeeded(free);
    if (width() >= needed)
        return false;
    // Never past the screen, which the fit would take back at once: a
    // window resized twice paints twice.
    resize(std::min(needed, std::max(free.width(), width())), height());
    return true;
}

// A grid shorter than the screen may still be taller than the room the
// window leaves it, and then scrolls down: the window widens by what its
// scroll bar would cover of its columns, as far as the screen allows.
void Form::widenForScrollingGrids()
{
    if (m_scrolls || !layout())
        return;
    // The layout places the parts now: a window not yet shown places them
    // only as it shows.
    layout()->setGeometry(rect());
    int covered = 0;
    for (const FlexGrid *grid : findChildren<FlexGrid *>()) {
        if (!grid->isVisibleTo(this) || grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            continue;
        const QSize content = grid->contentSize();
        const int needed = content.width() + grid->verticalScrollBar()->sizeHint().width();
        if (content.height() > grid->height() && grid->width() < needed)
            covered = std::max(covered, needed - grid->width());
    }
    if (covered == 0)
        return;
    resize(std::min(width() + covered, std::max(room().width(), width())), height());
}

void Form::fitScreen()
{
    // The frame begins where the screen placed the window before it first
    // showed, then where it stands.
    const QPoint frameTopLeft = geometry().topLeft() - QPoint(m_frame.left(), m_frame.top());
    const QRect area = screen()->availableGeometry();
    m_frame = windowFrame(this);
    const QSize room = area.marginsRemoved(m_frame).size();
    arrange(room);
    m_neededAtFit = widthNeeded(room);
    const auto exceeds = [&room](QSize size) {
        return size.width() > room.width() || size.height() > room.height();
    };
    if (!m_scrolls && layout() && exceeds(layout()->totalMinimumSize()))
        scrollContent(room);
    else if (exceeds(size()))
        resize(size().boundedTo(room));
    if (m_scrolls)
        endViewBetweenControls();
    // A maximized window is the window manager's to place.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setGeometry(placedClient(frameTopLeft, size(), m_frame, area));
}

namespace {

// A control a cut shows in part: a box, a caption, a button. (A list shows
// its rows whole within itself.)
bool showsText(const QWidget &control)
{
    return qobject_cast<const QLineEdit *>(&control) || qobject_cast<const QComboBox *>(&control)
           || qobject_cast<const QLabel *>(&control) || qobject_cast<const QAbstractButton *>(&control);
}

// Where the content shows a text a cut would show in part: each box,
// caption and button, and each row a grid shows, its headings first.
QList<QRect> textRows(const QWidget &content)
{
    QList<QRect> rows;
    for (const QWidget *control : content.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&content))
            continue;
        const QPoint at = control->mapTo(&content, QPoint(0, 0));
        if (const auto *grid = qobject_cast<const FlexGrid *>(control)) {
            const QRect view = grid->viewport()->geometry().translated(at);
            for (int row : grid->shownRows())
                rows.append(QRect(view.left(), at.y() + grid->cellGeometry(row, 0).top(), view.width(),
                                  grid->rowPixels(row))
                            & view);
        } else if (showsText(*control)) {
            rows.append(QRect(at, control->size()));
        }
    }
    return rows;
}

// The line, as far as `edge`, that crosses none of the controls: the top of
// the first one `edge` crosses, until none does; `edge` itself when that
// would give up more than `most` pixels.
int lineBetween(const QList<QRect> &controls, int edge, int most)
{
    int line = edge;
    for (bool moved = true; moved && edge - line <= most;) {
        moved = false;
        for (const QRect &control : controls) {
            if (control.top() < line && control.bottom() >= line) {
                line = control.top();
                moved = true;
            }
        }
    }
    return edge - line <= most ? line : edge;
}

} // namespace

// A window whose content scrolls down is as tall as its screen allows and
// ends its view between its controls, never through one, so that no box and
// no grid row shows cut by the window's edge: it gives up the part of a row
// of controls it could only show in part, at most a quarter of its view.
// Its height follows from its content and its screen alone, sought again
// whenever the content is laid out anew, so that nothing else (a message, a
// part shown and hidden again, the window manager's late answers) makes it
// shrink or grow; content that no longer scrolls down shows whole.
void Form::endViewBetweenControls()
{
    auto *scroller = findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    if (!scroller || !scroller->widget())
        return;
    for (QLayout *each : findChildren<QLayout *>())
        each->activate();
    if (!isVisible())
        placePartsNow();
    // The scroll area fits the content to its new size now, rather than
    // once the events pending reach it, so that its controls stand where
    // they will.
    QEvent fit(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroller, &fit);
    const QWidget *content = scroller->widget();
    const QSize least = content->minimumSizeHint().expandedTo(content->minimumSize());
    // The view a window `tall` pixels high gives the content: what its other
    // parts (the strip kept in view, the scroll area's frame and bars) leave,
    // from their sizes, which the window has before it shows, unlike the
    // scroll area's viewport.
    const int frame = 2 * scroller->frameWidth();
    const int across = scroller->width() - frame - scroller->verticalScrollBar()->sizeHint().width();
    const int bar = least.width() > across ? scroller->horizontalScrollBar()->sizeHint().height() : 0;
    const auto viewOf = [&](int tall) { return scroller->height() + tall - height() - frame - bar; };
    const int full = room().height();
    int ended = height();
    if (const int view = viewOf(full); least.height() > view)
        ended = full - view + lineBetween(textRows(*content), view, view / 4);
    else if (least.height() > viewOf(height()))
        ended = height() + least.height() - viewOf(height());
    if (ended != height())
        resize(width(), ended);
}

// A window not yet shown places its parts, and its scroll areas their
// views, only as it shows: here they are placed now, from the window in, so
// that the window's first fit sees them where they will stand.
void Form::placePartsNow()
{
    for (QWidget *part : QList<QWidget *>{this} + findChildren<QWidget *>()) {
        // Activated afresh, a layout places its menu bar too.
        if (QLayout *own = part->layout()) {
            own->invalidate();
            own->activate();
        }
        if (auto *area = qobject_cast<QAbstractScrollArea *>(part)) {
            QResizeEvent placed(area->size(), area->size());
            QCoreApplication::sendEvent(area, &placed);
        }
    }
}

void Form::scrollContent(QSize area)
{
    m_scrolls = true;
    // The controls move within the window, so they keep their order in the
    // focus chain, and the one with the focus keeps it: a window that comes
    // to scroll as it shows a part never takes the focus from a box.
    const QPointer<QWidget> focused = focusWidget();
    auto *inner = new QWidget(this);
    inner->setLayout(layout());
    QScrollArea *scroller = scrollAreaOf(this, inner);
    placeKeptParts();
    inner->show();
    scroller->show();
    if (focused && focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
    // The window's minimum is now the scroll area's, no longer the content's.
    layout()->activate();
    resize(scrollingSize(area).boundedTo(area));
}

QSize Form::scrollingSize(QSize area) const
{
    const auto *scroller = findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    const QWidget *content = scroller->widget();
    QSize wanted = content->sizeHint().expandedTo(content->minimumSizeHint());
    if (m_keptStrip) {
        wanted.rheight() += layout()->spacing() + m_keptStrip->sizeHint().height();
        wanted.rwidth() = std::max(wanted.width(), m_keptStrip->sizeHint().width());
    }
    if (wanted.height() > area.height())
        wanted.rwidth() += scroller->verticalScrollBar()->sizeHint().width();
    if (wanted.width() > area.width())
        wanted.rheight() += scroller->horizontalScrollBar()->sizeHint().height();
    return wanted;
}

void Form::closeEvent(QCloseEvent *event)
{
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

bool Form::keyUnseen() const
{
    // A key is typed into the focused widget, and climbs to the form past
    // the parents that leave it.
    const QWidget *origin = QApplication::focusWidget();
    if (!origin || (origin != this && !isAncestorOf(origin)))
        return false;
    for (const QWidget *w = origin; w != this; w = w->parentWidget())
        if (routesKeys(*w))
            return false;
    return true;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (m_keyPreview && keyUnseen()) {
        emit KeyDown(virtualKeyCode(*event), shiftState(event->modifiers()));
        if (std::optional<int> typed = keyAscii(*event))
            emit KeyPress(*typed);
    }
    QWidget::keyPressEvent(event);
}

void Form::keyReleaseEvent(QKeyEvent *event)
{
    if (m_keyPreview && keyUnseen())
        emit KeyUp(virtualKeyCode(*event), shiftState(event->modifiers()));
    QWidget::keyReleaseEvent(event);
}

} // namespace platform
