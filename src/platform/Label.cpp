/*
 * Maps the two border styles onto Qt frame styles; any value but FixedSingle draws none.
 */
#include "platform/Label.h"

namespace platform {

Label::Label(QWidget *parent) : Control(parent) {}

void Label::setBorderStyle(int style)
{
    setFrameStyle(style == FixedSingle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

} // namespace platform
