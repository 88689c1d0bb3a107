#pragma once

#include "register/RegisterMessages.h"

#include <QString>
#include <QColor>

class QWidget;

namespace platform {
class ImageButton;
class Label;
} // namespace platform

namespace parcels {

// What the register's screens build the same way.

inline constexpr int EnterKey = 13;

// A caption standing beside a box.
platform::Label *caption(QWidget *parent, const QString &text);

// A refusal or warning: a beep, then the message with the critical icon; a
// message that names a value takes it for its %1.
void showMessage(QWidget *screen, const RegisterMessage &message, const QString &value = {});
// A question after a beep: yes/no, exclamation icon, "No" the default. True on Yes.
bool askYesNo(QWidget *screen, const RegisterMessage &question);

// Windows colour values (0x00BBGGRR) as the controls show them, and back.
QColor windowsColour(qint32 value);
qint32 windowsColourValue(const QColor &colour);

} // namespace parcels
