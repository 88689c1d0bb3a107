#include "platform/ScrollBarLook.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace platform {

namespace {

const QColor TrackColor(240, 240, 240);
const QColor ThumbColor(205, 205, 205);
const QColor HoveredThumbColor(166, 166, 166);
const QColor DraggedThumbColor(96, 96, 96);

class WindowsScrollBars : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The arrows as the desktop draws them, then the track and thumb over
        // whatever it drew between them.
        QStyleOptionSlider arrows(*bar);
        arrows.subControls &= SC_ScrollBarAddLine | SC_ScrollBarSubLine;
        QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
        painter->fillRect(subControlRect(control, bar, SC_ScrollBarGroove, widget), TrackColor);
        if (!(bar->subControls & SC_ScrollBarSlider) || bar->maximum <= bar->minimum)
            return;
        const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
        // A margin across the bar, as the Windows thumb keeps.
        const QRect drawn = bar->orientation == Qt::Horizontal ? thumb.adjusted(0, 2, 0, -2)
                                                               : thumb.adjusted(2, 0, -2, 0);
        painter->fillRect(drawn, thumbColor(*bar));
    }

private:
    static QColor thumbColor(const QStyleOptionSlider &bar)
    {
        if (!(bar.activeSubControls & SC_ScrollBarSlider))
            return ThumbColor;
        return bar.state & State_Sunken ? DraggedThumbColor : HoveredThumbColor;
    }
};

} // namespace

void drawScrollBarsAsOnWindows()
{
    // The proxy takes the desktop's style, which the application owns.
    QApplication::setStyle(new WindowsScrollBars);
}

} // namespace platform
