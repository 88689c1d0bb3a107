/*
 * Describes two soil parameter tables as data and small functions, from which one dialog class can
 * build, fill and save either of them. A description holds the captions, the names and colours of
 * the cells, the place of each cell in the file line, and the calls that read and write the file.
 * The helpers convert between the fixed-size arrays of the storage side and the string lists of
 * the dialog.
 */
#include "fertplans/SoilParameterTables.h"
#include "fertplans/SoilTableDialog.h"

namespace fertplans {

namespace {

template <std::size_t N>
QStringList toList(const std::array<QString, N> &texts)
{
    return QStringList(texts.begin(), texts.end());
}

// Accepts a list of another length without running past its end: with N = 12, ten texts leave the
// last two empty, and a thirteenth is dropped.
template <std::size_t N>
std::array<QString, N> toArray(const QStringList &texts)
{
    std::array<QString, N> array;
    std::copy_n(texts.begin(), std::min<qsizetype>(N, texts.size()), array.begin());
    return array;
}

// Keeps "no usable file" apart from a list of empty texts, as the dialog falls back on the design
// values in the first case only.
template <std::size_t N>
std::optional<QStringList> toOptionalList(const std::optional<std::array<QString, N>> &texts)
{
    if (!texts)
        return std::nullopt;
    return toList(*texts);
}

// The number becomes the widget's object name, so 4 gives "Label4". The caption is decoded as
// UTF-8 for its accented letters.
SoilTableDescription::Heading heading(int label, const char *caption, std::optional<QColor> background = {})
{
    return {QStringLiteral("Label%1").arg(label), QString::fromUtf8(caption), background};
}

} // namespace

// Built at the first call and kept until the program ends, which lets a dialog hold a reference to
// it.
const SoilTableDescription &humusTableDescription()
{
    static const SoilTableDescription description = [] {
        SoilTableDescription d;
        d.screenName = u"K7_EnregSolHumus";
        d.caption = QStringLiteral("Verdane - Orvalandrie 3 - Plan prévisionnel - Sol");
        d.frameCaption = QStringLiteral("Minéralisation de l'humus");
        d.columns = {heading(1, "Sols à forte minéralisation "), heading(2, "Sols à minéralisation moyenne"),
                     heading(3, "Sols à minéralisation faible")};
        d.rows = {heading(4, "Culture d'automne"), heading(5, "Culture de printemps (sèche)"),
                  heading(6, "Culture de printemps (irriguée)"), heading(7, "Prairie")};
        d.noteCaption =
            QStringLiteral("* Les calculs sont modulés ensuite par le logiciel en fonction du taux d'argile");
        d.cell = [](int row, int column) {
            // One hue per class, deepening down the crop types.
            static const QColor colours[4][3] = {
                {{255, 255, 192}, {192, 255, 192}, {192, 192, 255}},
                {{255, 255, 128}, {128, 255, 128}, {128, 128, 255}},
                {{192, 192, 0}, {0, 192, 0}, {0, 0, 255}},
                {{128, 128, 0}, {0, 128, 0}, {0, 0, 192}},
            };
            // Letter by column, digit by row: row 1, column 2 gives "C2", hence "FrameC2" and
            // "TextC2".
            const QString cell = QStringLiteral("%1%2").arg(QChar(u'A' + column)).arg(row + 1);
            return SoilTableDescription::Cell{QStringLiteral("Frame") + cell, QStringLiteral("Text") + cell,
                                              colours[row][column]};
        };
        // The file runs down each column in turn: row 1, column 2 is position 4 * 2 + 1 = 9, whose
        // factory value is 40. A change here would give the values of existing files to other
        // boxes.
        d.position = [](int row, int column) { return 4 * column + row; };
        d.maxLength = 3;
        d.keys = TableKeys::Digits;
        d.designValues = toList(factoryHumusTableTexts());
        d.read = [] { return toOptionalList(readHumusTable()); };
        // The size must match HumusTableTexts, or the call does not compile.
        d.write = [](const QStringList &values) { return writeHumusTable(toArray<12>(values)); };
        return d;
    }();
    return description;
}

const SoilTableDescription &nitrogenCoefficientDescription()
{
    static const SoilTableDescription description = [] {
        SoilTableDescription d;
        d.screenName = u"K7_EnregSolCoeffN";
        d.caption = QStringLiteral("Verdane - Gestion de parcelles - Plan prévisionnel - Sol");
        d.frameCaption = QStringLiteral("Coefficient d'utilisation de l'azote du sol");
        d.corner = heading(1, "Structure du sol, ressuyage, implantation de la culture");
        d.columns = {heading(2, "Céréales à paille, tournesol, sorgho"), heading(3, "Maïs, prairies")};
        d.rows = {heading(4, "Bon", QColor(0, 255, 0)), heading(5, "Moyen", QColor(255, 192, 128)),
                  heading(6, "Médiocre", QColor(255, 128, 0))};
        // Frame numbers start at 2 because the dialog's grid itself is "Frame1", and they run down
        // the columns. Row 2, column 1 gives "Frame7" and "Text3B", where the digit comes before
        // the letter, unlike in the humus table.
        d.cell = [](int row, int column) {
            static const QColor colours[3][2] = {
                {{255, 255, 192}, {192, 192, 255}},
                {{255, 255, 128}, {128, 128, 255}},
                {{192, 192, 0}, {0, 0, 255}},
            };
            return SoilTableDescription::Cell{QStringLiteral("Frame%1").arg(2 + 3 * column + row),
                                              QStringLiteral("Text%1%2").arg(row + 1).arg(QChar(u'A' + column)),
                                              colours[row][column]};
        };
        // This file runs along the rows, not down the columns: row 2, column 1 is position 5,
        // whose design value is "0.6".
        d.position = [](int row, int column) { return 2 * row + column; };
        d.maxLength = 5;
        d.keys = TableKeys::Decimal;
        // With this set, the dialog checks a box when it loses the focus; the humus table sets no
        // such check.
        d.accepted = nitrogenCoefficientAccepted;
        d.designValues = toList(designNitrogenCoefficients());
        d.read = [] { return toOptionalList(readNitrogenCoefficients()); };
        d.write = [](const QStringList &values) { return writeNitrogenCoefficients(toArray<6>(values)); };
        return d;
    }();
    return description;
}

} // namespace fertplans
