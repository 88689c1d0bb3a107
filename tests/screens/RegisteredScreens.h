#pragma once

// What the tests over every registered screen share: the screens' names as
// test parameters, a fixture that opens them on the small farm, and the
// faults as readable lines.
#include "FixtureFarm.h"
#include "support/ProgramFolderTest.h"

#include <QFont>
#include <QStringList>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace screens {

// The faults as plain strings, so that a failure lists them readably.
std::vector<std::string> lines(const QStringList &faults);

const QStringList &registeredScreens();
// The names as UTF-8, as the test cases are named.
std::vector<std::string> registeredScreenNames();
// Test names take ASCII letters and digits only.
std::string testName(const ::testing::TestParamInfo<std::string> &info);

// A registered screen opened on the fixture farm of those texts in a fresh
// program folder; every screen is unloaded afterwards.
class EveryScreen : public ProgramFolderTest, public ::testing::WithParamInterface<std::string> {
protected:
    explicit EveryScreen(gallery::FarmTexts texts = gallery::FarmTexts::Gallery);
    ~EveryScreen() override;
};

// The gallery farm in a fresh program folder, every screen registered; every
// screen is unloaded afterwards.
class GalleryFarm : public ProgramFolderTest {
protected:
    GalleryFarm();
    ~GalleryFarm() override;
};

// Desktops often use a larger font than the bare platform (11 points on
// GNOME): the application's font for as long as the object lives.
class LargerFont {
public:
    LargerFont();
    ~LargerFont();
    LargerFont(const LargerFont &) = delete;
    LargerFont &operator=(const LargerFont &) = delete;

private:
    QFont m_font;
};

} // namespace screens
