#pragma once

#include "platform/Printer.h"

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
    };
    struct Picture {
        int page;
        int x;
        int y;
        QRect sourcePixels;
        QImage image; // the painted part
    };

    std::vector<Text> texts;
    std::vector<Picture> pictures;
    int pages = 0; // pages with output, the blank ones between them included
    std::vector<Printer::Orientation> orientations; // every orientation set, in order
    bool ended = false;
    bool cancelled = false;

    std::vector<Text> textsOn(int page) const;
    std::vector<Picture> picturesOn(int page) const;
};

// A printer that keeps what it is sent.
class RecordingPrinter : public Printer {
public:
    explicit RecordingPrinter(std::shared_ptr<PrintLog> log = std::make_shared<PrintLog>());

    const std::shared_ptr<PrintLog> &log() const { return m_log; }

protected:
    void applyOrientation(Orientation orientation) override;
    // An A4 sheet printable to its edges.
    int printableHeight() const override;
    void drawText(int x, int y, const QString &text) override;
    void drawPicture(const QImage &picture, int x, int y, const QRect &sourcePixels) override;
    void startPage() override;
    bool finish() override;
    void cancel() override;

private:
    void markOutput();

    std::shared_ptr<PrintLog> m_log;
    int m_physicalPage = 1;
};

} // namespace platform
