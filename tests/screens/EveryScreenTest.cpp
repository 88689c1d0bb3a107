// Every registered screen, opened on the small farm, read at a glance:
// captions whole, the window within a laptop's screen or scrolling, and
// pictures from the role table. Screens registered later are covered as soon
// as they are registered.
#include "EntryChecks.h"
#include "FixtureFarm.h"
#include "ReachedViews.h"
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"

#include <QDir>
#include <QImage>

#include <gmock/gmock.h>

namespace {

using screens::EveryScreen;
using screens::lines;
using screens::registeredScreens;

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

// A box given its widest text and left shows it from its start, and whole
// where its room holds it, on the small farm as on the widest (where it is
// checked in a desktop's larger font too).
class EveryScreenLeftBoxes : public EveryScreen {};

TEST_P(EveryScreenLeftBoxes, ShowFromTheirStartAndWholeWhereTheyFit)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(lines(gallery::leftBoxFaults(screen)), ::testing::IsEmpty());
}

// The captions must still show whole in a desktop's larger font.
class EveryScreenInALargerFont : public EveryScreen {
    screens::LargerFont m_font;
};

TEST_P(EveryScreenInALargerFont, ReadsAtAGlance)
{
    expectReadable(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreen, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);
INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenInALargerFont,
                         ::testing::ValuesIn(screens::registeredScreenNames()), screens::testName);
INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenLeftBoxes, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

class ScreenGallery : public ProgramFolderTest {};

TEST_F(ScreenGallery, WritesOneNonEmptyPicturePerRegisteredScreenAndReachedView)
{
    ASSERT_TRUE(gallery::writeFixtureFarm());
    const QString folder = path(u"gallery");
    EXPECT_THAT(lines(gallery::renderEveryScreen(folder)), ::testing::IsEmpty());
    QStringList names = registeredScreens();
    for (const gallery::ReachedView &view : gallery::reachedViews())
        names << view.name;
    for (const QString &name : names) {
        const QImage picture(QDir(folder).filePath(name + QStringLiteral(".png")));
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_GT(picture.width() * picture.height(), 0) << name.toStdString();
    }
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files).size(), names.size());
}

} // namespace
