/*
 * Makes one image button of a document strip and ties its click to the matching action. The look
 * comes from a table and the action from a switch, both driven by the same enum value, so a new
 * image needs an entry in each.
 */
#include "app/DocumentImages.h"

#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "platform/ImageButton.h"

namespace app {

platform::ImageButton *documentImage(QWidget *screen, QWidget *parent, DocumentImage image,
                                     const QString &helpDocument)
{
    struct Look {
        const char *name;
        const char *toolTip;
        platform::PictureRole picture;
    };
    // Indexed by the enum's numeric value, so the rows must keep the order of DocumentImage;
    // swapping two would give a button the wrong name and picture but leave its action unchanged.
    static constexpr Look looks[] = {
        {"ImageImprEcran", "Impression écran", platform::PictureRole::ScreenPrint},
        {"ImageAcrobat", "Documents d'information PDF", platform::PictureRole::PdfDocuments},
        {"ImageRtf", "Documents texte", platform::PictureRole::TextDocuments},
        {"ImageWeb", "Adresses Internet Explorer", platform::PictureRole::WebAddresses},
        {"ImageAide", "Manuel d'utilisation", platform::PictureRole::HelpManual},
    };
    const Look &look = looks[int(image)];
    platform::ImageButton *button = platform::imageButton(
        parent, QString::fromUtf8(look.name), QString::fromUtf8(look.toolTip), look.picture);
    const auto act = [screen, image, helpDocument] {
        switch (image) {
        case DocumentImage::ImageImprEcran:
            ScreenPrint(screen);
            break;
        case DocumentImage::ImageAcrobat:
            OpenPdfDocument(screen);
            break;
        case DocumentImage::ImageRtf:
            screens().show(u"K7_BlocNotes");
            break;
        case DocumentImage::ImageWeb:
            screens().show(u"K7_WebPage");
            break;
        case DocumentImage::ImageAide:
            ShowHelpDocument(screen, helpDocument);
            break;
        }
    };
    // With the screen as context object, the connection ends when the screen is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(button, &platform::ImageButton::Click, screen, act);
    return button;
}

} // namespace app
