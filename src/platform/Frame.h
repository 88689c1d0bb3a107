#pragma once

#include "platform/Control.h"

#include <QGroupBox>

namespace platform {

// The frame: a captioned box grouping controls; the options it holds
// exclude each other. A frame standing over the others, placed by the screen
// rather than by a layout, takes the size its content needs when it first
// shows, unless the screen sized it. A frame that a screen shows while its
// window is open comes above the controls it stands over, and covers them
// with its own background.
class Frame : public Control<Frame, QGroupBox> {
    Q_OBJECT

public:
    explicit Frame(QWidget *parent = nullptr);

    void setVisible(bool visible) override;

signals:
    void DblClick();
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

protected:
    // A frame takes no keys: a key its controls leave goes on to the form
    // without being raised a second time.
    void keyPressEvent(QKeyEvent *event) override { QGroupBox::keyPressEvent(event); }
    void keyReleaseEvent(QKeyEvent *event) override { QGroupBox::keyReleaseEvent(event); }
    void showEvent(QShowEvent *event) override;
};

} // namespace platform
