#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace platform {

class TextWidths;

// What rows of a table draw on paper, in twips from `at`, kept apart from
// the grid they come from so that a page can be drawn once its grid is gone.
// The cells' backgrounds, then the lines on their right and bottom edges,
// are the fewest rectangles that cover them, so that a page of rows is not
// thousands of fills; then the cells' pictures, then the lines of text in
// the table's font. Cells never overlap: drawn in that order, the page is
// the one drawn cell after cell.
struct TableDrawing {
    struct Fill {
        QRectF rect;
        QColor colour;
    };
    struct Picture {
        QRectF clip;
        QRectF target;
        QPixmap pixmap;
    };
    struct Text {
        QPointF baseline;
        QString text;
        QColor colour;
    };

    QPointF at;
    std::vector<Fill> fills;
    std::vector<Picture> pictures;
    std::vector<Text> texts;
    std::shared_ptr<const TextWidths> widths;

    // On a painter whose unit is the twip; its state is left as it was.
    void paint(QPainter &painter) const;
};

} // namespace platform
