#include "platform/Frame.h"

namespace platform {

Frame::Frame(QWidget *parent) : Control(parent) {}

void Frame::showEvent(QShowEvent *event)
{
    // A layout sizes the frames it holds; nothing sizes one that floats.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    QGroupBox::showEvent(event);
}

} // namespace platform
