#pragma once

#include "platform/Control.h"

#include <QLabel>
#include <QPixmap>
#include <QStyle>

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

// The screens' images show a picture of the desktop's style in place of the
// Windows program's own picture.
ImageButton *withPicture(ImageButton *image, const QString &toolTip, QStyle::StandardPixmap picture,
                         int pixels = 24);
ImageButton *imageButton(QWidget *parent, const QString &name, const QString &toolTip,
                         QStyle::StandardPixmap picture, int pixels = 24);

} // namespace platform
