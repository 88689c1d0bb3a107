/*
 * Keeps pictures at the top left, where QLabel would centre them vertically.
 */
#include "platform/PictureBox.h"

namespace platform {

PictureBox::PictureBox(QWidget *parent) : Control(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace platform
