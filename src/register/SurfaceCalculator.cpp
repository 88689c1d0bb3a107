/*
 * Runs a one-operation pocket calculator as a small state machine driven by press. An operation
 * key moves the displayed number into m_total and marks the operation pending; "=" or "%" combines
 * m_total with the display and resets both. The total and the memory are whole ten-thousandths,
 * turned into doubles only to calculate or show. m_total is non-zero only while an operation is
 * pending.
 */
#include "register/SurfaceCalculator.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"

#include <cmath>

namespace parcels {

namespace {

constexpr double Scale = 10000.0;
// The range of the four-decimal type, in ten-thousandths.
constexpr double Largest = 922337203685477.0 * Scale;

// A number in ten-thousandths, halves to even; no value beyond the range.
std::optional<qint64> fixed(double value)
{
    const double scaled = basic::roundHalfEven(value * Scale);
    // Must precede the cast: converting a NaN or a double outside the qint64 range is undefined.
    // Largest lies just below 2^63, so what passes fits; 1.25 becomes 12500.
    if (!std::isfinite(scaled) || std::fabs(scaled) > Largest)
        return std::nullopt;
    return static_cast<qint64>(scaled);
}

double real(qint64 tenThousandths)
{
    return double(tenThousandths) / Scale;
}

QString shown(double value)
{
    return basic::formatNumber(value, u"#######0.00");
}

} // namespace

CalculatorKey digitKey(int digit)
{
    // Relies on Digit0 to Digit9 being consecutive in the enum. The argument must be 0 to 9: 10
    // would give Plus.
    return static_cast<CalculatorKey>(int(CalculatorKey::Digit0) + digit);
}

int calculatorTargetBox(int imageIndex)
{
    return imageIndex == 1 ? 3 : 0;
}

std::optional<RegisterMessage> SurfaceCalculator::press(CalculatorKey key)
{
    switch (key) {
    case CalculatorKey::Plus:
        return operation(Operation::Add);
    case CalculatorKey::Minus:
        return operation(Operation::Subtract);
    case CalculatorKey::Times:
        return operation(Operation::Multiply);
    case CalculatorKey::Divide:
        return operation(Operation::Divide);
    case CalculatorKey::Equals:
        conclude(false);
        break;
    case CalculatorKey::Percent:
        conclude(true);
        break;
    case CalculatorKey::MemoryPlus:
        addToMemory(1);
        break;
    case CalculatorKey::MemoryMinus:
        addToMemory(-1);
        break;
    case CalculatorKey::MemoryRecall:
        m_display = shown(real(m_memory));
        break;
    case CalculatorKey::Clear:
        m_display.clear();
        m_pending = Operation::None;
        m_total = 0;
        m_memory = 0;
        m_memoryShown = false;
        break;
    case CalculatorKey::Point:
        break;
    // Reached by the ten digit keys only because every other key has its case above; a key added
    // to the enum without one would be typed as a digit.
    default:
        digit(int(key) - int(CalculatorKey::Digit0));
        break;
    }
    return std::nullopt;
}

QString SurfaceCalculator::result() const
{
    return basic::formatNumber(basic::parseNumber(m_display), u"0.00");
}

void SurfaceCalculator::digit(int k)
{
    // Set by an operation or memory key: the number shown stays visible until the next digit
    // starts a new one.
    if (m_clearOnDigit) {
        m_clearOnDigit = false;
        m_display.clear();
    }
    m_display += u' ';
    m_display += QChar(u'0' + k);
}

std::optional<RegisterMessage> SurfaceCalculator::operation(Operation op)
{
    // Checked before anything changes, so a refused key leaves the first operand and its operation
    // in place.
    if (m_pending != Operation::None)
        return CalculatorChainRefused;
    const std::optional<qint64> total = fixed(real(m_total) + basic::parseNumber(m_display));
    if (!total)
        return std::nullopt; // a number beyond the range is not taken
    m_clearOnDigit = true;
    m_pending = op;
    m_total = *total;
    if (op == Operation::Add)
        m_display = basic::numberText(real(m_total));
    return std::nullopt;
}

void SurfaceCalculator::conclude(bool percent)
{
    const double d = basic::parseNumber(m_display);
    double result = 0;
    switch (m_pending) {
    case Operation::None:
        // "=" alone keeps the display, while "%" alone goes on with a result of 0 and shows that.
        if (!percent) {
            m_total = 0;
            return; // the display stays as it was
        }
        break;
    case Operation::Add:
    case Operation::Subtract: {
        const std::optional<qint64> operand = fixed(d);
        if (!operand)
            return;
        const std::optional<qint64> sum =
            fixed(real(m_total) + (m_pending == Operation::Add ? 1 : -1) * real(*operand));
        if (!sum)
            return;
        result = real(*sum);
        break;
    }
    // Only the first operand was rounded to four decimals; the second is used here as parsed,
    // unlike in a sum.
    case Operation::Multiply:
        result = real(m_total) * d;
        break;
    case Operation::Divide:
        if (d == 0)
            return; // no result, nothing changes
        result = real(m_total) / d;
        break;
    }
    if (!std::isfinite(result))
        return;
    // "%" divides the whole result by 100, whatever the operation: 50 x 4 % shows 2, and 50 + 10 %
    // shows 0.6, both with two decimals.
    m_display = shown(percent ? result / 100 : result);
    m_total = 0;
    m_pending = Operation::None;
}

void SurfaceCalculator::addToMemory(int sign)
{
    // A sum beyond the range leaves the memory as it was, yet the two flags below are set all the
    // same.
    if (const std::optional<qint64> memory = fixed(real(m_memory) + sign * basic::parseNumber(m_display)))
        m_memory = *memory;
    m_memoryShown = true;
    m_clearOnDigit = true;
}

} // namespace parcels
