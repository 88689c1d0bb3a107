#pragma once

class QWidget;

namespace platform {

// A control that changes its value with the mouse wheel (a tab bar, a combo
// box) leaves the wheel to the window while it does not have the focus: the
// form scrolls on, and nothing changes under the pointer passing over it.
void ignoreWheelWithoutFocus(QWidget *control);

} // namespace platform
