#pragma once

#include "storage/Record.h"

#include <QString>
#include <QStringView>

#include <array>

namespace records {

// One movement of fertiliser or manure in Enreg/K7AmendEpand.fic (304-byte
// slots), with the running balances of its species and product.
struct SpreadingRegisterLine {
    static constexpr int Length = 304;
    static constexpr int SlotLength = 304;

    static constexpr storage::Int16Field Campaign{0};
    static constexpr storage::TextField SourceFile{2, 40};
    static constexpr storage::Int16Field SourceNo{42};
    static constexpr storage::TextField Date{44, 10};
    static constexpr storage::TextField Act{54, 10};
    static constexpr storage::TextField Species{64, 40};
    static constexpr storage::TextField ProductName{104, 40, storage::Cut::Text};
    static constexpr storage::TextField Quantity{144, 7, storage::Cut::Decimals};
    static constexpr storage::TextField Balance{151, 7, storage::Cut::Decimals};
    static constexpr auto Units = storage::textFieldRun<3>(158, 7, storage::Cut::Decimals);    // N, P, K moved
    static constexpr auto Balances = storage::textFieldRun<3>(179, 7, storage::Cut::Decimals); // N, P, K after
    static constexpr storage::Int16Field Reserved1{200};
    static constexpr storage::Int16Field Reserved2{202};
    static constexpr auto ReservedTexts = std::array<storage::TextField, 4>{
        storage::TextField{204, 10}, {214, 10}, {224, 40}, {264, 40}};
};

// A number in a 7-character register field: with the blank reserved for the
// sign when asked and the value is not negative; fewer decimals, rounded half
// away from zero, when it is too long; then without that blank; then in
// exponent form ("-1.23E6"). Never a cut number.
QString registerNumber(double value, bool signBlank);

// An event that moves a quantity and its N, P and K out of (or, with
// `increases`, into) the balances of its species and product.
struct SpreadingMovement {
    qint16 campaign = 0;
    QStringView sourceFile;
    int sourceNo = 0;
    QString date;
    QStringView act;
    QString species;
    QString product;
    QString quantity; // as the screen shows it
    std::array<double, 3> units{};
    bool increases = false;
    // The organic balance's lines write the quantity balance and the N, P
    // and K moved without the blank reserved for the sign.
    bool bareFigures = false;
};

namespace spreading {
inline constexpr QStringView ApplicationSource = u"K7Engrais";
inline constexpr QStringView SpreadAct = u"Epandage";
} // namespace spreading

// The line of a movement: the balances continue from the newest line of the
// same trimmed species and product, 0 when there is none.
storage::Record spreadingLine(const SpreadingMovement &movement);

// Appends the movement's line after the counter's last and moves the counter
// on. False when a write failed (the caller's save puts things back).
bool appendSpreadingLine(const SpreadingMovement &movement);

} // namespace records
