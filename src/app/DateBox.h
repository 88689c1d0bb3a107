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

// Black on white again; a date the rule (checkDateText) refuses empties the
// box with a beep, one it takes stays as typed. No message is shown, and
// the focus stays where the person put it, so that what they type next
// lands in the box they meant.
void CheckDateEntry(platform::MaskEdBox *box);
// The same rule, as every save and OK picture applies it to the date box it
// takes before anything else: image buttons take no focus, so the box may
// not have been left yet. An untouched box or a date the rule takes passes;
// one it refuses empties the box and is refused with a beep and
// MissingDateText in a critical box titled `title`, the box given the focus
// for the date to be typed again: never stored as an empty date. Whether an
// untouched box may be saved is the screen's own rule.
bool acceptedDate(platform::MaskEdBox *box, QStringView title);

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
