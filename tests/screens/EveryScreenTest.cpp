// Every registered screen, opened on the small farm, read at a glance:
// captions whole, the window within a laptop's screen or scrolling, and
// pictures from the role table. Screens registered later are covered as soon
// as they are registered.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>

#include <gmock/gmock.h>

namespace {

void expectReadable(const std::string &name)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(name));
    ASSERT_NE(screen, nullptr) << name << " does not open";
    EXPECT_THAT(lines(gallery::readabilityFaults(screen)), ::testing::IsEmpty());
}

TEST_P(EveryScreen, ReadsAtAGlance)
{
    expectReadable(GetParam());
}

// Desktops often use a larger font than the bare platform (11 points on
// GNOME); the captions must still show whole in it.
class EveryScreenInALargerFont : public EveryScreen {
protected:
    EveryScreenInALargerFont() : m_font(QApplication::font())
    {
        QFont larger = m_font;
        larger.setPointSize(11);
        QApplication::setFont(larger);
    }
    ~EveryScreenInALargerFont() override { QApplication::setFont(m_font); }

private:
    QFont m_font;
};

TEST_P(EveryScreenInALargerFont, ReadsAtAGlance)
{
    expectReadable(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreen, ::testing::ValuesIn(registeredScreenNames()), screenTestName);
INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenInALargerFont, ::testing::ValuesIn(registeredScreenNames()),
                         screenTestName);

class ScreenGallery : public ProgramFolderTest {};

TEST_F(ScreenGallery, WritesOneNonEmptyPicturePerRegisteredScreen)
{
    ASSERT_TRUE(gallery::writeFixtureFarm());
    const QString folder = path(u"gallery");
    EXPECT_THAT(lines(gallery::renderEveryScreen(folder)), ::testing::IsEmpty());
    for (const QString &name : registeredScreens()) {
        const QImage picture(QDir(folder).filePath(name + QStringLiteral(".png")));
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_GT(picture.width() * picture.height(), 0) << name.toStdString();
    }
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files).size(),
              registeredScreens().size());
}

} // namespace
