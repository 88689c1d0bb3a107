// A box given the focus, by Tab or by a click, moves the view of a window
// whose content scrolls only to bring the box whole into view: the box
// under the mouse stays there for the next click. Plan 1's entry on the
// widest farm, in the platform's font and at a desktop's larger font (the
// FontDpi120 run), and a form built with the fault the check must find.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/Form.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct ContentView {
    QScrollArea *scroller;

    QPoint at() const { return {scroller->horizontalScrollBar()->value(), scroller->verticalScrollBar()->value()}; }
    QRect shown() const { return QRect(at(), scroller->viewport()->size()); }
    QRect place(const QWidget *control) const
    {
        return QRect(control->mapTo(scroller->widget(), QPoint(0, 0)), control->size());
    }
};

QString focusedName(const QWidget *control)
{
    return control ? gallery::controlName(control) : QStringLiteral("nothing");
}

QString viewPoint(QPoint at)
{
    return QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
}

// What moves the view wrongly as the focus goes from control to control:
// Tab from the first control round to it again, then a click on each box
// whole in view.
QStringList focusViewFaults(QWidget *screen)
{
    auto *scroller = screen->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    if (!scroller)
        return {QStringLiteral("%1: its content does not scroll").arg(focusedName(screen))};
    const ContentView view{scroller};
    QStringList faults;
    const QWidget *first = QApplication::focusWidget();
    for (int step = 0; step < 300; ++step) {
        QWidget *from = QApplication::focusWidget();
        const QRect before = view.shown();
        QTest::keyClick(from ? from : screen, Qt::Key_Tab);
        gallery::settle();
        const QWidget *to = QApplication::focusWidget();
        if (!to || !scroller->widget()->isAncestorOf(to))
            break;
        const QRect place = view.place(to);
        if (before.contains(place) && view.at() != before.topLeft())
            faults << QStringLiteral("Tab to %1, whole in view: the view moved from %2 to %3")
                          .arg(focusedName(to), viewPoint(before.topLeft()), viewPoint(view.at()));
        else if (!before.contains(place) && place.height() <= before.height() && !view.shown().contains(place))
            faults << QStringLiteral("Tab to %1: not brought whole into view").arg(focusedName(to));
        if (to == first)
            break;
    }
    for (platform::TextBox *box : scroller->widget()->findChildren<platform::TextBox *>()) {
        const QRect before = view.shown();
        if (!box->isVisibleTo(screen) || !before.contains(view.place(box)))
            continue;
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        gallery::settle();
        if (view.at() != before.topLeft())
            faults << QStringLiteral("a click on %1, whole in view: the view moved from %2 to %3")
                          .arg(focusedName(box), viewPoint(before.topLeft()), viewPoint(view.at()));
    }
    return faults;
}

class FocusView : public ProgramFolderTest {
protected:
    FocusView()
    {
        screens::registeredScreens();
        EXPECT_TRUE(gallery::writeFixtureFarm(gallery::FarmTexts::Widest));
    }
    ~FocusView() override
    {
        for (const QString &name : screens::registeredScreens())
            app::screens().unload(name);
    }
};

TEST_F(FocusView, Plan1MovesOnlyToBringABoxIntoView)
{
    QWidget *screen = gallery::openScreen(u"K7_EnrPlan1"_qs);
    ASSERT_NE(screen, nullptr);
    screen->activateWindow();
    gallery::settle();
    EXPECT_THAT(screens::lines(focusViewFaults(screen)), IsEmpty());
}

// A column of boxes taller than the laptop's screen, whose view moves by
// 50 px past each box given the focus where the fault is.
TEST(FocusViewCheck, FindsAViewMovedForABoxWholeInView)
{
    for (const bool faulty : {true, false}) {
        platform::Form form;
        form.setObjectName(u"Form"_qs);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        for (int index = 0; index < 60; ++index) {
            auto *box = new platform::TextBox(content);
            box->setObjectName(QStringLiteral("TextNb(%1)").arg(index));
            box->setUnbound();
            column->addWidget(box);
        }
        form.setScrollingContent(content);
        QMetaObject::Connection fault;
        if (faulty)
            fault = QObject::connect(qApp, &QApplication::focusChanged, &form, [&form](QWidget *, QWidget *now) {
                if (now && now->window() == &form)
                    form.findChild<QScrollArea *>()->verticalScrollBar()->setValue(now->y() - 50);
            });
        form.show();
        form.activateWindow();
        content->findChild<platform::TextBox *>()->setFocus();
        gallery::settle();
        const std::vector<std::string> found = screens::lines(focusViewFaults(&form));
        if (faulty)
            EXPECT_THAT(found, Contains(HasSubstr("whole in view: the view moved")));
        else
            EXPECT_THAT(found, IsEmpty());
    }
}

} // namespace
