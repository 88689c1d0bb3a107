/*
 * Replays a table's recorded fills, pictures and texts onto a painter, later ones covering earlier
 * ones.
 */
#include "platform/TableDrawing.h"

#include "platform/TextWidths.h"

#include <QPainter>

namespace platform {

void TableDrawing::paint(QPainter &painter) const
{
    painter.save();
    painter.translate(at);
    for (const Fill &fill : fills)
        painter.fillRect(fill.rect, fill.colour);
    for (const Picture &picture : pictures) {
        // Each picture has its own save and restore, or its clip would also cut whatever is drawn
        // next.
        painter.save();
        painter.setClipRect(picture.clip);
        painter.drawPixmap(picture.target, picture.pixmap, QRectF(picture.pixmap.rect()));
        painter.restore();
    }
    painter.setFont(widths->font());
    for (const Text &text : texts) {
        // Set only when it changes: the pen is part of the page's state.
        if (painter.pen().color() != text.colour)
            painter.setPen(text.colour);
        // The same test that TextWidths::width makes, so a text is drawn the way it was measured.
        if (widths->setGlyphByGlyph(text.text))
            widths->drawGlyphByGlyph(painter, text.baseline, text.text);
        else
            painter.drawText(text.baseline, text.text);
    }
    painter.restore();
}

} // namespace platform
