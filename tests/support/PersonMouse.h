#pragma once

#include <QPoint>
#include <QString>

#include <optional>

class QWidget;
class XWindows;

// A person's mouse on the program's windows through the X server (XTEST),
// as the window manager stands them: each call says what kept it from being
// made as a person makes it, empty when it was.

// Waits until the window is framed by the window manager, active and at the
// top of the stacking, where the person clicks.
QString standsForThePerson(XWindows &x, QWidget *window);
// The pointer moved over the middle of `target` (or `at` in it), the
// window's content scrolled to bring it into view, until the program sees
// it there, the window where the server has it.
QString pointerOver(XWindows &x, QWidget *target, std::optional<QPoint> at = std::nullopt);
// `clicks` clicks there in a row (two: a double click, well within any
// desktop's double-click time), once everything they raise has run.
QString clicksOn(XWindows &x, QWidget *target, int clicks = 1, std::optional<QPoint> at = std::nullopt);
