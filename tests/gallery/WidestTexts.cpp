/*
 * Builds texts cut to the length limits that the catalogue tables declare, and files them through
 * the catalogue editors and the contact save. The writers and the functions that return expected
 * texts share the same helpers, so a test can recompute what was stored without reading it back.
 * Nothing is kept between calls: each text depends only on the tables and the constants here.
 */
#include "WidestTexts.h"

#include "catalogues/AddressBookEditor.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/PickListEditorMembers.h"
#include "catalogues/PickListEditorState.h"
#include "catalogues/PickListWindow.h"
#include "register/FarmContactRecord.h"
#include "register/FarmContacts.h"
#include "storage/Save.h"

namespace gallery {

namespace {

// The third party categories a farmer files entries under.
constexpr QStringView Categories[] = {u"FournSem", u"Prescript", u"FournEngr", u"FournDiv", u"FournMatos", u"Proprios"};

constexpr QStringView ThirdParty = u"Coopérative Agricole";
constexpr QStringView StoragePlaceName = u"Hangar principal";

// What a box of an address book takes, filled to its last character: digits
// where it takes digits, a surface where it takes a decimal number.
QString filledBox(const catalogues::AddressBookBox &box)
{
    using catalogues::BoxKeys;
    if (box.keys == BoxKeys::Digits)
        return QStringLiteral("024112345678901234567890").left(box.maxLength);
    if (box.keys == BoxKeys::Decimal)
        return QStringLiteral("12345.678").left(box.maxLength);
    return lengthened(box.caption.trimmed(), box.maxLength);
}

// Keeps card.Text in the order of book.boxes, so an index into one is an index into the other;
// widestStoragePlace relies on this. The label goes in while Text is still empty, that is, into
// the first box.
catalogues::AddressCard filledCard(const catalogues::AddressBookMember &book, const QString &label)
{
    catalogues::AddressCard card;
    for (const catalogues::AddressBookBox &box : book.boxes)
        card.Text.push_back(card.Text.empty() ? label : filledBox(box));
    card.observation = lengthened(u"Observation", catalogues::AddressBookRecord::Observation.width);
    return card;
}

// The label of the book's entry: its first box, full.
QString bookLabel(const catalogues::AddressBookMember &book, QStringView start)
{
    // front() needs a book with at least one box.
    return lengthened(start, book.boxes.front().maxLength);
}

bool writeBook(const catalogues::AddressBookMember &book, QStringView labelStart,
               std::span<const QStringView> categories)
{
    const QString label = bookLabel(book, labelStart);
    catalogues::AddressBookEditor editor(book, catalogues::listSortsBefore);
    bool written = true;
    for (QStringView category : categories) {
        editor.open(category.toString());
        // The save stands left of && so that a failure in one category does not keep the later
        // ones from being written.
        written = editor.save(filledCard(book, label)) == catalogues::AddressSave::Saved && written;
    }
    return written;
}

bool writeLists()
{
    bool written = true;
    for (const catalogues::PickListEditorMember &member : catalogues::pickListEditorMembers()) {
        if (member.kind != catalogues::EditorKind::WholeList)
            continue;
        catalogues::PickListEditorState editor(member, catalogues::listSortsBefore);
        editor.open();
        editor.setEntry(widestItem(member.file));
        // Here the order does short-circuit: a list whose entry was refused is not saved, yet the
        // loop goes on to the next list.
        written = editor.confirmEntry() == catalogues::EntryOutcome::Done && editor.save() && written;
    }
    return written;
}

} // namespace

QString lengthened(QStringView text, int width)
{
    const QString words = QStringLiteral(" du Val de Loire, lieu-dit la Croix Blanche, près des Hauts Prés Fleuris");
    QString full = text.toString();
    while (full.size() < width)
        full += words;
    full.truncate(width);
    // The cut can fall just after a word or a comma. "Hangar principal" at width 20 is cut to
    // "Hangar principal du ", whose last blank becomes an s: "Hangar principal dus". The length
    // stays the same.
    if (full.endsWith(u' ') || full.endsWith(u','))
        full.back() = u's';
    return full;
}

// Looks through editors of every kind, where writeLists fills whole lists only. The first member
// with this file gives the caption and limit; an unknown file gives an empty string.
QString widestItem(QStringView file)
{
    for (const catalogues::PickListEditorMember &member : catalogues::pickListEditorMembers())
        if (member.file == file)
            return lengthened(member.caption, member.entryLimit);
    return {};
}

QString widestContact()
{
    return lengthened(u"Jean-Baptiste Martin", parcels::FarmContactRecord::Name.width);
}

StoragePlace widestStoragePlace()
{
    // A storage place keeps its type and location where a third party keeps
    // its name and address: boxes 2 and 3.
    const catalogues::AddressBookMember &book = catalogues::storagePlaceBook();
    // Same label and card as writeBook files, so the two agree. The book needs at least four boxes
    // for the indexes below.
    const catalogues::AddressCard card = filledCard(book, bookLabel(book, StoragePlaceName));
    return {card.Text[0], card.Text[2], card.Text[3]};
}

QString widestThirdParty()
{
    return bookLabel(catalogues::thirdPartyBook(), ThirdParty);
}

bool writeWidestLists()
{
    // One element, so that writeBook's loop runs once for a book filed without the third party
    // categories.
    const QStringView anyCategory[] = {u""};
    bool written = writeLists();
    written = writeBook(catalogues::thirdPartyBook(), ThirdParty, Categories) && written;
    written = writeBook(catalogues::storagePlaceBook(), StoragePlaceName, anyCategory) && written;
    written = writeBook(catalogues::laboratoryBook(), u"Laboratoire d'analyses", anyCategory) && written;
    return storage::save([] { return parcels::writeContacts({widestContact()}); }) && written;
}

} // namespace gallery
