// A comparison of texts that fails, in any test, says the texts: the tests'
// precompiled headers give every file the printers, without an include.
#include <QMap>
#include <QStringList>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// One printed value: shown is what GoogleTest's printer made of it when the parameter list was
// built, expected is the text it should have made.
struct Printed {
    const char *kind;
    std::string shown;
    std::string expected;
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter; without it the
// struct would be printed as raw bytes.
void PrintTo(const Printed &printed, std::ostream *out)
{
    *out << printed.kind;
}

class FailureText : public ::testing::TestWithParam<Printed> {};

TEST_P(FailureText, ReadsAsTheText)
{
    EXPECT_EQ(GetParam().shown, GetParam().expected);
}

using ::testing::PrintToString;

// A map shows its values without the keys, since iterating over a QMap yields values. The byte
// array is given its length of 10 so that the final zero byte belongs to it. The kind becomes part
// of the test's name, so it has to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FailureText,
    ::testing::Values(
        Printed{"Text", PrintToString(u"Blé \"dur\"\r\n\t\\"_qs), R"("Blé \"dur\"\r\n\t\\")"},
        Printed{"ZeroByte", PrintToString(QString(QChar(0)) + u"fin"_qs), R"("\x00fin")"},
        Printed{"View", PrintToString(QStringView(u"Maïs")), R"("Maïs")"},
        Printed{"List", PrintToString(QStringList{u"Blé"_qs, u"Orge d'hiver"_qs}), R"({ "Blé", "Orge d'hiver" })"},
        Printed{"Optional", PrintToString(std::optional<QString>(u"Colza"_qs)), R"(("Colza"))"},
        Printed{"Nested", PrintToString(std::vector<QStringList>{{u"a"_qs}, {}}), R"({ { "a" }, {} })"},
        Printed{"Map", PrintToString(QMap<QString, QString>{{u"clé"_qs, u"valeur"_qs}}), R"({ "valeur" })"},
        Printed{"Character", PrintToString(QChar(u'’')), R"('’' (U+2019))"},
        Printed{"Quote", PrintToString(QChar(u'\'')), R"('\'' (U+0027))"},
        Printed{"Bytes", PrintToString(QByteArray("Bl\xE9 \"1\"\r\n\0", 10)), R"("Bl\xE9 \"1\"\r\n\x00")"}),
    [](const ::testing::TestParamInfo<Printed> &info) { return std::string(info.param.kind); });

TEST(FailedTextComparison, ShowsBothTexts)
{
    // The macro passes only if the statement gives exactly one non-fatal failure whose message
    // contains the text. This line looks for the left side of a comparison, the next one for the
    // right side.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(u"Blé"_qs, u"Orge"_qs), "\"Blé\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringList{u"Blé"_qs}, QStringList{u"Orge"_qs}), "{ \"Orge\" }");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QByteArray("\x92"), QByteArray("'")), "\"\\x92\"");
}

} // namespace
