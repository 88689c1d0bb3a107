#pragma once

#include "catalogues/AddressBook.h"
#include "catalogues/EditorList.h"
#include "storage/Record.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>
#include <vector>

namespace catalogues {

// A column of Grid1 after its hidden column 0 of record numbers.
struct AddressBookColumn {
    QStringView header;
    int widthTwips;
    storage::TextField field;
};

// The keys an entry box takes; a key refused is discarded, the box keeping
// its text.
enum class BoxKeys {
    Any,
    // Digits, space, Enter and Backspace.
    Digits,
    // The same, "." too, and "," typed as ".".
    Decimal,
};

// An entry box Text(i) and the field it fills.
struct AddressBookBox {
    QStringView caption;
    storage::TextField field;
    int maxLength;
    BoxKeys keys;
};

// Which data rows of Grid1 are light yellow: all, or rows 1, 3, 5 ... (the
// others keep the grid's colours).
enum class RowShading { EveryRow, OddRows };

// The images beside the grid: the third parties' save, cancel, list of every
// third party and postcode finder, or a single ImageOK that saves.
enum class BookImages { ThirdParties, OkImage };

// What differs between the address books that share AddressBookRecord: the
// third parties filed by category, the storage places, the laboratories.
struct AddressBookMember {
    QStringView screen;
    QStringView records;
    QStringView counter;
    // The caption before the category's and the farm's.
    QStringView designCaption;
    // Third parties carry the category they were saved under; the other
    // books leave its bytes zero and list every record.
    bool filedByCategory;
    std::span<const AddressBookColumn> columns;
    std::span<const AddressBookBox> boxes;
    QStringView emptyLabelText;
    // The hand-over tags on which a save closes the screen.
    std::span<const QStringView> closingTags;
    bool closesAfterEverySave;
    BookImages images;
    RowShading shading;
    // The header row's colours; invalid for the grid's own.
    QColor headerBack;
    QColor headerFore;
    // The "Plan" button and its label, shown and inert.
    bool planButton = false;
};

// The third parties of Propos/K7PropTiers.fic, on K7_ProposTiers.
const AddressBookMember &thirdPartyBook();
// The storage places of the product catalogues, on K7_PropExplBatPhytos.
const AddressBookMember &storagePlaceBook();
// The analysis laboratories of the organic manures, on K7_PropAmendLabAnal.
const AddressBookMember &laboratoryBook();

// The caption a category shows in the third party screen's title; empty
// for a key that is not one of the six.
QStringView categoryCaption(QStringView categoryKey);

// What the boxes hold: Text(0) to Text(n) and the observation's plain text.
struct AddressCard {
    std::vector<QString> Text;
    QString observation;
};

// A row of Grid1: the record number and the columns' trimmed fields.
struct AddressBookRow {
    qint16 recordNo = 0;
    QStringList cells;
};

enum class AddressSave { Saved, NoLabel, DeletedLabel, BookFull, WriteFailed };
enum class AddressDeletion { Declined, Deleted, BookEmptied, WriteFailed };

namespace addressbook {

inline constexpr QStringView SaveTitle = u"Enregistrement";
// Readers take such a label as the deletion mark.
inline constexpr QStringView DeletedLabelText =
    u"Un Intitulé ne peut pas commencer par @@@, enregistrement impossible";
inline constexpr QStringView BookFullText = u"Le fichier est complet, enregistrement impossible";
inline constexpr QStringView WriteFailedText = u"Le fichier n'a pas pu être écrit entièrement";
inline constexpr QStringView DeletionQuestion = u"CONFIRMATION DE LA SUPPRESSION ?";
inline constexpr QStringView DeletionTitle = u"Suppression d'un élément de la liste";
inline constexpr QStringView DeletionFailedText =
    u"Le fichier n'a pas pu être écrit, la suppression n'est pas faite";

} // namespace addressbook

// One address book without its window: the rows listed, the record in work
// and the mode. New entry after the opening, a click, a copy, a cancel, a
// save and a deletion; modification only after a double-click.
class AddressBookEditor {
public:
    AddressBookEditor(const AddressBookMember &member, SortsBefore sortsBefore);

    const AddressBookMember &member() const { return m_member; }
    QString saveMessage(AddressSave outcome) const;

    // Lists the records of the category (any for a book not filed by
    // category), in label order, and returns to the new entry mode.
    void open(const QString &category);
    const QString &category() const { return m_category; }
    const std::vector<AddressBookRow> &rows() const { return m_rows; }

    bool isModifying() const { return m_modifying; }
    qint16 recordNo() const { return m_recordNo; }

    // Grid1 Click: a new entry.
    void click(qint16 recordNo);
    // Grid1 DblClick: the record in the boxes for modification; nothing for
    // a row without a record.
    std::optional<AddressCard> doubleClick(qint16 recordNo);
    // ListeTout DblClick: the record in the boxes as a new entry.
    AddressCard copy(qint16 recordNo);
    void cancel();
    // Writes the record, then the counter of a new one, and lists again.
    AddressSave save(const AddressCard &card);
    // Whether the screen closes after a save with this hand-over tag.
    bool closesAfterSave(QStringView tag) const;

    // Grid1 KeyDown: true when it asks addressbook::DeletionQuestion.
    bool deleteKey(int keyCode) const;
    AddressDeletion answerDeletion(bool yes);

    // Every live record of the book, whatever its category, in label order.
    std::vector<AddressBookEntry> everyRecord() const;

private:
    storage::Record record(qint16 recordNo) const;
    AddressCard cardOf(qint16 recordNo) const;
    void list();

    const AddressBookMember &m_member;
    SortsBefore m_sortsBefore;
    QString m_category;
    std::vector<AddressBookRow> m_rows;
    qint16 m_recordNo = 0;
    bool m_modifying = false;
};

} // namespace catalogues
