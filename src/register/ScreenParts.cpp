/*
 * Builds the small pieces the register's screens share: captions, message boxes made from
 * RegisterMessage constants, and colour conversion. Both box functions beep first, then wait on
 * platform::msgBox.
 */
#include "register/ScreenParts.h"

#include "app/SaveRefusal.h"
#include "platform/Dialogs.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"

#include <QColor>

namespace parcels {

platform::Label *caption(QWidget *parent, const QString &text)
{
    auto *label = new platform::Label(parent);
    label->setCaption(text);
    return label;
}

void showMessage(QWidget *screen, const RegisterMessage &message, const QString &value)
{
    platform::beep();
    // The failed-write test comes first, so such a message never takes a value. With an empty
    // value the text is shown as written, a %1 included.
    const QString text = message.failedWrite    ? app::failedSaveText(message.text)
                         : value.isEmpty()      ? message.text.toString()
                                                : message.text.toString().arg(value);
    platform::msgBox(screen, text, platform::MsgButtons::Ok,
                     platform::MsgIcon::Critical, message.title.toString());
}

bool askYesNo(QWidget *screen, const RegisterMessage &question)
{
    platform::beep();
    return platform::msgBox(screen, question.text.toString(), platform::MsgButtons::YesNo,
                            platform::MsgIcon::Exclamation, question.title.toString(), 1)
           == platform::MsgAnswer::Yes;
}

QColor windowsColour(qint32 value)
{
    // Red is the lowest byte: 0x00FF8040 gives red 0x40, green 0x80, blue 0xFF. The top byte is
    // dropped.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

qint32 windowsColourValue(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace parcels
