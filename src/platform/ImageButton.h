#pragma once

#include "platform/Control.h"

#include <QLabel>
#include <QPixmap>

namespace platform {

// An image used as a button: a picture with a tool tip. It never takes the
// focus, so clicking it leaves the focus (and the LostFocus checks) where
// they were; Click runs on the release of the left button.
class ImageButton : public Control<ImageButton, QLabel> {
    Q_OBJECT

public:
    static constexpr bool ClickOnRelease = true;

    explicit ImageButton(QWidget *parent = nullptr);

    QPixmap Picture() const { return pixmap(); }
    void setPicture(const QPixmap &picture) { setPixmap(picture); }

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
};

} // namespace platform
