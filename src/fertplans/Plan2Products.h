#pragma once

#include "fertplans/Plan2Lines.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

namespace catalogues {
struct ManureSpecies;
}

namespace fertplans {

// A product the plan offers: its catalogue number and its name-list name.
struct ListedProduct {
    int number = 0;
    QString name;
};

// The mineral fertilisers of the name list, number 0 passed over, in the
// sorted order of the list box (or the name list's).
std::vector<ListedProduct> mineralProducts(bool sorted = true);
// The manures of `species` that a register line of `campaign` (or of
// campaign 0) names, whatever its species, mineral lines apart; the name
// list ends at a number 0. Sorted, or in the name list's order.
std::vector<ListedProduct> manureProducts(const catalogues::ManureSpecies &species, qint16 campaign,
                                          bool sorted = true);

// What the plan reads of a product's card, its texts trimmed.
struct PlanProduct {
    QString name;
    QString form; // the formulation, or the manure's type for the surfaces
    QString periodType;
    QString unitPrice;
    QString stock;
    QString observation;
    NeedTexts contents;
    std::array<QString, 7> nEquivalence; // manures: autumn, spring, other
    std::array<QString, 5> periods;      // the half-month letters of five rows
    QString typeWord;                    // ProductTypeWord of the stored type
};
// `species` null: the mineral fertiliser catalogue.
PlanProduct readPlanProduct(const catalogues::ManureSpecies *species, int number);
// Columns 0 to 19 of GridEngrais for the product, its name after a blank
// or not.
QStringList productGridRow(const PlanProduct &product, int number, bool blankBeforeName);

// The first 8 characters of a type, blanks added up to 8.
QString productTypeWord(QStringView type);

// A manure's stock in the register of `campaign` (livestock, entries less
// outputs) and the quantity already planned (saved forecasts and the lines
// chosen on screen), for its species word and product name.
struct ManureStock {
    double stock = 0;
    double planned = 0;
};
ManureStock manureStock(qint16 campaign, const QString &familyWord, const QString &product,
                        const std::vector<ChosenLine> &lines);

} // namespace fertplans
