#pragma once

#include "platform/Control.h"

#include <QPushButton>

namespace platform {

// The command button: Click runs when it is pressed, by the mouse or the
// keyboard.
class CommandButton : public Control<CommandButton, QPushButton> {
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

signals:
    void Click();
    void GotFocus();
    void LostFocus();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
};

} // namespace platform
