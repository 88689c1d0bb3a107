#pragma once

#include "register/RegisterMessages.h"

#include <QString>

#include <optional>

namespace parcels {

// The keys of the surface calculator's keypad.
enum class CalculatorKey {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Plus, Minus, Times, Divide, Equals, Percent, MemoryPlus, MemoryMinus, MemoryRecall,
    Clear, Point,
};

CalculatorKey digitKey(int digit);

// The calculator image that opens the calculator decides the area box its
// result goes to: image 0 the gross area, image 1 the area outside the
// untreated zones.
int calculatorTargetBox(int imageIndex);

// A pocket calculator: one operand, one operation, a second operand, then
// "=" or "%"; totals and memory kept to four decimals. Its state lasts as
// long as the process: closing the window keeps it, only "C" clears it all.
class SurfaceCalculator {
public:
    // Runs a key; the refusal to show when an operation key comes while
    // another operation is pending.
    std::optional<RegisterMessage> press(CalculatorKey key);

    const QString &display() const { return m_display; }
    bool memoryShown() const { return m_memoryShown; }
    // The display as the area box receives it on "OK", with two decimals.
    QString result() const;
    // The display is empty each time the window opens.
    void open() { m_display.clear(); }

private:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    void digit(int k);
    std::optional<RegisterMessage> operation(Operation op);
    void conclude(bool percent);
    void addToMemory(int sign);

    QString m_display;
    qint64 m_total = 0;  // ten-thousandths
    qint64 m_memory = 0; // ten-thousandths
    Operation m_pending = Operation::None;
    bool m_clearOnDigit = false;
    bool m_memoryShown = false;
};

} // namespace parcels
