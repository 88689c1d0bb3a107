#pragma once

#include "platform/Frame.h"

#include <QPointer>

namespace platform {
class CommandButton;
class MaskEdBox;
class MonthView;
} // namespace platform

namespace app {

// What every date box does: it carries the date mask from the start, so that
// digits typed over a shown date replace it; focus colours; Backspace empties
// it with a beep; Enter moves on where the screen wants it; and leaving it
// checks the date (`CheckDateEntry`).
enum class DateBoxEnter { NoAction, MovesOn };
void bindDateBox(platform::MaskEdBox *box, DateBoxEnter enter);

// Leaves no partial entry: the box reads "__/__/____".
void emptyDateBox(platform::MaskEdBox *box);

// Shows a stored date; one that does not fit the mask leaves the box empty,
// never showing the date it showed before.
void showDate(platform::MaskEdBox *box, const QString &date);

// Black on white again; an impossible date empties the box with a beep. No
// message is shown, and the focus stays where the person put it, so that
// what they type next lands in the box they meant.
void CheckDateEntry(platform::MaskEdBox *box);
// The refusal, where a save or an OK picture takes the date: image buttons
// take no focus, so the box may not have been left yet. False when the date
// was impossible: the box is then empty and has the focus, for the date to
// be typed again.
bool acceptedDate(platform::MaskEdBox *box);

// The calendar frame of a screen, hidden until a date button asks for it;
// the day picked, or the working date, goes into the date box it serves.
class CalendarFrame : public platform::Frame {
    Q_OBJECT

public:
    explicit CalendarFrame(QWidget *parent);

    // The Click of a date button: the frame will fill `target`.
    void showFor(platform::MaskEdBox *target);

    platform::MonthView *MonthView = nullptr;
    platform::CommandButton *MonthViewCommand = nullptr;
    platform::CommandButton *CommandCalend = nullptr;

    void MonthView_DateClick(const QDate &date);
    void MonthViewCommand_Click();
    void CommandCalend_Click();

private:
    void fillTarget(const QString &date);

    QPointer<platform::MaskEdBox> m_target;
};

} // namespace app
