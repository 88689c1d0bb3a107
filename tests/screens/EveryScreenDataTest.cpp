// Every registered screen, opened on the small farm whose values are the
// widest their fields allow, shows its data whole: no number, date or key
// cut in a grid cell or a box, no zero byte shown, and no frame a handler
// shows standing over other controls without covering them; in the
// platform's font and in a desktop's larger one.
#include "DataChecks.h"
#include "RegisteredScreens.h"
#include "ScreenGallery.h"

#include <gmock/gmock.h>

namespace {

using screens::EveryScreen;

void expectWhole(const std::string &name)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(name));
    ASSERT_NE(screen, nullptr) << name << " does not open";
    EXPECT_THAT(screens::lines(gallery::dataFaults(screen)), ::testing::IsEmpty());
}

class EveryScreenData : public EveryScreen {};

TEST_P(EveryScreenData, ShowsItsDataWhole)
{
    expectWhole(GetParam());
}

class EveryScreenDataInALargerFont : public EveryScreen {
    screens::LargerFont m_font;
};

TEST_P(EveryScreenDataInALargerFont, ShowsItsDataWhole)
{
    expectWhole(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenData, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);
INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenDataInALargerFont,
                         ::testing::ValuesIn(screens::registeredScreenNames()), screens::testName);

} // namespace
