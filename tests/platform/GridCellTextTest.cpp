/*
 * Checks that text painted by a grid cell lands where QPainter's own laid out text lands. Each
 * case is drawn twice at the same size, once through the grid and once with drawText in the cell's
 * text room. The two pictures are then compared only by the bounds of their dark pixels, so letter
 * shapes may differ while position may not.
 */
#include "platform/GridModel.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

using platform::GridModel;

namespace {

// The dark pixels' bounds within a rectangle of the picture.
QRect inkBounds(const QImage &image, const QRect &within)
{
    // Starts null, and uniting with a null rectangle yields the other one, so an area without dark
    // pixels returns an empty rectangle.
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            // Faint antialiased edge pixels, grey 128 and above, do not count as ink.
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// A grid that paints its cells where a test reads them.
class PaintedGrid : public GridModel {
public:
    void paintFirstCell(QPainter &painter, const QRect &cell) const { paintCell(painter, 0, 0, cell, cell, false); }
};

} // namespace

// The cells of long grids are drawn without a text layout; each must still
// stand where a laid out line of the same text stands in the same room.
TEST(GridCellText, StandsWhereALaidOutLineStands)
{
    struct Case {
        const char16_t *text;
        int alignment;
        Qt::Alignment laidOut;
    };
    const Case cases[] = {
        {u"Blé tendre d'hiver", platform::flexAlignGeneral, Qt::AlignLeft | Qt::AlignVCenter},
        {u"12.50", platform::flexAlignGeneral, Qt::AlignRight | Qt::AlignVCenter},
        {u" 7.25  ", platform::flexAlignRightCenter, Qt::AlignRight | Qt::AlignVCenter},
        {u"Œuvre", platform::flexAlignCenterCenter, Qt::AlignHCenter | Qt::AlignVCenter},
        {u"Coût 5 €", platform::flexAlignLeftTop, Qt::AlignLeft | Qt::AlignTop},
        {u"Qté/Ha", platform::flexAlignRightBottom, Qt::AlignRight | Qt::AlignBottom},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        PaintedGrid grid;
        grid.setCols(1);
        grid.setRows(1);
        // With a fixed row or column, cell (0, 0) would be a heading instead of a body cell.
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        grid.setColWidth(0, 3000);
        grid.setRowHeight(0, 480);
        grid.setColAlignment(0, c.alignment);
        grid.setTextMatrix(0, 0, text);
        const QRect cell(0, 0, grid.colPixels(0), grid.rowPixels(0));
        QImage drawn(cell.size(), QImage::Format_RGB32);
        {
            // The inner scope destroys the painter, which ends painting before the image's pixels
            // are read.
            QPainter painter(&drawn);
            grid.paintFirstCell(painter, cell);
        }

        QImage expected(drawn.size(), QImage::Format_RGB32);
        // A new QImage has undefined pixels, which the scan could take for ink.
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setFont(QGuiApplication::font());
            painter.drawText(GridModel::textRoom(cell), int(c.laidOut), text);
        }
        const QRect ink = inkBounds(drawn, cell);
        const QRect expectedInk = inkBounds(expected, cell);
        // Two blank pictures would have equal bounds and pass every check below.
        ASSERT_FALSE(expectedInk.isEmpty()) << text.toStdString();
        // An expected left edge of 10 accepts 9 to 11.
        EXPECT_LE(std::abs(ink.left() - expectedInk.left()), 1) << text.toStdString();
        EXPECT_LE(std::abs(ink.right() - expectedInk.right()), 1) << text.toStdString();
        EXPECT_LE(std::abs(ink.top() - expectedInk.top()), 1) << text.toStdString();
        EXPECT_LE(std::abs(ink.bottom() - expectedInk.bottom()), 1) << text.toStdString();
    }
}
