#pragma once

#include "platform/Printer.h"
#include "platform/TableDrawing.h"
#include "platform/TextWidths.h"

#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinter>

#include <memory>
#include <variant>
#include <vector>

namespace platform {

class PrintProgress;

// The system printer, or a PDF file, through Qt's printer. The pages are
// laid out first and kept; once the document ends they go to the printer
// one after the other, under the dialog layer's print progress, which the
// person may cancel: then the printer's job is aborted. A PDF file is
// written under another name in its folder and takes its own only once
// whole, so that a cancelled or failed print leaves no part of a file
// under the name chosen, and the file there before as it was. Its document
// information names this program as its creator (isPrintOfThisProgram).
class DevicePrinter : public Printer {
public:
    // `owner`: the window the print's progress stands above.
    explicit DevicePrinter(std::unique_ptr<QPrinter> printer, QWidget *owner = nullptr);
    ~DevicePrinter() override;
    // A printer writing the PDF file.
    static std::unique_ptr<DevicePrinter> toPdf(const QString &fileName, QWidget *owner = nullptr);

protected:
    void applyOrientation(Orientation orientation) override;
    int printableWidth() const override;
    int printableHeight() const override;
    void drawText(int x, int y, const QString &text) override;
    void drawPicture(const QImage &picture, const QRectF &target, const QRect &sourcePixels) override;
    void drawTable(const PaperTable &table, int firstRow, int rowCount, const QPointF &at) override;
    void startPage() override;
    bool finish() override;
    void cancel() override;

private:
    // A font of the texts, made and measured once for the job. A text in a
    // font of fixed pitch, which no kerning moves, is set glyph after glyph
    // at its characters' advances where it can be (`glyphs`), as a table's
    // cells are: its blanks, the padding of a line among them, draw nothing
    // and nothing is shaped; any other goes through Qt's text shaping.
    struct TextFont {
        Font font;
        QFont twips;
        int ascent;
        std::shared_ptr<const TextWidths> glyphs; // none for a font of variable pitch
    };
    struct Text {
        std::size_t font;
        QPoint at; // the text's baseline
        QString text;
    };
    struct Picture {
        QImage picture;
        QRectF target;
        QRect sourcePixels;
    };
    struct PageBreak {};
    // Laid out, kept until the document ends.
    using Output = std::variant<QPageLayout::Orientation, Text, Picture, TableDrawing, PageBreak>;

    void keep(Output output);
    std::size_t textFont();
    bool print(PrintProgress &progress);
    bool draw(const Output &output, std::size_t &font);
    bool ensurePainter();

    std::unique_ptr<QPrinter> m_printer;
    QPointer<QWidget> m_owner;
    // The orientation of the print dialog, before the job set its own.
    QPageLayout::Orientation m_chosenOrientation;
    std::vector<TextFont> m_fonts;
    std::vector<Output> m_output;
    int m_pages = 0;
    std::unique_ptr<PrintProgress> m_progress;
    QPainter m_painter;
    bool m_failed = false;
};

// Whether the PDF file is one that this program's printer wrote, as its
// document information says: the program tells its own prints from the
// documents put beside them.
bool isPrintOfThisProgram(const QString &pdfFile);

} // namespace platform
