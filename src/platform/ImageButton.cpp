#include "platform/ImageButton.h"

namespace platform {

ImageButton::ImageButton(QWidget *parent) : Control(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

} // namespace platform
