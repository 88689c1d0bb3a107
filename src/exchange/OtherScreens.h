#pragma once

#include <QStringView>

namespace exchange {

// Unloads every open screen but the home screen and `kept`, before the data
// files are replaced under them.
void closeOtherScreens(QStringView kept);

} // namespace exchange
