/*
 * Gives image buttons their pictures, at once or postponed. While a PicturesAhead lives,
 * setPicture only queues the request with it; decode hands the queue to decodeAhead, and the
 * destructor sets the pictures on the buttons. The link between the two is one static pointer,
 * reached through PicturesAhead::current.
 */
#include "platform/ImageButton.h"

#include "platform/TextBox.h"

namespace platform {

ImageButton::ImageButton(QWidget *parent) : Control(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::setPicture(PictureRole role, int pixels)
{
    // Set even when the picture is postponed: the destructor of PicturesAhead compares it with the
    // queued role to tell whether the request still holds.
    m_role = role;
    m_swatch = false;
    if (PicturesAhead *ahead = PicturesAhead::current())
        ahead->m_asked.push_back({this, {role, pixels}});
    else
        setPixmap(rolePicture(role, pixels));
}

void ImageButton::setSwatch(const QPixmap &swatch)
{
    m_role.reset();
    m_swatch = true;
    setPixmap(swatch);
}

bool ImageButton::readyToClick()
{
    auto *box = qobject_cast<TextBox *>(window()->focusWidget());
    return !box || box->leaveInPlace();
}

ImageButton *withPicture(ImageButton *image, const QString &toolTip, PictureRole role, int pixels)
{
    image->setToolTip(toolTip);
    image->setPicture(role, pixels);
    return image;
}

PicturesAhead::PicturesAhead()
{
    current() = this;
}

PicturesAhead::~PicturesAhead()
{
    // Must come before the loop: with current still set, setPicture would queue each picture
    // again, growing the vector being walked, instead of showing it.
    current() = nullptr;
    for (const Asked &asked : m_asked)
        // Unless it took another picture since.
        if (asked.button && asked.button->Role() == asked.picture.role)
            asked.button->setPicture(asked.picture.role, asked.picture.pixels);
}

void PicturesAhead::decode()
{
    std::vector<PictureSize> pictures;
    for (const Asked &asked : m_asked)
        pictures.push_back(asked.picture);
    decodeAhead(pictures);
}

PicturesAhead *&PicturesAhead::current()
{
    static PicturesAhead *ahead = nullptr;
    return ahead;
}

ImageButton *imageButton(QWidget *parent, const QString &name, const QString &toolTip, PictureRole role,
                         int pixels)
{
    auto *image = new ImageButton(parent);
    image->setObjectName(name);
    return withPicture(image, toolTip, role, pixels);
}

} // namespace platform
