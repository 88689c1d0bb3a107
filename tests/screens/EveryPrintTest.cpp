// Every print of every registered screen, on the small farm whose values
// are the widest their fields allow, on the gallery's farm and on the
// benchmarks' large farm (at its small size) with every parcel retained:
// each print control (an image of the print picture, a print command)
// pressed in turn, and what it printed read as a reader of the paper would:
// every cell whole in its column, never elided, no table and no text under
// 7 points, nothing over anything else nor past the edges of the page; then
// the same print to a PDF file, read with pdftotext, page for page the words
// of the first, no page holding nothing but its banner or date line. The
// reports also print what matters most in them whole.
#include "FixtureFarm.h"
#include "LargeFarm.h"
#include "ProgramScreens.h"
#include "RegisteredScreens.h"
#include "ScreenBench.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ImageButton.h"
#include "platform/OptionButton.h"
#include "platform/RecordingPrinter.h"
#include "records/OperationKinds.h"
#include "reports/OperationJournal.h"
#include "storage/FileWrite.h"
#include "support/PdfChecks.h"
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
    else if (auto *list = qobject_cast<platform::ComboBox *>(control))
        list->setListIndex(0);
    else if (auto *image = qobject_cast<platform::ImageButton *>(control))
        emit image->Click();
    else
        qobject_cast<platform::CommandButton *>(control)->click();
}

// Presses the screen's control of that name; a control renamed fails the
// test, not the run.
bool pressNamed(QWidget *screen, const QString &name)
{
    QWidget *control = screen->findChild<QWidget *>(name);
    if (!control) {
        ADD_FAILURE() << "no control named " << name.toStdString();
        return false;
    }
    press(control);
    return true;
}

// The screens that print what the user chooses first: each choice in turn
// (a list: its first item).
std::vector<QString> choicesBeforePrint(const QString &screen)
{
    if (screen == u"K7_Declar")
        return {QStringLiteral("ComboCommunes")};
    if (screen != u"K7_ConsJournaux")
        return {QString()};
    std::vector<QString> journals;
    // The fertilisation journal is the spreading register's, which opens in
    // the journals' place and prints it.
    for (int type = 0; type < reports::JournalTypeCount; ++type)
        if (reports::JournalType(type) != reports::JournalType::Fertilisation)
            journals.push_back(u"OptionJournal(%1)"_qs.arg(type));
    return journals;
}

// The faults of every print the screen's controls make, each named by the
// choice made before it and the control; the PDF files go into `pdfFolder`.
// On a farm that holds something of everything, a control that prints
// nothing is one.
enum class EveryControlPrints { Yes, No };

std::vector<std::string> faultsOfEveryPrint(platform::ScriptedDialogs &dialogs, const QString &name,
                                            const QString &pdfFolder,
                                            EveryControlPrints everyControlPrints = EveryControlPrints::Yes)
{
    std::vector<std::string> faults;
    for (const QString &choice : choicesBeforePrint(name)) {
        QWidget *screen = gallery::openScreen(name);
        if (!screen) {
            ADD_FAILURE() << name.toStdString() << " does not open";
            return {};
        }
        if (!choice.isEmpty() && !pressNamed(screen, choice))
            return {};
        for (QWidget *control : printControls(screen)) {
            const QString pressed = (choice + u' ' + control->objectName()).trimmed();
            const auto fault = [&](const std::string &text) { faults.push_back(pressed.toStdString() + ": " + text); };
            const std::size_t printed = dialogs.printJobs.size();
            dialogs.answerPrinter(true);
            press(control);
            if (dialogs.printJobs.size() == printed) {
                if (everyControlPrints == EveryControlPrints::Yes)
                    fault("printed nothing");
                continue;
            }
            if (dialogs.printJobs.size() != printed + 1) {
                fault("printed more than one job");
                continue;
            }
            const platform::PrintLog &log = *dialogs.printJobs.back();
            if (!log.ended || log.cancelled)
                fault("the print stopped part-way");
            for (const std::string &found : printFaults(log))
                fault(found);
            const QString pdf = QDir(pdfFolder).filePath(QString(pressed).replace(u' ', u'-') + u".pdf"_qs);
            dialogs.answerPdfPrinter(pdf);
            press(control);
            for (const std::string &found : pdfFaults(pdf, log))
                fault(found);
        }
        // The next choice on the screen as it opens.
        app::screens().unload(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return faults;
}

class EveryPrint : public EveryScreen {
protected:
    explicit EveryPrint(gallery::FarmTexts texts = gallery::FarmTexts::Gallery) : EveryScreen(texts) {}

    QTemporaryDir m_pdfs;
};

TEST_P(EveryPrint, PrintsEveryCellWholeWithinThePage)
{
    EXPECT_EQ(faultsOfEveryPrint(*dialogs, QString::fromStdString(GetParam()), m_pdfs.path()),
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryPrint, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

class EveryPrintOnTheWidestFarm : public EveryPrint {
protected:
    EveryPrintOnTheWidestFarm() : EveryPrint(gallery::FarmTexts::Widest) {}
};

TEST_P(EveryPrintOnTheWidestFarm, PrintsEveryCellWholeWithinThePage)
{
    EXPECT_EQ(faultsOfEveryPrint(*dialogs, QString::fromStdString(GetParam()), m_pdfs.path()),
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryPrintOnTheWidestFarm, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

// The benchmarks' farm, every record kind many times over, every parcel of
// its campaign retained.
class EveryPrintOnTheLargeFarm : public ProgramFolderTest, public ::testing::WithParamInterface<std::string> {
protected:
    EveryPrintOnTheLargeFarm()
    {
        registerProgramScreens();
        const storage::SkipDiskFlushScope noFlush;
        EXPECT_TRUE(largefarm::buildLargeFarm(m_folder.path(), largefarm::SmallFarm));
        screenbench::retainEveryParcel();
    }
    ~EveryPrintOnTheLargeFarm() override
    {
        for (const QString &name : screens::registeredScreens())
            app::screens().unload(name);
    }

    QTemporaryDir m_pdfs;
};

// Its journal holds no harvest and no application, nor its catalogue a
// harvest complement: there is nothing to correct nor to list.
TEST_P(EveryPrintOnTheLargeFarm, PrintsEveryCellWholeWithinThePage)
{
    const QString name = QString::fromStdString(GetParam());
    const auto corrects = [&](const records::OperationKind &kind) { return kind.correctionScreen == name; };
    if (std::any_of(records::OperationKinds.begin(), records::OperationKinds.end(), corrects)
        && !gallery::openScreen(name))
        GTEST_SKIP() << "no operation of its kind in the farm's journal to correct";
    EXPECT_EQ(faultsOfEveryPrint(*dialogs, name, m_pdfs.path(), EveryControlPrints::No), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryPrintOnTheLargeFarm, ::testing::ValuesIn(screens::registeredScreenNames()),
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
    if (report.before && !pressNamed(screen, QString::fromUtf8(report.before)))
        return;
    dialogs->answerPrinter(true);
    if (!pressNamed(screen, QString::fromUtf8(report.print)))
        return;
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs.back();
    ASSERT_TRUE(log.ended && !log.cancelled);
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
