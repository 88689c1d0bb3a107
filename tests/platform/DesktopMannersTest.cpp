// How the forms sit on a Linux desktop: the whole frame on the screen, F1
// whatever has the focus, and the wheel scrolling the form rather than
// changing the control under the pointer.
#include "KeyTyping.h"
#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "platform/TabStrip.h"
#include "platform/TextBox.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

using platform::Form;

TEST(WindowPlacementTest, TheWholeFrameIsMovedTheLeastIntoTheArea)
{
    const QRect area(0, 0, 1366, 740);
    const QMargins frame(1, 20, 1, 5);
    struct Case {
        const char *what;
        QPoint frameTopLeft;
        QSize client;
        QRect expected;
    };
    const Case cases[] = {
        {"within", {100, 50}, {400, 300}, {101, 70, 400, 300}},
        {"at the origin", {0, 0}, {400, 300}, {1, 20, 400, 300}},
        {"above and left", {-30, -10}, {400, 300}, {1, 20, 400, 300}},
        {"past the bottom right", {1200, 600}, {400, 300}, {965, 435, 400, 300}},
        {"as tall as the area", {0, 300}, {1364, 715}, {1, 20, 1364, 715}},
        {"larger than the area", {50, 50}, {2000, 1000}, {1, 20, 2000, 1000}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::placedClient(c.frameTopLeft, c.client, frame, area), c.expected) << c.what;
}

namespace {

// A form of `rows` boxes, each 40 pixels high.
class BoxesForm : public Form {
public:
    explicit BoxesForm(int rows, bool scrolling = false)
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        for (int i = 0; i < rows; ++i) {
            auto *box = new platform::TextBox(content);
            box->setMinimumHeight(40);
            layout->addWidget(box);
        }
        if (scrolling) {
            setScrollingContent(content);
        } else {
            auto *own = new QVBoxLayout(this);
            own->addWidget(content);
        }
    }
};

QRect framed(const QWidget &window)
{
    return window.geometry().marginsAdded(platform::windowFrame(&window));
}

} // namespace

TEST(FormPlacementTest, AFormShowsItsTitleBarAndBordersWithinTheScreen)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    BoxesForm unplaced(3);
    BoxesForm placed(3);
    placed.setGeometry(-40, -40, 300, 200);
    BoxesForm tall(100);
    for (BoxesForm *form : {&unplaced, &placed, &tall}) {
        form->show();
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(framed(*form))) << framed(*form).top() << " " << framed(*form).height();
    }
    EXPECT_EQ(framed(unplaced).topLeft(), area.topLeft());
    EXPECT_NE(tall.findChild<QScrollArea *>(), nullptr);
}

TEST(FormKeysTest, F1ReachesTheFormOnceWhateverHasTheFocus)
{
    BoxesForm form(3, true);
    form.setKeyPreview(true);
    auto *tabs = new platform::TabStrip(&form);
    tabs->AddTab(QStringLiteral("a"), QStringLiteral("A"));
    form.layout()->addWidget(tabs);
    int keyDowns = 0;
    QObject::connect(&form, &Form::KeyDown, [&](int keyCode, int) { keyDowns += keyCode == 112; });
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();

    // The scroll area never holds the focus: the first box has it.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(qobject_cast<platform::TextBox *>(QApplication::focusWidget()));
    QWidget *holders[] = {QApplication::focusWidget(), tabs, &form};
    for (QWidget *holder : holders) {
        holder->setFocus();
        keyDowns = 0;
        pressKey(holder, Qt::Key_F1);
        EXPECT_EQ(keyDowns, 1) << holder->metaObject()->className();
    }
}

namespace {

// A tall scrolling form holding, near its top, a tab bar, a combo box and a
// number box.
class WheelForm : public BoxesForm {
public:
    WheelForm() : BoxesForm(60, true)
    {
        auto *layout = static_cast<QVBoxLayout *>(findChild<QScrollArea *>()->widget()->layout());
        tabs = new platform::TabStrip;
        tabs->AddTab(QStringLiteral("engrais"), QStringLiteral("Engrais"));
        tabs->AddTab(QStringLiteral("amend"), QStringLiteral("MO Autres Amendements organiques"));
        combo = new platform::ComboBox(nullptr, platform::ComboBox::DropDownList);
        combo->AddItem(QStringLiteral("Ammonitrate"));
        combo->AddItem(QStringLiteral("Urée"));
        combo->setListIndex(0);
        number = new platform::TextBox;
        number->setText(QStringLiteral("12.5"));
        layout->insertWidget(0, tabs);
        layout->insertWidget(1, combo);
        layout->insertWidget(2, number);
        resize(400, 300);
    }

    int scrolled() const { return findChild<QScrollArea *>()->verticalScrollBar()->value(); }

    platform::TabStrip *tabs;
    platform::ComboBox *combo;
    platform::TextBox *number;
};

// One notch of the wheel over the control, as the mouse gives it: a wheel
// the control leaves goes on to its parents.
void wheelDownOver(QWidget *control)
{
    const QPointF at(control->rect().center());
    QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(control, &wheel);
}

} // namespace

TEST(FormWheelTest, TheWheelOverAControlWithoutTheFocusScrollsTheFormAndChangesNothing)
{
    WheelForm form;
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    for (QWidget *control : std::initializer_list<QWidget *>{form.tabs, form.combo, form.number}) {
        const int before = form.scrolled();
        wheelDownOver(control);
        EXPECT_GT(form.scrolled(), before) << control->metaObject()->className();
    }
    EXPECT_EQ(form.tabs->SelectedIndex(), 1);
    EXPECT_EQ(form.combo->ListIndex(), 0);
    EXPECT_EQ(form.number->Text(), QStringLiteral("12.5"));

    // With the focus, the combo box takes the wheel as it always did.
    form.combo->setFocus();
    wheelDownOver(form.combo);
    EXPECT_EQ(form.combo->ListIndex(), 1);
}
