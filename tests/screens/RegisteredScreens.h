#pragma once

// What the tests over every registered screen share: the screen names, each
// test case named after its screen, and a program folder holding the small
// farm that unloads every screen afterwards. Screens registered later are
// covered as soon as they are registered.
#include "FixtureFarm.h"
#include "ProgramScreens.h"
#include "app/ScreenRegistry.h"
#include "support/ProgramFolderTest.h"

#include <QString>
#include <QStringList>

#include <cctype>
#include <string>
#include <vector>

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

class EveryScreen : public ProgramFolderTest, public ::testing::WithParamInterface<std::string> {
protected:
    EveryScreen() { EXPECT_TRUE(gallery::writeFixtureFarm()); }
    ~EveryScreen() override
    {
        for (const QString &name : registeredScreens())
            app::screens().unload(name);
    }
};

// Test names take ASCII letters and digits only.
inline std::string screenTestName(const ::testing::TestParamInfo<std::string> &info)
{
    std::string name;
    for (char c : QString::fromStdString(info.param).normalized(QString::NormalizationForm_D).toLatin1())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            name += c;
    return name;
}
