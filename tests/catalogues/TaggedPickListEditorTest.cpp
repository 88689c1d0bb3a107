/*
 * Runs the tagged lists through their windows, from clicks and keys to the bytes of the list file.
 * The family in application state selects the list at opening and is read again at each add for
 * the tag. ImageOK has a different effect per list: it closes the targets, rewrites the
 * compositions before closing, and confirms the entry in the maintenance window, which stays open.
 */
#include "PickListScreenFixture.h"
#include "storage/SubPaths.h"

using namespace catalogues;
using namespace picklistfixture;
using platform::MsgAnswer;

using TaggedPickListEditorTest = PickListScreenTest;

TEST_F(TaggedPickListEditorTest, TargetsWriteEachChangeAtOnceForTheFamilyOfTheOpening)
{
    // A record of another family, absent from the list on show; it is kept aside to check at the
    // end that no change touched it.
    const QByteArray insecticide = factorySlot(u"Pucerons"_qs, "I ");
    writeBytes(storage::subpath::TargetList, factorySlot(u"Panic"_qs, "H ") + insecticide);
    app::state().CurrentFamily = u"Herbicides"_qs;
    QWidget *window = open(u"K7_PropPhytoCibles");
    EXPECT_EQ(window->windowTitle(), u"CiblesHerbicides"_qs);
    EXPECT_EQ(shownLabels(), QStringList({u"Panic"_qs}));

    enter(u"Vulpin"_qs);
    // Records take 90 bytes, so offset 180 is the third one, after Panic and the hidden Pucerons.
    EXPECT_EQ(readBytes(storage::subpath::TargetList).mid(180), addedSlot(u"Vulpin"_qs, "H "));
    app::state().CurrentFamily = u"Fongicides"_qs; // the catalogue moved on meanwhile
    pressItem(0);                                    // Panic
    // Chiendent is shown above the pressed Panic, although it is record 4 and carries the F of the
    // new family. The list itself remains that of the opening.
    enter(u"Chiendent"_qs);
    EXPECT_EQ(shownLabels(), QStringList({u"Chiendent"_qs, u"Panic"_qs, u"Vulpin"_qs}));
    EXPECT_EQ(readBytes(storage::subpath::TargetList).mid(270), addedSlot(u"Chiendent"_qs, "F "));

    // Item 2 on show is record 3 in the file, so the deletion has to go by the record of the item
    // and not by its position.
    pressItem(2); // Vulpin
    dialogs->answerMessage(MsgAnswer::Yes);
    pressKeyOnList(Qt::Key_Delete);
    EXPECT_EQ(readBytes(storage::subpath::TargetList).mid(180, 90), addedSlot(u"@@@@"_qs, "  "));
    EXPECT_EQ(shownLabels(), QStringList({u"Chiendent"_qs, u"Panic"_qs}));

    const QByteArray before = readBytes(storage::subpath::TargetList);
    EXPECT_EQ(before.mid(90, 90), insecticide);
    click("ImageOK"); // closes: everything is already in the file
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readBytes(storage::subpath::TargetList), before);
}

TEST_F(TaggedPickListEditorTest, AModificationAnsweredNoStaysPendingThenYesWritesIt)
{
    writeBytes(storage::subpath::FertiliserCompositionList, factoryFile({u"Azote"_qs, u"Soufre"_qs}));
    app::state().CurrentFamily = u"Engrais"_qs;
    open(u"K7_PropEngrMA");
    doubleClickItem(1);
    dialogs->answerMessage(MsgAnswer::No);
    enter(u"Azote"_qs); // a modification has no duplicate test
    EXPECT_EQ(entry(), u"Azote"_qs);
    dialogs->answerMessage(MsgAnswer::Yes);
    // The entry was kept after the No, so a second click confirms the same text without typing it
    // again.
    click("ImageOKListe");
    EXPECT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(shownLabels(), QStringList({u"Azote"_qs, u"Azote"_qs}));
    // The whole second slot is compared, which also covers the fields that a modification must
    // leave alone.
    EXPECT_EQ(readBytes(storage::subpath::FertiliserCompositionList).mid(90),
              handSlot(padded(u"Azote"_qs, 40), "01  ", 1, Blanks40, "E "));
}

TEST_F(TaggedPickListEditorTest, CompositionOkRewritesFromRecordTwo)
{
    writeBytes(storage::subpath::ManureCompositionList,
               factoryFile({u"Sciure"_qs, u"Paille"_qs}) + addedSlot(u"@@@@"_qs, "  "));
    app::state().CurrentFamily = u"Bov"_qs;
    QWidget *window = open(u"K7_PropAmendCompo");
    EXPECT_EQ(window->windowTitle(), u"Composition des amendements organiques"_qs);
    enter(u"Copeaux"_qs);
    // Two live records and a deleted one put the add in the fourth slot: 360 bytes.
    EXPECT_EQ(readBytes(storage::subpath::ManureCompositionList).size(), 4 * 90); // after the last slot
    click("ImageOK");
    EXPECT_FALSE(window->isVisible());
    // Record 1 is zeroed and the three live items follow in the order shown, renumbered 2 to 4 and
    // tagged B.
    EXPECT_EQ(readBytes(storage::subpath::ManureCompositionList),
              QByteArray(90, '\0') + savedSlot(u"Copeaux"_qs, 2, "B ")
                  + savedSlot(u"Paille"_qs, 3, "B ") + savedSlot(u"Sciure"_qs, 4, "B "));
}

TEST_F(TaggedPickListEditorTest, MaintenanceOkConfirmsTheEntryAndTheListIsReadAgain)
{
    // No list file is written beforehand; opening the window creates it.
    app::state().CurrentFamily = u"Tracteurs"_qs;
    QWidget *window = open(u"K7_PropMatosEntretien");
    EXPECT_TRUE(exists(storage::subpath::MaintenanceOperationList));
    EXPECT_EQ(window->findChild<QWidget *>(u"ImageOKListe"_qs), nullptr);
    type(u"Vidange"_qs);
    click("ImageOK");
    type(u"Graissage"_qs);
    // The file keeps the order of entry, Vidange then Graissage, while the list is read again and
    // sorted.
    click("ImageOK");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownLabels(), QStringList({u"Graissage"_qs, u"Vidange"_qs}));
    EXPECT_EQ(readBytes(storage::subpath::MaintenanceOperationList),
              addedSlot(u"Vidange"_qs, "T ") + addedSlot(u"Graissage"_qs, "T "));
}
