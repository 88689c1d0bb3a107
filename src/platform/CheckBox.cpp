/*
 * Maps Qt's three check states to the numeric Value and back, and raises Click from the state
 * change itself.
 */
#include "platform/CheckBox.h"

namespace platform {

CheckBox::CheckBox(QWidget *parent) : Control(parent)
{
    connect(this, &QCheckBox::stateChanged, this, &CheckBox::Click);
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return Checked;
    case Qt::PartiallyChecked:
        return Grayed;
    default:
        return Unchecked;
    }
}

void CheckBox::setValue(int value)
{
    setCheckState(value == Checked  ? Qt::Checked
                  : value == Grayed ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
}

void CheckBox::nextCheckState()
{
    // Replaces Qt's own cycle, so a click never lands on grayed; a grayed box becomes checked.
    setValue(Value() == Checked ? Unchecked : Checked);
}

} // namespace platform
