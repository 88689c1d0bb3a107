#pragma once

#include <QString>

class QWidget;

namespace platform {
class ImageButton;
}

namespace app {

// The images every screen's document strip carries, each with its name, tool
// tip and action: the screen print, a PDF document, the notepad, the web
// page, and the screen's help document.
enum class DocumentImage { ImageImprEcran, ImageAcrobat, ImageRtf, ImageWeb, ImageAide };

// The image in `parent`, acting for `screen`; `helpDocument` is the
// screen's help document for ImageAide.
platform::ImageButton *documentImage(QWidget *screen, QWidget *parent, DocumentImage image,
                                     const QString &helpDocument = {});

} // namespace app
