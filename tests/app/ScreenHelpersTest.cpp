/*
 * Checks the helpers that screens share: opening help and picked PDF documents, printing a screen,
 * composing its caption, filtering typed keys, moving the focus and building document images. The
 * tests on ScreenHelpersTest run against a shell and dialogs that record instead of acting. A test
 * queues a dialog's answer before the call and reads the recorded URLs, requests, messages and
 * print jobs after it. The entry key tests need no program folder and work directly on Qt widgets.
 */
#include "app/DocumentImages.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "platform/Desktop.h"
#include "platform/ImageButton.h"
#include "support/ProgramFolderTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

class ScreenHelpersTest : public ProgramFolderTest {};

// The two halves share one shell record, so the count of opened URLs staying at 1 in the second
// half shows that the missing document never reached the shell.
TEST_F(ScreenHelpersTest, HelpDocumentsOpenOnF1WithTheDesktopReaderAndAMissingOneIsSaid)
{
    writeBytes(u"TextesPDF/01-Propos_Registre.pdf", "%PDF-1.4");
    QWidget screen;
    // Of the three codes only 112 acts, so three calls leave one opened URL.
    for (int key : {112, 113, 13})
        app::ShowHelpDocumentOnF1(&screen, key, QStringLiteral("01-Propos_Registre.pdf"));
    ASSERT_EQ(shell->openedUrls.size(), 1u);
    EXPECT_EQ(shell->openedUrls[0].toLocalFile(), path(u"TextesPDF/01-Propos_Registre.pdf"));
    EXPECT_TRUE(shell->startedPrograms.empty());
    EXPECT_TRUE(dialogs->messages.empty());

    app::ShowHelpDocumentOnF1(&screen, 112, QStringLiteral("09-Propos_FicExpl.pdf"));
    EXPECT_EQ(shell->openedUrls.size(), 1u);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Le document d'aide « 09-Propos_FicExpl.pdf » est introuvable dans le dossier "_qs
                  + path(u"TextesPDF")
                  + u".\n\nLes documents d'aide ne sont pas fournis avec le programme : copiez-les dans ce dossier "
                    "pour les consulter."_qs);
}

// The wording has to be the same whichever way the document was reached; only the path in it
// differs.
TEST_F(ScreenHelpersTest, ADesktopWithoutAPdfReaderIsSaidForHelpAndPickedDocumentsAlike)
{
    // The help document has to exist here, or the message about a missing one would be given
    // before the shell is asked.
    writeBytes(u"TextesPDF/01-Propos_Registre.pdf", "%PDF-1.4");
    shell->succeeds = false;
    QWidget screen;
    app::ShowHelpDocument(&screen, QStringLiteral("01-Propos_Registre.pdf"));
    // This file is never created, yet the message expected is the one about the reader: for a
    // picked document the shell's failure is what gets reported.
    dialogs->answerFile(path(u"Ailleurs/notice.pdf"));
    app::OpenPdfDocument(&screen);

    ASSERT_EQ(dialogs->messages.size(), 2u);
    for (const auto &[message, file] : {std::pair{dialogs->messages[0], path(u"TextesPDF/01-Propos_Registre.pdf")},
                                        std::pair{dialogs->messages[1], path(u"Ailleurs/notice.pdf")}})
        EXPECT_EQ(message.text, u"Le document « "_qs + file
                                    + u" » n'a pas pu être ouvert : aucun lecteur de documents PDF n'est installé "
                                      "sur ce poste."_qs);
}

TEST_F(ScreenHelpersTest, APickedPdfOpensWithTheDesktopReaderAndCancellingOpensNothing)
{
    QWidget screen;
    // No answer is queued, so the file dialog counts as cancelled. Its request is recorded all the
    // same, which lets the filter and the starting folder be checked.
    app::OpenPdfDocument(&screen);
    EXPECT_TRUE(shell->openedUrls.empty());
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_EQ(dialogs->fileRequests[0].filter, QStringLiteral("Textes PDF|*.pdf"));
    EXPECT_EQ(dialogs->fileRequests[0].initialFolder, path(u"TextesPDF"));
    EXPECT_TRUE(dialogs->messages.empty());

    // No program is ever looked for beside a document the person chose.
    writeBytes(u"Ailleurs/PDF.exe", "MZ");
    dialogs->answerFile(path(u"Ailleurs/notice.pdf"));
    app::OpenPdfDocument(&screen);
    ASSERT_EQ(shell->openedUrls.size(), 1u);
    EXPECT_EQ(shell->openedUrls[0].toLocalFile(), path(u"Ailleurs/notice.pdf"));
    EXPECT_TRUE(shell->startedPrograms.empty());
}

TEST_F(ScreenHelpersTest, AScreenPrintLeavesThePictureOnTheClipboardAndPrintsOneLandscapePage)
{
    QWidget screen;
    screen.resize(200, 100);
    screen.show();
    app::ScreenPrint(&screen); // print dialog cancelled
    // The picture is put on the clipboard even when the print dialog is cancelled.
    EXPECT_FALSE(platform::clipboardPicture().isNull());

    dialogs->answerPrinter(true);
    app::ScreenPrint(&screen);
    // The cancelled call left no job behind, so the job at index 0 belongs to the second call.
    const platform::PrintLog &log = *dialogs->printJobs.at(0);
    EXPECT_EQ(log.orientations.front(), platform::Printer::Orientation::Landscape);
    EXPECT_EQ(log.pages, 1);
    ASSERT_EQ(log.pictures.size(), 1u);
    // The size is compared with the clipboard's picture rather than with 200 by 100, so the check
    // holds whatever the scale of the display.
    EXPECT_EQ(log.pictures[0].image.size(), platform::clipboardPicture().size());
    EXPECT_TRUE(log.ended);
}

TEST_F(ScreenHelpersTest, TheFarmCaptionFollowsTheDesignCaptionAfterThreeBlanks)
{
    // The holding caption starts with a blank of its own. With the three that farmCaption adds,
    // four blanks stand before the first dash in the expected text.
    app::state().HoldingCaption = QStringLiteral(" - GAEC - 35000 RENNES - Siret : 1");
    EXPECT_EQ(app::farmCaption(QStringLiteral("Etat des stocks")),
              QStringLiteral("Etat des stocks    - GAEC - 35000 RENNES - Siret : 1"));
}

namespace {

// The box's text after typing the characters through the filter.
QString typed(void (*filter)(QLineEdit *, int &), const QByteArray &keys)
{
    // The filter receives the key code by reference and can replace it, as it does a comma by a
    // point, or set it to 0 to swallow the key. What it leaves is inserted here, in place of the
    // box's own key handling.
    QLineEdit box;
    for (char key : keys) {
        // Going through unsigned char keeps bytes above 127 positive where char is signed.
        int keyAscii = static_cast<unsigned char>(key);
        filter(&box, keyAscii);
        // Code 13 can pass a filter but adds no character to the box.
        if (keyAscii != 0 && keyAscii != 13)
            box.insert(QString(QChar(keyAscii)));
    }
    return box.text();
}

} // namespace

// A refused key empties the whole box and typing goes on from there: with 3a1 the 3 is lost at the
// a, and the text ends as 1.
TEST(EntryKeysTest, NumericFiltersPassTheirCharactersAndEmptyTheBoxOnAnyOther)
{
    struct Case {
        void (*filter)(QLineEdit *, int &);
        QByteArray keys;
        QString text;
    };
    // Backspace counts as a refused key, so 12, backspace, 3 gives 3 and not 13. Keys are judged
    // one at a time, which is why a second point passes in 1.. and no check of the whole number is
    // made. Enter leaves the box alone in FilterNumberKey but empties it in FilterDigitKey.
    const Case cases[] = {
        {app::FilterNumberKey, "12,5", "12.5"},
        {app::FilterNumberKey, "1..", "1.."},
        {app::FilterNumberKey, "12\b3", "3"},
        {app::FilterNumberKey, "4-", ""},
        {app::FilterNumberKey, "7\r", "7"},
        {app::FilterNumberKey, "3a1", "1"},
        {app::FilterDigitKey, "123", "123"},
        {app::FilterDigitKey, "12,", ""},
        {app::FilterDigitKey, "12.", ""},
        {app::FilterDigitKey, "12\r", ""},
        {app::FilterDigitKey, "9\b", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(typed(c.filter, c.keys), c.text) << c.keys.toStdString();
}

TEST(EntryKeysTest, FocusColoursAndEnterAsTab)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit;
    auto *hidden = new QLineEdit;
    auto *next = new QPushButton;
    layout->addWidget(first);
    layout->addWidget(hidden);
    layout->addWidget(next);
    // The hidden box lies between the two others in the tab order, so the focus reaches the button
    // only if hidden widgets are passed over.
    hidden->hide();
    window.show();
    // hasFocus() is true only for a widget in the active window, so the window is activated before
    // the focus is set.
    QApplication::setActiveWindow(&window);
    first->setFocus();

    app::FocusColours(first, true);
    EXPECT_EQ(first->palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(first->palette().color(QPalette::Text), QColor(255, 255, 255));
    app::FocusColours(first, false);
    EXPECT_EQ(first->palette().color(QPalette::Base), QColor(255, 255, 255));

    // Any code but 13 is expected to leave the focus alone; 9 stands for those here.
    app::EnterAsTab(first, 9);
    EXPECT_TRUE(first->hasFocus());
    app::EnterAsTab(first, 13);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(ScreenHelpersTest, DocumentImagesCarryTheirNameToolTipAndAction)
{
    // The help document is created so that the click on its image reaches the shell instead of
    // giving the message of a missing document.
    writeBytes(u"TextesPDF/10-Propos_Stocks.pdf", "%PDF-1.4");
    QWidget screen;
    using app::DocumentImage;
    platform::ImageButton *help =
        app::documentImage(&screen, &screen, DocumentImage::ImageAide, QStringLiteral("10-Propos_Stocks.pdf"));
    // This image is given no document name; its click asks for a file instead.
    platform::ImageButton *pdf = app::documentImage(&screen, &screen, DocumentImage::ImageAcrobat);
    EXPECT_EQ(help->objectName(), QStringLiteral("ImageAide"));
    EXPECT_EQ(help->toolTip(), QStringLiteral("Manuel d'utilisation"));
    EXPECT_EQ(app::documentImage(&screen, &screen, DocumentImage::ImageWeb)->toolTip(),
              QStringLiteral("Adresses Internet Explorer"));

    // Emitting the signal directly tests the action connected to it, without a mouse event or a
    // visible screen.
    emit help->Click();
    ASSERT_EQ(shell->openedUrls.size(), 1u);
    EXPECT_EQ(shell->openedUrls[0].toLocalFile(), path(u"TextesPDF/10-Propos_Stocks.pdf"));
    emit pdf->Click();
    EXPECT_EQ(dialogs->fileRequests.size(), 1u);
}
