#pragma once

#include "catalogues/FertiliserCard.h"
#include "catalogues/GridColumns.h"
#include "catalogues/ProductNameList.h"
#include "catalogues/PurchaseLines.h"

#include <QString>
#include <QStringView>

#include <span>

namespace catalogues {

// What a save of a fertiliser card came to. Every outcome but Saved,
// AskModification and Declined is shown after a beep in a message box with
// the critical icon, titled as saveTitle() says.
enum class FertiliserSave {
    Saved,
    AskModification, // a loaded card: ask fertiliser::ModificationQuestion, then answer it
    Declined,        // the modification was answered No: the card is emptied
    NoName,
    QuoteInName,
    DuplicateName,
    CatalogueFull,
    LineFileFull,
    WriteFailed,
};

namespace fertiliser {
inline constexpr QStringView SaveTitle = u"Enregistrement d'un Engrais";
inline constexpr QStringView DuplicateTitle = u"Enregistrement d'un Produit Engrais";
inline constexpr QStringView NoNameText = u"Vous ne pouvez pas enregistrer un Engrais sans Nom";
inline constexpr QStringView DuplicateText = u"Cet Engrais existe déjà, enregistrement impossible";
// The name list cannot hold a double quote inside a name.
inline constexpr QStringView QuoteInNameText =
    u"Le Nom d'un Engrais ne peut pas contenir de guillemets, enregistrement impossible";
inline constexpr QStringView CatalogueFullText =
    u"Le catalogue des Engrais est complet, enregistrement impossible";
inline constexpr QStringView LineFileFullText =
    u"Le fichier des achats d'Engrais est plein, enregistrement impossible";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers des Engrais n'ont pas pu être écrits entièrement";
inline constexpr QStringView ModificationQuestion = u"Confirmation de la modification";
inline constexpr QStringView ModificationTitle = u"Enregistrement d'un Engrais - Modification";
inline constexpr QStringView DeletionQuestion =
    u"ATTENTION, cet Engrais va être supprimé\rVous ne pourrez plus consulter les données le "
    u"concernant\rCONFIRMEZ-VOUS LA SUPPRESSION ?";
inline constexpr QStringView DeletionTitle = u"Suppression d'un Engrais";
inline constexpr QStringView DeletionFailedText =
    u"La liste des Engrais n'a pas pu être écrite, la suppression n'est pas faite";
inline constexpr QStringView LineDeletionFailedText =
    u"L'achat et le stock de l'Engrais n'ont pas pu être écrits entièrement";
} // namespace fertiliser

QStringView saveMessage(FertiliserSave outcome);
QStringView saveTitle(FertiliserSave outcome);

inline constexpr QStringView FertiliserListingTitle =
    u"ENGRAIS ET AMENDEMENTS MINERAUX    ";
// The printed catalogue: every listed product in the order of its listed
// name, with its stored name, N, P2O5, K2O, CaO, formulation and period type.
std::span<const GridColumn> fertiliserListingColumns();
QList<QStringList> fertiliserListingRows(const SortsBefore &sortsBefore);

// The mineral fertiliser catalogue without its window: the product list, the
// card on screen with its purchases, and the stored product it was loaded
// from.
class FertiliserCatalogue {
public:
    explicit FertiliserCatalogue(SortsBefore sortsBefore);

    void loadList();
    const std::vector<ListedItem> &items() const { return m_names.items(); }

    FertiliserCard &card() { return m_card; }
    const FertiliserCard &card() const { return m_card; }
    PurchaseLines &purchases() { return m_purchases; }
    const PurchaseLines &purchases() const { return m_purchases; }
    bool isStoredCard() const { return m_productNo > 0; }
    int productNo() const { return m_productNo; }

    // ClearFertiliserCard: an empty new card with the default periods; the
    // update date keeps its text.
    void clearCard();
    // The load of a list row; false when the row names no product.
    bool loadRow(int row);
    // The deletion of a list row, once confirmed: its name leaves the list
    // and the name list; the record and its lines stay. The card is emptied
    // when it shows that product. False when the row names no product or the
    // list could not be written.
    bool deleteRow(int row);

    // The save. A refusal writes nothing and keeps the card as typed. The
    // record, then the name list, then the pending purchase; once done the
    // card is empty.
    FertiliserSave save(QStringView workingDate);
    FertiliserSave answerModification(bool yes, QStringView workingDate);

    // The deletion of the purchase line on row `row` of purchases(), once
    // confirmed: its slot is emptied, then the stored card is written with
    // the line's total taken off the stock and without the pending
    // purchases; the card is emptied. False when a write failed.
    bool deletePurchaseLine(int row, QStringView workingDate);

private:
    FertiliserSave write(QStringView workingDate);
    bool writeCard(int number, QStringView workingDate, const QString &stock) const;
    // The stock to store: a new card's box as typed; for a stored card the
    // box, or when the file's stock moved since the load (an application
    // recorded meanwhile), the file's stock plus what the box gained.
    QString stockToStore(const QString &box, StockText form) const;
    QString name() const;

    ProductNameList m_names;
    FertiliserCard m_card;
    PurchaseLines m_purchases{FertiliserPurchaseBook};
    int m_productNo = 0;
    QString m_loadedStock;
};

} // namespace catalogues
