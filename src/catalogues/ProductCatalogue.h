#pragma once

#include "catalogues/ProductNameList.h"

#include <QString>
#include <QStringView>

namespace catalogues {

// What a save of a fertiliser or manure card came to. Every outcome but
// Saved, AskModification and Declined is shown after a beep in a message box
// with the critical icon, titled as saveTitle() says.
enum class ProductSave {
    Saved,
    AskModification, // a loaded card: ask product::ModificationQuestion, then answer it
    Declined,        // the modification was answered No: the card is emptied
    NoName,
    QuoteInName,
    DuplicateName,
    CatalogueFull,
    LineFileFull,
    WriteFailed,
    NoFamily,         // a catalogue kept per family, none chosen
    NumberOutOfRange, // a whole number of the card does not fit its field
};

// The fertiliser and manure cards share their save messages.
namespace product {
inline constexpr QStringView SaveTitle = u"Enregistrement d'un Engrais";
inline constexpr QStringView DuplicateTitle = u"Enregistrement d'un Produit Engrais";
inline constexpr QStringView NoNameText = u"Vous ne pouvez pas enregistrer un Engrais sans Nom";
inline constexpr QStringView DuplicateText = u"Cet Engrais existe déjà, enregistrement impossible";
// The name list cannot hold a double quote inside a name.
inline constexpr QStringView QuoteInNameText =
    u"Le Nom d'un produit ne peut pas contenir de guillemets, enregistrement impossible";
inline constexpr QStringView CatalogueFullText =
    u"Le catalogue est complet, enregistrement impossible";
inline constexpr QStringView LineFileFullText =
    u"Le fichier des achats est plein, enregistrement impossible";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers du catalogue n'ont pas pu être écrits entièrement";
inline constexpr QStringView ModificationQuestion = u"Confirmation de la modification";
inline constexpr QStringView ModificationTitle = u"Enregistrement d'un Engrais - Modification";
inline constexpr QStringView DeletionFailedText =
    u"La liste n'a pas pu être écrite, la suppression n'est pas faite";
} // namespace product

QString saveMessage(ProductSave outcome);
QStringView saveTitle(ProductSave outcome);

// A catalogue of products found through a name list (the mineral
// fertilisers, the manures of one species): the list, the numbering, and
// the save and delete sequences around the card its subclass keeps.
class ProductCatalogue {
public:
    ProductCatalogue(const NameListFiles &files, SortsBefore sortsBefore);
    virtual ~ProductCatalogue() = default;

    void loadList();
    const std::vector<ListedItem> &items() const { return m_names.items(); }
    bool isStoredCard() const { return m_productNo > 0; }
    int productNo() const { return m_productNo; }

    // An empty new card.
    virtual void clearCard() = 0;
    // The load of a list row; false when the row names no product.
    bool loadRow(int row);
    // The deletion of a list row, once confirmed: its name leaves the list
    // and the name list; the record stays. The card is emptied when it
    // shows that product. False when the row names no product or the list
    // could not be written.
    bool deleteRow(int row);

    // The save. A refusal writes nothing and keeps the card as typed. The
    // record, then the name list, then what follows it; once done the card
    // is empty.
    ProductSave save(QStringView workingDate);
    ProductSave answerModification(bool yes, QStringView workingDate);

protected:
    void useFiles(const NameListFiles &files);
    void forgetStoredCard() { m_productNo = 0; }

    virtual QString name() const = 0;
    virtual void loadCard(int number) = 0;
    virtual bool pendingFit() const { return true; }
    // A catalogue whose names must be unique beyond its own list.
    virtual bool namedInAnotherList(const QString &) const { return false; }
    virtual bool writeRecord(int number, QStringView workingDate) const = 0;
    // After the name list: the pending purchases.
    virtual bool writeAfterList() const { return true; }

private:
    ProductSave write(QStringView workingDate);

    ProductNameList m_names;
    int m_productNo = 0;
};

} // namespace catalogues
