/*
 * Builds a gauge as a column: a caption, a row for the "V" marker, then the number box beside a
 * strip of twenty coloured cells. A change in the box runs placeMarker, which has markerLeft turn
 * the text into a position and moves the marker there, unless following is switched off. Positions
 * are kept in twips and turned into pixels with the widget's font only when a control is sized or
 * moved.
 */
#include "organic/NitrogenPressureGauge.h"

#include "organic/OrganicFigures.h"
#include "platform/Label.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QColor>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace organic {

namespace {

// The cells' colours, cell 20 first.
constexpr std::array<std::array<int, 3>, 20> CellColours{{
    {100, 255, 0}, {110, 255, 0}, {125, 255, 0}, {140, 255, 0}, {155, 255, 0},
    {170, 255, 0}, {185, 255, 0}, {200, 255, 0}, {215, 255, 0}, {240, 255, 0},
    {255, 255, 0}, {255, 240, 0}, {255, 225, 0}, {255, 210, 0}, {255, 195, 0},
    {255, 180, 0}, {255, 165, 0}, {255, 150, 0}, {255, 130, 0}, {255, 110, 0},
}};

// Twips of the design, inside the frame that holds the gauge.
constexpr int StripLeft = 600;
// The last cell starts at 20 x 105 = 2100 and is 120 wide, which gives 2220; a change to the step
// or the cell width must be carried over here.
constexpr int StripWidth = 2220;
constexpr int CellStep = 105;
// Wider than the step by 15 twips, so neighbouring cells overlap and leave no gap between colours.
constexpr int CellWidth = 120;
constexpr int CellHeight = 225;
constexpr int MarkerWidth = 120;

} // namespace

NitrogenPressureGauge::NitrogenPressureGauge(const Names &names, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *caption = new platform::Label(this);
    caption->setObjectName(names.caption);
    caption->setText(names.captionText);

    // The marker row stands over the strip, placed in twips from the frame.
    auto *markerRow = new QWidget(this);
    m_marker = new platform::Label(markerRow);
    m_marker->setObjectName(names.marker);
    m_marker->setText(QStringLiteral("V"));
    m_marker->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold"));
    // The "V" as the font draws it, however large.
    const QSize marker = m_marker->sizeHint().expandedTo(pixelsFromTwips(QSize(MarkerWidth, CellHeight)));
    m_marker->setFixedSize(marker);
    // A child is clipped to its parent, so the row extends one marker width past the strip's end
    // at 2820 twips; the marker still shows whole at its furthest position, 2700.
    markerRow->setFixedSize(pixelsFromTwips(StripLeft + StripWidth) + marker.width(), marker.height());

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    m_box = new platform::TextBox(this);
    m_box->setObjectName(names.box);
    m_box->setAlignment(Qt::AlignRight);
    // The box fills the space left of the strip, less two pixels. With the row's spacing at 0 this
    // brings the cells under the marker's own scale, which also counts from the frame's left.
    m_box->setFixedWidth(pixelsFromTwips(StripLeft) - 2);
    m_cells = new QWidget(this);
    m_cells->setObjectName(names.cells);
    m_cells->setFixedSize(pixelsFromTwips(QSize(StripWidth, CellHeight)));
    for (int k = 1; k <= 20; ++k) {
        auto *cell = new platform::Label(m_cells);
        cell->setObjectName(QStringLiteral("Labelx%1%2").arg(k).arg(names.cellSuffix));
        // Cell 20 starts at 105 twips in the strip, 705 in the frame, and cell 1 at 2100, 2700 in
        // the frame. That matches the marker's range of 700 to 2700.
        cell->setGeometry(QRect(QPoint(pixelsFromTwips(CellStep * (21 - k)), 0),
                                pixelsFromTwips(QSize(CellWidth, CellHeight))));
        // The table starts with cell 20, so k = 20 reads index 0 and k = 1 reads index 19.
        const auto &rgb = CellColours[std::size_t(20 - k)];
        // Without this the label would not paint the palette's Window colour set below.
        cell->setAutoFillBackground(true);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Window, QColor(rgb[0], rgb[1], rgb[2]));
        cell->setPalette(palette);
    }
    row->addWidget(m_box);
    row->addWidget(m_cells);
    row->addStretch();
    layout->addWidget(caption);
    layout->addWidget(markerRow);
    layout->addLayout(row);

    // The flag is read at each change, not at connection, so setFollowsBox takes effect at any
    // time.
    connect(m_box, &platform::TextBox::Change, this, [this] {
        if (m_follows)
            placeMarker();
    });
    // Until a first change the marker rests at the member's default of 1700, the place of a
    // pressure of 170.
    m_marker->move(pixelsFromTwips(m_markerTwips), 0);
}

int NitrogenPressureGauge::pixelsFromTwips(int twips) const
{
    // The qualifier is needed: the member of the same name hides the namespace function.
    return platform::pixelsFromTwips(twips, font());
}

QSize NitrogenPressureGauge::pixelsFromTwips(QSize twips) const
{
    return platform::pixelsFromTwips(twips, font());
}

// Does not look at m_follows, so a caller that switched following off can still place the marker
// once. A box showing 150 puts it at 1500 twips.
void NitrogenPressureGauge::placeMarker()
{
    m_markerTwips = markerLeft(m_box->Text());
    m_marker->move(pixelsFromTwips(m_markerTwips), 0);
}

} // namespace organic
