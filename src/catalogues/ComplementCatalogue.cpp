#include "catalogues/ComplementCatalogue.h"

#include "app/SaveRefusal.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/ComplementRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <limits>

namespace catalogues {

namespace {

using Complement = ComplementRecord;

storage::RecordFile complementFile()
{
    return storage::RecordFile(storage::subpath::Complements, Complement::SlotLength);
}

// A whole slot of the number: the texts blank unless set.
storage::Record blankComplement(qint32 number)
{
    storage::Record record(Complement::SlotLength);
    record.fill({0, Complement::Length}, ' ');
    record.set(Complement::RecordNo, static_cast<qint16>(number));
    return record;
}

storage::Record complementRecord(const ComplementCard &card, qint32 number)
{
    storage::Record record = blankComplement(number);
    record.set(Complement::Title, card.ComplText[0]);
    record.set(Complement::Origin, card.ComplText[1]);
    record.set(Complement::AmountPerUnit, complementAmountText(card.TextNb[0]));
    record.set(Complement::AmountPerHectare, complementAmountText(card.TextNb[1]));
    record.set(Complement::Observation, card.TextObs);
    for (std::size_t note = 0; note < Complement::Notes.size(); ++note)
        record.set(Complement::Notes[note], card.ComplText[note + 2]);
    return record;
}

bool writeList(const EditorList &list)
{
    QList<storage::NameListItem> items;
    for (const ListedItem &item : list.items())
        items.append({item.text, item.slot});
    return storage::writeNameList(storage::subpath::ComplementNames, items);
}


} // namespace

namespace complements {

QString saveMessage(ComplementSave outcome)
{
    switch (outcome) {
    case ComplementSave::BothAmounts:
        return BothAmountsText.toString();
    case ComplementSave::NoAmount:
        return NoAmountText.toString();
    case ComplementSave::NoTitle:
        return NoTitleText.toString();
    case ComplementSave::TitleWithQuote:
        return TitleWithQuoteText.toString();
    case ComplementSave::DuplicateTitle:
        return DuplicateTitleText.toString();
    case ComplementSave::CatalogueFull:
        return CatalogueFullText.toString();
    case ComplementSave::WriteFailed:
        return app::failedSaveText(WriteFailedText);
    case ComplementSave::Saved:
    case ComplementSave::AskModification:
    case ComplementSave::Declined:
        break;
    }
    return {};
}

} // namespace complements

QString complementAmountText(const QString &box)
{
    return basic::formatNumber(basic::parseNumber(box), u"0.00");
}

ComplementCatalogue::ComplementCatalogue(SortsBefore sortsBefore) : m_list(std::move(sortsBefore)) {}

void ComplementCatalogue::open()
{
    const storage::NameList list = storage::readNameList(storage::subpath::ComplementNames);
    m_list.clear();
    for (const storage::NameListItem &item : list.items)
        m_list.add({item.name, item.number});
    m_highestNumber = std::max(list.highestNumber, complementFile().slotCount());
    if (!list.stoppedAtZero)
        m_list.select(0);
    clearCard();
}

void ComplementCatalogue::clearCard()
{
    m_card = ComplementCard();
    m_openNumber = 0;
}

void ComplementCatalogue::openSelected()
{
    const ListedItem *entry = m_list.selectedItem();
    if (!entry || entry->slot < 1)
        return;
    const storage::Record record = complementFile().read(entry->slot);
    m_openNumber = entry->slot;
    const auto field = [&record](storage::TextField f) { return basic::trimSpaces(record.get(f)); };
    m_card.ComplText[0] = field(Complement::Title);
    m_card.ComplText[1] = field(Complement::Origin);
    m_card.TextNb = {field(Complement::AmountPerUnit), field(Complement::AmountPerHectare)};
    m_card.TextObs = field(Complement::Observation);
    for (std::size_t note = 0; note < Complement::Notes.size(); ++note)
        m_card.ComplText[note + 2] = field(Complement::Notes[note]);
}

ComplementSave ComplementCatalogue::check() const
{
    const double perUnit = basic::parseNumber(m_card.TextNb[0]);
    const double perHectare = basic::parseNumber(m_card.TextNb[1]);
    if (perUnit > 0 && perHectare > 0)
        return ComplementSave::BothAmounts;
    if (perUnit == 0 && perHectare == 0)
        return ComplementSave::NoAmount;
    const QString &title = m_card.ComplText[0];
    if (title.isEmpty())
        return ComplementSave::NoTitle;
    if (title.contains(u'"'))
        return ComplementSave::TitleWithQuote;
    const std::vector<ListedItem> &items = m_list.items();
    const bool duplicate = std::any_of(items.begin(), items.end(), [&](const ListedItem &item) {
        return item.slot != m_openNumber && sameLabel(item.text, title);
    });
    if (duplicate)
        return ComplementSave::DuplicateTitle;
    if (!isOpen() && m_highestNumber >= std::numeric_limits<qint16>::max())
        return ComplementSave::CatalogueFull;
    return ComplementSave::Saved;
}

ComplementSave ComplementCatalogue::save()
{
    // The title box holds no more than its field: the list and the record
    // then carry the same title.
    m_card.ComplText[0] = storage::storedText(Complement::Title, m_card.ComplText[0]);
    const ComplementSave refusal = check();
    if (refusal != ComplementSave::Saved)
        return refusal;
    return isOpen() ? ComplementSave::AskModification : write();
}

ComplementSave ComplementCatalogue::answerModification(bool yes)
{
    return yes ? write() : ComplementSave::Declined;
}

ComplementSave ComplementCatalogue::write()
{
    const qint32 number = isOpen() ? m_openNumber : m_highestNumber + 1;
    EditorList list = m_list;
    if (isOpen()) {
        // The entry keeps its place until the list is read again.
        list.select(list.rowOfSlot(number));
        list.renameSelected(m_card.ComplText[0]);
    } else {
        list.add({m_card.ComplText[0], number});
    }
    // A list that cannot be written takes back the record: a renamed
    // complement never shows its former title over its new card.
    if (!storage::save(
            [&] { return complementFile().write(number, complementRecord(m_card, number)) && writeList(list); }))
        return ComplementSave::WriteFailed;
    if (!isOpen())
        m_highestNumber = number;
    m_list = list;
    clearCard();
    return ComplementSave::Saved;
}

bool ComplementCatalogue::deleteKey(int keyAscii) const
{
    return keyAscii == BackspaceKey && m_list.selectedItem();
}

// The name list stops naming the complement before its slot is marked.
bool ComplementCatalogue::answerDeletion(bool yes)
{
    const ListedItem *entry = m_list.selectedItem();
    if (!yes || !entry)
        return true;
    const qint32 number = entry->slot;
    EditorList list = m_list;
    list.removeSelected();
    storage::Record mark = blankComplement(number);
    mark.set(Complement::Title, storage::DeletionMark);
    if (!storage::save([&] { return writeList(list) && complementFile().write(number, mark); }))
        return false;
    m_list = list;
    clearCard();
    return true;
}

QList<QStringList> complementListingRows(const std::vector<ListedItem> &entries)
{
    QList<QStringList> rows{{QStringLiteral("Initulé"), QStringLiteral("Origine"),
                             QStringLiteral("/Récolte"), QStringLiteral("/Ha")}};
    const storage::RecordFile file = complementFile();
    for (const ListedItem &entry : entries) {
        const storage::Record record = file.read(entry.slot);
        QStringList cells;
        for (storage::TextField field : {Complement::Title, Complement::Origin, Complement::AmountPerUnit, Complement::AmountPerHectare})
            cells.append(basic::trimSpaces(record.get(field)));
        rows.append(cells);
    }
    return rows;
}

} // namespace catalogues
