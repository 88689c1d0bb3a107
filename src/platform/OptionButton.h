#pragma once

#include "platform/Control.h"

#include <QRadioButton>

namespace platform {

// The option button: the options of one container exclude each other. Click
// runs when code selects the option, not when it already was selected, and
// once for every click of the person, by the mouse or the keyboard, whether
// the click selects it or finds it selected. The whole button takes the
// mouse, not only its circle and caption. An arrow key selects the next or
// the previous option of the container, in their order and round from the
// last to the first.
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

protected:
    bool hitButton(const QPoint &pos) const override;
    void receiveKeyPress(QKeyEvent *event) override;
    // Runs for the person's clicks only.
    void nextCheckState() override;

private:
    bool m_personClicking = false;
};

} // namespace platform
