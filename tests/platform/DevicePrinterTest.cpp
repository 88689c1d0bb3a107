// The program's printer draws the pages it laid out once the document ends:
// its PDF reads as the recording printer kept the same job, page for page,
// each page in its orientation; its progress is told every page; and a
// cancelled or failed print leaves no part of its file under the name
// chosen.
#include "platform/DevicePrinter.h"
#include "platform/GridModel.h"
#include "platform/RecordingPrinter.h"
#include "platform/ScriptedDialogs.h"
#include "support/PdfChecks.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::Printer;

// Three pages: texts in two fonts, a table over the first two (a number
// column, a text column), a picture; the first page as the printer stands,
// upright, the next ones lying.
bool printJob(Printer &printer)
{
    platform::GridModel grid;
    grid.setCols(3);
    grid.setRows(61);
    grid.setColWidth(1, 1500);
    grid.setColWidth(2, 2500);
    grid.setTextMatrix(0, 1, QStringLiteral("Surface"));
    grid.setTextMatrix(0, 2, QStringLiteral("Parcelle"));
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 1, QString::number(row * 1.25, 'f', 2));
        grid.setTextMatrix(row, 2, QStringLiteral("La Grande Pièce du Moulin n°%1").arg(row));
    }
    printer.setFont({QStringLiteral("Courier New"), 8, true});
    printer.printText(0, 0, QStringLiteral("Verdane  Orvalandrie3     RELEVÉ DES PARCELLES"));
    const platform::PaperTable table = printer.table(grid, 0, 6000);
    printer.paintGrid(table, 0, 31, 0, 500);
    printer.setOrientation(Printer::Orientation::Landscape);
    printer.newPage();
    printer.setFont({QStringLiteral("Arial"), 10, false, true});
    printer.printText(0, 0, QStringLiteral("Suite du relevé"));
    printer.paintGrid(table, 31, 30, 0, 500);
    QImage picture(200, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    printer.paintPicture(picture, 8000, 500);
    printer.newPage();
    printer.printText(0, 0, QStringLiteral("Page  3 sur 3"));
    return printer.endDoc();
}

std::shared_ptr<platform::PrintLog> recordedJob()
{
    platform::RecordingPrinter recording;
    printJob(recording);
    return recording.log();
}

// Width and height of the first pages, in points, as pdfinfo reads them.
std::vector<QSizeF> pageSizes(const QString &pdf, int pages)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QString::number(pages), pdf});
    pdfinfo.waitForFinished();
    std::vector<QSizeF> sizes;
    static const QRegularExpression size(QStringLiteral("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"),
                                          QRegularExpression::MultilineOption);
    for (auto match = size.globalMatch(QString::fromUtf8(pdfinfo.readAllStandardOutput())); match.hasNext();) {
        const QRegularExpressionMatch page = match.next();
        sizes.emplace_back(page.captured(1).toDouble(), page.captured(2).toDouble());
    }
    return sizes;
}

} // namespace

TEST(DevicePrinter, ItsPdfReadsAsTheJobWasLaidOutAndItsProgressIsToldEveryPage)
{
    platform::ScopedScriptedDialogs dialogs;
    const std::shared_ptr<platform::PrintLog> log = recordedJob();
    ASSERT_EQ(log->pages, 3);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("releve.pdf"));
    ASSERT_TRUE(printJob(*platform::DevicePrinter::toPdf(pdf)));

    EXPECT_EQ(pdfFaults(pdf, *log), std::vector<std::string>{});
    const std::vector<QSizeF> sizes = pageSizes(pdf, 3);
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_LT(sizes[0].width(), sizes[0].height());
    EXPECT_GT(sizes[1].width(), sizes[1].height());
    EXPECT_GT(sizes[2].width(), sizes[2].height());
    EXPECT_EQ(dialogs->printProgressSteps, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

TEST(DevicePrinter, ACancelledOrFailedPrintLeavesNoPartOfItsFile)
{
    struct Case {
        const char *what;
        int cancelAt;          // 0: not cancelled
        const char *before;    // the file there before, if any
        bool folderExists;
        bool printed;
    };
    const Case cases[] = {
        {"cancelled", 2, nullptr, true, false},
        {"cancelled over a file", 3, "ancien", true, false},
        {"printed over a file", 0, "ancien", true, true},
        {"in a folder that does not exist", 0, nullptr, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScopedScriptedDialogs dialogs;
        if (c.cancelAt != 0)
            dialogs->cancelPrintAtPage(c.cancelAt);
        QTemporaryDir folder;
        const QString pdf = QDir(folder.path()).filePath(c.folderExists ? QStringLiteral("etat.pdf")
                                                                        : QStringLiteral("absent/etat.pdf"));
        if (c.before) {
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.before);
        }
        EXPECT_EQ(printJob(*platform::DevicePrinter::toPdf(pdf)), c.printed);

        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  c.before || c.printed ? QStringList{u"etat.pdf"_qs} : QStringList{});
        if (c.printed) {
            EXPECT_EQ(pdfFaults(pdf, *recordedJob()), std::vector<std::string>{});
        } else if (c.before) {
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray(c.before));
        }
        if (c.cancelAt != 0) {
            EXPECT_EQ(dialogs->printProgressSteps.back(), std::pair(c.cancelAt, 3));
        }
    }
}

// The PDF check finds each fault it lists: a word printed that the file
// does not read, a page missing, a damaged file.
TEST(PdfChecks, FindsAWordNotReadAPageMissingAndADamagedFile)
{
    platform::ScopedScriptedDialogs dialogs;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("releve.pdf"));
    ASSERT_TRUE(printJob(*platform::DevicePrinter::toPdf(pdf)));
    const auto faultsWith = [&](const platform::PrintLog &log, const QString &file) {
        QStringList faults;
        for (const std::string &fault : pdfFaults(file, log))
            faults << QString::fromStdString(fault);
        return faults.join(u'\n');
    };

    platform::PrintLog unread = *recordedJob();
    unread.texts.push_back({2, 0, 9000, QStringLiteral("Fertilisation"), {}, 0});
    EXPECT_TRUE(faultsWith(unread, pdf).contains(u"page 2: missing 1 x \"Fertilisation\""_qs)) << faultsWith(unread, pdf).toStdString();

    platform::PrintLog longer = *recordedJob();
    longer.pages = 4;
    EXPECT_TRUE(faultsWith(longer, pdf).contains(u"3 pages where 4 were printed"_qs)) << faultsWith(longer, pdf).toStdString();

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const QString damaged = folder.filePath(QStringLiteral("abime.pdf"));
    QFile cut(damaged);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.left(whole.size() / 2));
    cut.close();
    EXPECT_TRUE(faultsWith(*recordedJob(), damaged).contains(u"qpdf --check finds it damaged"_qs));
}

// The PDF check finds a page that reads nothing but a report's banner or its
// date line, and none in the same print where every page holds more.
TEST(PdfChecks, FindAPageOfNothingButItsBannerOrDateLine)
{
    platform::ScopedScriptedDialogs dialogs;
    QTemporaryDir folder;
    const QString banner = u"Verdane  Orvalandrie3     SUIVI PARCELLAIRE    EARL du Vieux Chêne du Val de Loire, lieu-dit "
                           u"la Croix Blanche  49100  Angers    Siret : 12345678900011   Campagne 2026"_qs;
    const QString dateLine = u"29/12/2026"_qs;
    const QString body = u"   *** PARCELLE : "_qs;
    // Each page's texts one under the other, "Page" on the line of the date,
    // printed as any text so that the printer keeps them.
    const auto printed = [&](const std::vector<QStringList> &pages, const QString &pdf) {
        const auto job = [&](Printer &printer) {
            printer.setOrientation(Printer::Orientation::Landscape);
            printer.setFont({QStringLiteral("Courier New"), 8, true});
            for (const QStringList &page : pages) {
                int y = 0;
                for (const QString &text : page) {
                    y += printer.printText(0, y, text);
                    if (text == dateLine)
                        printer.printText(printer.columnX(140), y - printer.lineHeight(),
                                          u"Page  %1"_qs.arg(printer.page()));
                }
                printer.newPage();
            }
            return printer.endDoc();
        };
        platform::RecordingPrinter recording;
        job(recording);
        EXPECT_TRUE(job(*platform::DevicePrinter::toPdf(folder.filePath(pdf))));
        QStringList faults;
        for (const std::string &fault : pdfFaults(folder.filePath(pdf), *recording.log()))
            faults << QString::fromStdString(fault).section(u": "_qs, 1);
        return faults;
    };
    EXPECT_EQ(printed({{banner, dateLine, body}, {dateLine, body}}, u"juste.pdf"_qs), QStringList{});
    EXPECT_EQ(printed({{banner, dateLine, body}, {dateLine}}, u"pied.pdf"_qs),
              QStringList{u"page 2 holds nothing but its banner or date line"_qs});
    EXPECT_EQ(printed({{banner}, {dateLine, body}}, u"bandeau.pdf"_qs),
              QStringList{u"page 1 holds nothing but its banner or date line"_qs});
}
