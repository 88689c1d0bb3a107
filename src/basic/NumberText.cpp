/*
 * Turns number text into doubles and numbers back into text. parseNumber() copies the characters
 * it accepts into a plain string and leaves the conversion to std::from_chars, which does not
 * depend on the locale. The writers all go through digitsText(), which lays out the digits of
 * decimalDigits() plainly or with an exponent; they differ in precision and in the blank before a
 * number that is not negative.
 */
#include "basic/NumberText.h"

#include "basic/DecimalDigits.h"

#include <charconv>
#include <string>

namespace basic {

namespace {

bool isIgnored(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Walks the text with the ignored characters skipped.
class Cursor {
public:
    explicit Cursor(QStringView text) : m_text(text) { skip(); }
    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end this gives a null character, which matches no digit, sign, point or letter, so
    // callers need no end test of their own.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }
    void advance()
    {
        ++m_pos;
        skip();
    }

private:
    // Run by the constructor and after each step, so the position always rests on a character that
    // counts or on the end.
    void skip()
    {
        while (m_pos < m_text.size() && isIgnored(m_text[m_pos]))
            ++m_pos;
    }
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Appends the digits under the cursor; returns how many there were.
int takeDigits(Cursor &cursor, std::string &out)
{
    int count = 0;
    while (isDigit(cursor.peek())) {
        out += static_cast<char>(cursor.peek().unicode());
        cursor.advance();
        ++count;
    }
    return count;
}

QString digitsText(const DecimalDigits &number, int precision, bool signBlank)
{
    QString text;
    if (number.negative)
        text += u'-';
    else if (signBlank)
        text += u' ';
    if (number.digits.empty())
        return text + u'0';

    const int count = static_cast<int>(number.digits.size());
    const int exponent = number.exponent - 1; // as in d.ddd x 10^exponent
    const auto digit = [&](int i) { return QChar(number.digits[static_cast<std::size_t>(i)]); };
    // With 15 digits, 1E+15 has exponent 15 and takes the E form; .0001 has exponent -4 and stays
    // plain, while .00001 becomes 1E-05.
    if (exponent < -4 || exponent >= precision) {
        text += digit(0);
        if (count > 1) {
            text += u'.';
            for (int i = 1; i < count; ++i)
                text += digit(i);
        }
        text += exponent < 0 ? u"E-" : u"E+";
        text += QString::number(exponent < 0 ? -exponent : exponent).rightJustified(2, u'0');
        return text;
    }
    if (number.exponent <= 0) {
        text += u'.';
        // For .05 the digit is 5 and number.exponent is -1, so one zero goes in after the point.
        text += QString(-number.exponent, u'0');
        for (int i = 0; i < count; ++i)
            text += digit(i);
        return text;
    }
    for (int i = 0; i < number.exponent; ++i)
        text += i < count ? digit(i) : QChar(u'0');
    if (count > number.exponent) {
        text += u'.';
        for (int i = number.exponent; i < count; ++i)
            text += digit(i);
    }
    return text;
}

} // namespace

double parseNumber(QStringView text)
{
    Cursor cursor(text);
    std::string clean;
    if (cursor.peek() == u'-' || cursor.peek() == u'+') {
        if (cursor.peek() == u'-')
            clean += '-';
        // A plus sign is dropped, because std::from_chars refuses one at the start.
        cursor.advance();
    }
    int mantissaDigits = takeDigits(cursor, clean);
    if (cursor.peek() == u'.') {
        clean += '.';
        cursor.advance();
        mantissaDigits += takeDigits(cursor, clean);
    }
    if (mantissaDigits == 0)
        return 0;
    const QChar e = cursor.peek().toUpper();
    // std::from_chars knows only e or E, so a D exponent is passed on with an e.
    if (e == u'E' || e == u'D') {
        std::string exponent = "e";
        cursor.advance();
        if (cursor.peek() == u'-' || cursor.peek() == u'+') {
            exponent += static_cast<char>(cursor.peek().unicode());
            cursor.advance();
        }
        // An exponent without digits is left out whole: "5E+" reads 5.
        if (takeDigits(cursor, exponent) > 0)
            clean += exponent;
    }
    double value = 0;
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // A value beyond the range of a double, such as 1E400, reads 0.
    return result.ec == std::errc() ? value : 0;
}

QString numberText(double value)
{
    return digitsText(decimalDigits(value, DoubleDigits), DoubleDigits, true);
}

QString singleText(float value)
{
    return digitsText(decimalDigits(value, SingleDigits), SingleDigits, true);
}

QString bareNumberText(double value)
{
    return digitsText(decimalDigits(value, DoubleDigits), DoubleDigits, false);
}

QString bareSingleText(float value)
{
    return digitsText(decimalDigits(value, SingleDigits), SingleDigits, false);
}

QString plainNumberText(double value)
{
    QString text = bareNumberText(value);
    // The zero goes in after a minus sign: "-.5" has its point at 1 and becomes "-0.5".
    const qsizetype point = text.startsWith(u'-') ? 1 : 0;
    if (text.mid(point, 1) == u".")
        text.insert(point, u'0');
    return text;
}

} // namespace basic
