#pragma once

#include "catalogues/GridColumns.h"
#include "catalogues/ManureCard.h"
#include "catalogues/ProductCatalogue.h"

#include <QList>

#include <span>

namespace catalogues {

namespace manure {
inline constexpr QStringView DeletionQuestion =
    u"ATTENTION, cet Amendement va être supprimé\rVous ne pourrez plus consulter les données le "
    u"concernant\rCONFIRMEZ-VOUS LA SUPPRESSION ?";
inline constexpr QStringView DeletionTitle = u"Suppression d'un Amendement";
} // namespace manure

inline constexpr QStringView ManureListingTitle = u"ENGRAIS ET AMENDEMENTS ORGANIQUES    ";
// The printed catalogue: the species groups in order, each product of a
// group under its listed name's order with the group's caption.
std::span<const GridColumn> manureListingColumns();
QList<QStringList> manureListingRows(const SortsBefore &sortsBefore);

// The organic manure catalogue without its window: the products of the
// species group chosen, and the card. No purchase lines: the stock is the
// stock box as typed.
class ManureCatalogue : public ProductCatalogue {
public:
    explicit ManureCatalogue(SortsBefore sortsBefore);

    // OptionAmend: an empty card and the group's list. -1 until chosen.
    void chooseSpecies(int index);
    int species() const { return m_species; }

    ManureCard &card() { return m_card; }
    const ManureCard &card() const { return m_card; }

    // ClearManureCard: the update date keeps its text.
    void clearCard() override;
    // The default rows of the card's period type, all seven, for its grid.
    QStringList periodTypeRows() const;

private:
    QString name() const override { return m_card.TextEngr[0]; }
    void loadCard(int number) override;
    bool writeRecord(int number, QStringView workingDate) const override;

    int m_species = -1;
    ManureCard m_card;
};

} // namespace catalogues
