#include "platform/MenuItem.h"
#include "platform/StatusBar.h"
#include "platform/TabStrip.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace platform;

TEST(TabStripTest, ClickRunsWhenTheSelectedTabChangesNotWhileAdding)
{
    TabStrip tabs;
    int clicks = 0;
    QObject::connect(&tabs, &TabStrip::Click, [&] { ++clicks; });
    tabs.AddTab("Engrais", "Engrais");
    tabs.AddTab("MO1", "Bovins");
    tabs.AddTab("MO2", "Ovins");
    EXPECT_EQ(tabs.SelectedIndex(), 1);
    EXPECT_EQ(clicks, 0);

    tabs.setSelectedKey("MO2");
    EXPECT_EQ(tabs.SelectedIndex(), 3);
    tabs.setSelectedIndex(2);
    EXPECT_EQ(tabs.SelectedKey(), "MO1");
    EXPECT_EQ(clicks, 2);
}

TEST(MenuTest, EntriesAreNamedCommandsSeparatorsAndASubmenu)
{
    QWidget screen;
    QMenu *menu = buildMenu("MenuFlotOutils",
                            {{"MenuFlotInit", "Réinitialisation", {}},
                             {"MenuSepar", "-", {}},
                             {"MenuOrvaMobile", "Vers Mobile", {{"MenuTransPCVersMobile", "Transfert", {}}}}},
                            &screen);
    QStringList shown;
    for (const QAction *action : menu->actions())
        shown << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(shown, QStringList({"Réinitialisation", "-", "Vers Mobile"}));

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
    const int time = bar.AddPanel(StatusBar::Time);
    const int text = bar.AddPanel(StatusBar::Text);
    bar.refresh(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30)));
    bar.setPanelText(text, "Prêt");
    bar.setPanelText(time, "ignored");

    EXPECT_EQ(bar.PanelText(1), "CAPS");
    EXPECT_EQ(bar.PanelText(2), "05/03/2024");
    EXPECT_EQ(bar.PanelText(time), "09:07");
    EXPECT_EQ(bar.PanelText(text), "Prêt");
    EXPECT_EQ(bar.PanelText(9), "");
}
