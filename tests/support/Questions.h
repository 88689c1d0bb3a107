#pragma once

#include "platform/ScriptedDialogs.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// Every question the screens ask, above all those before a deletion or a
// change of records, with the answer it takes when the person just presses
// Enter, as the screens' descriptions give it: the one table the tests hold
// each question against. A question is a message with more than one button.
namespace questions {

struct Question {
    QString title;
    QString text; // "%1" stands for a campaign's four digits
    platform::MsgButtons buttons;
    platform::MsgIcon icon;
    platform::MsgAnswer byDefault;
    QStringList screens; // the registered screens that ask it
    // Whether the answer decides what happens: a warning that every answer
    // leaves as it was does not.
    bool decides = true;
};

const std::vector<Question> &table();

// The question of the table with that title and text, or null.
const Question *listed(const platform::Message &message);

// What is wrong with a message `asker` showed: a question the table leaves
// out, or leaves out for the registered screen that asked it, or that is
// asked otherwise than the table says. Empty when none is.
QString fault(const QWidget *asker, const platform::Message &message);

// Fails the running test at every such fault of the dialogs' messages.
void watch(platform::ScriptedDialogs &dialogs);

} // namespace questions
