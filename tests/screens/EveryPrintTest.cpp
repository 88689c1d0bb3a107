// Every print of every registered screen, from the small farm whose values
// are the widest their fields allow: each print control (an image of the
// print picture, a print command) pressed in turn, and what it printed read
// as a reader of the paper would: every cell whole in its column, never
// elided, no table and no text under 7 points, nothing over anything else
// nor past the edges of the page. The reports also print what matters most
// in them whole.
#include "FixtureFarm.h"
#include "ProgramScreens.h"
#include "RegisteredScreens.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/CommandButton.h"
#include "platform/ImageButton.h"
#include "platform/OptionButton.h"
#include "platform/RecordingPrinter.h"
#include "reports/OperationJournal.h"
#include "support/PrintChecks.h"

#include <QCoreApplication>

#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

namespace {

using screens::EveryScreen;

// The print controls of a screen, hidden ones included.
std::vector<QWidget *> printControls(QWidget *screen)
{
    std::vector<QWidget *> controls;
    for (platform::ImageButton *image : screen->findChildren<platform::ImageButton *>())
        if (image->Role() == platform::PictureRole::Print)
            controls.push_back(image);
    for (platform::CommandButton *command : screen->findChildren<platform::CommandButton *>())
        if (command->objectName().startsWith(u"CommandImpr"))
            controls.push_back(command);
    return controls;
}

void press(QWidget *control)
{
    if (auto *option = qobject_cast<platform::OptionButton *>(control))
        option->setValue(true);
    else if (auto *image = qobject_cast<platform::ImageButton *>(control))
        emit image->Click();
    else
        qobject_cast<platform::CommandButton *>(control)->click();
}

// The screens that print what the user chooses first: each choice in turn.
std::vector<QString> choicesBeforePrint(const QString &screen)
{
    if (screen != u"K7_ConsJournaux")
        return {QString()};
    std::vector<QString> journals;
    for (int type = 0; type < reports::JournalTypeCount; ++type)
        journals.push_back(u"OptionJournal(%1)"_qs.arg(type));
    return journals;
}

class EveryPrint : public EveryScreen {
protected:
    // The faults of every print the screen's controls make, each named by
    // the choice made before it and the control.
    std::vector<std::string> faultsOfEveryPrint(const QString &name)
    {
        std::vector<std::string> faults;
        for (const QString &choice : choicesBeforePrint(name)) {
            QWidget *screen = gallery::openScreen(name);
            if (!screen) {
                ADD_FAILURE() << name.toStdString() << " does not open";
                return {};
            }
            if (!choice.isEmpty())
                press(screen->findChild<QWidget *>(choice));
            for (QWidget *control : printControls(screen)) {
                const QString pressed = (choice + u' ' + control->objectName()).trimmed();
                const std::size_t printed = dialogs->printJobs.size();
                dialogs->answerPrinter(true);
                press(control);
                for (std::size_t job = printed; job < dialogs->printJobs.size(); ++job)
                    for (const std::string &fault : printFaults(*dialogs->printJobs[job]))
                        faults.push_back(pressed.toStdString() + ": " + fault);
            }
            // The next choice on the screen as it opens.
            app::screens().unload(name);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return faults;
    }
};

TEST_P(EveryPrint, PrintsEveryCellWholeWithinThePage)
{
    EXPECT_EQ(faultsOfEveryPrint(QString::fromStdString(GetParam())), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryPrint, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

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

class ReportPrint : public ProgramFolderTest, public ::testing::WithParamInterface<Report> {
protected:
    ReportPrint()
    {
        registerProgramScreens();
        EXPECT_TRUE(gallery::writeFixtureFarm());
    }
    ~ReportPrint() override
    {
        for (const QString &name : screens::registeredScreens())
            app::screens().unload(name);
    }
};

TEST_P(ReportPrint, PrintsItsKeyValueWhole)
{
    const Report &report = GetParam();
    QWidget *screen = gallery::openScreen(QString::fromUtf8(report.screen));
    ASSERT_NE(screen, nullptr);
    if (report.before)
        press(screen->findChild<QWidget *>(QString::fromUtf8(report.before)));
    dialogs->answerPrinter(true);
    press(screen->findChild<QWidget *>(QString::fromUtf8(report.print)));
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs.back();
    ASSERT_TRUE(log.ended);
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    const QString shows = QString::fromUtf8(report.shows);
    const bool shown = std::any_of(log.cells.begin(), log.cells.end(),
                                   [&](const auto &cell) { return cell.lines == QStringList{shows}; })
                       || std::any_of(log.texts.begin(), log.texts.end(),
                                      [&](const auto &text) { return text.text.contains(shows); });
    EXPECT_TRUE(shown) << report.shows << " is not printed whole";
}

void PrintTo(const Report &report, std::ostream *out)
{
    *out << report.screen;
}

std::string reportName(const ::testing::TestParamInfo<Report> &info)
{
    return info.param.screen;
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportPrint, ::testing::ValuesIn(Reports), reportName);

} // namespace
