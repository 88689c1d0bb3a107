/*
 * Defines the three address books as data and edits any of them through one small state: the open
 * category, the record in work, the mode and the listed rows. open() comes first, as it sets the
 * category that list() filters by and save() stores. doubleClick() alone turns modification on;
 * save() then rewrites the record in work, and otherwise appends one. Deletion overwrites the
 * record with a marked blank. After a successful write the rows are read again from the file, so
 * they show what is stored.
 */
#include "catalogues/AddressBookEditor.h"

#include "app/EntryKeys.h"
#include "app/SaveRefusal.h"
#include "basic/Trim.h"
#include "catalogues/AddressBookRecord.h"
#include "storage/CountFile.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <limits>

namespace catalogues {

namespace {

using R = AddressBookRecord;

constexpr AddressBookColumn ThirdPartyColumns[] = {
    {u"Libellé", 4000, R::Label},
    {u"Nom", 4000, R::Name},
    {u"C P", 800, R::Postcode},
    {u"Ville", 4000, R::Town},
};

// The order is part of the contract: save() takes the first box as the label, and the screen's
// postcode finder fills two boxes by their position.
constexpr AddressBookBox ThirdPartyBoxes[] = {
    {u" *** Libellé", R::Label, 40, BoxKeys::Any},
    {u" Référence", R::Reference, 10, BoxKeys::Any},
    {u" Nom", R::Name, 40, BoxKeys::Any},
    {u" Adresse", R::Address, 40, BoxKeys::Any},
    {u" Code postal", R::Postcode, 5, BoxKeys::Digits},
    {u" Ville", R::Town, 40, BoxKeys::Any},
    {u" Tél 1", R::Phone1, 15, BoxKeys::Digits},
    {u" Tél 2", R::Phone2, 15, BoxKeys::Digits},
    {u" Mobile", R::Mobile, 15, BoxKeys::Digits},
    {u" Fax", R::Fax, 15, BoxKeys::Digits},
    {u" Courriel", R::Email, 30, BoxKeys::Any},
};

// Compared exactly with the hand-over tag in closesAfterSave(); on any other tag the screen stays
// open for further entries.
constexpr QStringView ThirdPartyClosingTags[] = {u"PropTiers", u"EnrChargesDiv", u"EnrAmendOrg"};

// Values follow the declaration order of AddressBookMember, so a member added there must be placed
// accordingly in all three books. The spans only point at the tables above, which live as long as
// the program.
const AddressBookMember ThirdParties{
    u"K7_ProposTiers",
    storage::subpath::ThirdParties,
    storage::subpath::ThirdPartyCounter,
    u"Verdane - Orvalandrie 3 - ",
    true,
    ThirdPartyColumns,
    ThirdPartyBoxes,
    u"Veuillez renseigner l'Intitulé",
    ThirdPartyClosingTags,
    false,
    BookImages::ThirdParties,
    RowShading::EveryRow,
    {},
    {},
    false,
};

// A storage place keeps its type and location where a third party keeps
// its name and address.
constexpr AddressBookColumn StoragePlaceColumns[] = {
    {u"Nom", 3000, R::Label},          {u"Réf", 800, R::Reference},
    {u"Type", 3000, R::Name},          {u"Emplacement", 3000, R::Address},
    {u"Surface", 800, R::Postcode},    {u"Note", 3000, R::Town},
    {u"Observation", 12000, R::Observation},
};

// The label comes first here too. The surface is kept in the postcode field, and its box takes a
// decimal point.
constexpr AddressBookBox StoragePlaceBoxes[] = {
    {u" Nom", R::Label, 40, BoxKeys::Any},
    {u" Référence", R::Reference, 10, BoxKeys::Any},
    {u" Type", R::Name, 40, BoxKeys::Any},
    {u" Emplacement", R::Address, 40, BoxKeys::Any},
    {u" Surface", R::Postcode, 5, BoxKeys::Decimal},
    {u" Note", R::Town, 40, BoxKeys::Any},
};

constexpr QStringView StoragePlaceClosingTags[] = {u"PropExplBatPhytos"};

const AddressBookMember StoragePlaces{
    u"K7_PropExplBatPhytos",
    storage::subpath::StoragePlaces,
    storage::subpath::StoragePlaceCounter,
    u"Verdane - Orvalandrie 3 -  Stockages Engrais, Phytos, Semences",
    false,
    StoragePlaceColumns,
    StoragePlaceBoxes,
    u"Veuillez compléter la fiche",
    StoragePlaceClosingTags,
    false,
    BookImages::OkImage,
    RowShading::OddRows,
    QColor(255, 128, 0),
    QColor(Qt::white),
    true,
};

constexpr AddressBookColumn LaboratoryColumns[] = {
    {u"Libellé", 4000, R::Label},
    {u"Nom", 4000, R::Name},
    {u"C P", 800, R::Postcode},
    {u"Ville", 4000, R::Town},
};

// The entry boxes are those of the third parties. No closing tags are needed, as every save closes
// this screen whatever the tag.
const AddressBookMember Laboratories{
    u"K7_PropAmendLabAnal",
    storage::subpath::Laboratories,
    storage::subpath::LaboratoryCounter,
    u"Verdane - Orvalandrie 3 - Laboratoires d'analyses",
    false,
    LaboratoryColumns,
    ThirdPartyBoxes,
    u"Veuillez renseigner l'Intitulé",
    {},
    true,
    BookImages::OkImage,
    RowShading::OddRows,
    {},
    {},
    false,
};

struct Category {
    QStringView key;
    QStringView caption;
};
// These keys serve the caption only. list() filters by the category it was opened with, so a key
// not in this table still lists its records, under an empty caption.
constexpr Category Categories[] = {
    {u"FournSem", u"Fournisseurs de Semences et Plants"},
    {u"Prescript", u"Prescripteurs"},
    {u"FournEngr", u"Fournisseurs et Clients Engrais et Phytos"},
    {u"FournDiv", u"Fournisseurs et Organismes divers"},
    {u"FournMatos", u"Fourniture et Entretien du Matériel"},
    {u"Proprios", u"Bailleurs"},
};

// A slot as the books write it: every text blank, the category bytes zero
// in the books not filed by category.
storage::Record blankRecord(const AddressBookMember &member, qint16 recordNo)
{
    // The blanks go in first because they cover the whole record, the two bytes of the number
    // included; the number and the zeroed category are then written over them.
    storage::Record record(R::SlotLength);
    record.fill({0, R::Length}, ' ');
    record.set(R::RecordNo, recordNo);
    if (!member.filedByCategory)
        record.fill(R::CategoryKey, '\0');
    return record;
}

} // namespace

const AddressBookMember &thirdPartyBook()
{
    return ThirdParties;
}

const AddressBookMember &storagePlaceBook()
{
    return StoragePlaces;
}

const AddressBookMember &laboratoryBook()
{
    return Laboratories;
}

QStringView categoryCaption(QStringView categoryKey)
{
    for (const Category &category : Categories)
        if (category.key == categoryKey)
            return category.caption;
    return {};
}

// The member is kept by reference and must outlive the editor, as the three books defined here do.
AddressBookEditor::AddressBookEditor(const AddressBookMember &member, SortsBefore sortsBefore)
    : m_member(member), m_sortsBefore(std::move(sortsBefore))
{
}

// Only the missing-label text differs from book to book. Saved has no message and gives an empty
// text.
QString AddressBookEditor::saveMessage(AddressSave outcome) const
{
    switch (outcome) {
    case AddressSave::NoLabel:
        return m_member.emptyLabelText.toString();
    case AddressSave::DeletedLabel:
        return addressbook::DeletedLabelText.toString();
    case AddressSave::BookFull:
        return addressbook::BookFullText.toString();
    case AddressSave::WriteFailed:
        return app::failedSaveText(addressbook::WriteFailedText);
    case AddressSave::Saved:
        break;
    }
    return {};
}

// The category is set before list(), which filters by it. The record number is left as it was,
// which is harmless to save(): outside modification it takes its number from the counter.
void AddressBookEditor::open(const QString &category)
{
    m_category = category;
    m_modifying = false;
    list();
}

void AddressBookEditor::list()
{
    // The label is kept as stored beside the row, because the sort needs it and the row holds only
    // the displayed, trimmed columns.
    struct Listed {
        QString label;
        AddressBookRow row;
    };
    std::vector<Listed> listed;
    const qint32 count = storage::readCount(m_member.counter);
    for (storage::RecordReader reader(m_member.records, R::SlotLength);
         reader.slot() < count && reader.next();) {
        const storage::Record &record = reader.record();
        const QString label = record.get(R::Label);
        // Deleted records are skipped in every book, other categories only in the book filed by
        // category.
        if (storage::hasThirdPartyDeletionMark(label)
            || (m_member.filedByCategory
                && basic::trimSpaces(record.get(R::CategoryKey)) != m_category))
            continue;
        // This number, read from the record itself, is the one later used to read or rewrite it.
        AddressBookRow row{record.get(R::RecordNo), {}};
        for (const AddressBookColumn &column : m_member.columns)
            row.cells.append(basic::trimSpaces(record.get(column.field)));
        listed.push_back({label, row});
    }
    // A stable sort, so records with equal labels stay in file order.
    std::stable_sort(listed.begin(), listed.end(), [this](const Listed &a, const Listed &b) {
        return m_sortsBefore(a.label, b.label);
    });
    m_rows.clear();
    for (Listed &entry : listed)
        m_rows.push_back(std::move(entry.row));
}

storage::Record AddressBookEditor::record(qint16 recordNo) const
{
    return storage::RecordFile(m_member.records, R::SlotLength).read(recordNo);
}

// The texts follow the order of the member's boxes, the order in which save() puts them back into
// the fields.
AddressCard AddressBookEditor::cardOf(qint16 recordNo) const
{
    const storage::Record stored = record(recordNo);
    AddressCard card;
    for (const AddressBookBox &box : m_member.boxes)
        card.Text.push_back(basic::trimSpaces(stored.get(box.field)));
    card.observation = basic::trimSpaces(stored.get(R::Observation));
    return card;
}

// The number is noted, but with modification off a save appends and deleteKey() refuses.
void AddressBookEditor::click(qint16 recordNo)
{
    m_modifying = false;
    m_recordNo = recordNo;
}

// A number below 1 stands for a row without a record; mode and record in work then stay as they
// were.
std::optional<AddressCard> AddressBookEditor::doubleClick(qint16 recordNo)
{
    if (recordNo < 1)
        return std::nullopt;
    m_modifying = true;
    m_recordNo = recordNo;
    return cardOf(recordNo);
}

// The number noted is that of the source. The save that follows takes a new one, so the source is
// not changed.
AddressCard AddressBookEditor::copy(qint16 recordNo)
{
    m_modifying = false;
    m_recordNo = recordNo;
    return cardOf(recordNo);
}

void AddressBookEditor::cancel()
{
    m_modifying = false;
}

// All refusals come before any write and leave the mode alone, so the user can correct the card
// and save again in the same mode.
AddressSave AddressBookEditor::save(const AddressCard &card)
{
    const QString label = card.Text.empty() ? QString() : card.Text.front();
    // Trimmed for this test only; the label is stored as typed.
    if (basic::trimSpaces(label).isEmpty())
        return AddressSave::NoLabel;
    if (storage::hasThirdPartyDeletionMark(label))
        return AddressSave::DeletedLabel;
    const qint32 count = storage::readCount(m_member.counter);
    // Record numbers are qint16: with 32767 records the next would be 32768. A modification needs
    // no new number and still passes.
    if (!m_modifying && count >= std::numeric_limits<qint16>::max())
        return AddressSave::BookFull;
    const qint16 recordNo = m_modifying ? m_recordNo : static_cast<qint16>(count + 1);

    // Built from a blank, not from the stored record, so fields without a box, such as the
    // reserved ones, are blank after each save.
    storage::Record stored = blankRecord(m_member, recordNo);
    if (m_member.filedByCategory)
        stored.set(R::CategoryKey, m_category);
    // Bounded by both lists: a card with fewer texts leaves the remaining fields blank.
    for (std::size_t box = 0; box < m_member.boxes.size() && box < card.Text.size(); ++box)
        stored.set(m_member.boxes[box].field, card.Text[box]);
    stored.set(R::Observation, card.observation);
    // The record before the counter that makes it part of the book.
    if (!storage::save([&] {
            // With a counter of 12, record 13 is written and then the counter becomes 13. If the
            // record fails, && leaves the counter alone; a modification does not touch it at all.
            return storage::RecordFile(m_member.records, R::SlotLength).write(recordNo, stored)
                   && (m_modifying || storage::writeCount(m_member.counter, recordNo));
        }))
        return AddressSave::WriteFailed;
    // State changes only once the write has succeeded. After a modification the editor is back to
    // new entries, so saving the same card twice adds a record the second time.
    m_recordNo = recordNo;
    m_modifying = false;
    list();
    return AddressSave::Saved;
}

bool AddressBookEditor::closesAfterSave(QStringView tag) const
{
    return m_member.closesAfterEverySave
           || std::find(m_member.closingTags.begin(), m_member.closingTags.end(), tag)
                  != m_member.closingTags.end();
}

// Requiring modification ensures that the record in work is one the user opened by a double-click.
bool AddressBookEditor::deleteKey(int keyCode) const
{
    return m_modifying && app::isDeletionKey(keyCode);
}

// The record is overwritten in its own slot and the counter stays, so the other records keep their
// numbers and the deleted number is not given out again.
AddressDeletion AddressBookEditor::answerDeletion(bool yes)
{
    if (!yes)
        return AddressDeletion::Declined;
    storage::Record mark = blankRecord(m_member, m_recordNo);
    mark.set(R::Label, storage::ThirdPartyDeletionMark);
    if (!storage::save([&] { return storage::RecordFile(m_member.records, R::SlotLength).write(m_recordNo, mark); }))
        return AddressDeletion::WriteFailed;
    m_modifying = false;
    list();
    // Emptied means that the listed rows are gone: for third parties the open category, even if
    // others still have records.
    return m_rows.empty() ? AddressDeletion::BookEmptied : AddressDeletion::Deleted;
}

// Unlike list(), this ignores the open category and leaves the rows untouched.
std::vector<AddressBookEntry> AddressBookEditor::everyRecord() const
{
    std::vector<AddressBookEntry> entries = liveAddresses(m_member.records, m_member.counter);
    std::stable_sort(entries.begin(), entries.end(),
                     [this](const AddressBookEntry &a, const AddressBookEntry &b) {
                         return m_sortsBefore(a.label, b.label);
                     });
    return entries;
}

} // namespace catalogues
