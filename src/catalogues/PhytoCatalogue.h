#pragma once

#include "catalogues/GridColumns.h"
#include "catalogues/PhytoCard.h"
#include "catalogues/ProductCatalogue.h"
#include "catalogues/PurchaseLines.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace catalogues {

namespace phyto {
inline constexpr QStringView SaveTitle = u"Enregistrement d'un Produit phytosanitaire";
inline constexpr QStringView ModificationTitle =
    u"Enregistrement d'un Produit phytosanitaire - Modification";
inline constexpr QStringView NoNameText =
    u"Vous ne pouvez pas enregistrer un Produit phytosanitaire sans Nom";
inline constexpr QStringView NoFamilyText = u"Veuillez choisir le type de produit dans la liste";
inline constexpr QStringView DuplicateText =
    u"Ce Produit phytosanitaire existe déjà, enregistrement impossible";
// %1: the value as typed.
inline constexpr QStringView NumberOutOfRangeText =
    u"La valeur %1 est trop grande pour être enregistrée, enregistrement impossible";
inline constexpr QStringView LineDeletionFailedText =
    u"L'achat et le stock du Produit phytosanitaire n'ont pas pu être écrits entièrement";
} // namespace phyto

inline constexpr QStringView PhytoListingTitle = u"PRODUITS PHYTOSANITAIRES";
// The printed catalogue: the four families in order, each family's listed
// products by name, case ignored, with family word, name, maker and
// formulation; a listed number whose record has no name leaves an empty row
// at the end.
std::span<const GridColumn> phytoListingColumns();
QList<QStringList> phytoListingRows(const SortsBefore &sortsBefore);

// The plant-protection catalogue without its window: the family shown, its
// product list, the card on screen with its purchases, and the stored
// product it was loaded from. Names are unique across the four families,
// since purchase lines find their product by name alone.
class PhytoCatalogue : public ProductCatalogue {
public:
    explicit PhytoCatalogue(SortsBefore sortsBefore);

    // The family options: an empty card and the family's list.
    void chooseFamily(int family);
    std::optional<int> family() const { return m_family; }

    PhytoCard &card() { return m_card; }
    const PhytoCard &card() const { return m_card; }
    PurchaseLines &purchases() { return m_purchases; }
    const PurchaseLines &purchases() const { return m_purchases; }

    void clearCard() override;

    // The save: refused with no family or a number that does not fit,
    // otherwise as every product catalogue saves.
    ProductSave saveCard(QStringView workingDate);
    // The message of a refused save; numbers named by their typed text.
    QString saveMessage(ProductSave outcome) const;

    // The deletion of the stored purchase line on `row` once confirmed: its
    // slot is emptied and the card stored with the line's total taken off
    // the stock and without the pending purchases; the card is emptied.
    // False when a write failed or a number of the card does not fit.
    bool deletePurchaseLine(int row, QStringView workingDate);

private:
    QString name() const override { return m_card.TextPhyto[0]; }
    void loadCard(int number) override;
    bool pendingFit() const override { return m_purchases.pendingFit(); }
    bool namedInAnotherList(const QString &name) const override;
    bool writeRecord(int number, QStringView workingDate) const override;
    bool writeAfterList() const override;
    bool writeCard(int number, QStringView workingDate, const StockMove &stock) const;

    SortsBefore m_sortsBefore;
    std::optional<int> m_family;
    PhytoCard m_card;
    PurchaseLines m_purchases{PhytoPurchaseBook};
    QString m_loadedStock;
};

} // namespace catalogues
