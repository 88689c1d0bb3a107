#pragma once

#include "app/FarmIdentityFile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace cropplan {

// What the printer is told, in order, to fill the pre-printed declaration
// sheets: portrait, "Courier New", values only. A text goes to `column`
// (counted in characters of the size in force; 0 continues where the last
// text ended) and may end the line; an empty line is an empty text that ends
// it. The document ends after the last step.
struct PrintStep {
    enum class Kind { Font, Text, NewPage };
    Kind kind = Kind::Text;
    double size = 0; // Font
    bool bold = false;
    int column = 0; // Text
    QString text;
    bool endsLine = false;

    bool operator==(const PrintStep &) const = default;
};

inline constexpr QStringView DeclarationPrintFont = u"Courier New";
inline constexpr int DeclarationSlotsPerPage = 17;

// The commune as the commune box shows it, with the code of the chosen item.
struct ChosenCommune {
    QString name;
    qint32 code = 0;
};

// The steps of the declaration print of the grid's parcel rows (the empty
// last row left out). No value when no commune item is chosen or the farm
// identity is incomplete: nothing is printed then. An islet too long for a
// sheet continues on the next one.
std::optional<std::vector<PrintStep>> declarationPrint(const std::optional<ChosenCommune> &commune,
                                                       const std::vector<QStringList> &rows,
                                                       const app::FarmIdentity &identity);

// The digit layouts of the sheets' boxes.
QString spacedDigits(const QString &text);     // width 6, the point leaves its box empty
QString spacedCharacters(const QString &text); // width 3
// A boxed total: the characters of `total` ("0.00") to print at 9.5 point,
// each flagged when a 6-point blank goes before it.
struct BoxedCharacter {
    QChar character;
    bool blankBefore = false;
};
std::vector<BoxedCharacter> boxedTotal(double total, int width);

} // namespace cropplan

namespace platform {
class Printer;
}

namespace cropplan {

// Sends the steps to the printer in portrait, placing each text by the
// column rule: a column left of where the line has got to is taken on the
// next line. Ends the document; false when the printer failed.
bool printDeclaration(const std::vector<PrintStep> &steps, platform::Printer &printer);

} // namespace cropplan
