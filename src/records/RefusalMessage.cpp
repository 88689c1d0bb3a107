/*
 * Beeps first, then shows a critical box with the caller's text and title and a lone OK.
 */
#include "records/RefusalMessage.h"

#include "platform/Dialogs.h"

namespace records::parts {

void critical(QWidget *screen, QStringView text, QStringView title)
{
    platform::beep();
    platform::msgBox(screen, text.toString(), platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                     title.toString());
}

} // namespace records::parts
