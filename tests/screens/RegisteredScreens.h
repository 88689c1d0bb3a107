#pragma once

// The registered screens as the parameters of the tests that go over every
// screen; a screen registered later is covered as soon as it is registered.
#include "FixtureFarm.h"
#include "ProgramScreens.h"
#include "app/ScreenRegistry.h"
#include "support/ProgramFolderTest.h"

#include <QStringList>

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The faults as plain strings, so that a failure lists them readably.
inline std::vector<std::string> lines(const QStringList &faults)
{
    std::vector<std::string> out;
    for (const QString &fault : faults)
        out.push_back(fault.toStdString());
    return out;
}

inline const QStringList &registeredScreens()
{
    static const QStringList names = [] {
        registerProgramScreens();
        return app::screens().names();
    }();
    return names;
}

// The names as UTF-8, as the test cases are named.
inline std::vector<std::string> registeredScreenNames()
{
    return lines(registeredScreens());
}

// Test names take ASCII letters and digits only.
inline std::string screenTestName(const ::testing::TestParamInfo<std::string> &info)
{
    std::string name;
    for (char c : QString::fromStdString(info.param).normalized(QString::NormalizationForm_D).toLatin1())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            name += c;
    return name;
}

// A test of one registered screen on the small farm; every screen is closed
// afterwards.
class EveryScreen : public ProgramFolderTest, public ::testing::WithParamInterface<std::string> {
protected:
    EveryScreen() { EXPECT_TRUE(gallery::writeFixtureFarm()); }
    ~EveryScreen() override
    {
        for (const QString &name : registeredScreens())
            app::screens().unload(name);
    }
};
