// A print to a PDF file proposes, in the folder of the PDF documents, a file
// named after the screen that prints, or the print's title where it gives
// one, and the working date.
#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "app/ScreenHelpers.h"
#include "storage/DataPath.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QFileInfo>
#include <QWidget>

class PrintRequestTest : public ProgramFolderTest {
protected:
    PrintRequestTest()
    {
        app::state() = {};
        // The date is day first here and comes out year first in the file names, as 2026-12-17.
        app::state().WorkingDate = QStringLiteral("17/12/2026");
        // The holding uses the same " - " separators as the window captions, yet none of it may
        // reach the document name.
        app::state().HoldingCaption = QStringLiteral(" - GAEC du Pré - 35000 Rennes - Siret : 1");
    }
};

TEST_F(PrintRequestTest, ThePdfIsNamedAfterTheScreenAndTheDateInTheFolderOfThePdfDocuments)
{
    // From "Verdane - Orvalandrie 3 - Entrées/Sorties" the part after the second separator is
    // kept, and its slash becomes a dash in the file name, where it would otherwise part folders.
    // The help reminder at the end of a caption is dropped, and a window with no caption falls
    // back on Orvalandrie 3.
    const struct {
        QString caption;
        const char *document;
        const char *file;
        // Left empty, the caption decides. The row that gives a title has its name taken from
        // there, and the " - " inside that title does not cut it.
        QString title = {};
    } cases[] = {
        {app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Journal Général et Résultats")),
         "Journal Général et Résultats", "Journal Général et Résultats 2026-12-17.pdf"},
        {app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Semences, Plants, Occupations du sol"))
             + QStringLiteral("  - Aide = F1"),
         "Semences, Plants, Occupations du sol", "Semences, Plants, Occupations du sol 2026-12-17.pdf"},
        {QStringLiteral("Verdane - Orvalandrie 3 - Entrées/Sorties"), "Entrées/Sorties",
         "Entrées-Sorties 2026-12-17.pdf"},
        {QString(), "Orvalandrie 3", "Orvalandrie 3 2026-12-17.pdf"},
        {app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Consultation des Journaux")),
         "JOURNAL Semis - Plantations", "JOURNAL Semis - Plantations 2026-12-17.pdf",
         QStringLiteral("JOURNAL Semis - Plantations")},
    };
    for (const auto &c : cases) {
        QWidget screen;
        screen.setWindowTitle(c.caption);
        // No printer answer is queued, so the result is null, but the request is recorded all the
        // same and can be examined.
        EXPECT_EQ(app::choosePrinter(&screen, c.title), nullptr); // cancelled
        // Requests pile up over the loop, so the last one belongs to this row.
        const platform::PrintRequest &request = dialogs->printRequests.back();
        EXPECT_EQ(request.documentName, QString::fromUtf8(c.document));
        EXPECT_EQ(request.pdfFileName, QString::fromUtf8(c.file));
        EXPECT_EQ(request.pdfFolder, storage::dataPath(storage::subpath::PdfFolder));
        // The proposed folder must exist on disk by the time the dialog is asked, not merely be
        // named.
        EXPECT_TRUE(QFileInfo(request.pdfFolder).isDir());
    }
}

TEST_F(PrintRequestTest, ReportsAndScreenPrintsProposeTheSameName)
{
    QWidget screen;
    screen.setWindowTitle(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Etat des Stocks")));
    app::ReportPrintJob job;
    // begin returns false because the dialog is cancelled; its request is still the first of the
    // two counted below.
    EXPECT_FALSE(job.begin(&screen));
    app::ScreenPrint(&screen);
    // The report job and the screen print each ask once, and the loop then holds both to the same
    // file name.
    ASSERT_EQ(dialogs->printRequests.size(), 2u);
    for (const platform::PrintRequest &request : dialogs->printRequests)
        EXPECT_EQ(request.pdfFileName, QStringLiteral("Etat des Stocks 2026-12-17.pdf"));
}
