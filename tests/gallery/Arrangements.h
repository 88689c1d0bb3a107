#pragma once

#include "FixtureFarm.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace gallery {

// How a screen's window is arranged as it opens: which of the rows it lays
// side by side (platform::SideBySide) it lays one under the other, each
// named after the first named control it holds, in the window's order, and
// how many characters of their fields its boxes keep room for:
// "stacked GridIlot, TextAnaNb(6); kept 7", "stacked -; kept 40".
QString arrangementOf(const QWidget *screen);

// Every registered screen opened in turn on the farm of the current program
// folder, written with those texts, and closed again: one line each,
// "<screen> <farm> <font>: <arrangement>", the farm "gallery" or "widest",
// the font "platform" or the QT_FONT_DPI the process started with
// ("QT_FONT_DPI=120").
QStringList arrangementLines(FarmTexts texts);

} // namespace gallery
