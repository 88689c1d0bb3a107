#pragma once

#include "platform/Control.h"

#include <QGroupBox>

namespace platform {

// The frame: a captioned box grouping controls; the options it holds
// exclude each other.
class Frame : public Control<Frame, QGroupBox> {
    Q_OBJECT

public:
    explicit Frame(QWidget *parent = nullptr);

signals:
    void DblClick();
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
};

} // namespace platform
