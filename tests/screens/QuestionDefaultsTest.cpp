// Every question of the table of questions (support/Questions.h) whose
// answer decides something, asked on each screen the table names as the
// person brings it up (QuestionWays.h), and answered by no one: it takes the
// answer the table gives it. Where that is "Non" or "Annuler", what it
// guards is left undone: the data files and the screen's lists stay as they
// were. Where it is "Oui" or "OK", what it guards is done: the outcome is
// not the one the other answer gives. Every screen the table names for such
// a question has its way there; and a question the table leaves out, or
// leaves out for the screen that asks it, or asks otherwise, fails whichever
// test meets it, as the known faults show.
#include "QuestionWays.h"
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "storage/ProgramFolder.h"
#include "support/WriteFaultSweep.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>

#include <map>

namespace {

using platform::MsgAnswer;
using questions::Question;
using questionways::outsidePlace;
using questionways::Way;
using questionways::ways;

struct Outcome {
    std::map<QString, QByteArray> files;
    QStringList lists; // the items of every list box of the screen, or its closing
    bool operator==(const Outcome &) const = default;
};

Outcome outcomeOf(const QPointer<QWidget> &screen, bool withLists)
{
    Outcome outcome{dataFileContents(storage::programFolder()), {}};
    for (auto &[file, bytes] : folderContents(outsidePlace()))
        outcome.files.emplace(file, std::move(bytes));
    if (!withLists)
        return outcome;
    if (!screen || !screen->isVisible()) {
        outcome.lists << u"(closed)"_qs;
        return outcome;
    }
    for (platform::ListBox *list : screen->findChildren<platform::ListBox *>()) {
        QStringList items;
        for (int i = 0; i < list->ListCount(); ++i)
            items << list->List(i);
        outcome.lists << list->objectName() + u": "_qs + items.join(u" | ");
    }
    return outcome;
}

void PrintTo(const Outcome &outcome, std::ostream *out)
{
    *out << outcome.files.size() << " data files, lists " << ::testing::PrintToString(outcome.lists);
}

// What differs between two outcomes, for the failure to say.
QString differences(const Outcome &before, const Outcome &after)
{
    QStringList changed;
    for (const auto &[file, bytes] : after.files)
        if (!before.files.contains(file) || before.files.at(file) != bytes)
            changed << file;
    for (const auto &[file, bytes] : before.files)
        if (!after.files.contains(file))
            changed << file + u" (gone)"_qs;
    if (before.lists != after.lists)
        changed << u"the screen's lists"_qs;
    return changed.join(u", ");
}

bool declines(MsgAnswer answer)
{
    return answer == MsgAnswer::No || answer == MsgAnswer::Cancel;
}

MsgAnswer otherAnswer(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Yes:
        return MsgAnswer::No;
    case MsgAnswer::No:
        return MsgAnswer::Yes;
    case MsgAnswer::Ok:
        return MsgAnswer::Cancel;
    default:
        return MsgAnswer::Ok;
    }
}

class QuestionDefaults : public ProgramFolderTest, public ::testing::WithParamInterface<int> {
protected:
    QuestionDefaults() : m_home(qgetenv("HOME")) { screens::registeredScreens(); }
    ~QuestionDefaults() override
    {
        unloadEveryScreen();
        qputenv("HOME", m_home);
    }

    static const Way &way() { return ways()[std::size_t(GetParam())]; }

    static void unloadEveryScreen()
    {
        for (const QString &name : screens::registeredScreens())
            app::screens().unload(name);
        gallery::settleClosings();
    }

    // The way's screen opened in the current program folder and readied,
    // and its question brought up with `answers` scripted for it; what the
    // screen showed before the question in `before`.
    QPointer<QWidget> reach(const std::vector<MsgAnswer> &answers, Outcome &before)
    {
        if (way().handheldAtHome)
            qputenv("HOME", outsidePlace().toUtf8());
        if (!way().firstRun) {
            EXPECT_TRUE(gallery::writeFixtureFarm());
            if (way().furnish)
                way().furnish();
            unloadEveryScreen();
        }
        QPointer<QWidget> screen;
        if (!way().firstRun) {
            screen = way().open ? way().open() : gallery::openScreen(way().screen);
            EXPECT_NE(screen, nullptr) << way().screen.toStdString();
            if (way().prepare && screen)
                way().prepare(screen);
        }
        before = outcomeOf(screen, way().listsTell);
        dialogs->messages.clear();
        for (const MsgAnswer answer : way().answeredBefore)
            dialogs->answerMessage(answer);
        for (const MsgAnswer answer : answers)
            dialogs->answerMessage(answer);
        if (way().firstRun)
            screen = gallery::openScreen(way().screen);
        else if (screen)
            way().ask(screen);
        return screen;
    }

    QString shownMessages()
    {
        QStringList shown;
        for (const platform::Message &message : dialogs->messages)
            shown << message.title + u": "_qs + message.text;
        return shown.join(u" / ");
    }

    bool asked()
    {
        return std::ranges::any_of(dialogs->messages,
                                   [](const platform::Message &m) { return questions::listed(m) == way().question; });
    }

    QByteArray m_home;
};

TEST_P(QuestionDefaults, AnsweredByNoOneTakesTheTablesAnswer)
{
    ASSERT_TRUE(way().ask || way().firstRun) << "no way known to ask it on " << way().screen.toStdString();
    Outcome before;
    const QPointer<QWidget> screen = reach({}, before);
    ASSERT_TRUE(asked()) << way().screen.toStdString() << " did not ask \"" << way().question->text.toStdString()
                         << "\", having shown: " << shownMessages().toStdString();
    const Outcome taken = outcomeOf(screen, way().listsTell);
    if (declines(way().question->byDefault)) {
        EXPECT_EQ(taken, before) << "changed: " << differences(before, taken).toStdString();
        return;
    }
    // The same in another folder, the other answer given.
    unloadEveryScreen();
    QTemporaryDir other;
    storage::setProgramFolder(other.path());
    Outcome otherBefore;
    const QPointer<QWidget> otherScreen = reach({otherAnswer(way().question->byDefault)}, otherBefore);
    EXPECT_NE(outcomeOf(otherScreen, way().listsTell), taken) << "the other answer does the same";
}

std::string wayName(const ::testing::TestParamInfo<int> &info)
{
    const Way &w = ways()[std::size_t(info.param)];
    return screens::testName({w.screen.toStdString(), 0}) + '_' + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Table, QuestionDefaults, ::testing::Range(0, int(ways().size())), wayName);

} // namespace

namespace {

// The watch every test runs, fed a question of each fault it tells: one the
// table leaves out, one it lists for other screens only, one asked with
// another default. The screen that asks is a registered one.
class QuestionWatch : public ProgramFolderTest {
protected:
    QuestionWatch()
    {
        screens::registeredScreens();
        EXPECT_TRUE(gallery::writeFixtureFarm());
        m_screen = gallery::openScreen(u"K7_EnrObs"_qs);
    }
    ~QuestionWatch() override { app::screens().unload(u"K7_EnrObs"); }

    void ask(const QString &text, const QString &title, int defaultButton)
    {
        platform::msgBox(m_screen, text, platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation, title,
                         defaultButton);
    }

    QWidget *m_screen = nullptr;
};

TEST_F(QuestionWatch, TellsAQuestionTheTableLeavesOutOrAsksOtherwise)
{
    ASSERT_NE(m_screen, nullptr);
    EXPECT_NONFATAL_FAILURE(ask(u"Supprimer toutes les notes ?"_qs, u"Suppression des notes"_qs, 1),
                            "K7_EnrObs asks \"Suppression des notes\": \"Supprimer toutes les notes ?\", which the "
                            "table of questions leaves out");
    EXPECT_NONFATAL_FAILURE(ask(u"Confirmation de la modification"_qs, u"Enregistrement - Modification"_qs, 1),
                            "K7_EnrObs asks \"Enregistrement - Modification\": \"Confirmation de la modification\", "
                            "which the table of questions lists for K7_ConsEngrais");
    EXPECT_NONFATAL_FAILURE(ask(u"CONFIRMATION DE LA SUPPRESSION DE L'OBSERVATION ?"_qs,
                                u"Suppression d'une Observation"_qs, 0),
                            "is asked with Oui/Non, \"Oui\" by default and the exclamation icon, where the table "
                            "says Oui/Non, \"Non\" by default and the exclamation icon");
    // A message of one button is no question; one the table lists, as it
    // lists it, passes.
    platform::msgBox(m_screen, u"Rien à supprimer"_qs, platform::MsgButtons::Ok, platform::MsgIcon::Critical, {});
    EXPECT_EQ(questions::fault(m_screen, {u"CONFIRMATION DE LA SUPPRESSION DE L'OBSERVATION ?"_qs,
                                          u"Suppression d'une Observation"_qs, platform::MsgButtons::YesNo,
                                          platform::MsgIcon::Exclamation, 1}),
              QString());
}

} // namespace

