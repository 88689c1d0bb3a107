// Every registered screen, opened on the small farm, read at a glance:
// captions whole, the window within a laptop's screen or scrolling, and
// pictures from the role table. Screens registered later are covered as soon
// as they are registered.
#include "FixtureFarm.h"
#include "ProgramScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "support/ProgramFolderTest.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>

#include <cctype>

#include <gmock/gmock.h>

namespace {

// The faults as plain strings, so that a failure lists them readably.
std::vector<std::string> lines(const QStringList &faults)
{
    std::vector<std::string> out;
    for (const QString &fault : faults)
        out.push_back(fault.toStdString());
    return out;
}

const QStringList &registeredScreens()
{
    static const QStringList names = [] {
        registerProgramScreens();
        return app::screens().names();
    }();
    return names;
}

// The names as UTF-8, as the test cases are named.
std::vector<std::string> registeredScreenNames()
{
    return lines(registeredScreens());
}

class EveryScreen : public ProgramFolderTest, public ::testing::WithParamInterface<std::string> {
protected:
    EveryScreen() { EXPECT_TRUE(gallery::writeFixtureFarm()); }
    ~EveryScreen() override
    {
        for (const QString &name : registeredScreens())
            app::screens().unload(name);
    }
};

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

// Test names take ASCII letters and digits only.
std::string testName(const ::testing::TestParamInfo<std::string> &info)
{
    std::string name;
    for (char c : QString::fromStdString(info.param).normalized(QString::NormalizationForm_D).toLatin1())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreen, ::testing::ValuesIn(registeredScreenNames()), testName);
INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenInALargerFont, ::testing::ValuesIn(registeredScreenNames()),
                         testName);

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
