/*
 * Gives entry boxes their focus colours, filters typed characters and lets Enter act like Tab. The
 * filters change the key code through a reference, where 0 means the key is dropped.
 */
#include "app/EntryKeys.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace app {

namespace {

constexpr int EnterCode = 13;
constexpr int CommaCode = 44;
constexpr int PointCode = 46;

bool isDigit(int keyAscii)
{
    return keyAscii >= '0' && keyAscii <= '9';
}

void discard(QLineEdit *box, int &keyAscii)
{
    keyAscii = 0;
    // A refused key costs the whole entry: typing x after 12 leaves the box empty, not 12.
    box->setText(QString());
}

} // namespace

void FocusColours(QWidget *box, bool focused)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, focused ? QColor(255, 255, 255) : QColor(0, 0, 0));
    palette.setColor(QPalette::Base, focused ? QColor(0, 0, 128) : QColor(255, 255, 255));
    box->setPalette(palette);
}

void FilterNumberKey(QLineEdit *box, int &keyAscii)
{
    if (keyAscii == CommaCode)
        keyAscii = PointCode;
    if (!(keyAscii == PointCode || keyAscii == EnterCode || isDigit(keyAscii)))
        discard(box, keyAscii);
}

void FilterDigitKey(QLineEdit *box, int &keyAscii)
{
    // Stricter than FilterNumberKey: Enter, comma and point are refused here as well, and so empty
    // the box.
    if (!isDigit(keyAscii))
        discard(box, keyAscii);
}

void focusNextControl(QWidget *box)
{
    const QWidget *window = box->window();
    // The focus chain is circular, so coming back to the starting box ends the search; if no
    // enabled, visible control of this window takes Tab, the focus stays where it is.
    for (QWidget *next = box->nextInFocusChain(); next && next != box; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(window)
            && next->window() == window) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void EnterAsTab(QWidget *box, int keyCode)
{
    if (keyCode == EnterCode)
        focusNextControl(box);
}

} // namespace app
