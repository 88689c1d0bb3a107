#include "platform/CommandButton.h"

namespace platform {

CommandButton::CommandButton(QWidget *parent) : Control(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

} // namespace platform
