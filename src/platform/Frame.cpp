#include "platform/Frame.h"

namespace platform {

Frame::Frame(QWidget *parent) : Control(parent)
{
    setAutoFillBackground(true);
}

void Frame::setVisible(bool visible)
{
    // Hidden until now, over a container already shown: a screen's handler
    // shows it on demand.
    const bool shownOnDemand = visible && isHidden() && parentWidget() && parentWidget()->isVisible();
    QGroupBox::setVisible(visible);
    if (shownOnDemand)
        raise();
}

void Frame::showEvent(QShowEvent *event)
{
    // A layout sizes the frames it holds; nothing sizes one that floats.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    QGroupBox::showEvent(event);
}

} // namespace platform
