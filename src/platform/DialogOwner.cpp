/*
 * Makes a dialog a parentless top-level window, which setParent leaves hidden.
 */
#include "platform/DialogOwner.h"

#include <QWidget>

namespace platform {

void keepAboveProgram(QWidget *dialog)
{
    dialog->setParent(nullptr, dialog->windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
}

} // namespace platform
