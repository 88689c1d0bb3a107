// The reports printed from the small farm whose values are the widest their
// fields allow: every printed cell's text fits its column (a number, a date
// or a key drawn whole, in a smaller font at worst, and a date never), no
// printed text runs into the next one on its line, nothing passes the edges
// of the printable area, and the dates read whole.
#include "FixtureFarm.h"
#include "ScreenGallery.h"
#include "ProgramScreens.h"
#include "app/ScreenRegistry.h"
#include "platform/CommandButton.h"
#include "platform/ImageButton.h"
#include "platform/OptionButton.h"
#include "platform/RecordingPrinter.h"
#include "platform/ShownText.h"
#include "support/ProgramFolderTest.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

namespace {

// A report: its screen, the control that builds what it prints when the
// screen does not build it as it opens, the control that prints, and a text
// the print must show whole.
struct Report {
    const char *screen;
    const char *before;
    const char *print;
    const char *shows;
};

const Report Reports[] = {
    {"K7_ConsJournaux", "OptionJournal(4)", "ImageImpr", "20/07/2026"},
    {"K7_ConsJournalGeneral", nullptr, "ImageImpr", "20/07/2026"},
    {"K7_ConsCahierEpand", nullptr, "ImageImpr", "15/03/2026"},
    {"K7_ConsFiches", nullptr, "CommandImpr(1)", "20/07/2026"},
    {"K7_ConsAmendPrev", nullptr, "ImageImpr", "1250.75"},
    {"K7_ProposExplParc", nullptr, "ImageImpr", "1250.75"},
    {"K7_EnrAssol", nullptr, "ImageImpr", "1250.75"},
};

void click(QWidget *screen, const char *name)
{
    QWidget *control = screen->findChild<QWidget *>(QString::fromUtf8(name));
    ASSERT_NE(control, nullptr) << name;
    if (auto *option = qobject_cast<platform::OptionButton *>(control))
        option->setValue(true);
    else if (auto *image = qobject_cast<platform::ImageButton *>(control))
        emit image->Click();
    else
        qobject_cast<platform::CommandButton *>(control)->click();
}

bool isDate(const QString &text)
{
    static const QRegularExpression date(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"));
    return date.match(text.trimmed()).hasMatch();
}

class EveryPrint : public ProgramFolderTest, public ::testing::WithParamInterface<Report> {
protected:
    EveryPrint()
    {
        registerProgramScreens();
        EXPECT_TRUE(gallery::writeFixtureFarm());
    }
    ~EveryPrint() override { app::screens().unload(QString::fromUtf8(GetParam().screen)); }

    // What the report sent to the printer; null when it printed nothing to
    // the end.
    const platform::PrintLog *printReport()
    {
        const Report &report = GetParam();
        QWidget *screen = gallery::openScreen(QString::fromUtf8(report.screen));
        if (!screen)
            return nullptr;
        if (report.before)
            click(screen, report.before);
        dialogs->answerPrinter(true);
        click(screen, report.print);
        if (dialogs->printJobs.size() != 1 || !dialogs->printJobs.back()->ended)
            return nullptr;
        return dialogs->printJobs.back().get();
    }
};

TEST_P(EveryPrint, PrintsEveryCellWholeInItsColumn)
{
    const Report &report = GetParam();
    const platform::PrintLog *printed = printReport();
    ASSERT_NE(printed, nullptr);
    const platform::PrintLog &log = *printed;

    bool shown = false;
    for (const platform::PrintLog::Cell &cell : log.cells) {
        const std::string where = QStringLiteral("page %1 row %2 col %3 \"%4\"")
                                      .arg(cell.page)
                                      .arg(cell.row)
                                      .arg(cell.col)
                                      .arg(cell.shown)
                                      .toStdString();
        EXPECT_LE(cell.width, cell.room.width() + 0.5) << where;
        if (platform::showsWhole(cell.shown)) {
            EXPECT_EQ(cell.drawn, cell.shown) << where;
        }
        if (isDate(cell.shown)) {
            EXPECT_FALSE(cell.shrunk) << where;
        }
        shown = shown || (cell.drawn.trimmed() == QLatin1String(report.shows) && !cell.shrunk);
    }
    // Texts on one line, left to right: each ends before the next begins.
    std::map<std::pair<int, int>, std::vector<const platform::PrintLog::Text *>> lines;
    for (const platform::PrintLog::Text &text : log.texts) {
        lines[{text.page, text.y}].push_back(&text);
        shown = shown || text.text.contains(QLatin1String(report.shows));
    }
    for (auto &[line, texts] : lines) {
        std::sort(texts.begin(), texts.end(), [](auto *a, auto *b) { return a->x < b->x; });
        for (std::size_t i = 1; i < texts.size(); ++i)
            EXPECT_LE(texts[i - 1]->x + texts[i - 1]->width, texts[i]->x + 0.5)
                << texts[i - 1]->text.toStdString() << " runs into " << texts[i]->text.toStdString();
    }
    EXPECT_TRUE(shown) << report.shows << " is not printed whole";
}

TEST_P(EveryPrint, PrintsNothingPastTheEdgesOfThePage)
{
    const platform::PrintLog *printed = printReport();
    ASSERT_NE(printed, nullptr);
    const platform::PrintLog &log = *printed;
    ASSERT_FALSE(log.orientations.empty());
    ASSERT_TRUE(std::all_of(log.orientations.begin(), log.orientations.end(),
                            [&](auto orientation) { return orientation == log.orientations.back(); }));
    const QSize page = platform::a4PrintableArea(log.orientations.back());
    const auto onPage = [&](const QRectF &area) {
        return area.left() > -0.5 && area.top() > -0.5 && area.right() < page.width() + 0.5
               && area.bottom() < page.height() + 0.5;
    };

    for (const platform::PrintLog::Picture &picture : log.pictures)
        EXPECT_TRUE(onPage(picture.target)) << "page " << picture.page << " picture at " << picture.x << ", "
                                            << picture.y << " ends at " << picture.target.right() << ", "
                                            << picture.target.bottom();
    for (const platform::PrintLog::Cell &cell : log.cells)
        EXPECT_TRUE(onPage(cell.room)) << "page " << cell.page << " row " << cell.row << " col " << cell.col
                                       << " \"" << cell.shown.toStdString() << "\" ends at "
                                       << cell.room.right();
    platform::RecordingPrinter measure;
    for (const platform::PrintLog::Text &text : log.texts) {
        measure.setFont(text.font);
        EXPECT_TRUE(onPage(QRectF(text.x, text.y, measure.inkWidth(text.text), measure.lineHeight())))
            << "page " << text.page << " \"" << text.text.toStdString() << "\" at " << text.x << ", " << text.y;
    }
}

std::string reportName(const ::testing::TestParamInfo<Report> &info)
{
    return info.param.screen;
}

INSTANTIATE_TEST_SUITE_P(Reports, EveryPrint, ::testing::ValuesIn(Reports), reportName);

} // namespace
