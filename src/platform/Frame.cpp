#include "platform/Frame.h"

namespace platform {

Frame::Frame(QWidget *parent) : Control(parent) {}

} // namespace platform
