#pragma once

#include "panel/PanelFixture.h"

#include "records/JournalEntry.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QCoreApplication>

#include <vector>

// A journal written slot by slot through the entry layout, with its counter.
namespace fixture {

struct Journaled {
    QString date;
    QString key = QStringLiteral("001_002");
    QString kind = QStringLiteral("Inter");
    qint16 link = 1;
    qint16 campaign = 2024;
    QString crop = QStringLiteral("BLE TENDRE");
    QString family = QStringLiteral("Semoir");
    QString title = QStringLiteral("Semis direct");
    bool written = true; // false: a slot of zero bytes
};

inline void writeJournal(const std::vector<Journaled> &entries)
{
    const storage::FixtureWriteScope fixtureWrites;
    using J = records::JournalEntry;
    std::vector<storage::SlotRecord> records;
    for (const Journaled &e : entries) {
        storage::Record entry(J::SlotLength);
        if (e.written) {
            entry.set(J::Link, e.link);
            entry.set(J::Campaign, e.campaign);
            entry.set(J::Date, e.date);
            entry.set(J::ParcelKey, e.key);
            entry.set(J::ParcelName, u"Parcelle "_qs + e.key);
            entry.set(J::Crop, e.crop);
            entry.set(J::Kind, e.kind);
            entry.set(J::Type, e.family);
            entry.set(J::Title, e.title);
        }
        records.push_back({int(records.size()) + 1, entry});
    }
    storage::RecordFile(storage::subpath::Journal, J::SlotLength).write(records);
    storage::writeCount(storage::subpath::JournalCounter, qint32(entries.size()));
}

// The journal of the list's cases: written 1 to 9.
inline std::vector<Journaled> mixedJournal()
{
    std::vector<Journaled> journal(9);
    journal[0] = {.date = u"05/03/2024"_qs, .link = 4};
    journal[1] = {.date = u"06/03/2024"_qs, .link = 0, .campaign = 0}; // deleted
    journal[2] = {.date = u"01/04/2024"_qs, .link = 5};
    journal[3] = {.date = u"07/03/2024"_qs, .campaign = 2023};         // other campaign
    journal[4] = {.date = u"08/03/2024"_qs, .written = false};         // NUL kind
    journal[5] = {.date = u"09/03/2024"_qs, .key = u"001_003"_qs};    // not retained
    journal[6] = {.date = u"12/11/2023"_qs, .kind = u"Récolte"_qs, .link = 2, .family = {}, .title = {}};
    journal[7] = {.date = u"10/03/2024"_qs, .kind = u"récolte"_qs};   // another word
    journal[8] = {.date = u"10/03/2024"_qs, .key = u"002_001"_qs, .kind = u"Divers"_qs, .campaign = 2022};
    return journal;
}

// Runs the deferred return to the journal index and deletes what it unloaded.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace fixture
