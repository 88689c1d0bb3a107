#include "app/ScreenHelpers.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "storage/DataPath.h"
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
    if (QWidget *home = screens().find(u"Accueil"); home && home != screen)
        platform::sendToBack(home);
}

void openDocument(QWidget *screen, const QString &fileName)
{
    if (platform::shell().openUrl(QUrl::fromLocalFile(fileName)))
        sendBehindDocument(screen);
}

} // namespace

bool KeepOnTop(QWidget *screen)
{
    return platform::keepOnTop(screen);
}

QString farmCaption(const QString &designCaption)
{
    return designCaption + QStringLiteral("   ") + state().HoldingCaption;
}

void ShowHelpDocument(QWidget *screen, const QString &document)
{
    const QString subPath = subpath::PdfFolder.toString() + u'/' + document;
    if (storage::fileExists(subPath))
        openDocument(screen, storage::dataPath(subPath));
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
    request.initialFolder = storage::dataPath(subpath::PdfFolder);
    request.mustExist = true;
    if (const std::optional<QString> chosen = platform::dialogs().openFile(screen, request))
        openDocument(screen, *chosen);
}

void startProgramOfProgramFolder(QStringView program)
{
    if (storage::fileExists(program))
        platform::shell().startDetached(storage::dataPath(program), {}, storage::programFolder());
}

void ScreenPrint(QWidget *screen)
{
    platform::clearClipboard();
    const QImage picture = platform::captureScreen();
    platform::putOnClipboard(picture);
    std::unique_ptr<platform::Printer> printer = platform::dialogs().choosePrinter(screen);
    if (!printer) {
        if (screen)
            platform::setHourglass(screen, false);
        return;
    }
    printer->setOrientation(platform::Printer::Orientation::Landscape);
    printer->paintPicture(picture, 0, 0);
    if (!printer->endDoc() && screen)
        platform::setHourglass(screen, false);
}

} // namespace app
