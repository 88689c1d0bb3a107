/*
 * Runs one equipment catalogue: it loads the name list, opens a card by its record number, checks
 * and saves it, and removes names from the list. m_openNumber decides between a new card (0) and a
 * modification, for which save stops at a question and answerModification goes on to write. Both
 * go through check before write, which relies on the limits tested there. A deletion rewrites only
 * the name list; the card record and its lines stay in their files.
 */
#include "catalogues/EquipmentCatalogue.h"

#include "app/EntryKeys.h"
#include "basic/Trim.h"
#include "catalogues/EquipmentRecords.h"
#include "storage/CatalogueNameList.h"
#include "storage/DataPath.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <limits>

namespace catalogues {

namespace {

QString logKind(const LogLine &line)
{
    return line.kind;
}
QString pairEquipment(const PairLine &line)
{
    return line.equipment;
}

// A grid whose first row has no kind or no equipment holds no line.
template <typename Line>
std::vector<Line> storedRows(const std::vector<Line> &rows, QString (*firstCell)(const Line &))
{
    // Only the first row decides, so later rows with a blank first cell are kept and counted.
    if (rows.empty() || basic::trimSpaces(firstCell(rows.front())).isEmpty())
        return {};
    return rows;
}

} // namespace

// The catalogue keeps a reference to type, which must outlive it.
EquipmentCatalogue::EquipmentCatalogue(const EquipmentType &type, SortsBefore sortsBefore)
    : m_type(type), m_list(std::move(sortsBefore))
{
}

void EquipmentCatalogue::loadList()
{
    const storage::NameList list = storage::readNameList(m_type.nameList);
    std::vector<ListedItem> items;
    items.reserve(list.items.size());
    for (const storage::NameListItem &item : list.items)
        items.push_back({item.name, item.number});
    m_list.load(std::move(items));
    m_highestNumber = list.highestNumber;
    m_listStoppedAtZero = list.stoppedAtZero;
    // The open card is found again by its number, because its row may differ after the reload; if
    // its entry is gone, rowOfSlot gives -1 and nothing is selected.
    if (isOpen())
        m_list.select(m_list.rowOfSlot(m_openNumber));
}

void EquipmentCatalogue::resetCard()
{
    m_card = EquipmentCard();
    m_openNumber = 0;
}

void EquipmentCatalogue::openSelected()
{
    const ListedItem *entry = m_list.selectedItem();
    if (!entry || entry->slot < 1)
        return;
    const qint32 number = entry->slot;
    m_card = cardFromRecord(
        storage::RecordFile(m_type.cardFile, EquipmentRecord::SlotLength).read(number));
    m_openNumber = number;
    // Log and pairing lines are looked up by the card's name, so m_card must be filled first.
    m_card.GridEntretien = readLogLines(m_type.word, m_card.name(), m_type.logOrder);
    if (m_type.hasPairings)
        m_card.GridTracteurs = readPairLines(m_type.word, m_card.name());
}

EquipmentSave EquipmentCatalogue::check() const
{
    const QString &name = m_card.name();
    if (name.isEmpty() || name.startsWith(u' '))
        return EquipmentSave::NoName;
    if (name.contains(u'"'))
        return EquipmentSave::NameWithQuote;
    if (unfitValue(m_card))
        return EquipmentSave::ValueTooLong;
    // An open card is left out of the duplicate test by its row, so that it can keep its own name.
    // Having no row means that its entry is no longer in the list.
    const int ownRow = isOpen() ? m_list.rowOfSlot(m_openNumber) : -1;
    if (isOpen() && ownRow < 0)
        return EquipmentSave::CardRemoved;
    const std::vector<ListedItem> &items = m_list.items();
    for (int row = 0; row < static_cast<int>(items.size()); ++row)
        if (row != ownRow && sameLabel(items[static_cast<std::size_t>(row)].text, name))
            return EquipmentSave::DuplicateName;
    // Numbers stay within 16 bits: a highest number of 32766 still allows card 32767, after which
    // new cards are refused. An open card reuses its number and is not concerned.
    if (!isOpen() && m_highestNumber >= std::numeric_limits<qint16>::max())
        return EquipmentSave::CatalogueFull;
    const std::vector<PairLine> pairs = storedRows(m_card.GridTracteurs, pairEquipment);
    for (const PairLine &pair : pairs)
        if (!pairTime(pair.hours) || !pairTime(pair.minutes))
            return EquipmentSave::PairTimeOutOfRange;
    if (!logSlotsLeft(storedRows(m_card.GridEntretien, logKind).size())
        || (m_type.hasPairings && !pairSlotsLeft(pairs.size())))
        return EquipmentSave::LineFileFull;
    for (QStringView file : {m_type.cardFile, m_type.nameList, storage::subpath::EquipmentLog})
        if (!storage::folderExists(file.left(file.lastIndexOf(u'/'))))
            return EquipmentSave::FolderMissing;
    return EquipmentSave::Saved;
}

EquipmentSave EquipmentCatalogue::checkedCard()
{
    const EquipmentSave refusal = check();
    if (refusal == EquipmentSave::DuplicateName)
        resetCard();
    return refusal;
}

EquipmentSave EquipmentCatalogue::save(QStringView workingDate)
{
    // The name box holds no more than its field: the list, the card and the
    // lines then all carry the same name.
    m_card.MatosText[0] = storage::storedText(EquipmentRecord::MatosText[0], m_card.MatosText[0]);
    const EquipmentSave refusal = checkedCard();
    if (refusal != EquipmentSave::Saved)
        return refusal;
    if (isOpen())
        return EquipmentSave::AskModification;
    return write(workingDate);
}

EquipmentSave EquipmentCatalogue::answerModification(bool yes, QStringView workingDate)
{
    if (!yes) {
        resetCard();
        return EquipmentSave::Declined;
    }
    // The checks run again, as the card and the list may have changed since save asked the
    // question.
    const EquipmentSave refusal = checkedCard();
    return refusal == EquipmentSave::Saved ? write(workingDate) : refusal;
}

EquipmentSave EquipmentCatalogue::write(QStringView workingDate)
{
    const qint32 number = isOpen() ? m_openNumber : m_highestNumber + 1;
    const QString &name = m_card.name();
    // The change goes to a copy, so a failed write leaves m_list as it was. In the written list a
    // renamed card keeps its row, while a new one goes to its sorted place.
    EditorList list = m_list;
    if (isOpen()) {
        list.select(list.rowOfSlot(number));
        list.renameSelected(name);
    } else {
        list.add({name, number});
    }

    const storage::RecordFile cards(m_type.cardFile, EquipmentRecord::SlotLength);
    // An existing record is read first so that writeCard can leave its unchanged fields byte for
    // byte.
    storage::Record record = isOpen() ? cards.read(number) : newCardRecord();
    if (record.bytes().count('\0') == record.length())
        record = newCardRecord(); // a slot never written
    writeCard(m_card, m_type, workingDate, record);

    // The card and its lines before the list that names it; a failure puts
    // back what was written.
    const bool written = storage::save([&] {
        return cards.write(number, record)
               && replaceLogLines(m_type.word, name, storedRows(m_card.GridEntretien, logKind))
               && (!m_type.hasPairings
                   || replacePairLines(m_type.word, name, storedRows(m_card.GridTracteurs, pairEquipment)))
               && writeList(list);
    });
    if (!written)
        return EquipmentSave::WriteFailed;
    // The card is emptied before the reload: with m_openNumber back at 0, loadList selects
    // nothing. It also empties the string that name refers to, so name must not be used after
    // this.
    resetCard();
    loadList();
    return EquipmentSave::Saved;
}

bool EquipmentCatalogue::writeList(const EditorList &list) const
{
    QList<storage::NameListItem> items;
    for (const ListedItem &item : list.items())
        items.append({item.text, item.slot});
    return storage::writeNameList(m_type.nameList, items, m_type.emptyListForm);
}

bool EquipmentCatalogue::deleteKey(int keyCode)
{
    return app::isDeletionKey(keyCode) && m_list.selectedItem();
}

bool EquipmentCatalogue::answerDeletion(bool yes)
{
    if (!yes) {
        resetCard();
        return true;
    }
    // The copy replaces m_list only after the file is written. The card on screen is not emptied:
    // if it is the deleted one, a later save finds no row for it and is refused.
    EditorList list = m_list;
    list.removeSelected();
    if (!storage::save([&] { return writeList(list); }))
        return false;
    // The highest number stays: the next new card takes a number no card had.
    m_list = list;
    return true;
}

void EquipmentCatalogue::chooseOwnType()
{
    switch (m_type.ownTypeChoice) {
    case OwnTypeChoice::Nothing:
        return;
    case OwnTypeChoice::ResetCard:
        resetCard();
        return;
    case OwnTypeChoice::ResetAndReloadList:
        resetCard();
        loadList();
        return;
    case OwnTypeChoice::ResetReloadAndSelectFirst:
        resetCard();
        loadList();
        // The selection comes after the reload, which clears it; on an empty list select(0)
        // selects nothing.
        if (!m_listStoppedAtZero)
            m_list.select(0);
        return;
    }
}

// No value means that the choice does not concern the tractor box, whereas an empty string is a
// new, blank text for it.
std::optional<QString> tractorBoxAfterChoice(const EquipmentType &type, int group, int button)
{
    if (group != type.selfPropelled.group)
        return std::nullopt;
    return button == type.selfPropelled.button ? SelfPropelledTractor.toString() : QString();
}

} // namespace catalogues
