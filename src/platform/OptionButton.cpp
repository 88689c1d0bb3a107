#include "platform/OptionButton.h"

namespace platform {

OptionButton::OptionButton(QWidget *parent) : Control(parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            emit Click();
    });
}

void OptionButton::setValue(bool selected)
{
    if (selected) {
        setChecked(true);
        return;
    }
    // An exclusive option cannot be cleared by Qt; the container may be
    // left with none selected.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

} // namespace platform
