#pragma once

#include "platform/Dialogs.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

// Runs `save`, which gives the message the save showed, on a value too long
// for its field of `width` characters: the message names the value and the
// field, and every file under `root` stays byte for byte as it was.
void expectFitRefusal(const QString &root, int width, const std::function<QString()> &save);

// The same for a screen's save, whose message is the last one added to the
// shown `messages`.
void expectFitRefusal(const QString &root, int width, const std::vector<platform::Message> &messages,
                      const std::function<void()> &save);

// One case of a table of screen saves: `fill` writes the farm, opens the
// screen on it and fills its boxes, and gives the click that saves; the
// refused value goes to a field of `width` characters.
template <typename Fixture>
struct ScreenSaveCase {
    const char *name;
    std::function<std::function<void()>(Fixture &)> fill;
    int width;
};

// A case is shown by its name.
template <typename Fixture>
void PrintTo(const ScreenSaveCase<Fixture> &save, std::ostream *out)
{
    *out << save.name;
}

// The case's name in the test's name.
struct ScreenSaveCaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};

// Runs one case on its fixture.
template <typename Fixture>
void expectFitRefusal(std::type_identity_t<Fixture> &fixture, const ScreenSaveCase<Fixture> &save, const QString &root,
                      const std::vector<platform::Message> &messages)
{
    const std::function<void()> click = save.fill(fixture);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the screen was not filled";
    expectFitRefusal(root, save.width, messages, click);
}
