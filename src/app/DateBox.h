#pragma once

#include "platform/Frame.h"

#include <QPointer>

namespace platform {
class CommandButton;
class MaskEdBox;
class MonthView;
} // namespace platform

namespace app {

// What every date box does: focus colours, Backspace empties it with a
// beep, Enter moves on where the screen wants it, and leaving it checks the
// date (`CheckDateEntry`).
// A refused date leaves the focus in the box, or in `focusAfterRefusal`
// where the screen wants it elsewhere.
enum class DateBoxEnter { NoAction, MovesOn };
void bindDateBox(platform::MaskEdBox *box, DateBoxEnter enter,
                 QWidget *focusAfterRefusal = nullptr);

// Leaves no partial entry: the box reads "__/__/____".
void emptyDateBox(platform::MaskEdBox *box);

// Black on white again; an impossible date empties the box with a beep and
// gives it the focus back. No message is shown.
void CheckDateEntry(platform::MaskEdBox *box, QWidget *focusAfterRefusal = nullptr);
// The refusal alone, where a save or an OK picture takes the date: image
// buttons take no focus, so the box may not have been left yet. False when
// the date was impossible (the box is then empty and has the focus).
bool acceptedDate(platform::MaskEdBox *box, QWidget *focusAfterRefusal = nullptr);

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
