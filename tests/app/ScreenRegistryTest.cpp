/*
 * Checks the registry that opens screens by name and keeps at most one instance of each. A screen
 * is known either through a factory passed to add() or through a type with a static Name, which
 * the template calls use without an earlier add(). Each test has its own registry, so no screen or
 * name passes from one to the next.
 */
#include "app/ScreenRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Counts constructions over the whole program, so a test that reads it sets it to 0 first.
int loads = 0;

class SampleScreen : public QWidget {
public:
    static constexpr auto Name = u"K7_Sample";
    SampleScreen() { ++loads; }
};

// Shows another screen as it closes.
class ShowsAnotherOnClose : public QWidget {
public:
    ShowsAnotherOnClose(app::ScreenRegistry &registry, QString other) : m_registry(registry), m_other(std::move(other)) {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The other screen is shown before the base class handles the event, so it opens while
        // this one is still closing.
        m_registry.show(m_other);
        QWidget::closeEvent(event);
    }

private:
    app::ScreenRegistry &m_registry;
    QString m_other;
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

    // The open instance is replaced, which takes the count from 1 to 2; the pointer first is not
    // used from here on.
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
    // Deferred deletions wait for an event loop, and none runs in this test, so they are delivered
    // by hand before the registry is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(registry.find<SampleScreen>(), nullptr);
}

TEST(ScreenRegistry, UnknownNamesShowNothing)
{
    app::ScreenRegistry registry;
    EXPECT_EQ(registry.show(QStringLiteral("K7_NotBuilt")), nullptr);
}

TEST(ScreenRegistry, UnloadingAllLeavesNoScreenOpen)
{
    app::ScreenRegistry registry;
    registry.add(u"K7_Shown", [] { return new QWidget; });
    registry.add(u"K7_Closing", [&registry] { return new ShowsAnotherOnClose(registry, QStringLiteral("K7_Shown")); });
    const QPointer<QWidget> closing = registry.show(QStringLiteral("K7_Closing"));
    // The registry did not delete this screen itself, and unloadAll() must cope with its being
    // gone.
    delete registry.show<SampleScreen>(); // gone by itself, as with its parent
    // Closing K7_Closing opens K7_Shown during this call, so a single pass over the screens open
    // at its start would leave one behind.
    registry.unloadAll();
    EXPECT_FALSE(closing);
    EXPECT_EQ(registry.find(QStringLiteral("K7_Shown")), nullptr) << "the screen shown by a closing one is left open";
    // Unloading closes screens but keeps their names. They come sorted, not in the order added,
    // and K7_Sample is there through show<SampleScreen>() alone.
    EXPECT_EQ(registry.names(), QStringList({"K7_Closing", "K7_Sample", "K7_Shown"}));
}
