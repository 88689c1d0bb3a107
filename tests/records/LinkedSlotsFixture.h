#pragma once

#include "records/JournalEntry.h"
#include "records/OperationGroups.h"
#include "support/SlotBytes.h"

#include <QByteArray>

// Journal slot 2 of `kindWord` (Windows-1252) linking to record slot 3 and
// back, campaign 2024 in both; every other byte set, so that the bytes a
// correction must keep are seen.
struct LinkedSlots {
    QByteArray journal;
    QByteArray records;

    LinkedSlots(const QByteArray &kindWord, const records::OperationHead &head, int slotLength,
                char recordFill)
    {
        using J = records::JournalEntry;
        QByteArray entry(J::SlotLength, 'e');
        slotbytes::putInt(entry, 0, 3);
        slotbytes::putInt(entry, 2, 2024);
        slotbytes::putText(entry, 103, 20, kindWord);
        QByteArray record(slotLength, recordFill);
        slotbytes::putInt(record, head.Link.offset, 2);
        slotbytes::putInt(record, head.Campaign.offset, 2024);
        journal = QByteArray(J::SlotLength, '\0') + entry;
        records = QByteArray(2 * slotLength, '\0') + record;
    }
};
