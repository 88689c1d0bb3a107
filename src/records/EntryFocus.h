#pragma once

#include "platform/ControlArray.h"
#include "platform/TextBox.h"
#include "records/WorkTime.h"

#include <QString>

#include <functional>

class QObject;

// How the number and time boxes of the record screens take and leave the
// focus: their colours, the keys they take, the rule each runs as it is left.
namespace records::parts {

// FocusColours and FilterNumberKey on every number box, the screen's
// LostFocus handler for each; `unchanged` says what leaving each box the
// array holds as it was does (TextBox.h).
void bindNumberBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen,
                     const std::function<void(int)> &lostFocus,
                     platform::LeftAsItWas unchanged = platform::LeftAsItWas::RunsTheRule);
// The same for one number box.
void bindNumberBox(platform::TextBox *box, QObject *screen, const std::function<void()> &lostFocus,
                   platform::LeftAsItWas unchanged = platform::LeftAsItWas::RunsTheRule);
// FocusColours and FilterDigitKey on every time box, the screen's LostFocus
// handler for each.
void bindTimeBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen,
                   const std::function<void(int)> &lostFocus);
// The same on a correction, where a time box left as it was changes nothing,
// but for the total minutes while the total the boxes show differs from
// `costedFrom`, the one the time per hectare and the costs were last worked
// out from: a total changed by its hours takes its rule as its minutes are
// passed.
void bindCorrectionTimeBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen,
                             const std::function<void(int)> &lostFocus, const TotalTime &costedFrom);
// A time box whose total its rule refused: a beep, and the box takes the
// focus back, counted as changed when next left, so that its rule runs on
// the emptied text.
void refuseTimeBox(platform::TextBox *box);
// A box's text set only when it differs, so that the box being typed in
// keeps its cursor.
void showText(platform::TextBox *box, const QString &text);
// FocusColours on a text box.
void bindFocusColours(platform::TextBox *box);

} // namespace records::parts
