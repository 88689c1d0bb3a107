#pragma once

#include "catalogues/FertiliserCard.h"
#include "catalogues/GridColumns.h"
#include "catalogues/ProductCatalogue.h"
#include "catalogues/PurchaseLines.h"

#include <QString>
#include <QStringView>

#include <span>

namespace catalogues {

namespace fertiliser {
inline constexpr QStringView DeletionQuestion =
    u"ATTENTION, cet Engrais va être supprimé\rVous ne pourrez plus consulter les données le "
    u"concernant\rCONFIRMEZ-VOUS LA SUPPRESSION ?";
inline constexpr QStringView DeletionTitle = u"Suppression d'un Engrais";
inline constexpr QStringView LineDeletionFailedText =
    u"L'achat et le stock de l'Engrais n'ont pas pu être écrits entièrement";
} // namespace fertiliser

inline constexpr QStringView FertiliserListingTitle =
    u"ENGRAIS ET AMENDEMENTS MINERAUX    ";
// The printed catalogue: every listed product in the order of its listed
// name, with its stored name, N, P2O5, K2O, CaO, formulation and period type.
std::span<const GridColumn> fertiliserListingColumns();
QList<QStringList> fertiliserListingRows(const SortsBefore &sortsBefore);

// The mineral fertiliser catalogue without its window: the product list, the
// card on screen with its purchases, and the stored product it was loaded
// from.
class FertiliserCatalogue : public ProductCatalogue {
public:
    explicit FertiliserCatalogue(SortsBefore sortsBefore);

    FertiliserCard &card() { return m_card; }
    const FertiliserCard &card() const { return m_card; }
    PurchaseLines &purchases() { return m_purchases; }
    const PurchaseLines &purchases() const { return m_purchases; }

    // ClearFertiliserCard: an empty new card with the default periods; the
    // update date keeps its text.
    void clearCard() override;

    // The deletion of the purchase line on row `row` of purchases(), once
    // confirmed: its slot is emptied, then the stored card is written with
    // the line's total taken off the stock and without the pending
    // purchases; the card is emptied. False when a write failed.
    bool deletePurchaseLine(int row, QStringView workingDate);

private:
    QString name() const override { return m_card.TextEngr[0]; }
    void loadCard(int number) override;
    bool pendingFit() const override { return m_purchases.pendingFit(); }
    bool writeRecord(int number, QStringView workingDate) const override;
    bool writeAfterList() const override;
    bool writeCard(int number, QStringView workingDate, const StockMove &stock) const;
    // The stock to store: a new card's box as typed; for a stored card the
    // box, or when the file's stock moved since the load (an application
    // recorded meanwhile), the file's stock plus what the box gained.
    StockMove stockToStore(const QString &box, StockText form) const;

    FertiliserCard m_card;
    PurchaseLines m_purchases{FertiliserPurchaseBook};
    QString m_loadedStock;
};

} // namespace catalogues
