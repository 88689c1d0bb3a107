#include "platform/GridModel.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The Windows system colours the grids take by default.
const QColor WindowColor(255, 255, 255);
const QColor WindowTextColor(0, 0, 0);
const QColor ButtonFaceColor(240, 240, 240);
const QColor ButtonTextColor(0, 0, 0);
const QColor GridLineColor(192, 192, 192);
const QColor FixedGridLineColor(128, 128, 128);
const QColor HighlightColor(0, 120, 215);
const QColor HighlightTextColor(255, 255, 255);

constexpr int TextMargin = 2;

Qt::Alignment qtAlignment(int code, const QString &text)
{
    if (code < flexAlignLeftTop || code > flexAlignRightBottom) {
        const Qt::Alignment side = alignsAsNumber(text) ? Qt::AlignRight : Qt::AlignLeft;
        return side | Qt::AlignVCenter;
    }
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Scanned by hand: a pattern matcher per cell made long prints slow.
bool alignsAsNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skip = [&](auto accepted) {
        const qsizetype from = i;
        while (i < n && accepted(text[i]))
            ++i;
        return i - from;
    };
    skip(isBlank);
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = skip(isDigit);
    if (i < n && text[i] == u'.') {
        ++i;
        digits += skip(isDigit);
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (skip(isDigit) == 0)
            return false;
    }
    skip(isBlank);
    return i == n;
}

namespace {

// The index of the span holding position p among consecutive spans whose
// edges (0 first, total last) are given; -1 outside.
int spanAt(const std::vector<int> &edges, int p)
{
    if (p < 0 || p >= edges.back())
        return -1;
    return int(std::upper_bound(edges.begin(), edges.end(), p) - edges.begin()) - 1;
}

void buildEdges(std::vector<int> &edges, const std::vector<int> &twips)
{
    edges.assign(1, 0);
    edges.reserve(twips.size() + 1);
    for (int size : twips)
        edges.push_back(edges.back() + pixelsFromTwips(size));
}

} // namespace

GridModel::GridModel()
    : m_backColor(WindowColor),
      m_foreColor(WindowTextColor),
      m_backColorFixed(ButtonFaceColor),
      m_foreColorFixed(ButtonTextColor)
{
    setCols(2);
    setRows(2);
    // The current cell starts on the first cell that is not fixed.
    setSelection(m_fixedRows, m_fixedCols, m_fixedRows, m_fixedCols);
}

int GridModel::Rows() const
{
    return m_rows;
}

void GridModel::setRows(int rows)
{
    m_rows = std::max(rows, 0);
    m_cells.resize(std::size_t(m_rows) * std::size_t(m_cols));
    m_rowHeights.resize(m_rows, DefaultRowHeight);
    m_fixedRows = std::min(m_fixedRows, m_rows);
    layoutChanged();
}

int GridModel::Cols() const
{
    return m_cols;
}

void GridModel::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols != m_cols) {
        std::vector<Cell> cells(std::size_t(m_rows) * std::size_t(cols));
        for (int row = 0; row < m_rows; ++row)
            std::move(m_cells.begin() + qsizetype(row) * m_cols,
                      m_cells.begin() + qsizetype(row) * m_cols + std::min(cols, m_cols),
                      cells.begin() + qsizetype(row) * cols);
        m_cells = std::move(cells);
        m_cols = cols;
    }
    m_colWidths.resize(m_cols, DefaultColWidth);
    m_colAlignments.resize(m_cols, flexAlignGeneral);
    m_fixedAlignments.resize(m_cols);
    m_fixedCols = std::min(m_fixedCols, m_cols);
    layoutChanged();
}

int GridModel::FixedRows() const
{
    return m_fixedRows;
}

void GridModel::setFixedRows(int rows)
{
    m_fixedRows = std::clamp(rows, 0, Rows());
    layoutChanged();
}

int GridModel::FixedCols() const
{
    return m_fixedCols;
}

void GridModel::setFixedCols(int cols)
{
    m_fixedCols = std::clamp(cols, 0, m_cols);
    layoutChanged();
}

bool GridModel::validCell(int row, int col) const
{
    return row >= 0 && row < Rows() && col >= 0 && col < m_cols;
}

GridModel::Cell *GridModel::cell(int row, int col)
{
    return validCell(row, col) ? &m_cells[std::size_t(row) * std::size_t(m_cols) + std::size_t(col)] : nullptr;
}

const GridModel::Cell *GridModel::cell(int row, int col) const
{
    return const_cast<GridModel *>(this)->cell(row, col);
}

QString GridModel::TextMatrix(int row, int col) const
{
    const Cell *source = cell(row, col);
    return source ? source->text : QString();
}

void GridModel::setTextMatrix(int row, int col, const QString &text)
{
    if (Cell *target = cell(row, col)) {
        target->text = text;
        gridChanged(Change::Cells);
    }
}

int GridModel::ColWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_colWidths[col] : 0;
}

void GridModel::setColWidth(int col, int twips)
{
    if (col >= 0 && col < m_cols) {
        m_colWidths[col] = std::max(twips, 0);
        layoutChanged();
    }
}

int GridModel::RowHeight(int row) const
{
    return row >= 0 && row < Rows() ? m_rowHeights[row] : 0;
}

void GridModel::setRowHeight(int row, int twips)
{
    if (row >= 0 && row < Rows()) {
        m_rowHeights[row] = std::max(twips, 0);
        layoutChanged();
    }
}

int GridModel::ColAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_colAlignments[col] : flexAlignGeneral;
}

void GridModel::setColAlignment(int col, int alignment)
{
    if (col >= 0 && col < m_cols) {
        m_colAlignments[col] = alignment;
        gridChanged(Change::Cells);
    }
}

int GridModel::FixedAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_fixedAlignments[col].value_or(m_colAlignments[col])
                                    : flexAlignGeneral;
}

void GridModel::setFixedAlignment(int col, int alignment)
{
    if (col >= 0 && col < m_cols) {
        m_fixedAlignments[col] = alignment;
        gridChanged(Change::Cells);
    }
}

bool GridModel::isFixed(int row, int col) const
{
    return row < m_fixedRows || col < m_fixedCols;
}

QColor GridModel::ownColor(int row, int col, QRgb Cell::*value, bool Cell::*own, const QColor &gridColor,
                           const QColor &fixedColor) const
{
    const Cell *source = cell(row, col);
    if (source && source->*own)
        return QColor::fromRgba(source->*value);
    return isFixed(row, col) ? fixedColor : gridColor;
}

void GridModel::setOwnColor(int row, int col, QRgb Cell::*value, bool Cell::*own, const QColor &color)
{
    if (Cell *target = cell(row, col)) {
        target->*own = color.isValid();
        target->*value = color.isValid() ? color.rgba() : 0;
        gridChanged(Change::Cells);
    }
}

QColor GridModel::CellBackColor(int row, int col) const
{
    return ownColor(row, col, &Cell::back, &Cell::ownBack, m_backColor, m_backColorFixed);
}

QColor GridModel::CellForeColor(int row, int col) const
{
    return ownColor(row, col, &Cell::fore, &Cell::ownFore, m_foreColor, m_foreColorFixed);
}

void GridModel::setCellBackColor(int row, int col, const QColor &color)
{
    setOwnColor(row, col, &Cell::back, &Cell::ownBack, color);
}

void GridModel::setCellForeColor(int row, int col, const QColor &color)
{
    setOwnColor(row, col, &Cell::fore, &Cell::ownFore, color);
}

QPixmap GridModel::CellPicture(int row, int col) const
{
    const Cell *source = cell(row, col);
    return source && source->picture ? m_pictures[source->picture - 1] : QPixmap();
}

// A grid shows a few pictures again and again: each is listed once.
void GridModel::setCellPicture(int row, int col, const QPixmap &picture)
{
    Cell *target = cell(row, col);
    if (!target)
        return;
    if (picture.isNull()) {
        target->picture = 0;
    } else {
        const auto same = std::find_if(m_pictures.begin(), m_pictures.end(), [&](const QPixmap &listed) {
            return listed.cacheKey() == picture.cacheKey();
        });
        target->picture = quint32(same - m_pictures.begin() + 1);
        if (same == m_pictures.end())
            m_pictures.push_back(picture);
    }
    gridChanged(Change::Cells);
}

void GridModel::setGridColor(QColor &member, const QColor &color)
{
    member = color;
    gridChanged(Change::Cells);
}

QColor GridModel::BackColor() const
{
    return m_backColor;
}

void GridModel::setBackColor(const QColor &color)
{
    setGridColor(m_backColor, color);
}

QColor GridModel::ForeColor() const
{
    return m_foreColor;
}

void GridModel::setForeColor(const QColor &color)
{
    setGridColor(m_foreColor, color);
}

QColor GridModel::BackColorFixed() const
{
    return m_backColorFixed;
}

void GridModel::setBackColorFixed(const QColor &color)
{
    setGridColor(m_backColorFixed, color);
}

QColor GridModel::ForeColorFixed() const
{
    return m_foreColorFixed;
}

void GridModel::setForeColorFixed(const QColor &color)
{
    setGridColor(m_foreColorFixed, color);
}

void GridModel::AddItem(const QString &item, int index)
{
    if (index < 0 || index > Rows())
        index = Rows();
    const auto first = m_cells.insert(m_cells.begin() + qsizetype(index) * m_cols, std::size_t(m_cols), Cell());
    const QStringList parts = item.split(QLatin1Char('\t'));
    for (int col = 0; col < std::min(int(parts.size()), m_cols); ++col)
        first[col].text = parts[col];
    ++m_rows;
    m_rowHeights.insert(m_rowHeights.begin() + index, DefaultRowHeight);
    layoutChanged();
}

void GridModel::RemoveItem(int index)
{
    if (index < 0 || index >= Rows())
        return;
    const auto first = m_cells.begin() + qsizetype(index) * m_cols;
    m_cells.erase(first, first + m_cols);
    --m_rows;
    m_rowHeights.erase(m_rowHeights.begin() + index);
    m_fixedRows = std::min(m_fixedRows, Rows());
    layoutChanged();
}

void GridModel::Clear()
{
    std::fill(m_cells.begin(), m_cells.end(), Cell());
    m_pictures.clear();
    gridChanged(Change::Cells);
}

int GridModel::Row() const
{
    return m_row;
}

void GridModel::setRow(int row)
{
    if (row >= 0 && row < Rows())
        setSelection(row, m_col, row, m_colSel);
}

int GridModel::Col() const
{
    return m_col;
}

void GridModel::setCol(int col)
{
    if (col >= 0 && col < m_cols)
        setSelection(m_row, col, m_rowSel, col);
}

int GridModel::RowSel() const
{
    return m_rowSel;
}

void GridModel::setRowSel(int row)
{
    if (row >= 0 && row < Rows())
        setSelection(m_row, m_col, row, m_colSel);
}

int GridModel::ColSel() const
{
    return m_colSel;
}

void GridModel::setColSel(int col)
{
    if (col >= 0 && col < m_cols)
        setSelection(m_row, m_col, m_rowSel, col);
}

void GridModel::setSelection(int row, int col, int rowSel, int colSel)
{
    if (row == m_row && col == m_col && rowSel == m_rowSel && colSel == m_colSel)
        return;
    m_row = row;
    m_col = col;
    m_rowSel = rowSel;
    m_colSel = colSel;
    gridChanged(Change::Selection);
}

int GridModel::TopRow() const
{
    return m_topRow;
}

void GridModel::setTopRow(int row)
{
    row = std::clamp(row, m_fixedRows, std::max(m_fixedRows, Rows() - 1));
    if (row != m_topRow) {
        m_topRow = row;
        gridChanged(Change::Scroll);
    }
}

int GridModel::LeftCol() const
{
    return m_leftCol;
}

void GridModel::setLeftCol(int col)
{
    col = std::clamp(col, m_fixedCols, std::max(m_fixedCols, m_cols - 1));
    if (col != m_leftCol) {
        m_leftCol = col;
        gridChanged(Change::Scroll);
    }
}

void GridModel::layoutChanged()
{
    m_edgesValid = false;
    gridChanged(Change::Layout);
    keepCurrentInRange();
    setTopRow(m_topRow);
    setLeftCol(m_leftCol);
}

void GridModel::keepCurrentInRange()
{
    const auto inRows = [this](int row) { return std::clamp(row, 0, std::max(Rows() - 1, 0)); };
    const auto inCols = [this](int col) { return std::clamp(col, 0, std::max(m_cols - 1, 0)); };
    setSelection(inRows(m_row), inCols(m_col), inRows(m_rowSel), inCols(m_colSel));
}

const std::vector<int> &GridModel::colEdges() const
{
    if (!m_edgesValid) {
        buildEdges(m_colEdges, m_colWidths);
        buildEdges(m_rowEdges, m_rowHeights);
        m_edgesValid = true;
    }
    return m_colEdges;
}

const std::vector<int> &GridModel::rowEdges() const
{
    colEdges();
    return m_rowEdges;
}

int GridModel::colLeft(int col) const
{
    return colEdges()[std::clamp(col, 0, m_cols)];
}

int GridModel::colPixels(int col) const
{
    return col >= 0 && col < m_cols ? pixelsFromTwips(m_colWidths[col]) : 0;
}

int GridModel::rowTop(int row) const
{
    return rowEdges()[std::clamp(row, 0, Rows())];
}

int GridModel::rowPixels(int row) const
{
    return row >= 0 && row < Rows() ? pixelsFromTwips(m_rowHeights[row]) : 0;
}

int GridModel::rowAtPixel(int y) const
{
    return spanAt(rowEdges(), y);
}

int GridModel::colAtPixel(int x) const
{
    return spanAt(colEdges(), x);
}

QFont GridModel::cellFont() const
{
    return QGuiApplication::font();
}

void GridModel::paintCell(QPainter &painter, int row, int col, const QRect &rect, bool highlighted) const
{
    if (rect.isEmpty())
        return;
    const Cell &source = *cell(row, col);
    const bool fixed = isFixed(row, col);
    painter.fillRect(rect, highlighted ? HighlightColor : CellBackColor(row, col));
    // Lines on the right and bottom edges, inside the cell.
    painter.setPen(fixed ? FixedGridLineColor : GridLineColor);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());

    const QRect inside = rect.adjusted(0, 0, -1, -1);
    if (source.picture) {
        const QPixmap &picture = m_pictures[source.picture - 1];
        const QSize size = picture.deviceIndependentSize().toSize();
        const QPoint at(inside.left(), inside.top() + (inside.height() - size.height()) / 2);
        painter.save();
        painter.setClipRect(inside);
        painter.drawPixmap(at, picture);
        painter.restore();
    }
    if (source.text.isEmpty())
        return;
    const int code = fixed ? FixedAlignment(col) : ColAlignment(col);
    painter.setPen(highlighted ? HighlightTextColor : CellForeColor(row, col));
    painter.drawText(inside.adjusted(TextMargin, 0, -TextMargin, 0), int(qtAlignment(code, source.text)),
                     source.text);
}

QSize GridModel::pictureSizeTwips() const
{
    return QSize(twipsFromPixels(colEdges().back()), twipsFromPixels(rowEdges().back()));
}

QImage GridModel::picture() const
{
    return picture(QRect(QPoint(0, 0), pictureSizeTwips()));
}

QImage GridModel::picture(const QRect &twips) const
{
    const auto pixels = [](int value) { return int(std::ceil(double(value) / TwipsPerPixel)); };
    QImage image(std::max(pixels(twips.width()), 1), std::max(pixels(twips.height()), 1),
                 QImage::Format_RGB32);
    // 96 dots per inch, so that the font's points give the screen's pixels.
    const int dotsPerMeter = qRound(TwipsPerInch / double(TwipsPerPixel) / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(m_backColor);

    QPainter painter(&image);
    painter.setFont(cellFont());
    painter.translate(-double(twips.x()) / TwipsPerPixel, -double(twips.y()) / TwipsPerPixel);
    const int firstRow = std::max(rowAtPixel(twips.top() / TwipsPerPixel), 0);
    for (int row = firstRow; row < Rows() && rowTop(row) * TwipsPerPixel < twips.bottom() + 1; ++row) {
        for (int col = 0; col < m_cols; ++col)
            paintCell(painter, row, col, QRect(colLeft(col), rowTop(row), colPixels(col), rowPixels(row)),
                      false);
    }
    return image;
}

} // namespace platform
