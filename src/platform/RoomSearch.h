#pragma once

#include "platform/ShownText.h"

#include <QList>
#include <QSize>

#include <optional>

class QWidget;

namespace platform {

class Form;
class SideBySide;

// How a window stands in the room its screen gives it: which of the rows it
// lays side by side (SideBySide) stand one under the other, and how many
// characters of their fields its boxes keep room for (TextBox.h).
struct Arrangement {
    QList<SideBySide *> stacked;
    int keptCharacters = MostKeptCharacters;

    bool operator==(const Arrangement &) const = default;
};

// The room search of one window: the arrangement that lets its content fit
// across the room, decided from that room and from what the content needs
// at least, and kept with the window.
//
// From all its rows side by side and its boxes keeping MostKeptCharacters,
// a content too wide for the room lays its rows one under the other, the
// widest first, until it fits across; then lays side by side again each of
// those it can without the content growing wider than that; then, on a
// screen of one device pixel per pixel (the platform's font: a desktop's
// larger font scales the pixels), a row that laid one under the other
// pushes one of its parts wholly under the view stands side by side again
// wherever its boxes, keeping fewer characters, let the content fit; last,
// where the content is still too wide, its boxes keep as many characters as
// let it fit. The window is then left to scroll down, never across.
//
// What it keeps, and what makes each stale:
// - the arrangement found, with what it was found for: the room (another
//   screen, another free area, the window manager's frame) and the parts
//   the window shows (a frame, a box, a picture shown or hidden); and
//   forgotten where a box has to widen past the room for what the window
//   shows while the farmer works elsewhere than in its boxes (a name a pick
//   from a grid fills, a card's stock loaded from a list). Nothing else
//   makes it stale: not a list filled or a message shown; and while the
//   farmer works in a box, what the boxes come to hold (typed, or worked out
//   from what is typed) widens them only into the room the window leaves
//   (Form::widthWithinRoom), so that the window keeps its arrangement
//   whatever is typed;
// - for each kind and name of window, the number of characters its boxes
//   kept when it was last arranged, tried first as it is arranged again:
//   never stale, since the search goes on from it to what it finds without
//   it.
class RoomSearch {
public:
    explicit RoomSearch(Form &window) : m_window(window) {}

    // The arrangement for the room: the one found before where neither the
    // room nor the parts shown changed since, else searched afresh, the
    // window laid out in turn as each try needs (Form applies what is
    // found).
    const Arrangement &arrangementFor(QSize room);
    // The content needs more than the arrangement found leaves it: the next
    // arrangement is searched afresh.
    void forget();

private:
    // What an arrangement is found for.
    struct Needs {
        QSize room;
        QList<const QWidget *> hiddenParts;
        bool operator==(const Needs &) const = default;
    };
    Needs needsOf(QSize room) const;

    Arrangement search(QSize room);
    // The rows laid one under the other, then side by side again where they can.
    QList<SideBySide *> stackToFitAcross(QSize room);
    // Whether the row, laid one under the other, puts wholly under the view
    // of a window as tall as `room` one of its parts that, side by side,
    // stands whole in that view.
    bool leavesAPartOutOfView(const SideBySide &row, QSize room);
    // The most characters the boxes keep room for that still let the
    // content fit across `room`.
    int charactersWithin(QSize room);
    // The width the content needs, its boxes keeping room for `characters`.
    int widthNeededKeeping(int characters, QSize room);

    Form &m_window;
    std::optional<Needs> m_foundFor;
    Arrangement m_found;
};

} // namespace platform
