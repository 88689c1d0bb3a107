#include "platform/WheelManners.h"

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

class WheelWithoutFocus : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
            return false;
        // Ignored, the wheel goes on to the parents, up to the scroll area.
        event->ignore();
        return true;
    }
};

} // namespace

void ignoreWheelWithoutFocus(QWidget *control)
{
    static WheelWithoutFocus filter;
    control->installEventFilter(&filter);
    // The wheel must not give the focus on its way, as it does to combo boxes.
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
}

} // namespace platform
