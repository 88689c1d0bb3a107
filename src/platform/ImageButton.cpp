#include "platform/ImageButton.h"

namespace platform {

ImageButton::ImageButton(QWidget *parent) : Control(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::setPicture(PictureRole role, int pixels)
{
    m_role = role;
    m_swatch = false;
    setPixmap(rolePicture(role, pixels));
}

void ImageButton::setSwatch(const QPixmap &swatch)
{
    m_role.reset();
    m_swatch = true;
    setPixmap(swatch);
}

ImageButton *withPicture(ImageButton *image, const QString &toolTip, PictureRole role, int pixels)
{
    image->setToolTip(toolTip);
    image->setPicture(role, pixels);
    return image;
}

ImageButton *imageButton(QWidget *parent, const QString &name, const QString &toolTip, PictureRole role,
                         int pixels)
{
    auto *image = new ImageButton(parent);
    image->setObjectName(name);
    return withPicture(image, toolTip, role, pixels);
}

} // namespace platform
