#include "catalogues/ChargeCatalogue.h"

#include "app/EntryKeys.h"
#include "app/SaveRefusal.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/ChargeRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <limits>

namespace catalogues {

namespace {

using C = ChargeRecord;

storage::RecordFile chargeFile()
{
    return storage::RecordFile(storage::subpath::MiscCharges, C::SlotLength);
}

// The charges in slots 1 to the count, as `use(slot, record)` takes them.
template <typename Use>
void readCharges(Use use)
{
    const qint32 count = storage::readCount(storage::subpath::MiscChargeCounter);
    for (storage::RecordReader reader(storage::subpath::MiscCharges, C::SlotLength);
         reader.slot() < count && reader.next();)
        use(static_cast<qint16>(reader.slot()), reader.record());
}


// A whole slot: the reserved fields blank.
storage::Record chargeRecord(const ChargeCard &card, qint16 slot, QStringView type,
                             QStringView workingDate)
{
    storage::Record record(C::SlotLength);
    record.fill({0, C::Length}, ' ');
    record.set(C::SlotNo, slot);
    record.set(C::UpdateDate, workingDate);
    record.set(C::Type, type);
    record.set(C::Name, card.name);
    record.set(C::Supplier, card.supplier);
    for (std::size_t note = 0; note < C::Notes.size(); ++note)
        record.set(C::Notes[note], card.notes[note]);
    record.set(C::Observation, card.observation);
    record.set(C::CostPerHectare, card.cost);
    return record;
}

bool allNul(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() == 0; });
}

} // namespace

namespace charges {

QString saveMessage(ChargeSave outcome)
{
    switch (outcome) {
    case ChargeSave::NoName:
        return NoNameText.toString();
    case ChargeSave::DuplicateName:
        return DuplicateNameText.toString();
    case ChargeSave::CatalogueFull:
        return CatalogueFullText.toString();
    case ChargeSave::WriteFailed:
        return app::failedSaveText(WriteFailedText);
    case ChargeSave::Saved:
    case ChargeSave::AskModification:
    case ChargeSave::Declined:
        break;
    }
    return {};
}

} // namespace charges

ChargeCatalogue::ChargeCatalogue(SortsBefore sortsBefore)
    : m_sortsBefore(sortsBefore), m_list(std::move(sortsBefore))
{
}

void ChargeCatalogue::chooseType(const QString &type)
{
    m_type = basic::trimSpaces(type);
    resetCard();
    fillList();
}

void ChargeCatalogue::fillList()
{
    m_list.clear();
    readCharges([this](qint16 slot, const storage::Record &record) {
        if (basic::trimSpaces(record.get(C::Type)) == m_type)
            m_list.add({basic::trimSpaces(record.get(C::Name)), slot});
    });
}

void ChargeCatalogue::resetCard()
{
    const QString date = m_card.updateDate;
    m_card = ChargeCard();
    m_card.updateDate = date;
    m_openSlot = 0;
}

void ChargeCatalogue::openSelected()
{
    const ListedItem *entry = m_list.selectedItem();
    if (!entry || entry->slot < 1)
        return;
    const storage::Record record = chargeFile().read(entry->slot);
    m_openSlot = static_cast<qint16>(entry->slot);
    m_card.updateDate = record.get(C::UpdateDate);
    m_card.name = basic::trimSpaces(record.get(C::Name));
    m_card.supplier = basic::trimSpaces(record.get(C::Supplier));
    for (std::size_t note = 0; note < C::Notes.size(); ++note)
        m_card.notes[note] = basic::trimSpaces(record.get(C::Notes[note]));
    m_card.observation = basic::trimSpaces(record.get(C::Observation));
    m_card.cost = basic::trimSpaces(record.get(C::CostPerHectare));
}

ChargeSave ChargeCatalogue::check() const
{
    if (m_card.name.isEmpty() || m_card.name.startsWith(u' '))
        return ChargeSave::NoName;
    if (isOpen())
        return ChargeSave::Saved;
    if (m_list.containsLabel(m_card.name))
        return ChargeSave::DuplicateName;
    if (storage::readCount(storage::subpath::MiscChargeCounter) >= std::numeric_limits<qint16>::max())
        return ChargeSave::CatalogueFull;
    return ChargeSave::Saved;
}

ChargeSave ChargeCatalogue::save(QStringView workingDate)
{
    const ChargeSave refusal = check();
    if (refusal != ChargeSave::Saved)
        return refusal;
    return isOpen() ? ChargeSave::AskModification : write(workingDate);
}

ChargeSave ChargeCatalogue::answerModification(bool yes, QStringView workingDate)
{
    if (!yes) {
        resetCard();
        return ChargeSave::Declined;
    }
    return write(workingDate);
}

// The record before the count that makes it part of the catalogue.
ChargeSave ChargeCatalogue::write(QStringView workingDate)
{
    const qint16 slot = isOpen()
                            ? m_openSlot
                            : static_cast<qint16>(storage::readCount(storage::subpath::MiscChargeCounter) + 1);
    // The card before the counter that makes it count.
    if (!storage::save([&] {
            return chargeFile().write(slot, chargeRecord(m_card, slot, m_type, workingDate))
                   && (isOpen() || storage::writeCount(storage::subpath::MiscChargeCounter, slot));
        }))
        return ChargeSave::WriteFailed;
    if (isOpen()) {
        m_list.select(m_list.rowOfSlot(slot));
        m_list.renameSelected(m_card.name);
    } else {
        m_list.add({m_card.name, slot});
    }
    resetCard();
    return ChargeSave::Saved;
}

bool ChargeCatalogue::deleteKey(int keyCode) const
{
    return app::isDeletionKey(keyCode) && m_list.selectedItem();
}

bool ChargeCatalogue::answerDeletion(bool yes)
{
    if (!yes) {
        resetCard();
        return true;
    }
    const ListedItem *entry = m_list.selectedItem();
    if (!entry)
        return true;
    const int slot = entry->slot;
    storage::Record record = chargeFile().read(slot);
    record.set(C::Type, DeletedChargeType);
    record.set(C::CostPerHectare, {});
    if (!storage::save([&] { return chargeFile().write(slot, record); }))
        return false;
    m_list.removeSelected();
    if (slot == m_openSlot)
        resetCard();
    return true;
}

QList<QStringList> chargeListingRows(const SortsBefore &sortsBefore)
{
    struct Printed {
        QString key;
        QStringList cells;
    };
    std::vector<Printed> printed;
    readCharges([&printed](qint16, const storage::Record &record) {
        const QString name = record.get(C::Name);
        if (basic::parseNumber(record.get(C::CostPerHectare)) <= 0 || allNul(name))
            return;
        const QString type = basic::trimSpaces(record.get(C::Type));
        const QString trimmedName = basic::trimSpaces(name);
        printed.push_back({type + u' ' + trimmedName,
                           {type, trimmedName, basic::trimSpaces(record.get(C::Supplier)),
                            basic::trimSpaces(record.get(C::CostPerHectare))}});
    });
    std::stable_sort(printed.begin(), printed.end(), [&](const Printed &a, const Printed &b) {
        return sortsBefore(a.key, b.key);
    });
    QList<QStringList> rows{
        {QStringLiteral("Type"), QStringLiteral("Intitulé"), QStringLiteral("Fournisseur"),
         QStringLiteral("Coût/Ha")}};
    for (const Printed &charge : printed)
        rows.append(charge.cells);
    if (printed.empty())
        rows.append(QStringList(4));
    return rows;
}

} // namespace catalogues
