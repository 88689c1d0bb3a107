#pragma once

#include "platform/Control.h"

#include <QCheckBox>

namespace platform {

// The check box. Value is 0 unchecked, 1 checked, 2 grayed (set by code
// only). Click runs whenever the value changes, clicked or set by code; a
// click checks a box that is not checked and unchecks one that is.
class CheckBox : public Control<CheckBox, QCheckBox> {
    Q_OBJECT

public:
    enum CheckValue { Unchecked = 0, Checked = 1, Grayed = 2 };

    explicit CheckBox(QWidget *parent = nullptr);

    int Value() const;
    void setValue(int value);

signals:
    void Click();
    void GotFocus();
    void LostFocus();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

protected:
    void nextCheckState() override;
};

} // namespace platform
