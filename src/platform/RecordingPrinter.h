#pragma once

#include "platform/Printer.h"

#include <QRectF>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform {

// What a print job sent to the printer, as tests read it.
struct PrintLog {
    struct Text {
        int page;
        int x;
        int y;
        QString text;
        Printer::Font font;
        double width; // twips, in its font
    };
    struct Picture {
        int page;
        int x;
        int y;
        QRect sourcePixels;
        QImage image; // the painted part
        QRectF target; // where it was painted, in twips
    };
    // A table as printed: its rows, where, and the size of its font.
    struct Table {
        int page;
        int firstRow;
        int rowCount;
        QRectF target; // twips
        double points;
    };
    // A cell of a table as printed: the room its text has on the page, its
    // text as it shows, the lines it prints on and where each starts on its
    // baseline, the widest of them and the height they take together in
    // twips, and its font, with its size in points.
    struct Cell {
        int page;
        int row;
        int col;
        QRectF room;
        QString shown;
        QStringList lines;
        QList<QPointF> baselines;
        double widest;
        double tall;
        QFont font; // sized in twips
        double points;
    };

    std::vector<Text> texts;
    std::vector<Picture> pictures;
    std::vector<Table> tables;
    std::vector<Cell> cells;
    int pages = 0; // pages with output, the blank ones between them included
    std::vector<Printer::Orientation> orientations; // every orientation set, in order
    std::vector<Printer::Orientation> pageOrientations; // of each page, as it began
    bool ended = false;
    bool cancelled = false;

    std::vector<Text> textsOn(int page) const;
    std::vector<Picture> picturesOn(int page) const;
    std::vector<Table> tablesOn(int page) const;
};

// The printable area of an A4 sheet less margins of 10 points, as a PDF is
// printed, in twips.
QSize a4PrintableArea(Printer::Orientation orientation);

// A printer that keeps what it is sent.
class RecordingPrinter : public Printer {
public:
    explicit RecordingPrinter(std::shared_ptr<PrintLog> log = std::make_shared<PrintLog>());

    const std::shared_ptr<PrintLog> &log() const { return m_log; }

protected:
    void applyOrientation(Orientation orientation) override;
    // An A4 sheet, as a PDF is printed.
    int printableWidth() const override;
    int printableHeight() const override;
    void drawText(int x, int y, const QString &text) override;
    void drawPicture(const QImage &picture, const QRectF &target, const QRect &sourcePixels) override;
    void drawTable(const PaperTable &table, int firstRow, int rowCount, const QPointF &at) override;
    void startPage() override;
    bool finish() override;
    void cancel() override;

private:
    void markOutput();

    std::shared_ptr<PrintLog> m_log;
    int m_physicalPage = 1;
};

} // namespace platform
