#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace platform {

class GridModel;

// The printer as report screens drive it: positions in twips from the top
// left corner of the printable area, one font at a time, pictures painted at
// the size their dots per inch give them, pages counted from 1.
//
// A page break is only taken when something is printed after it, so that
// ending the document straight after a break prints no blank page.
class Printer {
public:
    enum class Orientation { Portrait = 1, Landscape = 2 };

    struct Font {
        QString name = QStringLiteral("Courier New");
        double size = 8;
        bool bold = false;
        bool italic = false;
        bool underline = false;

        bool operator==(const Font &) const = default;
    };

    virtual ~Printer() = default;

    void setOrientation(Orientation orientation);
    Orientation orientation() const { return m_orientation; }
    void setFont(const Font &font);
    const Font &font() const { return m_font; }

    // The character cell of the current font, in twips.
    QSizeF characterCell() const;
    // Left edge of print column n, counted from 1, in the current font.
    int columnX(int column) const;
    int lineHeight() const;
    // How far the text inks in the current font, in twips: trailing blanks
    // print nothing.
    double inkWidth(const QString &text) const;
    // The size of the printable area in the current orientation, in twips.
    int ScaleWidth() const { return printableWidth(); }
    int ScaleHeight() const { return printableHeight(); }

    // Nothing is printed past the right or bottom edge of the printable
    // area, where it would be cut.

    // The text with its top left corner at (x, y); it ends at its first
    // zero byte, as a shown text does. A text whose ink would pass the right
    // edge prints whole in a smaller font.
    void printText(int x, int y, const QString &text);
    // The part `source` of the picture (in twips of the picture) with its
    // top left corner at (x, y), unscaled unless it would pass the edges:
    // then scaled down, keeping its proportions, to end on them. Returns
    // where it was painted, in twips.
    QRectF paintPicture(const QImage &picture, int x, int y, const QRect &source);
    QRectF paintPicture(const QImage &picture, int x, int y);
    // The picture of a grid's rows from `firstRow`, at its designed size, or
    // smaller as any picture, its columns keeping their proportions.
    QRectF paintGrid(const GridModel &grid, int firstRow, int rowCount, int x, int y);

    void newPage();
    int page() const { return m_page; }

    // Ends the document: what was printed goes to the printer.
    bool endDoc();
    // Cancels the document.
    void killDoc();

protected:
    virtual void applyOrientation(Orientation orientation) = 0;
    virtual int printableWidth() const = 0;
    virtual int printableHeight() const = 0;
    virtual void drawText(int x, int y, const QString &text) = 0;
    // The part `sourcePixels` of the picture, filling `target` (twips).
    virtual void drawPicture(const QImage &picture, const QRectF &target, const QRect &sourcePixels) = 0;
    // Told of the cells of a grid picture just painted over `target`.
    virtual void gridPainted(const GridModel &, int /*firstRow*/, int /*rowCount*/, const QImage &,
                             const QRectF & /*target*/)
    {
    }
    // Starts a page after the first one.
    virtual void startPage() = 0;
    virtual bool finish() = 0;
    virtual void cancel() = 0;

    // The font at 1440 dots per inch, so that its metrics read in twips.
    static QFont twipsFont(const Font &font);

private:
    void beforeOutput();
    // The current font's metrics at 1440 dots per inch, measured once.
    const QFontMetricsF &metrics() const;
    QRectF paintPixels(const QImage &picture, int x, int y, const QRect &sourcePixels);

    Orientation m_orientation = Orientation::Portrait;
    Font m_font;
    mutable std::optional<QFontMetricsF> m_metrics;
    int m_page = 1;
    bool m_breakPending = false;
};

} // namespace platform
