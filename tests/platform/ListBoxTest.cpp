/*
 * Drives the list box and the combo box through their own calls and through key, mouse and focus
 * events, then reads back their items, selection and text. Signals are caught by lambdas that
 * count them or log them in order, so a signal too many fails a test as surely as a wrong text.
 * Events go through QApplication::sendEvent, which returns once they are handled, so each
 * expectation can follow directly. The collation is checked by itself first, because the sorted
 * lists below take their order from it.
 */
#include "KeyTyping.h"

#include "platform/Collation.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QStringList>

using platform::ComboBox;
using platform::ListBox;

namespace {

// Works on either control, since it needs only ListCount and List. Copying the items out lets one
// comparison check both their number and their order.
template <typename Box>
QStringList items(const Box &box)
{
    QStringList texts;
    for (int i = 0; i < box.ListCount(); ++i)
        texts << box.List(i);
    return texts;
}

} // namespace

TEST(CollationTest, IgnoresCaseThenAccents)
{
    // An accent counts only between words otherwise equal: "Blé" comes after "ble", yet "école"
    // comes before "Engrais" because c precedes n. Digits compare as characters, so "10" comes
    // before "9", and a blank counts, so "a b" comes before "ab".
    const struct {
        const char16_t *a;
        const char16_t *b;
        int sign;
    } cases[] = {
        {u"abc", u"ABD", -1}, {u"école", u"Engrais", -1}, {u"Blé", u"ble", 1},
        {u"Maïs", u"MAIS", 1}, {u"Orge", u"orge", 0},     {u"10", u"9", -1},
        {u"a b", u"ab", -1},
    };
    for (const auto &c : cases) {
        const int result = platform::windowsCollate(QStringView(c.a), QStringView(c.b));
        // Only the sign of the result is promised, so it is reduced to -1, 0 or 1 before
        // comparing: a result of 5 gives 1 - 0 = 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << QString::fromUtf16(c.a).toStdString();
    }
}

TEST(ListBoxTest, SortedListTakesItemsInWindowsOrderAndAtAGivenIndex)
{
    ListBox list;
    list.setSorted(true);
    for (const char16_t *text : {u"orge", u"Blé", u"avoine", u"Épeautre", u"blé"})
        list.AddItem(QString::fromUtf16(text));
    EXPECT_EQ(items(list), QStringList({"avoine", "Blé", "blé", "Épeautre", "orge"}));
    // "blé" is added last and lands after its equal "Blé", at index 2: equal items keep the order
    // in which they were added.
    EXPECT_EQ(list.NewIndex(), 2);

    // A given index wins over sorting: "zzz" would sort last but stands first.
    list.AddItem("zzz", 0);
    EXPECT_EQ(list.List(0), "zzz");
    EXPECT_EQ(list.NewIndex(), 0);
}

TEST(ListBoxTest, ListIndexSelectsWithClickAndItemChangesStaySilent)
{
    ListBox list;
    int clicks = 0;
    QObject::connect(&list, &ListBox::Click, [&] { ++clicks; });
    list.AddItem("a");
    list.AddItem("b");
    list.AddItem("c");
    list.setItemData(1, 70000);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);

    list.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Text(), "b");
    EXPECT_EQ(list.ItemData(list.ListIndex()), 70000);

    // With "B" selected at index 1, removing item 0 moves the selection to 0 along with its item.
    // Removing "B" itself leaves nothing selected rather than passing the selection to "c". None
    // of this raises Click.
    list.setList(1, "B");
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(list.Text(), "B");
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 1);

    // Setting the index raises Click even when it clears the selection: one click from before, one
    // for 0 and one for -1 make three.
    list.setListIndex(0);
    list.setListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 3);
}

TEST(ListBoxTest, MultiSelectKeepsSeveralItemsSelected)
{
    ListBox list;
    list.setMultiSelect(ListBox::MultiSelectSimple);
    for (const char *text : {"a", "b", "c"})
        list.AddItem(text);
    list.setSelected(0, true);
    list.setSelected(2, true);
    EXPECT_TRUE(list.Selected(0));
    EXPECT_FALSE(list.Selected(1));
    EXPECT_EQ(list.SelCount(), 2);
}

TEST(ComboBoxTest, TextOutsideTheListSurvivesAddingAndClearEmptiesIt)
{
    ComboBox combo;
    int changes = 0;
    int clicks = 0;
    QObject::connect(&combo, &ComboBox::Change, [&] { ++changes; });
    QObject::connect(&combo, &ComboBox::Click, [&] { ++clicks; });

    combo.setText("Parcelle 9");
    combo.AddItem("Parcelle 1");
    combo.AddItem("Parcelle 2");
    EXPECT_EQ(combo.Text(), "Parcelle 9");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 0);

    // Choosing by index raises Click and no Change. The count of 2 below proves it: one from
    // setText, one from the typed "x".
    combo.setListIndex(1);
    EXPECT_EQ(combo.Text(), "Parcelle 2");
    EXPECT_EQ(clicks, 1);

    typeText(&combo, "x");
    EXPECT_EQ(combo.Text(), "Parcelle 2x");
    EXPECT_EQ(changes, 2);

    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.Text(), "");
}

TEST(ComboBoxTest, DropDownListTextIsTheChosenItem)
{
    ComboBox combo(nullptr, ComboBox::DropDownList);
    combo.AddItem("8");
    combo.AddItem("10");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");

    // In this style the text can only be an item, so setText acts as a search: "10" selects index
    // 1, while "11" matches nothing and clears the choice.
    combo.setText("10");
    EXPECT_EQ(combo.ListIndex(), 1);
    combo.setText("11");
    EXPECT_EQ(combo.ListIndex(), -1);
    combo.setListIndex(0);
    // "10" moves up to index 0 but does not inherit the choice of the removed item.
    combo.RemoveItem(0);
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST(ListBoxTest, MouseClickSelectsWithClickAndDoubleClickFollows)
{
    ListBox list;
    list.resize(120, 100);
    for (const char *text : {"a", "b"})
        list.AddItem(text);
    list.show();
    QStringList events;
    QObject::connect(&list, &ListBox::Click, [&] { events << QString("Click %1").arg(list.ListIndex()); });
    QObject::connect(&list, &ListBox::DblClick, [&] { events << "DblClick"; });

    const QPointF at = list.visualRect(list.model()->index(1, 0)).center();
    // Qt delivers a double click as press, release, double click, release; the second press never
    // comes as a plain one.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event, hence no button on a release.
        QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    }

    // The index logged with Click is already 1, so a handler can rely on the new selection.
    EXPECT_EQ(events, QStringList({"Click 1", "DblClick"}));
}

TEST(ComboBoxTest, FocusEventsRunBetweenControlsAndAtTheFirstShowing)
{
    QWidget form;
    auto *combo = new ComboBox(&form);
    auto *list = new ListBox(&form);
    QStringList events;
    QObject::connect(combo, &ComboBox::GotFocus, [&] { events << "combo got"; });
    QObject::connect(combo, &ComboBox::LostFocus, [&] { events << "combo lost"; });
    QObject::connect(list, &ListBox::GotFocus, [&] { events << "list got"; });
    form.show();
    QApplication::setActiveWindow(&form);
    list->setFocus();
    combo->lineEdit()->setFocus();
    // Leaving the window and coming back adds nothing to the log: focus signals tell of moves
    // between controls, not between windows. The first "combo got" comes from showing the form.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&form);

    EXPECT_EQ(events, QStringList({"combo got", "combo lost", "list got", "combo got"}));
}

TEST(ComboBoxTest, TypedTextIsNeverCompletedAndTheListDropsDownWhole)
{
    QWidget form;
    auto *combo = new ComboBox(&form);
    combo->AddItem("Parcelle 1");
    combo->AddItem("Pré");
    form.show();

    typeText(combo, "Par");
    EXPECT_EQ(combo->Text(), "Par");
    EXPECT_EQ(combo->ListIndex(), -1);

    // The typed "Par" must not filter the list: "Pré" does not begin with it, yet both rows are
    // there.
    combo->showPopup();
    EXPECT_TRUE(combo->view()->isVisible());
    EXPECT_EQ(combo->view()->model()->rowCount(), 2);
    combo->hidePopup();
    EXPECT_EQ(combo->Text(), "Par");
}

TEST(ComboBoxTest, ItemsAddedTogetherStandWhereAddedOneByOneWithTheirData)
{
    const QStringList texts = {"Pré", "blé", "Avoine", "pre", "Blé", "école"};
    const QList<qint32> data = {1, 2, 3, 4, 5, 6};
    for (bool sorted : {false, true}) {
        ComboBox oneByOne;
        ComboBox together;
        oneByOne.setSorted(sorted);
        together.setSorted(sorted);
        together.setText("typed");
        for (int i = 0; i < texts.size(); ++i) {
            oneByOne.AddItem(texts[i]);
            // NewIndex is read right after each add, since in a sorted box the item may land
            // anywhere and later ones shift it. "Avoine", third to be added, ends at index 0 and
            // must still carry 3.
            oneByOne.setItemData(oneByOne.NewIndex(), data[i]);
        }
        together.AddItems(texts, data);

        EXPECT_EQ(items(together), items(oneByOne)) << sorted;
        EXPECT_EQ(together.NewIndex(), oneByOne.NewIndex()) << sorted;
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_EQ(together.ItemData(i), oneByOne.ItemData(i)) << sorted << i;
        EXPECT_EQ(together.Text(), "typed");
        EXPECT_EQ(together.ListIndex(), -1);
    }
}
