/*
 * Runs a single-line text box whose limits depend on where its text comes from. Text set by code
 * is cut only to what the stored field keeps, while typing and pasting are held to m_maxLength
 * here, apart from Qt's own limit. On the focus side, GotFocus records the text, leftAsItWas
 * compares against it, and leaveInPlace and refuseLeave update it, so that a leave rule can be
 * skipped, run early or made to run again.
 */
#include "platform/TextBox.h"

#include "platform/Form.h"
#include "platform/ShownText.h"
#include "platform/TextGuard.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPalette>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace platform {

TextBox::TextBox(QWidget *parent) : Control(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
    // A typed text is whole: the tool tip of a cut one goes.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &typed) { keptInBox(this, storedTextOf(this), typed); });
    // Before the screen's own GotFocus handlers run.
    connect(this, &TextBox::GotFocus, this, [this] { m_textAtFocus = text(); });
    keepNumbersWhole(this);
}

void TextBox::setText(const QString &text)
{
    QLineEdit::setText(keptInBox(this, storedTextOf(this), shownText(text).toString()));
    showFromStart(this);
}

bool TextBox::event(QEvent *event)
{
    // A tip set on the box goes on to the base class; otherwise the tip follows the current width,
    // and one still showing is hidden once the text fits.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (cutsItsText(*this))
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return Control::event(event);
}

int TextBox::fieldCharacters() const
{
    const std::optional<StoredText> stored = storedTextOf(this);
    const int field = stored && stored->width > 0 ? stored->width : m_maxLength;
    // The stored width wins over MaxLength; only when both are 0 can the box's narrow maximum
    // width make it count as a figure's.
    return field == 0 && maximumWidth() <= widthKeeping(*this, NumberCharacters) ? NumberCharacters : field;
}

QSize TextBox::minimumSizeHint() const
{
    QSize hint = QLineEdit::minimumSizeHint();
    const int characters = std::min(fieldCharacters(), Form::keptCharacters(*this));
    // A field of 30 characters where the window grants 12 gets room for 12, never beyond the
    // maximum width nor below Qt's own hint.
    if (characters > 0)
        hint.setWidth(std::max(hint.width(), std::min(maximumWidth(), widthKeeping(*this, characters))));
    return hint;
}

void TextBox::setMaxLength(int length)
{
    m_maxLength = qMax(0, length);
    // A drop passes through neither receiveKeyPress nor pasteWithinLimit, so a box with a limit
    // accepts none.
    setAcceptDrops(m_maxLength == 0);
    updateGeometry();
}

void TextBox::setStored(const StoredText &stored)
{
    // A width of 0 leaves a limit set earlier in force.
    if (stored.width > 0)
        setMaxLength(stored.width);
    guardLineEdit(this, stored);
    updateGeometry();
}

void TextBox::setUnbound()
{
    markUnbound(this);
}

void TextBox::setLeftAsItWas(LeftAsItWas rule)
{
    m_leftAsItWas = rule;
}

void TextBox::setChangedWhile(std::function<bool()> othersChanged)
{
    m_othersChanged = std::move(othersChanged);
}

bool TextBox::leftAsItWas() const
{
    // An empty m_textAtFocus equals no text, not even an empty one, so a box never focused, or
    // just refused, counts as changed.
    return m_leftAsItWas == LeftAsItWas::ChangesNothing && m_textAtFocus == text()
           && !(m_othersChanged && m_othersChanged());
}

namespace {

// How many leaves the rules refused so far: a rule may refuse another box's
// text than the one left (the minutes of a total left by its hours).
int refusedLeaves = 0;

} // namespace

void TextBox::refuseLeave()
{
    setFocus();
    // After setFocus, since taking the focus can run GotFocus, which would record the refused text
    // as the one to compare with.
    m_textAtFocus.reset();
    ++refusedLeaves;
}

bool TextBox::leaveInPlace()
{
    if (leftAsItWas())
        return true;
    const int refusedBefore = refusedLeaves;
    const QPalette focusedLook = palette();
    // While this is set, a rule that moves the focus reaches focusOutEvent without a second
    // LostFocus.
    m_leavingInPlace = true;
    emit LostFocus();
    m_leavingInPlace = false;
    const bool refused = refusedLeaves != refusedBefore;
    if (window()->focusWidget() == this) {
        if (palette() != focusedLook)
            setPalette(focusedLook);
        // After a refusal nothing is recorded, so the refused text is not taken for an unchanged
        // one at the next leave.
        if (!refused)
            m_textAtFocus = text();
    }
    return !refused;
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    if (!m_leavingInPlace) {
        Control::focusOutEvent(event);
        return;
    }
    // The rule being run moved the focus on: the box is left, its rules
    // running once.
    QLineEdit::focusOutEvent(event);
    showFromStartOnceLeft(*this, *event);
}

int TextBox::room() const
{
    // The selection is about to be replaced, so it counts as free: a limit of 10 with 8
    // characters, 3 of them selected, leaves 5. A longer text set by code can make this negative.
    return m_maxLength - int(text().size() - selectedText().size());
}

void TextBox::pasteWithinLimit()
{
    // A single-line box takes the first line of the clipboard.
    QString pasted = QGuiApplication::clipboard()->text().section(u'\n', 0, 0);
    pasted.remove(u'\r');
    // What the box refuses goes before the cut, so that it takes no room.
    if (const QValidator *guard = validator()) {
        int position = 0;
        // Called for its effect on `pasted`, which it rewrites in place; the verdict is ignored
        // because the cut below sees to the length.
        guard->validate(pasted, position);
    }
    pasted.truncate(qMax(0, room()));
    insert(pasted);
}

void TextBox::receiveKeyPress(QKeyEvent *event)
{
    if (m_maxLength > 0 && event->matches(QKeySequence::Paste)) {
        pasteWithinLimit();
        return;
    }
    // Backspace, arrows and the like carry no printable text, so they still work in a full box.
    const bool types = !event->text().isEmpty() && event->text().front().isPrint();
    if (m_maxLength > 0 && types && room() <= 0)
        return;
    Control::receiveKeyPress(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_maxLength == 0) {
        Control::contextMenuEvent(event);
        return;
    }
    QMenu *menu = createStandardContextMenu();
    if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        // Qt's own paste slot is taken off first, or the action would paste twice, once without
        // the limit.
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &TextBox::pasteWithinLimit);
    }
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace platform
