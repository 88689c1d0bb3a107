/*
 * Presses calculator keys one at a time and compares the display, the returned messages and the
 * memory with fixed expectations, then checks the soil mark and clay proposal functions. Key
 * strings go through type(), which turns characters into keys and collects the answers; after()
 * wraps it with a new calculator and hands back the final display. Cases that need messages or
 * several stages hold on to one calculator, because the pending operation and the memory live in
 * it between presses.
 */
#include "register/SoilAnalysis.h"
#include "register/SurfaceCalculator.h"

#include <gtest/gtest.h>

using namespace parcels;

namespace {

// Keys as typed: digits, "+-*/=%", "M" M+, "m" M-, "R" MRC, "C", ".".
std::vector<std::optional<RegisterMessage>> type(SurfaceCalculator &calculator, const char *keys)
{
    // Answers run parallel to the characters, so answers[3] for "10++5=" belongs to the second
    // plus.
    std::vector<std::optional<RegisterMessage>> answers;
    for (const char *c = keys; *c; ++c) {
        CalculatorKey key;
        switch (*c) {
        case '+': key = CalculatorKey::Plus; break;
        case '-': key = CalculatorKey::Minus; break;
        case '*': key = CalculatorKey::Times; break;
        case '/': key = CalculatorKey::Divide; break;
        case '=': key = CalculatorKey::Equals; break;
        case '%': key = CalculatorKey::Percent; break;
        case 'M': key = CalculatorKey::MemoryPlus; break;
        case 'm': key = CalculatorKey::MemoryMinus; break;
        case 'R': key = CalculatorKey::MemoryRecall; break;
        case 'C': key = CalculatorKey::Clear; break;
        case '.': key = CalculatorKey::Point; break;
        // A character without a case must be a digit; a space or another letter would hand
        // digitKey a number outside 0 to 9.
        default: key = digitKey(*c - '0');
        }
        answers.push_back(calculator.press(key));
    }
    return answers;
}

QString after(const char *keys)
{
    SurfaceCalculator calculator;
    type(calculator, keys);
    return calculator.display();
}

} // namespace

TEST(SurfaceCalculatorTest, KeySequences)
{
    // Typed digits show with a space before each, results with two decimals. Percent applies the
    // pending operation and divides by 100: 200*15 is 3000, shown as 30.00, and 200+15 is 215,
    // shown as 2.15.
    const std::pair<const char *, const char16_t *> cases[] = {
        {"12", u" 1 2"},
        {"12*3=", u"36.00"},
        {"10-4=", u"6.00"},
        {"10/4=", u"2.50"},
        {"10+", u" 10"},
        {"10+5=", u"15.00"},
        {"12*3=5", u"36.00 5"},
        {"7=", u" 7"},          // nothing pending: the display stays
        {"200*15%", u"30.00"},
        {"200+15%", u"2.15"},
        {"%", u"0.00"},
        {"10/0=", u" 0"},       // no result for a division by zero
        {"10/0%", u" 0"},
        {"1.5", u" 1 5"},       // the point key does nothing
    };
    for (const auto &[keys, display] : cases)
        EXPECT_EQ(after(keys), QString::fromUtf16(display)) << keys;
}

TEST(SurfaceCalculatorTest, OperationsAreNotChained)
{
    SurfaceCalculator calculator;
    const auto answers = type(calculator, "10++5=");
    EXPECT_FALSE(answers[2]);
    ASSERT_TRUE(answers[3]);
    EXPECT_EQ(answers[3]->text, u"Vous devez cliquer sur le signe égal entre deux opérations");
    EXPECT_EQ(answers[3]->title, u"Calculatrice");
    EXPECT_EQ(calculator.display(), u"15.00"); // the first addition stayed pending

    // After a division by zero, the operation is still pending.
    SurfaceCalculator divide;
    type(divide, "10/0=");
    EXPECT_TRUE(type(divide, "+")[0]);
    // Clear drops the pending division, so the equals after 2 finds nothing to compute and leaves
    // the typed digit.
    type(divide, "C2=");
    EXPECT_EQ(divide.display(), u" 2");
}

TEST(SurfaceCalculatorTest, MemoryAndResult)
{
    SurfaceCalculator calculator;
    type(calculator, "125");
    EXPECT_FALSE(calculator.memoryShown());
    // M+ ends the number being typed: 25 starts afresh, and 125 - 25 recalls as 100.00.
    type(calculator, "M25mR");
    EXPECT_EQ(calculator.display(), u"100.00");
    EXPECT_TRUE(calculator.memoryShown());
    type(calculator, "CR");
    EXPECT_EQ(calculator.display(), u"0.00");
    EXPECT_FALSE(calculator.memoryShown());

    type(calculator, "C12");
    EXPECT_EQ(calculator.result(), u"12.00");
    calculator.open();
    EXPECT_TRUE(calculator.display().isEmpty());
    EXPECT_EQ(calculatorTargetBox(0), 0);
    EXPECT_EQ(calculatorTargetBox(1), 3);
}

TEST(SoilAnalysisTest, MarksAndClayProposal)
{
    EXPECT_EQ(nextMarkColour(MarkGreen), MarkYellow);
    EXPECT_EQ(nextMarkColour(MarkYellow), MarkRed);
    EXPECT_EQ(nextMarkColour(MarkRed), MarkGreen);
    EXPECT_EQ(nextMarkColour(0), 0);

    // An empty or zero box gets a proposal, a filled one none, and so does index -1. The 20 for
    // type 2 is the middle of its 15 to 25% range.
    EXPECT_EQ(proposedClay(2, u""_qs), u"20");
    EXPECT_EQ(proposedClay(4, u"0"_qs), u"7");
    EXPECT_EQ(proposedClay(0, u"0.0"_qs), u"35");
    EXPECT_FALSE(proposedClay(4, u"20"_qs));
    EXPECT_FALSE(proposedClay(-1, u""_qs));
    EXPECT_EQ(SoilTypes[2], u"Limoneux (15 à 25%)");
}
