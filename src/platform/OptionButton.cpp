#include "platform/OptionButton.h"

#include <QScopedValueRollback>

namespace platform {

OptionButton::OptionButton(QWidget *parent) : Control(parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        // Code selecting the option runs Click; a person's click runs it
        // once, through `clicked`, after the selection.
        if (selected && !m_personClicking)
            emit Click();
    });
    connect(this, &QRadioButton::clicked, this, &OptionButton::Click);
}

void OptionButton::setValue(bool selected)
{
    if (selected) {
        setChecked(true);
        return;
    }
    // An exclusive option cannot be cleared by Qt; the container may be
    // left with none selected.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::receiveKeyPress(QKeyEvent *event)
{
    const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
    const bool backward = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
    if (!forward && !backward) {
        Control::receiveKeyPress(event);
        return;
    }
    // The options of the container in their order, whatever their places.
    QList<OptionButton *> options;
    for (OptionButton *option : parentWidget()->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly))
        if (option == this || (option->isVisible() && option->isEnabled()))
            options << option;
    const qsizetype at = options.indexOf(this);
    OptionButton *next = options[(at + options.size() + (forward ? 1 : -1)) % options.size()];
    if (next == this)
        return;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->click();
}

void OptionButton::nextCheckState()
{
    const QScopedValueRollback clicking(m_personClicking, true);
    QRadioButton::nextCheckState();
}

} // namespace platform
