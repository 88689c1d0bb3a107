#pragma once

#include "platform/PaperTable.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

class GridModel;

// The printer as report screens drive it: positions in twips from the top
// left corner of the printable area, one font at a time, pictures painted at
// the size their dots per inch give them, grids printed as tables of text
// (PaperTable), pages counted from 1.
//
// A page holds more than its heading: until something other than a heading
// or blanks is printed on it, what it holds waits, and a page that gets
// nothing more is not printed. Its break is then not taken, and the next
// page takes its number. A break is taken once something prints after it,
// so that ending the document straight after a break prints no blank page.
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

    // The font at 1440 dots per inch, so that its metrics read in twips.
    static QFont twipsFont(const Font &font);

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

    // Texts and pictures print within the right edge of the printable area,
    // where they would be cut, and pictures within its bottom edge too; a
    // table laid out by `table` holds within the right edge, and its rows
    // print where they are told: the caller keeps them above the bottom edge.

    // The text with its top left corner at (x, y); it ends at its first
    // zero byte, as a shown text does. A text whose ink would pass the right
    // edge prints whole in a smaller font, never below 7 points: at 7 points
    // it goes on, broken at its blanks, on the lines below. Returns how far
    // down it printed, in twips: a line of its font, or its lines.
    int printText(int x, int y, const QString &text);
    // A text of the page's heading (a banner, a date line with the page
    // number), as printText prints it.
    int printHeading(int x, int y, const QString &text);
    // How far down the text would print from (x, y).
    int textHeight(int x, const QString &text);
    // The part `source` of the picture (in twips of the picture) with its
    // top left corner at (x, y), unscaled unless it would pass the edges:
    // then scaled down, keeping its proportions, to end on them. Returns
    // where it was painted, in twips.
    QRectF paintPicture(const QImage &picture, int x, int y, const QRect &source);
    QRectF paintPicture(const QImage &picture, int x, int y);
    // The grid laid out to print from `x`, within `room` twips when given,
    // else to the right edge of the printable area.
    PaperTable table(const GridModel &grid, int x, std::optional<int> room = std::nullopt) const;
    // The table's rows from `firstRow`, their top left corner at (x, y);
    // where they were printed, in twips.
    QRectF paintGrid(const PaperTable &table, int firstRow, int rowCount, int x, int y);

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
    // The table's rows from `firstRow`, their top left corner at `at`.
    virtual void drawTable(const PaperTable &table, int firstRow, int rowCount, const QPointF &at) = 0;
    // Starts a page after the first one.
    virtual void startPage() = 0;
    virtual bool finish() = 0;
    virtual void cancel() = 0;

private:
    // A text as it prints from x: its font, how far in and on which lines,
    // and how far down, in twips.
    struct TextLayout {
        Font font;
        int indent;
        QStringList lines;
        int height;
    };
    TextLayout layOutText(int x, const QString &text);
    int print(int x, int y, const QString &text, bool heading);
    // Something more than a heading goes on the page: the break before it
    // is taken, and what waited is printed.
    void inkPage();
    // The current font's metrics at 1440 dots per inch, measured once.
    const QFontMetricsF &metrics() const;
    QRectF paintPixels(const QImage &picture, int x, int y, const QRect &sourcePixels);

    Orientation m_orientation = Orientation::Portrait;
    Font m_font;
    mutable std::optional<QFontMetricsF> m_metrics;
    // The last text laid out: a page asks how far down a line goes before
    // it prints it.
    struct LaidOutText {
        int room;
        QString text;
        Font font;
        TextLayout layout;
    };
    std::optional<LaidOutText> m_laidOut;
    // The heading texts and blanks of a page that holds nothing else yet.
    struct HeldText {
        int x;
        int y;
        QString text;
        Font font;
    };
    std::vector<HeldText> m_held;
    bool m_inked = false;
    int m_page = 1;
    bool m_breakPending = false;
};

} // namespace platform
