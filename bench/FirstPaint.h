#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The farmer's wait for a program's window: from just before the program is
// started to its window's first paint on the screen. Where an X server can
// start (Xvfb), it runs for the benchmark process under a light window
// manager (openbox), and the paint is watched from outside, in the window's
// pixels, so that the program timed is the program as it is; elsewhere the
// offscreen platform is used, where nothing outside can see a paint, and the
// program writes the steady clock's time once it has painted, as its last
// output.
namespace firstpaint {

struct Command {
    QString program;
    QStringList arguments;
};

// A program to start in `folder`, as each way of watching it needs:
// `onScreen` where its paint is watched on the X server, `telling` on the
// offscreen platform, where it says when it painted.
struct Start {
    QString folder;
    Command onScreen;
    Command telling;
};

// "Xvfb+openbox" or "offscreen": where the programs are watched.
QString watchedOn();

// Milliseconds from just before the program is started to its first paint,
// and the files the program had mapped by then (its /proc maps; empty
// offscreen, where it has ended before it is read).
struct Paint {
    double ms = 0;
    QByteArray mapped;
};

// Nothing when the program ended or never painted within a minute. The
// program is ended once painted.
std::optional<Paint> execToPaint(const Start &start);

// The steady clock's time, as a started program writes it.
long long steadyClockNow();

} // namespace firstpaint
