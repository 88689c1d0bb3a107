/*
 * Exercises message boxes and the file, input and printer dialogs with nobody at the screen. Three
 * of the tests start with a ScopedScriptedDialogs: the script it holds gives out the answers
 * queued on it and records what was asked, even by calls that go through msgBox, beep or a
 * DriveList. Answers are queued before the call that uses them, and the records are read
 * afterwards. The filter test needs no script, since it only converts text.
 */
#include "platform/DriveList.h"
#include "platform/QtDialogs.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DialogsTest, AMessageWithoutAScriptedAnswerTakesItsDefaultButton)
{
    ScopedScriptedDialogs scripted;
    // The default button counts from 0: in a YesNo box, 1 is No.
    EXPECT_EQ(msgBox(nullptr, QStringLiteral("Supprimer ?"), MsgButtons::YesNo, MsgIcon::Exclamation,
                     QStringLiteral("Registre"), 1),
              MsgAnswer::No);
    EXPECT_EQ(msgBox(nullptr, QStringLiteral("Fait"), MsgButtons::Ok, MsgIcon::None, QString()),
              MsgAnswer::Ok);
    // A default button the box does not have falls back to the first.
    EXPECT_EQ(msgBox(nullptr, {}, MsgButtons::OkCancel, MsgIcon::None, {}, 2), MsgAnswer::Ok);

    // Unanswered boxes are recorded too. The size is asserted because the next line indexes the
    // list.
    ASSERT_EQ(scripted->messages.size(), 3u);
    const Message &shown = scripted->messages[0];
    EXPECT_EQ(shown.text, QStringLiteral("Supprimer ?"));
    EXPECT_EQ(shown.title, QStringLiteral("Registre"));
    EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
}

TEST(DialogsTest, ScriptedAnswersAreTakenInOrder)
{
    ScopedScriptedDialogs scripted;
    scripted->answerMessage(MsgAnswer::Yes);
    scripted->answerMessage(MsgAnswer::No);
    scripted->answerFile(QStringLiteral("/tmp/a.pdf"));
    scripted->answerInput(QStringLiteral("Blé"));
    scripted->answerPrinter(true);

    // The default here is No, so Yes can only come from the script.
    EXPECT_EQ(msgBox(nullptr, {}, MsgButtons::YesNo, MsgIcon::Critical, {}, 1), MsgAnswer::Yes);
    EXPECT_EQ(msgBox(nullptr, {}, MsgButtons::YesNo, MsgIcon::Critical, {}), MsgAnswer::No);
    FileRequest pdf;
    pdf.filter = QStringLiteral("Textes PDF|*.pdf");
    EXPECT_EQ(dialogs().openFile(nullptr, pdf),
              QStringLiteral("/tmp/a.pdf"));
    EXPECT_EQ(dialogs().openFile(nullptr, {}), std::nullopt); // nothing scripted: cancelled
    EXPECT_EQ(dialogs().input(nullptr, QStringLiteral("Nom"), {}, {}), QStringLiteral("Blé"));
    EXPECT_NE(dialogs().choosePrinter(nullptr, {}), nullptr);
    // The one printer answer is used up, so this choice counts as cancelled: two requests recorded
    // below, but one job.
    EXPECT_EQ(dialogs().choosePrinter(nullptr, {}), nullptr);
    beep();

    EXPECT_EQ(scripted->fileRequests.at(0).filter, QStringLiteral("Textes PDF|*.pdf"));
    EXPECT_EQ(scripted->printRequests.size(), 2u);
    EXPECT_EQ(scripted->printJobs.size(), 1u);
    EXPECT_EQ(scripted->beeps, 1);
}

TEST(DialogsTest, WindowsFiltersBecomeQtFilters)
{
    EXPECT_EQ(qtFileFilter(QStringLiteral("Textes PDF|*.pdf")), QStringLiteral("Textes PDF (*.pdf)"));
    // Patterns split by ";" become spaces, and each description and pattern pair is parted from
    // the next by ";;".
    EXPECT_EQ(qtFileFilter(QStringLiteral("Textes|*.rtf;*.txt|Tous|*.*")),
              QStringLiteral("Textes (*.rtf *.txt);;Tous (*.*)"));
}

// "Autre dossier..." asks for a folder, which is then offered like the others;
// a cancelled choice goes back to the place chosen before, with no Change.
TEST(DialogsTest, TheDriveListOffersAnyFolderChosenByThePerson)
{
    ScopedScriptedDialogs scripted;
    DriveList list;
    list.setPlaces({QStringLiteral("/home/ferme"), QStringLiteral("/media/cle")});
    int changes = 0;
    // Connected after setPlaces, so that changes counts only the selections made below.
    QObject::connect(&list, &DriveList::Change, [&] { ++changes; });
    ASSERT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(2), QStringLiteral("Autre dossier..."));

    list.setListIndex(1);
    // Queued first, because selecting the last entry asks for the folder within setListIndex.
    scripted->answerFile(QStringLiteral("/srv/partage"));
    list.setListIndex(2);
    EXPECT_EQ(list.place(), QStringLiteral("/srv/partage"));
    EXPECT_EQ(list.ListCount(), 4);
    // The new folder took index 2, pushing this entry to 3.
    EXPECT_EQ(list.List(3), QStringLiteral("Autre dossier..."));
    ASSERT_EQ(scripted->fileRequests.size(), 1u);
    EXPECT_TRUE(scripted->fileRequests[0].folder);
    EXPECT_EQ(scripted->fileRequests[0].initialFolder, QStringLiteral("/media/cle"));

    list.setListIndex(3); // cancelled
    EXPECT_EQ(list.place(), QStringLiteral("/srv/partage"));
    // One for index 1, one for the folder chosen.
    EXPECT_EQ(changes, 2);
}
