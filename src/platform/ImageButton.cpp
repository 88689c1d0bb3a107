#include "platform/ImageButton.h"

namespace platform {

ImageButton::ImageButton(QWidget *parent) : Control(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

ImageButton *withPicture(ImageButton *image, const QString &toolTip, QStyle::StandardPixmap picture,
                         int pixels)
{
    image->setToolTip(toolTip);
    image->setPicture(image->style()->standardIcon(picture).pixmap(pixels, pixels));
    return image;
}

ImageButton *imageButton(QWidget *parent, const QString &name, const QString &toolTip,
                         QStyle::StandardPixmap picture, int pixels)
{
    auto *image = new ImageButton(parent);
    image->setObjectName(name);
    return withPicture(image, toolTip, picture, pixels);
}

} // namespace platform
