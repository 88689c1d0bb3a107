#pragma once

#include <QString>
#include <QStringView>

class QFocusEvent;
class QLineEdit;

namespace platform {

// What a control shows of a text: the Windows controls' texts ended at their
// first zero byte, so what a record holds past one shows nothing.
QStringView shownText(const QString &text);
// Whether a shown text must never be cut: one that begins with a number (an
// amount, a date, a parcel key, a time or a quantity with its unit, as
// "13 h 16mn"). Other text may end in "…".
bool showsWhole(QStringView text);
// The text without the blanks that end it, which show nothing.
QStringView withoutTrailingBlanks(QStringView text);
// A box whose text code has set shows it from its start, as on Windows,
// unless the person is typing in it: a long text would otherwise show its
// end, its start cut.
void showFromStart(QLineEdit *box);
// A box the focus leaves for another control shows its text from its start
// too, as one its screen filled, whatever was typed last; one whose window
// only loses the focus, or that opens a menu or its list, keeps the place
// where the farmer types.
void showFromStartOnceLeft(QLineEdit &box, const QFocusEvent &event);
// The most characters of its field a box keeps room for, however narrow its
// window: a name as long as a farm stores one.
inline constexpr int MostKeptCharacters = 40;
// The characters of the widest figure a box shows: a seven-digit total with
// its decimals.
inline constexpr int NumberCharacters = 10;
// The width of a box that shows `characters` characters of a name in its
// font, or, for a field no longer than a figure (NumberCharacters), a
// figure of as many digits, with its margins and frame. The texts are
// measured once per font, not at every hint that asks.
int widthKeeping(const QLineEdit &box, int characters);
// Whether the box is too narrow for the text it shows, which it then cuts.
bool cutsItsText(const QLineEdit &box);
// Keeps a box wide enough to show whole a number it holds, typed or set:
// its minimum and maximum widths grow to the number's as its text changes,
// once its window is open as far as the window's room allows
// (Form::widthWithinRoom).
void keepNumbersWhole(QLineEdit *box);
// Keeps a box that shows a text no one types into it wide enough to show it
// whole, as a number is.
void keepShownTextWhole(QLineEdit *box);

} // namespace platform
