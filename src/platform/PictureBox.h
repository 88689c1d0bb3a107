#pragma once

#include "platform/Control.h"

#include <QLabel>
#include <QPixmap>

namespace platform {

// The picture box: shows a picture at its natural size and may hold other
// controls.
class PictureBox : public Control<PictureBox, QLabel> {
    Q_OBJECT

public:
    static constexpr bool ClickOnRelease = true;

    explicit PictureBox(QWidget *parent = nullptr);

    QPixmap Picture() const { return pixmap(); }
    void setPicture(const QPixmap &picture) { setPixmap(picture); }

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
};

} // namespace platform
