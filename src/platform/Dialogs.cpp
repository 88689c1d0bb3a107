/*
 * Sends message boxes and beeps to one process-wide dialog layer, which starts out as Qt's dialogs
 * and can be swapped. It also lists the answers behind each set of buttons, from which a message's
 * default answer is picked.
 */
#include "platform/Dialogs.h"

#include "platform/QtDialogs.h"

#include <QDir>

#include <vector>

namespace platform {

namespace {

// The order counts: defaultButton is an index into this list, so YesNoCancel with a default button
// of 1 gives No.
std::vector<MsgAnswer> answersOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return {MsgAnswer::Ok};
    case MsgButtons::OkCancel:
        return {MsgAnswer::Ok, MsgAnswer::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore};
    case MsgButtons::YesNoCancel:
        return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    case MsgButtons::YesNo:
        return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::RetryCancel:
        return {MsgAnswer::Retry, MsgAnswer::Cancel};
    }
    return {MsgAnswer::Ok};
}

std::unique_ptr<Dialogs> &currentDialogs()
{
    static std::unique_ptr<Dialogs> instance = std::make_unique<QtDialogs>();
    return instance;
}

} // namespace

QString PrintRequest::pdfFile() const
{
    return QDir(pdfFolder).filePath(pdfFileName);
}

MsgAnswer Message::defaultAnswer() const
{
    const std::vector<MsgAnswer> answers = answersOf(buttons);
    // A default button the box does not have falls back to the first one.
    return defaultButton >= 0 && defaultButton < int(answers.size()) ? answers[defaultButton]
                                                                     : answers.front();
}

Dialogs &dialogs()
{
    return *currentDialogs();
}

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    // After the swap the parameter holds the previous layer, and returning it hands its ownership
    // to the caller; references from dialogs() to it last only as long as the caller keeps it.
    std::swap(currentDialogs(), dialogs);
    return dialogs;
}

MsgAnswer msgBox(QWidget *parent, const QString &text, MsgButtons buttons, MsgIcon icon,
                 const QString &title, int defaultButton)
{
    return dialogs().message(parent, {text, title, buttons, icon, defaultButton});
}

void beep()
{
    dialogs().beep();
}

} // namespace platform
