#pragma once

#include "platform/Printer.h"

#include <QPainter>
#include <QPrinter>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// The system printer, or a PDF file, through Qt's printer.
class DevicePrinter : public Printer {
public:
    explicit DevicePrinter(std::unique_ptr<QPrinter> printer);
    // A printer writing the PDF file.
    static std::unique_ptr<DevicePrinter> toPdf(const QString &fileName);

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
    bool ensurePainter();
    // The current font, made and measured once for the job, set on the
    // painter when it changes.
    void useFont();

    struct TextFont {
        Font font;
        QFont twips;
        int ascent;
    };
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    std::vector<TextFont> m_fonts;
    std::optional<std::size_t> m_painterFont;
    bool m_failed = false;
};

} // namespace platform
