/*
 * Works out where a window's client area goes so that its frame fits a given area: windowFrame
 * supplies the margins, and placedClient adds them, moves the framed rectangle and takes them off
 * again.
 */
#include "platform/WindowPlacement.h"

#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

QMargins largerOf(const QMargins &a, const QMargins &b)
{
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
            std::max(a.bottom(), b.bottom())};
}

// The start of a span of `length` within [first, first + room), moved the least.
int within(int start, int length, int first, int room)
{
    // The outer max wins when the span is longer than the room. In a room of 1000 from 0, a span
    // of 300 at 800 moves to 700.
    return std::max(first, std::min(start, first + room - length));
}

} // namespace

QMargins windowFrame(const QWidget *window)
{
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    // Before the window shows, both rectangles are alike and these margins are 0, so the usual
    // frame applies.
    const QMargins reported(client.left() - frame.left(), client.top() - frame.top(),
                            frame.right() - client.right(), frame.bottom() - client.bottom());
    return largerOf(reported, UsualWindowFrame);
}

QRect placedClient(QPoint frameTopLeft, QSize client, const QMargins &frame, const QRect &area)
{
    const QSize framed = client.grownBy(frame);
    const QPoint topLeft(within(frameTopLeft.x(), framed.width(), area.left(), area.width()),
                         within(frameTopLeft.y(), framed.height(), area.top(), area.height()));
    return QRect(topLeft, framed).marginsRemoved(frame);
}

} // namespace platform
