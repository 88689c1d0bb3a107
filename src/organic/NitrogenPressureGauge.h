#pragma once

#include <QWidget>

namespace platform {
class Label;
class TextBox;
} // namespace platform

namespace organic {

// A nitrogen pressure: its number box and a strip of twenty cells from green
// (cell 20, left) to orange (cell 1, right) under a red "V" standing at 10
// twips per unit of pressure, between 700 and 2700 twips of the frame that
// holds the gauge. Any change of the box moves the marker.
class NitrogenPressureGauge : public QWidget {
    Q_OBJECT

public:
    // The names of one gauge's controls: its box, caption, cell frame, the
    // suffix of its cells ("Labelx1" + suffix) and its marker.
    struct Names {
        QString box, caption, captionText, cells, cellSuffix, marker;
    };
    NitrogenPressureGauge(const Names &names, QWidget *parent);

    platform::TextBox *box() const { return m_box; }
    // Whether a change of the box moves the marker (the consultation places
    // it once, from its load).
    void setFollowsBox(bool follows) { m_follows = follows; }
    void placeMarker();
    // Where the marker stands, in twips from the left of the frame.
    int MarkerLeft() const { return m_markerTwips; }

private:
    // Twips of the design in the gauge's font.
    int pixelsFromTwips(int twips) const;
    QSize pixelsFromTwips(QSize twips) const;

    platform::TextBox *m_box = nullptr;
    platform::Label *m_marker = nullptr;
    QWidget *m_cells = nullptr;
    int m_markerTwips = 1700;
    bool m_follows = true;
};

} // namespace organic
