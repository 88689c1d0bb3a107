#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace cropplan {

// The islets of the register for the declaration screen: the commune list
// and the islet table, built once when the screen opens.
struct Commune {
    QString name; // trimmed; the first entry is 18 blanks
    qint32 code = 0; // the commune code's leading digits as a number
};
struct IsletRow {
    int slot = 0;
    QString isletNo;       // "000"
    QString referenceArea; // trimmed
    QString communeName;   // trimmed
    QString communeCode;   // trimmed
};
struct IsletTable {
    std::vector<Commune> communes;
    std::vector<IsletRow> islets; // ascending islet number
};
IsletTable readIsletTable();

// The declaration grid: 15 cells per parcel row, as the columns "Comm.",
// "Ilôt", "Surf. Réf", "Culture ou Gel", "Var", "Surf. Cult", "Irrig",
// "AFGN", "PHAE", "CAD", "BIO", "Coques", "Ener", "Code Culture",
// "Famille Culture". Only an islet's first row carries columns 0 to 2.
inline constexpr int DeclarationColumnCount = 15;
QStringList declarationHeaders();
// The rows of the commune's islets for the campaign, islet by islet then
// parcel by parcel; no value when the crop plan counts no record (the screen
// then keeps its totals).
std::optional<std::vector<QStringList>> declarationRows(qint16 campaign, const QString &commune,
                                                        const IsletTable &islets);

// The aid groups, numbered 0 to 11.
inline constexpr int AidGroupCount = 12;
QStringList aidGroupLabels();

// What the thirteen classification rules look at in a row.
struct ClassifiedRow {
    QString family;  // "Famille Culture"
    QString code;    // "Code Culture"
    QString crop;    // "Culture ou Gel"
    QString letter;  // "AFGN"
    double nutTrees = 0;
};
ClassifiedRow classifiedRow(const QStringList &row);

// The groups a row's area counts in, one entry per rule that holds, in rule
// order; a row may count in several groups or in none.
std::vector<int> aidGroupsOf(const ClassifiedRow &row);

struct DeclarationTotals {
    double referenceArea = 0;
    double cultivatedArea = 0;
    std::array<double, AidGroupCount> groups{};
    double grandTotal = 0; // the group totals added up
};
DeclarationTotals declarationTotals(const std::vector<QStringList> &rows);

} // namespace cropplan
