// Every registered screen, opened on the small farm whose values are the
// widest their fields allow, shows its data whole: no number, date or key
// cut in a grid cell or a box, no zero byte shown, and no frame a handler
// shows standing over other controls without covering them; in the
// platform's font and in a desktop's larger one. In the platform's font, on
// a laptop's screen, nothing the farmer reads is cut by the edge of its grid
// or window as the window opens, no content scrolls across, and its save,
// prices and stock pictures are in view.
#include "DataChecks.h"
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "ViewChecks.h"

#include <gmock/gmock.h>

namespace {

using screens::EveryScreen;

QWidget *opened(const std::string &name)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(name));
    EXPECT_NE(screen, nullptr) << name << " does not open";
    return screen;
}

class EveryScreenData : public EveryScreen {};

TEST_P(EveryScreenData, ShowsItsDataWholeAndUncutAsItOpens)
{
    QWidget *screen = opened(GetParam());
    ASSERT_NE(screen, nullptr);
    // As it opens first: showing its hidden frames changes it.
    QStringList faults = gallery::viewFaults(screen, screen);
    faults += gallery::scrolledAcrossFaults(screen);
    faults += gallery::dataFaults(screen);
    EXPECT_THAT(screens::lines(faults), ::testing::IsEmpty());
}

class EveryScreenDataInALargerFont : public EveryScreen {
    screens::LargerFont m_font;
};

TEST_P(EveryScreenDataInALargerFont, ShowsItsDataWhole)
{
    QWidget *screen = opened(GetParam());
    ASSERT_NE(screen, nullptr);
    EXPECT_THAT(screens::lines(gallery::dataFaults(screen)), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenData, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);
INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenDataInALargerFont,
                         ::testing::ValuesIn(screens::registeredScreenNames()), screens::testName);

} // namespace
