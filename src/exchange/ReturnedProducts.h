#pragma once

#include "storage/CatalogueNameList.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>

namespace exchange {

// The leading words of the manure groups, in the order of ManureSpeciesGroups:
// a returned product text that begins with one names a manure.
inline constexpr std::array<QStringView, 7> ManureLeadingWords{u"Bovins",         u"Ovins",     u"Equins",
                                                               u"Porcins",        u"Volailles", u"Autres animaux",
                                                               u"Autres amendements"};

// A catalogue product a returned row names.
struct ReturnedProduct {
    std::optional<std::size_t> species; // manure group in ManureSpeciesGroups; none: mineral
    QString name;                       // as the name list holds it, trimmed
    int number = 0;                     // its record number
};

// Finds the products of returned rows in the catalogues' name lists, each
// list read once. A manure's text begins with its group: the export's
// caption and "_" ("Ovins, Caprins_Fumier"), or the group's leading word and
// one separator; any other text is a mineral fertiliser. A name the export
// cut to 40 characters with its prefix matches the one listed name it
// begins.
class ReturnedProducts {
public:
    std::optional<ReturnedProduct> fertiliser(const QString &text);
    // `family` is a PhytoFamily word.
    std::optional<ReturnedProduct> treatment(const QString &family, const QString &name);

private:
    const storage::NameList &list(QStringView subPath);
    QHash<QString, storage::NameList> m_lists;
};

} // namespace exchange
