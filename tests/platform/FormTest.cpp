#include "platform/Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

using platform::Form;

namespace {

QStringList happenings;

class Screen : public Form {
public:
    explicit Screen(QString name) : m_name(std::move(name)) { show(); }

    int cancelUnload = 0;

protected:
    void Form_Load() override { happenings << m_name + " Load"; }
    void Form_Activate() override { happenings << m_name + " Activate"; }
    void Form_Unload(int &cancel) override
    {
        happenings << m_name + " Unload";
        cancel = cancelUnload;
    }

private:
    QString m_name;
};

} // namespace

TEST(FormTest, ActivateRunsOnlyComingFromAnotherWindowOfTheProgram)
{
    happenings.clear();
    Screen home("home");
    Screen notes("notes");
    QWidget messageBox;
    messageBox.show();

    QApplication::setActiveWindow(&home);
    QApplication::setActiveWindow(&notes);
    QApplication::setActiveWindow(nullptr); // another program
    QApplication::setActiveWindow(&notes);
    QApplication::setActiveWindow(&messageBox);
    QApplication::setActiveWindow(&notes);
    QApplication::setActiveWindow(&home);

    EXPECT_EQ(happenings, QStringList({"home Load", "notes Load", "home Activate", "notes Activate",
                                       "home Activate"}));
}

TEST(FormTest, UnloadMayKeepTheWindowOpen)
{
    Screen screen("card");
    happenings.clear();
    screen.cancelUnload = 1;
    EXPECT_FALSE(screen.close());
    screen.cancelUnload = 0;
    EXPECT_TRUE(screen.close());
    screen.show();
    EXPECT_EQ(happenings, QStringList({"card Unload", "card Unload"}));
}
