#include "platform/Control.h"

#include "platform/Form.h"

namespace platform {

namespace {

const char *const RoutesKeys = "platformRoutesKeys";

// The form that previews the control's keys, if any; the control is marked
// as routing its keys either way.
Form *previewingForm(QWidget *control)
{
    control->setProperty(RoutesKeys, true);
    auto *form = qobject_cast<Form *>(control->window());
    return form && form != control && form->KeyPreview() ? form : nullptr;
}

} // namespace

bool routesKeys(const QWidget &widget)
{
    return widget.property(RoutesKeys).toBool();
}

void keepTextReadableWhenDisabled(QWidget &box)
{
    QPalette palette = box.palette();
    bool changed = false;
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        const QColor enabled = palette.color(QPalette::Active, role);
        if (palette.color(QPalette::Disabled, role) != enabled) {
            palette.setColor(QPalette::Disabled, role, enabled);
            changed = true;
        }
    }
    // Setting the palette raises a change again, which then finds nothing to do.
    if (changed)
        box.setPalette(palette);
}

bool changesFocusInProgram(const QWidget &control, const QFocusEvent &event)
{
    if (event.reason() == Qt::PopupFocusReason)
        return false;
    if (event.reason() != Qt::ActiveWindowFocusReason)
        return true;
    // Only the first focus a window gives, when it is first activated.
    QWidget *window = control.window();
    static const char *const FocusGiven = "platformFocusGiven";
    if (!event.gotFocus() || window->property(FocusGiven).toBool())
        return false;
    window->setProperty(FocusGiven, true);
    return true;
}

void routeKeyPress(QWidget *control, QKeyEvent *event, const KeyHandlers &own,
                   const std::function<void(QKeyEvent *)> &receive)
{
    Form *form = previewingForm(control);
    const int keyCode = virtualKeyCode(*event);
    const int shift = shiftState(event->modifiers());
    if (form)
        emit form->KeyDown(keyCode, shift);
    if (own.keyDown)
        own.keyDown(keyCode, shift);

    const std::optional<int> typed = keyAscii(*event);
    if (!typed) {
        receive(event);
        return;
    }
    int character = *typed;
    if (form)
        emit form->KeyPress(character);
    if (character != 0 && own.keyPress)
        own.keyPress(character);
    if (character == 0)
        return;
    if (character == *typed) {
        receive(event);
        return;
    }
    receive(typingEvent(*event, character).get());
}

void routeKeyRelease(QWidget *control, QKeyEvent *event, const KeyHandlers &own)
{
    const int keyCode = virtualKeyCode(*event);
    const int shift = shiftState(event->modifiers());
    if (Form *form = previewingForm(control))
        emit form->KeyUp(keyCode, shift);
    if (own.keyUp)
        own.keyUp(keyCode, shift);
}

} // namespace platform
