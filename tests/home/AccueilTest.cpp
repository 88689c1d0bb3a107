/*
 * Drives the home screen with clicks and menu actions in a scratch program folder, and checks what
 * it shows, writes, says and starts. The fixture resets the process-wide state and fixes the date
 * before each test, because both decide what the screen shows at start. A test therefore writes
 * its data files before calling open(), and queues its dialog answers before the action that asks
 * for them. Messages, beeps, opened addresses and started programs are read back from recording
 * fakes.
 */
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "home/Accueil.h"
#include "home/FirstRun.h"
#include "platform/FlexGrid.h"
#include "records/ObservationNoteRecord.h"
#include "records/Screens.h"
#include "storage/Record.h"
#include "storage/WriteFault.h"
#include "support/ProgramFolderTest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using platform::MsgAnswer;

namespace {

// A screen that counts its loads.
class CountingScreen : public QWidget {
public:
    // Static, so the count outlives each instance; a test sets it to zero before it starts
    // counting.
    static inline int loads = 0;
    CountingScreen() { ++loads; }
};

} // namespace

class AccueilTest : public ProgramFolderTest {
protected:
    AccueilTest()
    {
        // The state belongs to the process, so without this reset a campaign or flag left by one
        // test would reach the next.
        app::state() = {};
        // This date gives the default campaign, 2026, and decides which notes are due today.
        app::setClock([] { return QDate(2026, 12, 17); });
        // With both folders present the start asks no first-run question; the first-run tests
        // remove them again.
        makeFolder(u"Propos");
        makeFolder(u"Enreg");
    }
    ~AccueilTest() override
    {
        // This body runs before the base class destructor, so the screen goes while the base's
        // folder and fakes still exist.
        app::screens().unload(u"Accueil");
        app::setClock([] { return QDate::currentDate(); });
    }

    home::Accueil *open() { return app::screens().show<home::Accueil>(); }

    template <typename Control>
    Control *control(home::Accueil *home, const char *name)
    {
        // Gives null unless a child has both this type and this exact object name, index in
        // parentheses included, as in "LabelPrecSuiv(1)".
        return home->findChild<Control *>(QString::fromUtf8(name));
    }

    void click(home::Accueil *home, const char *name)
    {
        // Looked up as a plain QWidget so that labels and images match alike. The click is
        // delivered before the call returns, so its effect can be checked on the next line.
        QTest::mouseClick(control<QWidget>(home, name), Qt::LeftButton);
    }
};

TEST_F(AccueilTest, AFirstRunAnsweredNoOpensOnTheCurrentYearWithAnEmptyFarmCaption)
{
    QDir(path(u"Propos")).removeRecursively();
    QDir(path(u"Enreg")).removeRecursively();
    // One refusal for each missing folder, used in the order of the questions: Propos first, then
    // Enreg.
    dialogs->answerMessage(MsgAnswer::No);
    dialogs->answerMessage(MsgAnswer::No);
    home::Accueil *home = open();

    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral("Initialisation des Propositions ?"));
    EXPECT_EQ(dialogs->messages[0].title, QStringLiteral("Verdane - Orvalandrie 3"));
    EXPECT_EQ(dialogs->messages[1].text, QStringLiteral("Initialisation des Fichiers ?"));
    EXPECT_EQ(dialogs->beeps, 2);
    EXPECT_FALSE(exists(u"Propos"));
    EXPECT_FALSE(exists(u"Enreg"));
    EXPECT_EQ(control<QLabel>(home, "LabelCampagne")->text(), QStringLiteral("2026"));
    EXPECT_FALSE(app::state().ShowAllColumns);
    EXPECT_EQ(home->windowTitle(), QStringLiteral("Verdane - Orvalandrie 3 -  -   - Siret : "));
}

TEST_F(AccueilTest, AFirstRunAnsweredYesReadsBackTheFreshParametersAtOnce)
{
    QDir(path(u"Propos")).removeRecursively();
    QDir(path(u"Enreg")).removeRecursively();
    // No answer is queued, so the test rests on the fake's default reply counting as a yes.
    open();
    EXPECT_TRUE(exists(u"Propos/K7Nomenclature.fic"));
    // After a refused first run this flag is false, so true shows that the parameters just created
    // were read during the same start.
    EXPECT_TRUE(app::state().ShowAllColumns);
    EXPECT_EQ(app::state().CurrentCampaign, 2026);
}

TEST_F(AccueilTest, TheCampaignSelectorIsSavedAtShutdownAndReadAtTheNextStart)
{
    writeBytes(u"Enreg/K7Parametres.fic", "#FALSE#,2024\r\n");
    home::Accueil *home = open();
    EXPECT_TRUE(dialogs->messages.empty());
    // From the stored 2024, three steps forward give 2027, one year past the clock's 2026, so the
    // current year is no upper limit.
    for (int i = 0; i < 3; ++i)
        click(home, "LabelPrecSuiv(1)");
    EXPECT_EQ(control<QLabel>(home, "LabelCampagne")->text(), QStringLiteral("2027"));
    click(home, "LabelPrecSuiv(0)");
    EXPECT_EQ(control<QLabel>(home, "LabelCampagne")->text(), QStringLiteral("2026"));
    click(home, "LabelPrecSuiv(1)");

    home->close();
    EXPECT_EQ(readBytes(u"Enreg/K7Parametres.fic"), QByteArray("#FALSE#,2027\r\n"));
    // Stands for a new process: the 2027 shown next can then come only from the file written at
    // closing.
    app::state() = {};
    EXPECT_EQ(control<QLabel>(open(), "LabelCampagne")->text(), QStringLiteral("2027"));
}

TEST_F(AccueilTest, EntriesShowTheirScreenAndAnOpenScreenComesForwardWithoutLoadingAgain)
{
    app::screens().add(u"K7_EnrPlan1", [] { return new CountingScreen; });
    CountingScreen::loads = 0;
    home::Accueil *home = open();
    click(home, "TextEnr(2)");
    click(home, "TextEnr(11)"); // the subtitle opens the same screen
    EXPECT_EQ(CountingScreen::loads, 1);
    ASSERT_NE(app::screens().find(u"K7_EnrPlan1"), nullptr);
    EXPECT_TRUE(app::screens().find(u"K7_EnrPlan1")->isVisible());

    click(home, "TextCons(1)"); // a screen not built: nothing happens
    // The registry outlives the test and the fixture unloads only the home screen.
    app::screens().unload(u"K7_EnrPlan1");
}

TEST_F(AccueilTest, TheAgendaIconShowsWhenANoteIsDueToday)
{
    storage::Record note(657);
    note.set(storage::TextField{14, 10}, QStringLiteral("17/12/2026"));
    note.set(storage::Int16Field{451}, 1);
    writeBytes(u"Enreg/K7Texto.fic", note.bytes());
    // Holds the number of notes in the other file, so the two must agree.
    writeBytes(u"Enreg/K7CourTexto.fic", "1\r\n");
    home::Accueil *home = open();
    // isHidden() tells the icon's own setting, whatever the state of its parents.
    EXPECT_FALSE(control<QWidget>(home, "ImageCalendrier")->isHidden());

    click(home, "ImageCalendrier");
    EXPECT_EQ(app::state().AgendaRequest, 1);
}

TEST_F(AccueilTest, TheAgendaFromTheIconListsTodaysNotesAndFromTheEntryTheCampaigns)
{
    records::registerScreens();
    using Note = records::ObservationNoteRecord;
    storage::Record note(Note::SlotLength);
    note.set(Note::Campaign, 2026);
    note.set(Note::NoteDate, QStringLiteral("01/12/2026"));
    note.set(Note::PlannedDate, QStringLiteral("17/12/2026"));
    note.set(Note::Title, QStringLiteral("Aujourd'hui"));
    // Keeps the first note's bytes before the same record is changed into the second, which
    // retains campaign 2026 but has a blank planned date.
    const QByteArray notes = note.bytes();
    note.set(Note::PlannedDate, QStringLiteral("__/__/____"));
    note.set(Note::Title, QStringLiteral("Plus tard"));
    writeBytes(u"Enreg/K7Texto.fic", notes + note.bytes());
    writeBytes(u"Enreg/K7CourTexto.fic", "2\r\n");
    home::Accueil *home = open();
    const auto agendaTitles = [] {
        // Looked up at each call, since the agenda is unloaded between the two checks.
        const auto *grid =
            app::screens().find(u"K7_ConsObs")->findChild<platform::FlexGrid *>("GridAgenda");
        QStringList titles;
        for (int row = 1; row < grid->Rows(); ++row)
            titles.append(grid->TextMatrix(row, 4));
        return titles;
    };

    click(home, "ImageCalendrier");
    EXPECT_EQ(agendaTitles(), QStringList({"Aujourd'hui"}));
    // The agenda has used up the request; left at 1, it would still be there for the opening from
    // the entry.
    EXPECT_EQ(app::state().AgendaRequest, 0);
    // Without this the next click would bring the open agenda forward, still listing only today's
    // note.
    app::screens().unload(u"K7_ConsObs");
    click(home, "TextCons(8)");
    EXPECT_EQ(agendaTitles(), QStringList({"Aujourd'hui", "Plus tard"}));
    app::screens().unload(u"K7_ConsObs");
}

TEST_F(AccueilTest, ToolsAndImagesOpenDocumentsMailAndPrograms)
{
    writeBytes(u"Dedod.exe", "MZ");
    home::Accueil *home = open();
    click(home, "ImageMail");
    click(home, "ImagePhoto");
    home->MenuFlotOutils->findChild<QAction *>(QStringLiteral("MenuORVA2"))->trigger(); // absent: ignored

    // One program for two actions: the photo image started its own, the absent one added nothing.
    ASSERT_EQ(shell->openedUrls.size(), 1u);
    EXPECT_EQ(shell->openedUrls[0], QUrl(QStringLiteral("mailto:")));
    ASSERT_EQ(shell->startedPrograms.size(), 1u);
    EXPECT_EQ(shell->startedPrograms[0].program, path(u"Dedod.exe"));
    EXPECT_TRUE(shell->startedPrograms[0].arguments.isEmpty());
}

TEST_F(AccueilTest, ARefusedSecondConfirmationLeavesEveryFileAsItWas)
{
    writeBytes(u"Enreg/K7Parametres.fic", "#FALSE#,2024\r\n");
    home::Accueil *home = open();
    dialogs->answerMessage(MsgAnswer::Yes);
    dialogs->answerMessage(MsgAnswer::No);
    home->MenuFlotOutils->findChild<QAction *>(QStringLiteral("MenuFlotInit"))->trigger();

    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].title, QStringLiteral("Réinitialisation des Fichiers"));
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(dialogs->messages[0].defaultButton, 1);
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(readBytes(u"Enreg/K7Parametres.fic"), QByteArray("#FALSE#,2024\r\n"));
}

TEST_F(AccueilTest, AReinitialisationThatCannotBeWrittenIsToldAndLeavesFilesAndCampaignAsTheyWere)
{
    const struct {
        const char *menu;
        const home::DoubleConfirmation &confirmation;
    } reinitialisations[] = {{"MenuFlotInit", home::TotalReinitialisation},
                             {"MenuFlotInitFic", home::RecordsReinitialisation}};
    writeBytes(u"Enreg/K7Parametres.fic", "#FALSE#,2024\r\n");
    writeBytes(u"Enreg/K7Semis.fic", "sowings");
    home::Accueil *home = open();
    for (const auto &reinitialisation : reinitialisations) {
        SCOPED_TRACE(reinitialisation.menu);
        // The farmer moved to another campaign and date since the start.
        app::state().CurrentCampaign = 2023;
        app::state().WorkingDate = QStringLiteral("14/09/2023");
        // The count of three below is for one menu action, so the previous round's messages must
        // go.
        dialogs->messages.clear();
        dialogs->answerMessage(MsgAnswer::Yes);
        dialogs->answerMessage(MsgAnswer::Yes);
        {
            // The fault ends with this block, before the files are read back.
            const storage::WriteFaultScope fullDisk(1);
            home->MenuFlotOutils->findChild<QAction *>(QString::fromUtf8(reinitialisation.menu))->trigger();
        }

        // Two confirmations, then the failure.
        ASSERT_EQ(dialogs->messages.size(), 3u);
        EXPECT_EQ(dialogs->messages[2].title, reinitialisation.confirmation.title);
        EXPECT_EQ(dialogs->messages[2].text, home::ReinitialisationFailedText);
        EXPECT_EQ(dialogs->messages[2].icon, platform::MsgIcon::Critical);
        // 2023 differs from both the file's 2024 and the clock's 2026, so reloading or resetting
        // the campaign after the failure would show here.
        EXPECT_EQ(app::state().CurrentCampaign, 2023);
        EXPECT_EQ(app::state().WorkingDate, QStringLiteral("14/09/2023"));
        EXPECT_EQ(readBytes(u"Enreg/K7Parametres.fic"), QByteArray("#FALSE#,2024\r\n"));
        EXPECT_EQ(readBytes(u"Enreg/K7Semis.fic"), QByteArray("sowings"));
    }
}

TEST_F(AccueilTest, ADataFileLinkedOutOfTheProgramFolderIsNamedAtStart)
{
    QTemporaryDir outside;
    writeBytes(u"Enreg/K7Parametres.fic", "#FALSE#,2024\r\n");
    ASSERT_TRUE(QFile::link(outside.path(), path(u"Propos/Ailleurs")));
    open();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // The link itself is named, relative to the program folder, and not the folder it leads to.
    EXPECT_TRUE(dialogs->messages[0].text.endsWith(u":\r\nPropos/Ailleurs"));
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Exclamation);
}
