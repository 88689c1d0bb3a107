#pragma once

// How the person brings up, on the small farm, each question of the table of
// questions (support/Questions.h) whose answer decides something, on every
// screen the table names for it, with the mouse and the keys.
#include "support/Questions.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace questionways {

using Gesture = std::function<void(QWidget *)>;

// How the person brings a question up on a screen.
struct Way {
    QString screen;
    const questions::Question *question;
    // What the farm needs besides the small farm's, entered as its screens
    // enter it, before the screen opens.
    std::function<void()> furnish{};
    // Readies the open screen: a card loaded, a box changed, a first entry
    // recorded; its questions take their own answers.
    Gesture prepare{};
    // The click or key whose question no one answers.
    Gesture ask{};
    // Answered before it, in the same gesture: the first of two questions.
    std::vector<platform::MsgAnswer> answeredBefore{};
    // The screen opens as the way asks, on an empty program folder: the
    // first run's.
    bool firstRun = false;
    // How the screen opens; by default as the screen gallery opens it.
    std::function<QWidget *()> open{};
    // Whether the screen's lists show what the question guards; a list of
    // the progress of a run does not.
    bool listsTell = true;
    // The handheld's folder is found in the home folder, the outside
    // place for the way.
    bool handheldAtHome = false;
};

// One way for each screen the table names for each question whose answer
// decides something; one with no `ask` where no way is known there.
const std::vector<Way> &ways();

// A drive outside the program folder, for the backups and the handheld:
// emptied by the ways that use it, its files count in what a question
// guards.
QString outsidePlace();

} // namespace questionways
