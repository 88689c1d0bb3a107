/*
 * Checks which events the platform controls raise, and in what order, when code, the mouse or the
 * keys act on them, and who holds the focus afterwards. Helpers send mouse events straight to a
 * control; handlers mostly append to a list that is compared whole, so a missing, extra or
 * misplaced event fails the test. Tests that depend on the focus first show a form and make it the
 * active window. The picture click cases run one scenario over a table of leave rules.
 */
#include "platform/CheckBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <cctype>
#include <ostream>
#include <string>

using namespace platform;

namespace {

// Delivers the event at once, without the event loop. The point (2, 2) has to lie inside the
// control, and a release reports no button held because the left one has just gone up.
void mouse(QWidget *control, QEvent::Type type)
{
    const QPointF at(2, 2);
    QMouseEvent event(type, at, control->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

void click(QWidget *control)
{
    mouse(control, QEvent::MouseButtonPress);
    mouse(control, QEvent::MouseButtonRelease);
}

// What a desktop's double click brings the control: its second press comes
// as the double click.
void doubleClick(QWidget *control)
{
    click(control);
    mouse(control, QEvent::MouseButtonDblClick);
    mouse(control, QEvent::MouseButtonRelease);
}

// The events a double click of the person raises on a control of that kind.
template <typename Kind>
QStringList doubleClickEvents()
{
    Form form;
    auto *control = new Kind(&form);
    control->setGeometry(0, 0, 100, 20);
    control->setCaption(QStringLiteral("Bio"));
    QStringList events;
    QObject::connect(control, &Kind::Click, [&] { events << "Click"; });
    // Kinds without a DblClick signal drop this connection at compile time, so one template serves
    // all five.
    if constexpr (requires { &Kind::DblClick; })
        QObject::connect(control, &Kind::DblClick, [&] { events << "DblClick"; });
    form.show();
    doubleClick(control);
    return events;
}

} // namespace

// By default Qt handles a double click as one more press, which could raise a second Click; the
// lists allow just one.
TEST(DoubleClickTest, IsOneClickThenTheDblClickOfTheControlsThatHaveOne)
{
    EXPECT_EQ(doubleClickEvents<CommandButton>(), QStringList{"Click"});
    EXPECT_EQ(doubleClickEvents<CheckBox>(), QStringList{"Click"});
    EXPECT_EQ(doubleClickEvents<OptionButton>(), QStringList{"Click"});
    EXPECT_EQ(doubleClickEvents<ImageButton>(), QStringList({"Click", "DblClick"}));
    EXPECT_EQ(doubleClickEvents<Label>(), QStringList({"Click", "DblClick"}));
}

// The handler reads Value, so the list also proves that the new value is in place when Click runs.
// Setting 1 a second time changes nothing and adds nothing. A mouse click takes 0 to 1 and also 2
// to 1, which gives the last entry.
TEST(CheckBoxTest, ClickRunsWhenCodeOrTheMouseChangesTheValue)
{
    CheckBox box;
    QList<int> clicks;
    QObject::connect(&box, &CheckBox::Click, [&] { clicks << box.Value(); });

    box.setValue(1);
    box.setValue(1);
    box.setValue(2);
    box.setValue(0);
    box.setCaption("Bio");
    box.resize(100, 20);
    click(&box);
    box.setValue(2);
    click(&box);

    EXPECT_EQ(clicks, QList<int>({1, 2, 0, 1, 2, 1}));
}

TEST(OptionButtonTest, ClickRunsWhenCodeSelectsItAndAtEveryClickOfThePerson)
{
    Form form;
    ControlArray<OptionButton> options("Option");
    for (int index : {0, 1, 2}) {
        options.add(index, &form)->setGeometry(0, 20 * index, 300, 20);
        options[index]->setCaption(QString::number(index));
    }
    QList<int> clicks;
    options.connect(&OptionButton::Click, &form, [&](int index) { clicks << index; });
    form.show();
    QApplication::setActiveWindow(&form);

    // Selecting option 1 twice gives one Click, and it raises none when option 2 takes the
    // selection from it.
    options[1]->setValue(true);
    options[1]->setValue(true);
    options[2]->setValue(true);
    EXPECT_EQ(clicks, QList<int>({1, 2}));

    // The mouse anywhere on the button, its caption short of its width.
    clicks.clear();
    // Two single clicks and a double click give three Clicks, although option 0 is selected from
    // the first one on: unlike code, the person needs no change of value.
    QTest::mouseClick(options[0], Qt::LeftButton, {}, QPoint(290, 10));
    QTest::mouseClick(options[0], Qt::LeftButton);
    doubleClick(options[0]);
    EXPECT_EQ(clicks, QList<int>({0, 0, 0}));
    EXPECT_TRUE(options[0]->Value());
    EXPECT_FALSE(options[1]->Value());
    EXPECT_FALSE(options[2]->Value());

    // The keys: an arrow selects the next option, round from the last to the
    // first and back; the space bar clicks the option that has the focus.
    clicks.clear();
    // Taking the focus raises nothing. Down goes from 0 to 1, Space clicks 1 again, Right goes to
    // 2, Down wraps to 0 and Left wraps back to 2, hence 1, 1, 2, 0, 2.
    options[0]->setFocus();
    QTest::keyClick(options[0], Qt::Key_Down);
    ASSERT_TRUE(options[1]->hasFocus());
    QTest::keyClick(options[1], Qt::Key_Space);
    QTest::keyClick(options[1], Qt::Key_Right);
    QTest::keyClick(options[2], Qt::Key_Down);
    ASSERT_TRUE(options[0]->hasFocus());
    QTest::keyClick(options[0], Qt::Key_Left);
    EXPECT_EQ(clicks, QList<int>({1, 1, 2, 0, 2}));
    EXPECT_TRUE(options[2]->Value());
    EXPECT_EQ(options[2]->objectName(), "Option(2)");
}

// The handler is connected between the two adds, so box 7 is reached only if the array applies
// earlier connections to new elements. Indices may have gaps: asking for 5 gives null.
TEST(ControlArrayTest, HandlersReachElementsAddedLaterWithTheirIndex)
{
    struct Screen : Form {
        void TextNb_KeyPress(int index, int &keyAscii)
        {
            seen << index;
            // The key comes by reference, and 0 drops the character, which is why box 7 stays
            // empty.
            keyAscii = 0;
        }
        QList<int> seen;
    } screen;
    ControlArray<TextBox> TextNb("TextNb");
    TextNb.add(4, &screen);
    TextNb.connect(&TextBox::KeyPress, &screen, &Screen::TextNb_KeyPress);
    TextNb.add(7, &screen);

    for (int index : TextNb.indices()) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
        QApplication::sendEvent(TextNb[index], &key);
    }

    EXPECT_EQ(screen.seen, QList<int>({4, 7}));
    EXPECT_EQ(TextNb[7]->Text(), "");
    EXPECT_EQ(TextNb[5], nullptr);
}

TEST(ImageButtonTest, NeverTakesTheFocus)
{
    Form form;
    // Qt's tab order follows creation, which puts the picture between the two boxes; the Tab at
    // the end has to pass over it.
    auto *box = new TextBox(&form);
    auto *image = new ImageButton(&form);
    auto *next = new TextBox(&form);
    image->setGeometry(0, 40, 32, 32);
    int clicks = 0;
    int lostFocus = 0;
    QObject::connect(image, &ImageButton::Click, [&] { ++clicks; });
    QObject::connect(box, &TextBox::LostFocus, [&] { ++lostFocus; });
    form.show();
    QApplication::setActiveWindow(&form);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());

    click(image);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(lostFocus, 1) << "its leave rule, run in place";

    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(box, &tab);
    EXPECT_TRUE(next->hasFocus());
}

namespace {

// What the leave rule of the box does with the text it is left with.
enum class LeaveRule { Accepts, Refuses, RefusesTheOtherBox, MovesOn };

// The two event lists must match exactly and in order. keepsTheFocus stands for both the focus and
// the focus colour, checked after the click and before the Tab.
struct PictureClickCase {
    const char *name;
    LeftAsItWas leftAsItWas;
    // Whether "7" is typed over the box's "5" once it has the focus.
    bool typed;
    LeaveRule rule;
    // What the click raised, then a Tab from the box holding the focus.
    QStringList clicked;
    QStringList tabbed;
    bool keepsTheFocus;
};

// In the first row, 7 typed over 5 runs the rule and then the Click; that text is now dealt with,
// so the Tab finds it left as it was. A refused text stays pending, and the Tab reports a change
// again. RunsTheRule reports a change even for an untouched 5. In the last two rows the box no
// longer has the focus, so the Tab raises nothing from it.
const PictureClickCase PictureClickCases[] = {
    {"a changed text", LeftAsItWas::ChangesNothing, true, LeaveRule::Accepts,
     {"left changed", "Click"}, {"left as it was"}, true},
    {"a text as it was, changing nothing", LeftAsItWas::ChangesNothing, false, LeaveRule::Accepts,
     {"Click"}, {"left as it was"}, true},
    {"a text as it was, its rule run all the same", LeftAsItWas::RunsTheRule, false, LeaveRule::Accepts,
     {"left changed", "Click"}, {"left changed"}, true},
    {"a text refused", LeftAsItWas::ChangesNothing, true, LeaveRule::Refuses,
     {"left changed"}, {"left changed"}, true},
    {"a text refusing the other box's", LeftAsItWas::RunsTheRule, true, LeaveRule::RefusesTheOtherBox,
     {"left changed"}, {}, false},
    {"a text the rule moves on from", LeftAsItWas::RunsTheRule, true, LeaveRule::MovesOn,
     {"left changed", "Click"}, {}, false},
};

// GoogleTest finds this function through the argument's namespace and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const PictureClickCase &c, std::ostream *out)
{
    *out << c.name;
}

class PictureClick : public ::testing::TestWithParam<PictureClickCase> {};

// A picture clicked while a box holds the focus acts as leaving the box
// would, first: its leave rule runs unless leaving it as it was changes
// nothing, the Click only where the rule let the box be left, and once for
// that text, a Tab then leaving it as it was; a box that keeps the focus
// keeps its focus colours.
TEST_P(PictureClick, LeavesTheFocusedBoxFirst)
{
    const PictureClickCase &c = GetParam();
    const QColor focused(0, 0, 128);
    Form form;
    auto *box = new TextBox(&form);
    auto *image = new ImageButton(&form);
    auto *other = new TextBox(&form);
    image->setGeometry(0, 40, 32, 32);
    box->setLeftAsItWas(c.leftAsItWas);
    box->setText("5");
    QStringList events;
    QObject::connect(image, &ImageButton::Click, [&] { events << "Click"; });
    QObject::connect(box, &TextBox::GotFocus, [&] { box->setBackColor(focused); });
    // This can run although the box keeps the focus, and it paints the box white; the colour check
    // then passes only if the focus colour is put back afterwards.
    QObject::connect(box, &TextBox::LostFocus, [&] {
        events << (box->leftAsItWas() ? "left as it was" : "left changed");
        box->setBackColor(Qt::white);
        if (c.rule == LeaveRule::Refuses)
            box->refuseLeave();
        else if (c.rule == LeaveRule::RefusesTheOtherBox)
            other->refuseLeave();
        else if (c.rule == LeaveRule::MovesOn)
            other->setFocus();
    });
    form.show();
    QApplication::setActiveWindow(&form);
    box->setFocus();
    ASSERT_EQ(box->BackColor(), focused);
    if (c.typed) {
        // With the 5 selected, the typed 7 replaces it instead of joining it.
        box->selectAll();
        QTest::keyClicks(box, "7");
    }

    click(image);
    EXPECT_EQ(events, c.clicked);
    EXPECT_EQ(box->hasFocus(), c.keepsTheFocus);
    EXPECT_EQ(box->BackColor() == focused, c.keepsTheFocus);

    events.clear();
    // Sent to whichever control holds the focus now, which is the box only where the case says it
    // keeps it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(events, c.tabbed);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureClick, ::testing::ValuesIn(PictureClickCases),
                         [](const ::testing::TestParamInfo<PictureClickCase> &info) {
                             std::string name;
                             // Test names cannot hold spaces or punctuation, so those are dropped;
                             // what remains must still differ from case to case. The cast is
                             // needed because isalnum is undefined for negative values.
                             for (const char *c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace

// MouseUp comes before Click. The second release of the double click raises MouseUp alone, and the
// click after it raises both again, so the suppressed Click does not outlast the double click.
TEST(LabelTest, DoubleClickRaisesOneClickThenDblClick)
{
    Label label;
    label.resize(40, 20);
    QStringList events;
    QObject::connect(&label, &Label::Click, [&] { events << "Click"; });
    QObject::connect(&label, &Label::DblClick, [&] { events << "DblClick"; });
    QObject::connect(&label, &Label::MouseUp, [&](int button, int, int, int) { events << QString("MouseUp %1").arg(button); });

    click(&label);
    mouse(&label, QEvent::MouseButtonDblClick);
    mouse(&label, QEvent::MouseButtonRelease);
    click(&label);

    EXPECT_EQ(events, QStringList({"MouseUp 1", "Click", "DblClick", "MouseUp 1", "MouseUp 1", "Click"}));
}
