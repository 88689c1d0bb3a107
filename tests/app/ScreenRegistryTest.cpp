#include "app/ScreenRegistry.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

int loads = 0;

class SampleScreen : public QWidget {
public:
    static constexpr auto Name = u"K7_Sample";
    SampleScreen() { ++loads; }
};

} // namespace

TEST(ScreenRegistry, OneInstanceLoadedOnce)
{
    app::ScreenRegistry registry;
    loads = 0;
    SampleScreen *first = registry.show<SampleScreen>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(registry.show(QStringLiteral("K7_Sample")), first);
    EXPECT_EQ(loads, 1) << "showing an open screen brings it forward without loading it";

    registry.showAfresh(QStringLiteral("K7_Sample"));
    EXPECT_EQ(loads, 2);
    registry.unload(QStringLiteral("K7_Sample"));
    EXPECT_EQ(registry.find<SampleScreen>(), nullptr);
}

TEST(ScreenRegistry, ClosingUnloadsAndHiddenLoadDoesNotShow)
{
    app::ScreenRegistry registry;
    SampleScreen *hidden = registry.loadHidden<SampleScreen>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    registry.show<SampleScreen>();
    hidden->close(); // deletes itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(registry.find<SampleScreen>(), nullptr);
}

TEST(ScreenRegistry, UnknownNamesShowNothing)
{
    app::ScreenRegistry registry;
    EXPECT_EQ(registry.show(QStringLiteral("K7_NotBuilt")), nullptr);
}
