/*
 * Drives the window parts of the platform library as a screen would, by calls, signals and mouse
 * events, and checks what they show and when they report a click. Each test builds its own widgets
 * on the stack and counts or collects signals through a lambda connected before the action under
 * test. The calendar and the frame are shown first or during the test, since their geometry is
 * part of what is checked.
 */
#include "platform/Frame.h"
#include "platform/MenuItem.h"
#include "platform/MonthView.h"
#include "platform/StatusBar.h"
#include "platform/TabStrip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

using namespace platform;

TEST(TabStripTest, ClickRunsWhenTheSelectedTabChangesNotWhileAdding)
{
    TabStrip tabs;
    int clicks = 0;
    QObject::connect(&tabs, &TabStrip::Click, [&] { ++clicks; });
    tabs.AddTab("Engrais", "Engrais");
    tabs.AddTab("MO1", "Bovins");
    tabs.AddTab("MO2", "Ovins");
    // Tabs are numbered from 1. The first one added becomes the selected tab without a Click, and
    // adding the others leaves it selected.
    EXPECT_EQ(tabs.SelectedIndex(), 1);
    EXPECT_EQ(clicks, 0);

    // Selecting by key or by number from code raises Click as well: MO2 is tab 3, then tab 2 is
    // MO1, which makes two changes and two clicks.
    tabs.setSelectedKey("MO2");
    EXPECT_EQ(tabs.SelectedIndex(), 3);
    tabs.setSelectedIndex(2);
    EXPECT_EQ(tabs.SelectedKey(), "MO1");
    EXPECT_EQ(clicks, 2);
}

TEST(MenuTest, EntriesAreNamedCommandsSeparatorsAndASubmenu)
{
    QWidget screen;
    // Each entry gives a name, a text and its sub-entries. A text of "-" makes a separator, and an
    // entry with sub-entries becomes a submenu.
    QMenu *menu = buildMenu("MenuFlotOutils",
                            {{"MenuFlotInit", "Réinitialisation", {}},
                             {"MenuSepar", "-", {}},
                             {"MenuOrvaMobile", "Vers Mobile", {{"MenuTransPCVersMobile", "Transfert", {}}}}},
                            &screen);
    QStringList shown;
    // A menu's actions are its own level alone, so the entry inside the submenu does not appear in
    // this list.
    for (const QAction *action : menu->actions())
        shown << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(shown, QStringList({"Réinitialisation", "-", "Vers Mobile"}));

    // The search goes down through all descendants by object name, so it finds an entry inside a
    // submenu as long as the menu hangs below the screen.
    auto *item = screen.findChild<MenuItem *>("MenuTransPCVersMobile");
    ASSERT_NE(item, nullptr);
    int clicks = 0;
    QObject::connect(item, &MenuItem::Click, [&] { ++clicks; });
    item->trigger();
    EXPECT_EQ(clicks, 1);
}

TEST(StatusBarTest, KeepsDateAndTimePanelsAndTheScreensTexts)
{
    StatusBar bar;
    bar.AddPanel(StatusBar::Caps);
    bar.AddPanel(StatusBar::Date);
    // AddPanel returns the panel's number, counted from 1, so this is 3 and the text panel is 4.
    const int time = bar.AddPanel(StatusBar::Time);
    const int text = bar.AddPanel(StatusBar::Text);
    bar.refresh(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30)));
    bar.setPanelText(text, "Prêt");
    // This comes after refresh on purpose: the time still reading 09:07 below shows that the text
    // was refused, not that a refresh wrote over it.
    bar.setPanelText(time, "ignored");

    EXPECT_EQ(bar.PanelText(1), "CAPS");
    EXPECT_EQ(bar.PanelText(2), "05/03/2024");
    EXPECT_EQ(bar.PanelText(time), "09:07");
    EXPECT_EQ(bar.PanelText(text), "Prêt");
    // A number beyond the last panel gives an empty text.
    EXPECT_EQ(bar.PanelText(9), "");
}

TEST(MonthViewTest, DateClickRunsOnAClickedDayOnly)
{
    MonthView calendar;
    calendar.resize(300, 220);
    calendar.show();
    QList<QDate> clicked;
    QObject::connect(&calendar, &MonthView::DateClick, [&](const QDate &date) { clicked << date; });
    // The signal is already connected here, so a DateClick raised by setting the date from code
    // would show up as an extra entry in the list.
    calendar.setValue(QDate(2024, 3, 10));

    auto *days = calendar.findChild<QTableView *>();
    ASSERT_NE(days, nullptr);
    // Days shown ahead of the 1st come from the end of the previous month and have high numbers,
    // so the first "5" met row by row is the one of March.
    QModelIndex fifth;
    for (int row = 0; row < days->model()->rowCount() && !fifth.isValid(); ++row) {
        for (int column = 0; column < days->model()->columnCount() && !fifth.isValid(); ++column) {
            if (days->model()->index(row, column).data().toString() == "5")
                fifth = days->model()->index(row, column);
        }
    }
    const QPointF at = days->visualRect(fifth).center();
    // A click needs both events. During the press the left button is among those held down; by the
    // release it no longer is, so the held buttons are then empty.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, days->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(days->viewport(), &event);
    }

    EXPECT_EQ(clicked, QList<QDate>({QDate(2024, 3, 5)}));
    EXPECT_EQ(calendar.Value(), QDate(2024, 3, 5));
}

TEST(FrameTest, AFloatingFrameTakesTheSizeItsContentNeedsUnlessSized)
{
    QWidget window;
    auto *windowLayout = new QVBoxLayout(&window);
    windowLayout->addWidget(new QLabel(QStringLiteral("Fiche")));
    window.show();
    // The frame is a child of the window but is not added to its layout, so the layout never gives
    // it a size. The window owns it and deletes it.
    const auto floating = [&window] {
        auto *frame = new Frame(&window);
        auto *layout = new QVBoxLayout(frame);
        layout->addWidget(new QLabel(QStringLiteral("Un libellé assez long pour déborder"), frame));
        frame->hide();
        return frame;
    };
    Frame *unsized = floating();
    unsized->show();
    EXPECT_GE(unsized->width(), unsized->sizeHint().width());
    EXPECT_GE(unsized->height(), unsized->sizeHint().height());

    Frame *sized = floating();
    // The size is set before the frame is shown and is smaller than the label needs: it must stay
    // at 40 by 20 instead of growing to the size hint.
    sized->resize(40, 20);
    sized->show();
    EXPECT_EQ(sized->size(), QSize(40, 20));
}
