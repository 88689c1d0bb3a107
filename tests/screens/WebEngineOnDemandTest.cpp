// Qt WebEngine weighs a tenth of a second on the start of every process that
// loads it: a process loads it only once it shows the web page.
#include "RegisteredScreens.h"

#include "app/ScreenRegistry.h"

#include <QFile>

namespace {

bool webEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

class WebEngineOnDemand : public ProgramFolderTest {
protected:
    ~WebEngineOnDemand() override
    {
        for (const QString &name : screens::registeredScreens())
            app::screens().unload(name);
    }
};

TEST_F(WebEngineOnDemand, OnlyShowingTheWebPageLoadsIt)
{
    screens::registeredScreens();
    ASSERT_NE(app::screens().show(u"K7_BlocNotes"), nullptr);
    EXPECT_FALSE(webEngineLoaded());
    ASSERT_NE(app::screens().show(u"K7_WebPage"), nullptr);
    EXPECT_TRUE(webEngineLoaded());
}

} // namespace
