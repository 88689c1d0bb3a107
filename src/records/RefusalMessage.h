#pragma once

#include <QStringView>

class QWidget;

namespace records::parts {

// A refused save or entry: a beep and a critical box with OK.
void critical(QWidget *screen, QStringView text, QStringView title);

} // namespace records::parts
