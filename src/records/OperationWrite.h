#pragma once

#include "records/OperationGroups.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

namespace panel {
class PanelModel;
}

namespace records {

// A retained parcel as a save takes it from the panel's grid, with the
// area the panel gives it for this operation.
struct RetainedParcel {
    QString islet;  // "000"
    QString parcel; // "000"
    QString name;
    QString crop;
    QString group;   // the crop group, as the crop plan holds it
    QString surface; // the area cell's text
};

// The panel's retained parcels as the saves take them, with the surface
// the panel gives each; none when the panel shows only its empty row.
std::vector<RetainedParcel> retainedParcels(const panel::PanelModel &model);

// What an operation record's head and its journal entry share.
struct OperationParcel {
    qint16 campaign = 0;
    QString date;
    const RetainedParcel &parcel;

    // "001_004": the islet and parcel numbers, blanks trimmed.
    QString key() const;
};

void writeHead(storage::Record &record, const OperationHead &head, qint16 link,
               const OperationParcel &operation);

// The work of one parcel as its record stores it.
struct WorkValues {
    QString surface;
    std::array<qint16, 4> integers{}; // hours and minutes per hectare, then in total
    QString hourlyCost;
    QString costPerHa;
    QString cost;
    QString hour;
    // The crop stage when the block has one, then soil, weather, temperature,
    // hygrometry and wind.
    QStringList conditions;
    QString observation;
};

void writeWork(storage::Record &record, const WorkBlock &block, const WorkValues &values);

// The texts of a journal entry that come from the operation.
struct JournalTexts {
    QStringView kind;
    QString type;
    QString title;
    QString secondTitle;
    QString operatorName;
    QString prescriber;
};

// What a journal entry says of its operation's work, written alike by the
// entry save and by a correction: the campaign, the date, the equipment,
// the operator, the prescriber and the surface text.
struct JournalWork {
    qint16 campaign = 0;
    QString date;
    QString equipment;
    QString operatorName;
    QString prescriber;
    QString surface;
};
void storeJournalWork(storage::Record &entry, const JournalWork &work);

// The journal entry of one parcel of a saved operation, linked to its
// record; the surface is written "0.00", where a correction writes its box.
storage::Record journalEntry(int recordNo, const OperationParcel &operation, double surface,
                             const JournalTexts &texts);

} // namespace records
