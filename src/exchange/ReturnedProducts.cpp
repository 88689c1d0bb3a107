/*
 * Turns the product text of a returned row into an entry of the catalogues' name lists. A
 * fertiliser text goes through splitManure, which separates the manure group from the name and so
 * decides which list is read; a treatment takes its list from its family. Both then meet in find,
 * which compares trimmed names. The lists stay in m_lists as long as the object lives.
 */
#include "exchange/ReturnedProducts.h"

#include "basic/Trim.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "records/PhytoProducts.h"
#include "storage/SubPaths.h"

namespace exchange {

namespace {

// The export cuts the caption, "_" and the name to this length.
constexpr int ExportedNameLength = 40;

struct Prefixed {
    std::optional<std::size_t> species;
    QString name;
    bool cut = false; // the text may have been cut by the export
};

Prefixed splitManure(const QString &text)
{
    // Full captions go before leading words: "Ovins, Caprins_Fumier" also begins with "Ovins", and
    // splitting there would leave " Caprins_Fumier".
    for (std::size_t g = 0; g < catalogues::ManureSpeciesGroups.size(); ++g) {
        const QString prefix = catalogues::ManureSpeciesGroups[g].caption.toString() + u'_';
        if (text.startsWith(prefix))
            return {g, text.mid(prefix.size()), text.size() >= ExportedNameLength};
    }
    // "Ovins Fumier" gives group 1 and "Fumier"; "Ovins" alone has no separator and stays a
    // mineral text.
    for (std::size_t g = 0; g < ManureLeadingWords.size(); ++g)
        if (text.size() > ManureLeadingWords[g].size() && text.startsWith(ManureLeadingWords[g]))
            return {g, text.mid(ManureLeadingWords[g].size() + 1), false};
    return {std::nullopt, text, false};
}

std::optional<ReturnedProduct> find(const storage::NameList &list, const Prefixed &wanted)
{
    const QString name = basic::trimSpaces(wanted.name);
    // An empty name would count as the beginning of every listed name below.
    if (name.isEmpty())
        return std::nullopt;
    for (const storage::NameListItem &item : list.items)
        if (basic::trimSpaces(item.name) == name)
            return ReturnedProduct{wanted.species, basic::trimSpaces(item.name), item.number};
    // A text under 40 characters, prefix included, is whole and must match exactly.
    if (!wanted.cut)
        return std::nullopt;
    std::optional<ReturnedProduct> only;
    for (const storage::NameListItem &item : list.items)
        if (basic::trimSpaces(item.name).startsWith(name)) {
            if (only)
                return std::nullopt; // two names begin so: neither is sure
            only = ReturnedProduct{wanted.species, basic::trimSpaces(item.name), item.number};
        }
    return only;
}

} // namespace

const storage::NameList &ReturnedProducts::list(QStringView subPath)
{
    const QString key = subPath.toString();
    auto found = m_lists.find(key);
    if (found == m_lists.end())
        found = m_lists.insert(key, storage::readNameList(subPath, storage::ZeroNumber::Skipped));
    // The reference holds until the next insertion into m_lists.
    return *found;
}

std::optional<ReturnedProduct> ReturnedProducts::fertiliser(const QString &text)
{
    const Prefixed wanted = splitManure(text);
    const QStringView names =
        wanted.species ? catalogues::ManureSpeciesGroups[*wanted.species].names : storage::subpath::FertiliserNames;
    return find(list(names), wanted);
}

std::optional<ReturnedProduct> ReturnedProducts::treatment(const QString &family, const QString &name)
{
    const catalogues::PhytoFamily *f = records::phytoFamily(family);
    if (!f)
        return std::nullopt;
    return find(list(f->names), {std::nullopt, name, false});
}

} // namespace exchange
