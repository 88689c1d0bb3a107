/*
 * Reads and writes the organic manure products of seven species groups, each with its own product
 * file and name list. Choosing a group empties the card, switches the inherited list handling to
 * that group's files and reloads the list; the base class then reaches the records through
 * loadCard and writeRecord. The printed listing works apart from this state: it walks through all
 * the groups itself and needs no group chosen.
 */
#include "catalogues/ManureCatalogue.h"

#include "catalogues/ManureProductRecord.h"
#include "catalogues/SpreadingPeriods.h"
#include "platform/GridModel.h"
#include "storage/RecordFile.h"

namespace catalogues {

namespace {

using M = ManureProductRecord;

// Built once, on the first call, in the order of ManureSpeciesGroups, so one index picks a group's
// files, letter and caption alike. On screen a pair numbered 0 ends the list.
const std::array<NameListFiles, ManureSpeciesGroups.size()> &speciesFiles()
{
    static const auto files = [] {
        std::array<NameListFiles, ManureSpeciesGroups.size()> all{};
        for (std::size_t group = 0; group < all.size(); ++group)
            all[group] = {ManureSpeciesGroups[group].names, storage::ZeroNumber::EndsList,
                          storage::EmptyListForm::BlankLine, ManureSpeciesGroups[group].products,
                          M::SlotLength};
        return all;
    }();
    return files;
}

// `species` must be 0 to 6. A catalogue starts at -1, so chooseSpecies has to run before a card is
// loaded or written.
storage::RecordFile manureFile(int species)
{
    return storage::RecordFile(ManureSpeciesGroups[std::size_t(species)].products, M::SlotLength);
}

} // namespace

std::span<const GridColumn> manureListingColumns()
{
    static constexpr GridColumn Columns[] = {
        {u"", 2000, Left},
        {u"Nom de l'Engrais", 4000, Left},
        {u"N", 500, Left},
        {u"P2O5", 500, Left},
        {u"K2O", 500, Left},
        {u"CaO", 500, Left},
        {u"Superficie ou Formulation", 4000, Left},
        {u"Type ou Période", 4000, Left},
    };
    return Columns;
}

QList<QStringList> manureListingRows(const SortsBefore &sortsBefore)
{
    // The printout's own captions of the groups, in the groups' order.
    static constexpr QStringView Captions[] = {u"Bovins",    u"Ovins",          u"Equins",
                                               u"Porcins",   u"Volailles",      u"Autres animaux",
                                               u"Autres Amendements"};
    // Captions are matched to groups by position, so a group added without a caption stops the
    // build.
    static_assert(std::size(Captions) == ManureSpeciesGroups.size());
    QList<QStringList> rows;
    for (std::size_t group = 0; group < ManureSpeciesGroups.size(); ++group) {
        // The printout reads past a pair numbered 0, as the mineral one does.
        NameListFiles files = speciesFiles()[group];
        files.zeroNumber = storage::ZeroNumber::Skipped;
        ProductNameList names(files, sortsBefore);
        names.read();
        const storage::RecordFile products = manureFile(int(group));
        // The name list gives both the order and the slot to read. Each row has eight cells, which
        // must keep the order of manureListingColumns.
        for (const ListedItem &item : names.items()) {
            const storage::Record product = products.read(item.slot);
            rows.append({Captions[group].toString(), product.trimmed(M::ProductName),
                         product.trimmed(M::Content[0]), product.trimmed(M::Content[1]),
                         product.trimmed(M::Content[2]), product.trimmed(M::Content[3]),
                         product.trimmed(M::SurfaceType), product.trimmed(M::PeriodType)});
        }
    }
    return rows;
}

// The base needs a set of files from the start, so it gets those of group 0 while m_species still
// says that none is chosen.
ManureCatalogue::ManureCatalogue(SortsBefore sortsBefore)
    : ProductCatalogue(speciesFiles()[0], std::move(sortsBefore))
{
    m_card.clear();
}

void ManureCatalogue::chooseSpecies(int index)
{
    // Product numbers count within one group's file, so the old card is dropped before the files
    // change. The list is loaded last, from the new files.
    clearCard();
    m_species = index;
    useFiles(speciesFiles()[std::size_t(index)]);
    loadList();
}

void ManureCatalogue::clearCard()
{
    m_card.clear();
    forgetStoredCard();
}

QStringList ManureCatalogue::periodTypeRows() const
{
    return periodGridRows(periodGridRecordOfType(m_card.ComboEngr[3]));
}

void ManureCatalogue::loadCard(int number)
{
    m_card = manureCardFromRecord(manureFile(m_species).read(number));
}

bool ManureCatalogue::writeRecord(int number, QStringView workingDate) const
{
    const ManureSpecies &group = ManureSpeciesGroups[std::size_t(m_species)];
    // Writes 1927 bytes of the 1947-byte record, leaving the last 20 of the slot alone. The result
    // tells the caller whether the write succeeded.
    return manureFile(m_species).writeHead(
        number, manureRecordFromCard(m_card, number, workingDate, group.letter), M::Length);
}

} // namespace catalogues
