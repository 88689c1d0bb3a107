#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform {

class GridModel;
class TextWidths;
struct TableDrawing;

// A grid laid out for paper, where no tool tip can show what a cell hides:
// every cell prints its text whole, never elided, in the grid's font at 8
// points. The columns keep their order and their designed widths (in twips,
// a hidden one stays hidden) where the page has room, and a column widens to
// its widest text. Where the page is too narrow for that, the columns wider
// than their texts give back what they do not need, the one with the most to
// give first (an observation column mostly empty gives way before the
// others); then the text of the widest columns wraps at its blanks, down to
// their longest word, and their rows grow. A number, a date or a key never
// wraps. Only a table that still does not fit takes a smaller font, never
// below 7 points, its words broken between letters at the very worst.
class PaperTable {
public:
    static constexpr double DesignedPoints = 8;
    static constexpr double SmallestPoints = 7;

    // The grid within `room` twips of width.
    PaperTable(const GridModel &grid, double room);

    const GridModel &grid() const { return *m_grid; }
    double points() const { return m_points; }
    // In twips: sizes, and the font at its size in twips.
    double width() const;
    double colWidth(int col) const;
    double rowHeight(int row) const;
    double height(int firstRow, int rowCount) const;
    const QFont &font() const;

    // A cell as it prints, in twips from the top left corner of the rows
    // printed: its rectangle, the room inside its lines and margins, its
    // text as it shows (up to its first zero byte, trailing blanks left
    // out), that text in the lines it prints on and where each line starts
    // on its baseline, as the cell's alignment places it.
    struct Cell {
        int row;
        int col;
        QRectF rect;
        QRectF room;
        QString shown;
        QStringList lines;
        QList<QPointF> baselines;
    };
    std::vector<Cell> cells(int firstRow, int rowCount) const;
    // What the rows from `firstRow` draw, their top left corner at `at`.
    TableDrawing drawing(int firstRow, int rowCount, const QPointF &at) const;

private:
    struct Measures;
    bool layOut(double points, double room, bool breakWords);
    Measures measure();
    void sizeRows();
    QString shownAt(int row, int col) const;
    QStringList linesOf(int row, std::size_t k, const QString &shown) const;
    QList<QPointF> baselinesOf(const Cell &cell) const;

    const GridModel *m_grid;
    double m_points = DesignedPoints;
    std::shared_ptr<const TextWidths> m_widths;
    std::vector<int> m_cols;             // the columns printed, in order
    std::vector<double> m_colWidths;     // of those columns
    std::vector<double> m_rowTops;       // of every row, and the foot of the last
    std::vector<float> m_textWidths;     // per row, of the text of each column printed
};

} // namespace platform
