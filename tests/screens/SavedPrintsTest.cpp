// A print saved to a PDF file is found where it was saved after the
// program starts again: as the print dialog proposes it, in the folder of
// the PDF documents, or where the farmer chose, the program folder itself
// included; a document put loose in the program folder still goes into the
// folder of the PDF documents.
#include "FixtureFarm.h"
#include "ProgramScreens.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "home/Accueil.h"
#include "platform/DevicePrinter.h"
#include "platform/ImageButton.h"
#include "reports/K7_ConsJournalGeneral.h"
#include "storage/DataPath.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

class SavedPrints : public ProgramFolderTest {
protected:
    SavedPrints()
    {
        registerProgramScreens();
        EXPECT_TRUE(gallery::writeFixtureFarm());
    }
    ~SavedPrints() override
    {
        app::screens().unload(reports::K7_ConsJournalGeneral::Name);
        app::screens().unload(home::Accueil::Name);
    }

    // The program's start, as the home screen opens.
    home::Accueil *start()
    {
        app::screens().unload(home::Accueil::Name);
        return app::screens().show<home::Accueil>();
    }

    // The general journal printed by a click on its print picture; the file
    // the print dialog proposed.
    QString printJournal()
    {
        auto *journal = app::screens().show<reports::K7_ConsJournalGeneral>();
        QTest::mouseClick(journal->ImageImpr, Qt::LeftButton);
        app::screens().unload(reports::K7_ConsJournalGeneral::Name);
        return dialogs->printRequests.empty() ? QString() : dialogs->printRequests.back().pdfFile();
    }

    static QString pdfText(const QString &file)
    {
        QProcess pdftotext;
        pdftotext.start(u"pdftotext"_qs, {u"-raw"_qs, u"-enc"_qs, u"UTF-8"_qs, file, u"-"_qs});
        pdftotext.waitForFinished();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
};

TEST_F(SavedPrints, APrintStaysWhereItWasSavedAndALooseDocumentIsTidied)
{
    start();
    dialogs->answerProposedPdfPrinter();
    const QString proposed = printJournal();
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), storage::dataPath(storage::subpath::PdfFolder));
    const QString chosen = path(u"Journal de l'année.pdf");
    dialogs->answerPdfPrinter(chosen);
    printJournal();
    writeBytes(u"Aide_Journal.pdf", "%PDF-1.4\n1 0 obj\n<<\n/Creator (Traitement de texte)\n>>\nendobj\n");
    ASSERT_TRUE(platform::isPrintOfThisProgram(chosen));
    EXPECT_FALSE(platform::isPrintOfThisProgram(path(u"Aide_Journal.pdf")));

    app::state() = {};
    start();
    for (const QString &file : {proposed, chosen}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QFileInfo::exists(file));
        EXPECT_TRUE(pdfText(file).contains(u"JOURNAL GENERAL ET RESULTATS"_qs));
    }
    EXPECT_FALSE(exists(u"Aide_Journal.pdf"));
    EXPECT_TRUE(exists(u"TextesPDF/Aide_Journal.pdf"));
}

} // namespace
