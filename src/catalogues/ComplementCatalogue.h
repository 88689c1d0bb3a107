#pragma once

#include "catalogues/EditorList.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace catalogues {

// What the complement screen's boxes hold.
struct ComplementCard {
    std::array<QString, 6> ComplText; // title, origin, notes 1 to 4
    std::array<QString, 2> TextNb;    // amount per unit, amount per hectare
    QString TextObs;
};

// What a save of a complement came to. The refusals and failures are shown
// after a beep in a critical message box titled complements::SaveTitle;
// nothing is written and the boxes keep what was typed. The refusals are
// tested in the order they stand here.
enum class ComplementSave {
    Saved,
    // A complement opened from the list: ask complements::ModificationQuestion.
    AskModification,
    // The modification was not confirmed: nothing written, nothing changed.
    Declined,
    BothAmounts,
    NoAmount,
    NoTitle,
    TitleWithQuote,
    DuplicateTitle,
    CatalogueFull,
    WriteFailed,
};

namespace complements {

inline constexpr QStringView SaveTitle = u"Enregistrement d'un Complément";
inline constexpr QStringView BothAmountsText =
    u"Vous devez choisir entre un Montant Unitaire (au quintal par exemple) et un Montant Hectare";
inline constexpr QStringView NoAmountText =
    u"Vous ne pouvez pas enregistrer un Complément sans Montant";
inline constexpr QStringView NoTitleText =
    u"Vous ne pouvez pas enregistrer un Complément sans Intitulé";
// The name list has no escape for a double quote.
inline constexpr QStringView TitleWithQuoteText =
    u"L'Intitulé d'un Complément ne peut pas contenir de guillemet (\")";
inline constexpr QStringView DuplicateTitleText =
    u"Ce Complément existe déjà, enregistrement impossible";
inline constexpr QStringView CatalogueFullText =
    u"Le catalogue des Compléments est complet, enregistrement impossible";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers des Compléments n'ont pas pu être écrits entièrement";
inline constexpr QStringView ModificationQuestion = u"Confirmation de la modification";
inline constexpr QStringView ModificationTitle = u"Enregistrement d'un Complément - Modification";
inline constexpr QStringView DeletionQuestion =
    u"ATTENTION, ce Complément va être supprimé\r"
    u"Vous ne pourrez plus consulter les données la concernant\r"
    u"CONFIRMEZ-VOUS LA SUPPRESSION ?";
inline constexpr QStringView DeletionTitle = u"Suppression d'un Complément";
inline constexpr QStringView DeletionFailedText =
    u"La liste des Compléments n'a pas pu être écrite, la suppression n'est pas faite";
inline constexpr QStringView ListingTitle = u"COMPLEMENTS DE RECOLTES    ";

// The text of a refusal or failure; empty for the other outcomes.
QString saveMessage(ComplementSave outcome);

} // namespace complements

// The harvest complement catalogue without its window: List1 with the
// complement numbers, the card on screen and the number it was opened from.
class ComplementCatalogue {
public:
    explicit ComplementCatalogue(SortsBefore sortsBefore);

    // The opening: reads the name list; the first entry is selected when the
    // list ran to the end of its file.
    void open();
    const std::vector<ListedItem> &entries() const { return m_list.items(); }
    int selected() const { return m_list.selected(); }
    void select(int row) { m_list.select(row); }
    // The next new complement takes this + 1: above every number of the name
    // list and every slot of the record file, whose records the harvests keep.
    qint32 highestNumber() const { return m_highestNumber; }

    ComplementCard &card() { return m_card; }
    const ComplementCard &card() const { return m_card; }
    bool isOpen() const { return m_openNumber > 0; }
    qint32 openNumber() const { return m_openNumber; }

    // ClearComplementBoxes: an empty card, a new complement.
    void clearCard();
    // List1 DblClick: the selected complement on the card.
    void openSelected();
    // ImageSuiteOui. A modification writes the number it was opened from,
    // whatever is selected by then. The record is written before the name
    // list that names it; once saved the card is empty.
    ComplementSave save();
    ComplementSave answerModification(bool yes);
    // A character typed on List1: true when it asks
    // complements::DeletionQuestion, whose answer goes to answerDeletion;
    // false from there when the name list could not be written.
    bool deleteKey(int keyAscii) const;
    bool answerDeletion(bool yes);

private:
    ComplementSave check() const;
    ComplementSave write();

    EditorList m_list;
    qint32 m_highestNumber = 0;
    ComplementCard m_card;
    qint32 m_openNumber = 0;
};

// An amount box's value as stored: "0.00" of its leading number.
QString complementAmountText(const QString &box);

// The rows of the printed catalogue "COMPLEMENTS DE RECOLTES" under its
// header, in the order of the entries.
QList<QStringList> complementListingRows(const std::vector<ListedItem> &entries);

} // namespace catalogues
