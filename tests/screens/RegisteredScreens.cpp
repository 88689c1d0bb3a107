/*
 * Hands the tests the registered screens' names and the fixtures that write a farm first and
 * unload screens afterwards. Asking for the names is what registers the screens.
 */
#include "RegisteredScreens.h"

#include "FixtureFarm.h"
#include "ProgramScreens.h"
#include "app/ScreenRegistry.h"

#include <QApplication>

#include <cctype>

namespace screens {

std::vector<std::string> lines(const QStringList &faults)
{
    std::vector<std::string> out;
    for (const QString &fault : faults)
        out.push_back(fault.toStdString());
    return out;
}

const QStringList &registeredScreens()
{
    // Registration runs once per process, at the first call, which may come while test parameters
    // are being built, before any fixture exists.
    static const QStringList names = [] {
        registerProgramScreens();
        return app::screens().names();
    }();
    return names;
}

std::vector<std::string> registeredScreenNames()
{
    return lines(registeredScreens());
}

std::string testName(const ::testing::TestParamInfo<std::string> &info)
{
    std::string name;
    // Decomposition splits "é" into "e" and a combining accent; the accent has no Latin-1 form, so
    // the filter drops it and "e" stays.
    for (char c : QString::fromStdString(info.param).normalized(QString::NormalizationForm_D).toLatin1())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            name += c;
    return name;
}

EveryScreen::EveryScreen(gallery::FarmTexts texts)
{
    EXPECT_TRUE(gallery::writeFixtureFarm(texts));
}

EveryScreen::~EveryScreen()
{
    for (const QString &name : registeredScreens())
        app::screens().unload(name);
}

GalleryFarm::GalleryFarm()
{
    EXPECT_TRUE(gallery::writeFixtureFarm());
    registeredScreens();
}

GalleryFarm::~GalleryFarm()
{
    app::screens().unloadAll();
}

LargerFont::LargerFont() : m_font(QApplication::font())
{
    QFont larger = m_font;
    larger.setPointSize(11);
    QApplication::setFont(larger);
}

LargerFont::~LargerFont()
{
    QApplication::setFont(m_font);
}

} // namespace screens
