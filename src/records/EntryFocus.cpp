/*
 * Connects the focus and key events of number and time boxes to the colours, the key filter and
 * the rule of their screen. The array binders share bindBoxes and differ in the filter and in what
 * leaving an untouched box does. Each departure goes through one test, which either restores the
 * colours or runs the screen's rule. The boxes must exist before they are bound, since the arrays
 * are walked at that moment.
 */
#include "records/EntryFocus.h"

#include "app/EntryKeys.h"
#include "platform/Dialogs.h"
#include "records/InterventionEntry.h"

namespace records::parts {

namespace {

using KeyFilter = void (*)(QLineEdit *, int &);

void tookFocus(platform::TextBox *box)
{
    app::FocusColours(box, true);
}

// A box left as it was only gets its colours back. Otherwise the rule runs alone, and the colours
// are not touched here.
void left(platform::TextBox *box, const std::function<void()> &rule)
{
    if (box->leftAsItWas())
        app::FocusColours(box, false);
    else
        rule();
}

void bindBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen, KeyFilter filter,
               const std::function<void(int)> &lostFocus, platform::LeftAsItWas unchanged)
{
    for (int index : boxes.indices())
        boxes[index]->setLeftAsItWas(unchanged);
    // The handlers keep a reference to the array, so it must live as long as the connections,
    // while the filter and the rule are copied.
    boxes.connect(&platform::TextBox::GotFocus, screen, [&boxes](int index) { tookFocus(boxes[index]); });
    boxes.connect(&platform::TextBox::KeyPress, screen,
                  [&boxes, filter](int index, int &keyAscii) { filter(boxes[index], keyAscii); });
    boxes.connect(&platform::TextBox::LostFocus, screen,
                  [&boxes, lostFocus](int index) { left(boxes[index], [&] { lostFocus(index); }); });
}

} // namespace

void refuseTimeBox(platform::TextBox *box)
{
    platform::beep();
    // The rule has already emptied the box, and without this the empty text would count as the
    // unchanged one.
    box->refuseLeave();
}

void bindNumberBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen,
                     const std::function<void(int)> &lostFocus, platform::LeftAsItWas unchanged)
{
    bindBoxes(boxes, screen, app::FilterNumberKey, lostFocus, unchanged);
}

void bindNumberBox(platform::TextBox *box, QObject *screen, const std::function<void()> &lostFocus,
                   platform::LeftAsItWas unchanged)
{
    box->setLeftAsItWas(unchanged);
    QObject::connect(box, &platform::TextBox::GotFocus, screen, [box] { tookFocus(box); });
    QObject::connect(box, &platform::TextBox::KeyPress, screen,
                     [box](int &keyAscii) { app::FilterNumberKey(box, keyAscii); });
    QObject::connect(box, &platform::TextBox::LostFocus, screen, [box, lostFocus] { left(box, lostFocus); });
}

void bindTimeBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen,
                   const std::function<void(int)> &lostFocus)
{
    bindBoxes(boxes, screen, app::FilterDigitKey, lostFocus, platform::LeftAsItWas::RunsTheRule);
}

void bindCorrectionTimeBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen,
                             const std::function<void(int)> &lostFocus, const TotalTime &costedFrom)
{
    bindBoxes(boxes, screen, app::FilterDigitKey, lostFocus, platform::LeftAsItWas::ChangesNothing);
    // Compared when asked, through the reference, so costedFrom must be the screen's lasting field
    // and not a temporary. With costs worked out from 7:30 and the hours changed to 8, the boxes
    // show 8:30, so passing through untouched minutes still runs the rule.
    boxes[box::TotalMinutes]->setChangedWhile([&boxes, &costedFrom] {
        return totalShown(boxes[box::TotalHours]->Text(), boxes[box::TotalMinutes]->Text()) != costedFrom;
    });
}

void showText(platform::TextBox *box, const QString &text)
{
    if (box->Text() != text)
        box->setText(text);
}

void bindFocusColours(platform::TextBox *box)
{
    // The box is also the receiver, so the connections end with it and no screen is needed.
    QObject::connect(box, &platform::TextBox::GotFocus, box, [box] { app::FocusColours(box, true); });
    QObject::connect(box, &platform::TextBox::LostFocus, box, [box] { app::FocusColours(box, false); });
}

} // namespace records::parts
