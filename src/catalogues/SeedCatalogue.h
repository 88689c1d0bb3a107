#pragma once

#include "catalogues/EditorList.h"
#include "catalogues/PurchaseLines.h"
#include "catalogues/SeedCard.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace catalogues {

// A row of the seed list GridSem.
struct SeedListRow {
    QString family;  // trimmed
    QString crop;    // trimmed
    QString variety; // trimmed
    QString code;    // as stored
    QString colour;  // as stored
    int recordNo = 0;
    QString stock; // trimmed
};

// What a save of a seed card came to. Every outcome but Saved,
// AskModification and Declined is shown after a beep in a message box with
// the critical icon titled seed::SaveTitle.
enum class SeedSave {
    Saved,
    AskModification, // a stored card: ask seed::ModificationQuestion, then answer it
    Declined,        // the modification was answered No: the card is emptied
    NoCrop,
    DuplicateCrop,
    ValueTooLong, // a text that would not go whole into its field: refusedValue()
    CatalogueFull,
    LineFileFull,
    WriteFailed,
};

namespace seed {
inline constexpr QStringView SaveTitle = u"Enregistrement";
inline constexpr QStringView NoCropText = u"Vous ne pouvez pas enregistrer sans Culture";
inline constexpr QStringView DuplicateCropText =
    u"Cette Culture existe déjà, enregistrement impossible";
// %1 is the value.
inline constexpr QStringView ValueTooLongText =
    u"La valeur %1 ne tient pas dans la fiche de la Semence, enregistrement impossible";
inline constexpr QStringView CatalogueFullText =
    u"Le catalogue des Semences est complet, enregistrement impossible";
inline constexpr QStringView LineFileFullText =
    u"Le fichier des achats de Semences est plein, enregistrement impossible";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers des Semences n'ont pas pu être écrits entièrement";
inline constexpr QStringView ModificationQuestion = u"Confirmation de la modification";
inline constexpr QStringView ModificationTitle = u"Enregistrement - Modification";
inline constexpr QStringView DeletionQuestion = u"CONFIRMATION DE LA SUPPRESSION ?";
inline constexpr QStringView DeletionTitle = u"Suppression Semence - Plant";
// Critical icon, after a beep, when a deletion could not be written.
inline constexpr QStringView DeletionFailedText =
    u"La Semence n'a pas pu être supprimée du fichier";
inline constexpr QStringView LineDeletionFailedText =
    u"L'achat et le stock de la Semence n'ont pas pu être écrits entièrement";
} // namespace seed

QString saveMessage(SeedSave outcome);

// The seed catalogue without its window: the seed list, the card on screen
// with its purchases, and the stored card it was loaded from. The screen puts
// what the user types into card(), passes on the list's selection and the
// buttons, and shows rows(), card() and purchases() again.
class SeedCatalogue {
public:
    explicit SeedCatalogue(SortsBefore sortsBefore);

    // The live seeds in the order of their family and crop. False when the
    // counter holds 0: nothing is listed.
    bool loadList();
    const std::vector<SeedListRow> &rows() const { return m_rows; }

    SeedCard &card() { return m_card; }
    const SeedCard &card() const { return m_card; }
    PurchaseLines &purchases() { return m_purchases; }
    const PurchaseLines &purchases() const { return m_purchases; }
    bool isStoredCard() const { return m_seedNo > 0; }

    // ResetSeedCard: an empty new card without purchases; the update date
    // and the hidden crop boxes keep their text.
    void resetCard();
    // StartSeedCard: the same, the purchase date kept too.
    void startCard();
    // The card load of a list row; false when the row names no seed.
    bool loadRow(int row);
    // The seed delete of a list row, once confirmed: its slot is marked
    // deleted, the card emptied and the list read again. False when the row
    // names no seed or the write failed.
    bool deleteRow(int row);

    // The save. A refusal writes nothing and keeps the card as typed. The
    // seed is written, then the counter of a new seed, then the pending
    // purchases and their counter; once done the card is empty and the list
    // read again.
    SeedSave save(QStringView workingDate);
    SeedSave answerModification(bool yes, QStringView workingDate);
    // The value a ValueTooLong refusal names.
    const QString &refusedValue() const { return m_refusedValue; }

    // The deletion of the purchase line on row `row` of purchases(), once
    // confirmed: its slot is emptied, then the stored card is written from
    // the card with the line's total taken off the stock and without the
    // pending purchases, which go with the card. False when a write failed.
    bool deletePurchaseLine(int row, QStringView workingDate);

private:
    SeedSave write(QStringView workingDate);
    // The stock to store: a new card's box as typed; for a stored card the
    // file's stock as it stands when the box did not move since the load,
    // else the file's stock now moved by what the box gained, in two
    // decimals.
    StockMove stockToStore(const QString &box) const;

    SortsBefore m_sortsBefore;
    std::vector<SeedListRow> m_rows;
    SeedCard m_card;
    PurchaseLines m_purchases{SeedPurchaseBook};
    int m_seedNo = 0;
    QString m_loadedStock;
    QString m_refusedValue;
};

} // namespace catalogues
