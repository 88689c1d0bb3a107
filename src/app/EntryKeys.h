#pragma once

class QLineEdit;
class QWidget;

namespace app {

// What entry boxes share: focus colours, the numeric key filters and Enter
// moving on as Tab does. The filters take the character code the box is
// about to receive and set it to 0 to discard it.

// White on navy while the box has the focus, black on white otherwise.
void FocusColours(QWidget *box, bool focused);

// Decimal numbers: "," becomes ".", digits "." and Enter pass; any other
// character is discarded and empties the box.
void FilterNumberKey(QLineEdit *box, int &keyAscii);

// Whole numbers: digits pass; any other character is discarded and empties
// the box.
void FilterDigitKey(QLineEdit *box, int &keyAscii);

// Enter (key code 13) moves the focus to the next control of the tab order.
void EnterAsTab(QWidget *box, int keyCode);
// Moves the focus to the next control of the tab order.
void focusNextControl(QWidget *box);

// The keys that delete the selected row of a grid or list: Backspace (8),
// Delete (46) and Cancel (3, Ctrl+Break).
inline bool isDeletionKey(int keyCode)
{
    return keyCode == 8 || keyCode == 46 || keyCode == 3;
}

} // namespace app
