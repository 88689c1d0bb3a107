/*
 * Gathers what screens share for their window, their PDF documents and their printing. Both ways
 * of opening a document end in openDocument, which sends the windows back or says that nothing
 * opened. Both ways of printing go through choosePrinter, which names the document from the given
 * title or from the window's caption. That caption is cut at the three blanks farmCaption puts in,
 * so the two functions must agree on them.
 */
#include "app/ScreenHelpers.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/Trim.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "storage/DataPath.h"
#include "storage/DateText.h"
#include "storage/SubPaths.h"

#include <QUrl>
#include <QWidget>

namespace app {

namespace {

constexpr int F1Key = 112;

// The document shows in front: the screen and the home screen go behind.
void sendBehindDocument(QWidget *screen)
{
    if (screen)
        platform::sendToBack(screen);
    // find does not create the home screen, so nothing is done when it is closed. The second test
    // keeps the home screen from being sent back twice when it is itself the caller.
    if (QWidget *home = screens().find(u"Accueil"); home && home != screen)
        platform::sendToBack(home);
}

// Said rather than left undone: the person would otherwise press F1 again and
// again, not knowing why nothing opens.
void tell(QWidget *screen, const QString &text)
{
    platform::msgBox(screen, text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                     QStringLiteral("Document PDF"));
}

void openDocument(QWidget *screen, const QString &fileName)
{
    // The windows move only once the desktop has accepted the document; after a failure they stay
    // where they are, under the message.
    if (platform::shell().openUrl(QUrl::fromLocalFile(fileName))) {
        sendBehindDocument(screen);
        return;
    }
    tell(screen, QStringLiteral("Le document « %1 » n'a pas pu être ouvert : aucun lecteur de documents PDF "
                                "n'est installé sur ce poste.")
                     .arg(fileName));
}

// The print's title, else the screen's design caption, less the product's
// name before it and the farm caption that follows it after three blanks.
QString documentName(const QWidget *screen, const QString &title)
{
    // Must match the start of the captions exactly, its last blank included, or the prefix stays
    // in the document's name.
    static const QString Product = QStringLiteral("Verdane - Orvalandrie 3 - ");
    // A title made of blanks only counts as no title.
    if (!basic::trimSpaces(title).isEmpty())
        return basic::trimSpaces(title);
    // With the prefix before it, a caption "Stocks   Ferme A" is cut at the three blanks, loses
    // the prefix and gives "Stocks". Without a screen the caption is empty and the general name at
    // the end is used.
    QString caption = screen ? screen->window()->windowTitle() : QString();
    if (const qsizetype farm = caption.indexOf(QStringLiteral("   ")); farm >= 0)
        caption.truncate(farm);
    if (caption.startsWith(Product))
        caption.remove(0, Product.size());
    caption = basic::trimSpaces(caption);
    return caption.isEmpty() ? QStringLiteral("Orvalandrie 3") : caption;
}

} // namespace

bool KeepOnTop(QWidget *screen)
{
    return platform::keepOnTop(screen);
}

QString farmCaption(const QString &designCaption)
{
    // The three blanks are the mark documentName searches for to drop the farm from a printed
    // document's name; change them in both places.
    return designCaption + QStringLiteral("   ") + state().HoldingCaption;
}

void ShowHelpDocument(QWidget *screen, const QString &document)
{
    // This path is relative to the data folder: fileExists takes it as it is, while the reader and
    // the message get the full path from dataPath.
    const QString subPath = storage::subpath::PdfFolder.toString() + u'/' + document;
    if (storage::fileExists(subPath)) {
        openDocument(screen, storage::dataPath(subPath));
        return;
    }
    tell(screen, QStringLiteral("Le document d'aide « %1 » est introuvable dans le dossier %2.\n\n"
                                "Les documents d'aide ne sont pas fournis avec le programme : copiez-les dans ce "
                                "dossier pour les consulter.")
                     .arg(document, storage::dataPath(storage::subpath::PdfFolder)));
}

void ShowHelpDocumentOnF1(QWidget *screen, int keyCode, const QString &document)
{
    if (keyCode == F1Key)
        ShowHelpDocument(screen, document);
}

void OpenPdfDocument(QWidget *screen)
{
    platform::FileRequest request;
    request.filter = QStringLiteral("Textes PDF|*.pdf");
    request.initialFolder = storage::dataPath(storage::subpath::PdfFolder);
    request.mustExist = true;
    if (const std::optional<QString> chosen = platform::dialogs().openFile(screen, request))
        openDocument(screen, *chosen);
}

void startProgramOfProgramFolder(QStringView program)
{
    if (storage::fileExists(program))
        platform::shell().startDetached(storage::dataPath(program), {}, storage::programFolder());
}

std::unique_ptr<platform::Printer> choosePrinter(QWidget *screen, const QString &title)
{
    platform::PrintRequest request;
    request.documentName = documentName(screen, title);
    const QDate date = storage::dateFromText(state().WorkingDate);
    // A slash in the name would be read as a folder separator, so it becomes a dash, in a copy:
    // documentName itself keeps it. "A/B" on 17 December 2026 gives "A-B 2026-12-17.pdf", and
    // "A-B.pdf" when the working date is not valid. The blank before the date comes from the date
    // format.
    request.pdfFileName = QString(request.documentName).replace(u'/', u'-')
                          + (date.isValid() ? date.toString(u" yyyy-MM-dd") : QString())
                          + QStringLiteral(".pdf");
    // The folder of the PDF documents, which the start leaves as it is and
    // the PDF documents' image opens.
    storage::createFolder(storage::subpath::PdfFolder);
    request.pdfFolder = storage::dataPath(storage::subpath::PdfFolder);
    return platform::dialogs().choosePrinter(screen, request);
}

void ScreenPrint(QWidget *screen)
{
    platform::clearClipboard();
    // The picture is taken before the printer dialog opens, so the dialog is not in it. It is on
    // the clipboard before the choice too, and stays available when the person cancels.
    const QImage picture = platform::captureScreen();
    platform::putOnClipboard(picture);
    std::unique_ptr<platform::Printer> printer = choosePrinter(screen);
    if (!printer) {
        if (screen)
            platform::setHourglass(screen, false);
        return;
    }
    printer->setOrientation(platform::Printer::Orientation::Landscape);
    printer->paintPicture(picture, 0, 0);
    // endDoc stands first in the test because it must run even without a screen; with the operands
    // swapped, a null screen would leave the document unfinished. The hourglass is switched off
    // here only on failure, as it is above on cancelling.
    if (!printer->endDoc() && screen)
        platform::setHourglass(screen, false);
}

} // namespace app
