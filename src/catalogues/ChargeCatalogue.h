#pragma once

#include "catalogues/EditorList.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace catalogues {

// What the charge screen's boxes hold.
struct ChargeCard {
    QString name;                 // ChargesDivText(0)
    QString supplier;             // ComboChargesDiv
    std::array<QString, 4> notes; // ChargesDivText(1) to (4)
    QString cost;                 // TextNb(0), stored as typed
    QString observation;          // TextObs
    QString updateDate;           // MaskEdBoxDate(0), shown only
};

// What a save of a charge came to. Every outcome but Saved,
// AskModification and Declined is a refusal or a failure shown after a beep
// in a critical message box titled charges::SaveTitle; nothing is written
// and the card stays as typed.
enum class ChargeSave {
    Saved,
    // A charge opened from the list: ask charges::ModificationQuestion.
    AskModification,
    // The modification was answered No: nothing written, the card emptied.
    Declined,
    NoName,
    DuplicateName,
    CatalogueFull,
    WriteFailed,
};

namespace charges {

inline constexpr QStringView SaveTitle = u"Enregistrement d'une Charge";
inline constexpr QStringView NoNameText = u"Vous ne pouvez pas enregistrer une Charge sans Intitulé";
inline constexpr QStringView DuplicateNameText =
    u"Cette Charge existe déjà, enregistrement impossible";
inline constexpr QStringView CatalogueFullText =
    u"Le catalogue des Charges est complet, enregistrement impossible";
inline constexpr QStringView WriteFailedText =
    u"Le fichier des Charges n'a pas pu être écrit entièrement";
inline constexpr QStringView ModificationQuestion = u"Confirmation de la modification";
inline constexpr QStringView ModificationTitle = u"Enregistrement d'une Charge - Modification";
inline constexpr QStringView DeletionQuestion =
    u"ATTENTION, cette Charge va être retirée de la liste\r"
    u"Vous ne pourrez plus consulter les données le concernant\r"
    u"CONFIRMEZ-VOUS LA SUPPRESSION ?";
inline constexpr QStringView DeletionTitle = u"Suppression d'une Charge";
inline constexpr QStringView DeletionFailedText =
    u"La Charge n'a pas pu être retirée du fichier, la suppression n'est pas faite";
inline constexpr QStringView ListingTitle = u"CHARGES DIVERSES    ";

// The text of a refusal or failure; empty for the other outcomes.
QString saveMessage(ChargeSave outcome);

} // namespace charges

// The miscellaneous charge catalogue without its window: the charges of the
// current type in List1 with their slots, the card on screen and the slot
// it was opened from.
class ChargeCatalogue {
public:
    explicit ChargeCatalogue(SortsBefore sortsBefore);

    const QString &type() const { return m_type; }
    // ComboType Click: the type trimmed, an empty card, the list filled.
    void chooseType(const QString &type);
    // The current type's charges, read again from the files.
    void fillList();
    const std::vector<ListedItem> &entries() const { return m_list.items(); }
    int selected() const { return m_list.selected(); }
    void select(int row) { m_list.select(row); }

    ChargeCard &card() { return m_card; }
    const ChargeCard &card() const { return m_card; }
    bool isOpen() const { return m_openSlot > 0; }
    qint16 openSlot() const { return m_openSlot; }

    // The reset: new-charge mode, an empty card (the date stays).
    void resetCard();
    // List1 DblClick: the selected charge on the card, in modification mode.
    void openSelected();
    // ImageSuiteOui. A modification writes the slot it was opened from,
    // whatever is selected by then; a new charge takes the slot after the
    // count, then the count is written.
    ChargeSave save(QStringView workingDate);
    ChargeSave answerModification(bool yes, QStringView workingDate);
    // A key on List1: true when it asks charges::DeletionQuestion, whose
    // answer goes to answerDeletion; false from there when the mark could not
    // be written, the entry then stays.
    bool deleteKey(int keyCode) const;
    bool answerDeletion(bool yes);

private:
    ChargeSave check() const;
    ChargeSave write(QStringView workingDate);

    SortsBefore m_sortsBefore;
    QString m_type;
    EditorList m_list;
    ChargeCard m_card;
    qint16 m_openSlot = 0;
};

// The rows of the printed catalogue "CHARGES DIVERSES" under its header:
// every charge of every type whose cost reads above zero, by type then name;
// one empty row when there is none.
QList<QStringList> chargeListingRows(const SortsBefore &sortsBefore);

} // namespace catalogues
