#pragma once

#include "platform/Control.h"

#include <QRadioButton>

namespace platform {

// The option button: the options of one container exclude each other. Click
// runs when the option becomes the selected one, clicked or set by code, and
// not when it already was.
class OptionButton : public Control<OptionButton, QRadioButton> {
    Q_OBJECT

public:
    explicit OptionButton(QWidget *parent = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool selected);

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
