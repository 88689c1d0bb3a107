// The run of the screen checks at a desktop's larger font (QT_FONT_DPI, see
// tests/CMakeLists.txt) has it in effect: Qt took it as it started, and the
// laptop's screen holds as many pixels fewer as its font grew.
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include <gtest/gtest.h>

TEST(DesktopFontDpi, TheLaptopsScreenHoldsLessAsTheDesktopsFontGrows)
{
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    if (dpi == 0)
        GTEST_SKIP() << "QT_FONT_DPI is not set: the run in the platform's font";
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double grown = dpi / 96.0;
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), grown);
    EXPECT_LE(std::abs(screen->availableGeometry().width() - 1366 / grown), 1);
    EXPECT_LE(std::abs(screen->availableGeometry().height() - 740 / grown), 1);
}
