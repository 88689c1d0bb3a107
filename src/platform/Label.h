#pragma once

#include "platform/Control.h"

#include <QLabel>

namespace platform {

// The label: a caption that may serve as a switch or a link, so it has the
// mouse events. BorderStyle 1 draws a single border around it, 0 none.
class Label : public Control<Label, QLabel> {
    Q_OBJECT

public:
    static constexpr bool ClickOnRelease = true;
    enum Border { NoBorder = 0, FixedSingle = 1 };

    explicit Label(QWidget *parent = nullptr);

    int BorderStyle() const { return frameShape() == QFrame::NoFrame ? NoBorder : FixedSingle; }
    void setBorderStyle(int style);

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
};

} // namespace platform
