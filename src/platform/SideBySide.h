#pragma once

#include <QBoxLayout>

namespace platform {

// Parts a screen lays side by side, left to right, which a window too narrow
// for its content (a desktop's larger font on a laptop's screen) lays one
// under the other (RoomSearch.h), so that it scrolls down rather than
// across; on a screen of one device pixel per pixel, never so that one of
// them leaves the view where its boxes, keeping fewer characters, let them
// stand side by side.
class SideBySide : public QBoxLayout {
    Q_OBJECT

public:
    explicit SideBySide(QWidget *parent = nullptr) : QBoxLayout(LeftToRight, parent) {}

    bool stacked() const { return direction() == TopToBottom; }
    void setStacked(bool stacked) { setDirection(stacked ? TopToBottom : LeftToRight); }
};

} // namespace platform
