/*
 * Puts typed, stored and picked dates into masked boxes and clears those that checkDateText
 * refuses. The check runs when a box loses focus and again through acceptedDate; both rely on
 * keptDate, but only acceptedDate shows a message and takes the focus back. The calendar frame
 * writes into the box last handed to showFor, then hides.
 */
#include "app/DateBox.h"

#include "app/DateEntry.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "storage/DateText.h"

#include <QVBoxLayout>

namespace app {

namespace {

constexpr int BackspaceCode = 8;
constexpr QStringView DateMask = u"##/##/####";

// A date the rule refuses is emptied; false then.
bool keptDate(platform::MaskEdBox *box)
{
    // Empty counts as kept, so an untouched box passes. A text such as 31/04/2024 is Invalid, and
    // the box is already blank when the caller sees false.
    if (checkDateText(box->Text()) != DateEntry::Invalid)
        return true;
    emptyDateBox(box);
    return false;
}

} // namespace

void emptyDateBox(platform::MaskEdBox *box)
{
    // The mask is lifted while the text is cleared and set again before the blank pattern is
    // written. The box thus ends with its mask and with EmptyDateText, the exact text
    // checkDateText takes as Empty.
    box->setMask(QString());
    box->setText(QString());
    box->setMask(DateMask.toString());
    box->setText(EmptyDateText.toString());
}

void showDate(platform::MaskEdBox *box, const QString &date)
{
    // Emptied first, since a text the mask refuses would otherwise leave the previous date on
    // view.
    emptyDateBox(box);
    box->setText(date);
}

void CheckDateEntry(platform::MaskEdBox *box)
{
    FocusColours(box, false);
    if (!keptDate(box))
        platform::beep();
}

bool acceptedDate(platform::MaskEdBox *box, QStringView title)
{
    if (keptDate(box))
        return true;
    platform::beep();
    platform::msgBox(box->window(), MissingDateText.toString(), platform::MsgButtons::Ok,
                     platform::MsgIcon::Critical, title.toString());
    box->setFocus();
    return false;
}

void bindDateBox(platform::MaskEdBox *box, DateBoxEnter enter)
{
    emptyDateBox(box);
    // The box is also the context object of these connections, so they end with it and the
    // captured pointer does not outlive it.
    QObject::connect(box, &platform::MaskEdBox::GotFocus, box, [box] { FocusColours(box, true); });
    QObject::connect(box, &platform::MaskEdBox::LostFocus, box, [box] { CheckDateEntry(box); });
    QObject::connect(box, &platform::MaskEdBox::KeyPress, box, [box](int &keyAscii) {
        // Backspace after 12/03/2024 gives the blank mask, not 12/03/202_.
        if (keyAscii == BackspaceCode) {
            keyAscii = 0;
            platform::beep();
            emptyDateBox(box);
        }
    });
    if (enter == DateBoxEnter::MovesOn)
        QObject::connect(box, &platform::MaskEdBox::KeyDown, box,
                         [box](int keyCode, int) { EnterAsTab(box, keyCode); });
}

CalendarFrame::CalendarFrame(QWidget *parent)
    : Frame(parent)
{
    setObjectName(QStringLiteral("FrameCalendrier"));
    setCaption(QStringLiteral("Verdane - Calendrier"));
    auto *layout = new QVBoxLayout(this);
    MonthView = new platform::MonthView(this);
    MonthView->setObjectName(QStringLiteral("MonthView"));
    MonthView->setValue(storage::dateFromText(state().WorkingDate));
    MonthViewCommand = new platform::CommandButton(this);
    MonthViewCommand->setObjectName(QStringLiteral("MonthViewCommand"));
    MonthViewCommand->setCaption(QStringLiteral("Date du Jour"));
    CommandCalend = new platform::CommandButton(this);
    CommandCalend->setObjectName(QStringLiteral("CommandCalend"));
    CommandCalend->setCaption(QStringLiteral("X"));
    layout->addWidget(CommandCalend, 0, Qt::AlignRight);
    layout->addWidget(MonthView);
    layout->addWidget(MonthViewCommand);
    connect(MonthView, &platform::MonthView::DateClick, this, &CalendarFrame::MonthView_DateClick);
    connect(MonthViewCommand, &platform::CommandButton::Click, this, &CalendarFrame::MonthViewCommand_Click);
    connect(CommandCalend, &platform::CommandButton::Click, this, &CalendarFrame::CommandCalend_Click);
    hide();
}

void CalendarFrame::showFor(platform::MaskEdBox *target)
{
    // The latest caller wins: a second showFor before a day is picked sends the date to the later
    // box.
    m_target = target;
    show();
    raise();
}

void CalendarFrame::fillTarget(const QString &date)
{
    // The QPointer turns null when its box is destroyed, so a day picked after that only hides the
    // frame.
    if (m_target)
        m_target->setText(date);
    hide();
}

void CalendarFrame::MonthView_DateClick(const QDate &date)
{
    fillTarget(storage::dateText(date));
}

void CalendarFrame::MonthViewCommand_Click()
{
    // The working date is read again at the click, so a change since the frame was built is picked
    // up, and the month view moves to the same day.
    MonthView->setValue(storage::dateFromText(state().WorkingDate));
    fillTarget(state().WorkingDate);
}

void CalendarFrame::CommandCalend_Click()
{
    hide();
}

} // namespace app
