/*
 * Works the pick-list editor windows by mouse and keyboard, and checks the list shown, the
 * messages raised and the bytes saved. A test usually writes a list file, opens the window by its
 * screen name and changes entries; ImageOK then writes the list back as shown, with slots numbered
 * from 1. The helpers for the entry and the list act on the window opened last, so a test that
 * opens several must finish its checks on one before the next.
 */
#include "PickListScreenFixture.h"
#include "catalogues/PickListMessages.h"
#include "home/FactoryDefaults.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "storage/FixtureWrites.h"
#include "storage/SubPaths.h"
#include "support/TextEntry.h"

#include <QDir>
#include <QScreen>

using namespace catalogues;
using namespace picklistfixture;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

using PickListEditorScreenTest = PickListScreenTest;

TEST_F(PickListEditorScreenTest, SortedMemberAddsInsertsRenamesDeletesAndSaves)
{
    // Written unsorted, so that the sorted labels below come from the opening and not from the
    // file.
    writeBytes(storage::subpath::WindList, factoryFile({u"Fort"_qs, u"Faible"_qs, u"Nul"_qs}));
    QWidget *window = open(u"K7_PropEnrVent");
    EXPECT_EQ(window->windowTitle(), u"Vent"_qs);
    EXPECT_EQ(shownLabels(), QStringList({u"Faible"_qs, u"Fort"_qs, u"Nul"_qs}));
    EXPECT_EQ(list()->List(0), u"Faible"_qs.leftJustified(40)); // as stored

    // With no item pressed, a new label goes to its sorted place. A press sets an insertion point,
    // and the next label then goes in front of that item whatever the alphabet says. Zéphyr
    // therefore ends up first, ahead of Faible.
    enter(u"Moyen"_qs); // at its sorted place
    pressItem(0);       // Faible
    enter(u"Zéphyr"_qs); // before the pressed item, even in a sorted list
    EXPECT_EQ(shownLabels(), QStringList({u"Zéphyr"_qs, u"Faible"_qs, u"Fort"_qs, u"Moyen"_qs,
                                          u"Nul"_qs}));
    // Adding ends the selection and empties the entry, so the next label starts afresh.
    EXPECT_EQ(list()->ListIndex(), -1);
    EXPECT_EQ(entry(), QString());

    // The double click brings the label back into the entry, and the next confirmation is then a
    // change instead of an addition. It needs a Yes.
    doubleClickItem(2); // Fort
    EXPECT_EQ(entry(), u"Fort"_qs);
    dialogs->answerMessage(MsgAnswer::Yes);
    enter(u"Très fort"_qs); // replaced in place
    pressItem(4);          // Nul
    dialogs->answerMessage(MsgAnswer::Yes);
    pressKeyOnList(Qt::Key_Delete);
    // Très fort stays in third place, where Fort was: a rename does not sort the list again.
    EXPECT_EQ(shownLabels(),
              QStringList({u"Zéphyr"_qs, u"Faible"_qs, u"Très fort"_qs, u"Moyen"_qs}));

    ASSERT_EQ(dialogs->messages.size(), 2u);
    const platform::Message &modification = dialogs->messages[0];
    EXPECT_EQ(modification.text, u"Confirmation de la modification"_qs);
    EXPECT_EQ(modification.title, u"Enregistrement - Modification"_qs);
    EXPECT_EQ(modification.buttons, MsgButtons::YesNo);
    EXPECT_EQ(modification.icon, MsgIcon::Exclamation);
    EXPECT_EQ(modification.defaultButton, 1);
    EXPECT_EQ(dialogs->messages[1].text, u"CONFIRMATION DE LA SUPPRESSION ?"_qs);
    EXPECT_EQ(dialogs->messages[1].title, u"Suppression d'un élément de la liste"_qs);
    // One beep for each of the two questions; the additions made none.
    EXPECT_EQ(dialogs->beeps, 2);

    click("ImageOK");
    EXPECT_FALSE(window->isVisible());
    // The file takes the order on screen, Zéphyr first, and not the alphabetical one.
    EXPECT_EQ(readBytes(storage::subpath::WindList), savedSlot(u"Zéphyr"_qs, 1) + savedSlot(u"Faible"_qs, 2)
                                                + savedSlot(u"Très fort"_qs, 3)
                                                + savedSlot(u"Moyen"_qs, 4));
}

TEST_F(PickListEditorScreenTest, FileOrderMemberAddsAtTheEndOrBeforeThePressedItem)
{
    const std::vector<QString> temperatures{u"-20"_qs, u"-15"_qs, u"-5"_qs, u"0"_qs, u"5"_qs};
    writeBytes(storage::subpath::TemperatureList, factoryFile(temperatures));
    open(u"K7_PropEnrTemp");
    EXPECT_EQ(shownLabels(), QStringList(temperatures.begin(), temperatures.end()));

    // No item is pressed, so 40 goes to the end. The press on -5 then puts -10 in front of it,
    // which makes -10 the third slot and moves -5 to the fourth.
    enter(u"40"_qs);
    pressItem(2); // -5
    enter(u"-10"_qs);
    // Additions ask nothing. A label below zero is accepted in this list, while the wind list
    // refuses one.
    EXPECT_EQ(dialogs->messages.size(), 0u);
    click("ImageOK");
    EXPECT_EQ(readBytes(storage::subpath::TemperatureList),
              savedSlot(u"-20"_qs, 1) + savedSlot(u"-15"_qs, 2) + savedSlot(u"-10"_qs, 3)
                  + savedSlot(u"-5"_qs, 4) + savedSlot(u"0"_qs, 5) + savedSlot(u"5"_qs, 6)
                  + savedSlot(u"40"_qs, 7));
}

TEST_F(PickListEditorScreenTest, EntriesAreRefusedWithTheirMessages)
{
    writeBytes(storage::subpath::WindList, factoryFile({u"Fort"_qs}));
    open(u"K7_PropEnrVent");
    enter(u"   "_qs);
    // Blanks around the label are ignored in the comparison, so this is the Fort already in the
    // list.
    enter(u"  Fort "_qs);
    EXPECT_EQ(entry(), QString()); // a refused duplicate empties the entry
    enter(u" -3"_qs);              // would end the list at the next opening
    // Unlike the duplicate, this refused label stays in the entry, where it can be corrected.
    EXPECT_EQ(entry(), u" -3"_qs);
    enter(u"fort"_qs);   // another case is another label
    enter(u"  Doux"_qs); // leading blanks go
    // "Fort" was read with its trailing blanks, so the shorter "fort" sorts first.
    EXPECT_EQ(shownLabels(), QStringList({u"Doux"_qs, u"fort"_qs, u"Fort"_qs}));

    using Shown = std::vector<std::pair<QString, QString>>;
    // Three refusals give three messages. The later entries, fort and Doux, add none. The refusal
    // of -3 bears the window's caption as its title, the other two the general one.
    EXPECT_EQ(shownMessages(),
              Shown({{u"Veuillez renseigner l'Intitulé"_qs, u"Enregistrement"_qs},
                     {u"Ce Libellé existe déjà, enregistrement impossible"_qs,
                      u"Enregistrement"_qs},
                     {LabelBelowZeroText.toString(), u"Vent"_qs}}));
    for (const platform::Message &message : dialogs->messages) {
        EXPECT_EQ(message.icon, MsgIcon::Critical);
        EXPECT_EQ(message.buttons, MsgButtons::Ok);
    }
    EXPECT_EQ(dialogs->beeps, 3);

    click("ImageOK");
    // A label fills the first 40 bytes of its slot, padded with blanks. Doux, sorted to the front,
    // is in the first slot without its leading blanks.
    EXPECT_EQ(readBytes(storage::subpath::WindList).mid(0, 40), padded(u"Doux"_qs, 40));
}

TEST_F(PickListEditorScreenTest, DeleteKeysActOnlyAfterAPressAndAnswerNoKeepsTheItem)
{
    writeBytes(storage::subpath::SoilStateList, factoryFile({u"Sec"_qs, u"Humide"_qs}));
    open(u"K7_PropEnrSol");
    // A selection alone sets no insertion point, so the delete key must not even ask.
    list()->setListIndex(0); // moved by the keys, no press
    pressKeyOnList(Qt::Key_Delete);
    EXPECT_EQ(dialogs->messages.size(), 0u);

    pressItem(0);
    // The press has now set the insertion point, but a key that does not delete is still ignored.
    pressKeyOnList(Qt::Key_A);
    EXPECT_EQ(dialogs->messages.size(), 0u);
    dialogs->answerMessage(MsgAnswer::No);
    // Backspace asks just as Delete does.
    pressKeyOnList(Qt::Key_Backspace);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].defaultButton, 1);
    // Still one message: after a No, the item has to be pressed again before it can be deleted.
    pressKeyOnList(Qt::Key_Delete); // the refusal ended the insertion point
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(shownLabels(), QStringList({u"Humide"_qs, u"Sec"_qs}));
}

TEST_F(PickListEditorScreenTest, TheCloseBoxLeavesTheFileAndAMissingFileOpensEmpty)
{
    const QByteArray factory = factoryFile({u"Fort"_qs});
    writeBytes(storage::subpath::WindList, factory);
    QWidget *window = open(u"K7_PropEnrVent");
    enter(u"Doux"_qs);
    // Closing the window drops the added label without writing, so the bytes are still those of
    // the factory file.
    window->close();
    EXPECT_EQ(readBytes(storage::subpath::WindList), factory);

    open(u"K7_PropSemObt");
    // Opening is enough to create a file that was not there; the save comes later.
    EXPECT_TRUE(exists(storage::subpath::SeedBreederList));
    EXPECT_EQ(list()->ListCount(), 0);
    click("ImageOK");
    EXPECT_TRUE(exists(storage::subpath::SeedBreederList));
    // Saving an empty list writes zero bytes, with no slot in place of the missing items.
    EXPECT_EQ(readBytes(storage::subpath::SeedBreederList), QByteArray());
}

TEST_F(PickListEditorScreenTest, TheEntryBoxTakesTheMembersLimit)
{
    // 45 characters are more than either limit, 40 or 30, so the length that remains is the limit
    // itself. They are typed as key events, which is what the limit of the box acts on.
    const QString typed(45, u'a');
    const std::pair<QStringView, int> limits[] = {
        {u"K7_PropEnrVent", 40}, {u"K7_PropRecoltesNote1", 30}, {u"K7_PropPhytoCibles", 30}};
    for (const auto &[name, limit] : limits) {
        open(name);
        QTest::keyClicks(control("Text1"), typed);
        EXPECT_EQ(entry().size(), limit) << name.toString().toStdString();
    }
}

TEST_F(PickListEditorScreenTest, NoEntryBoxTakesWhatItsListCannotHoldWhateverThePath)
{
    // Set before the loop, because some members use the family when they open.
    app::state().CurrentFamily = u"Herbicides"_qs;
    for (const PickListEditorMember &member : pickListEditorMembers()) {
        SCOPED_TRACE(member.screenName.toString().toStdString());
        open(member.screenName);
        auto *box = control<platform::TextBox>("Text1");
        // The accented letter, the curly apostrophe, the ligature and the blank are kept; the
        // emoji and the Chinese character are dropped. The result must be the same for each way of
        // entering text.
        EXPECT_EQ(enteredByEachPath(box, u"é’œ 😀中"_qs), forEachPath(u"é’œ "_qs));
        // One character more than the limit is offered, the smallest length that could overrun it.
        EXPECT_LE(longestEntered(box, QString(member.entryLimit + 1, u'a')), member.entryLimit);
    }
}

TEST_F(PickListEditorScreenTest, EveryMemberOpensUnderItsNameWithItsCaptionAndPlace)
{
    app::state().CurrentFamily = u"Herbicides"_qs;
    // A value that the loop must leave untouched; it is compared again at the end.
    app::state().PickListName = u"PropEnrVent"_qs;
    for (const PickListEditorMember &member : pickListEditorMembers()) {
        SCOPED_TRACE(member.screenName.toString().toStdString());
        QWidget *window = open(member.screenName);
        EXPECT_EQ(window->objectName(), member.screenName.toString());
        // Some captions are completed by the current family, here Herbicides; the others stand as
        // they are in the table.
        const QString caption = member.caption.toString()
                                + (member.captionAddsFamily ? u"Herbicides"_qs : QString());
        EXPECT_EQ(window->windowTitle(), caption);
        // The designed place is where the window's frame begins, unless the
        // frame would then leave the screen.
        const TwipsRect &place = member.places.window;
        // The places are in twips, and their size in pixels depends on the window's font, so the
        // same font is used for the conversion here.
        EXPECT_EQ(window->size(), platform::pixelsFromTwips(QSize(place.width, place.height), window->font()));
        // The geometry of a window leaves out its title bar and borders; they are added because
        // the designed place is that of the frame.
        const QRect framed = window->geometry().marginsAdded(platform::windowFrame(window));
        const QRect designed(platform::pixelsFromTwips(QPoint(place.left, place.top), window->font()),
                             framed.size());
        const QRect area = window->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(framed));
        // On a screen too small for the designed place the window has been moved, and the check
        // above, that the whole frame is visible, is all that can be asked.
        if (area.contains(designed)) {
            EXPECT_EQ(framed, designed);
        }
        EXPECT_EQ(control<platform::TextBox>("Text1")->MaxLength(), member.entryLimit);
        const auto *entryOk = window->findChild<platform::ImageButton *>(u"ImageOKListe"_qs);
        // The second button exists exactly when the table gives it a place.
        EXPECT_EQ(entryOk != nullptr, member.places.entryOkLeft > 0);
        // Putting the entry in the list does not look like saving the list.
        if (entryOk) {
            EXPECT_NE(entryOk->pixmap().toImage(),
                      control<platform::ImageButton>("ImageOK")->pixmap().toImage());
        }
        EXPECT_TRUE(exists(member.file));
        // Showing it again brings it forward without reading the file again.
        EXPECT_EQ(app::screens().show(member.screenName), window);
        app::screens().unload(member.screenName);
    }
    // The editors leave the opener's tag alone.
    EXPECT_EQ(app::state().PickListName, u"PropEnrVent"_qs);
}

TEST_F(PickListEditorScreenTest, FactoryListsOpenInTheirOrderAndSaveUnchangedRenumbered)
{
    {
        // The scope ends before the editor opens, so the save through the window runs without it.
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(home::FactoryDefaults());
    }
    open(u"K7_PropDeclarBIO");
    EXPECT_EQ(shownLabels(), QStringList({u"AB"_qs, u"C1"_qs, u"C2"_qs, u"C3"_qs}));
    click("ImageOK");
    // The factory file holds AB last. After an unchanged save it is in slot 1, because the sorted
    // list is what gets written and numbered.
    EXPECT_EQ(readBytes(storage::subpath::DeclarationBioList),
              savedSlot(u"AB"_qs, 1) + savedSlot(u"C1"_qs, 2) + savedSlot(u"C2"_qs, 3)
                  + savedSlot(u"C3"_qs, 4));

    open(u"K7_PropEnrTemp");
    EXPECT_EQ(shownLabels(), QStringList({u"-20"_qs, u"-15"_qs, u"-5"_qs, u"0"_qs, u"5"_qs,
                                          u"10"_qs, u"15"_qs, u"20"_qs, u"25"_qs, u"30"_qs,
                                          u"35"_qs, u"40"_qs}));
    open(u"K7_PropEngrLabos");
    EXPECT_EQ(shownLabels(), QStringList({u"AGRAUXINE"_qs, u"CHARLES"_qs, u"FERTIL FRANCE"_qs,
                                          u"RENO"_qs, u"SCPA"_qs, u"TIMAC"_qs, u"YARA"_qs}));
    // The family must be set before opening, when the targets are chosen; seven of them belong to
    // fungicides.
    app::state().CurrentFamily = u"Fongicides"_qs;
    open(u"K7_PropPhytoCibles");
    EXPECT_EQ(list()->ListCount(), 7);
}

TEST_F(PickListEditorScreenTest, ASaveThatCannotWriteIsReportedAndTheWindowStaysOpen)
{
    for (const QStringView name : {u"K7_PropEnrVent", u"K7_PropAmendCompo", u"K7_PropPhytoMA"}) {
        SCOPED_TRACE(name.toString().toStdString());
        // The previous round removed the folder, so it is made again. It must exist while the
        // editor opens and vanish afterwards, so that the save is the step that fails.
        makeFolder(u"Propos");
        QWidget *window = open(name);
        ASSERT_TRUE(QDir(path(u"Propos")).removeRecursively());
        // The recorded messages add up over the rounds; emptied here, the list holds just what
        // this save reports.
        dialogs->messages.clear();
        click("ImageOK");
        EXPECT_TRUE(window->isVisible());
        ASSERT_EQ(dialogs->messages.size(), 1u);
        // The text joins the general failure message and the cause, with the full path of the
        // folder in brackets.
        EXPECT_EQ(dialogs->messages[0].text,
                  WriteFailedText.toString() + u" (Ce dossier n'existe pas : "_qs + path(u"Propos") + u')');
        EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
        // A failed save must not create the folder again.
        EXPECT_FALSE(exists(u"Propos"));
    }
}

TEST_F(PickListEditorScreenTest, EnterInTheEntryMovesOnToTheListWithoutConfirming)
{
    open(u"K7_PropEnrVent");
    auto *text = control<platform::TextBox>("Text1");
    // The key acts on the control with the focus, so the entry box is given it first.
    text->setFocus();
    type(u"Doux"_qs);
    QTest::keyClick(text, Qt::Key_Return);
    // Enter moves the focus to the list and does no more: nothing is added, and the typed label
    // waits in the entry for its button.
    EXPECT_EQ(m_window->focusWidget(), list());
    EXPECT_EQ(list()->ListCount(), 0);
    EXPECT_EQ(entry(), u"Doux"_qs);
}
