#pragma once

#include "cropplan/CropPlanMessages.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace cropplan {

// The parcels retained for entry (the panel "Parcelles retenues"), with the
// running total of their cultivated areas.
class RetainedParcels {
public:
    struct Parcel {
        QString text; // islet "_" parcel, two blanks, name
        qint32 registerNo = 0;
        QString area; // the cultivated area as the grid shows it
    };

    // Retains the register grid rows marked with the right button, in order;
    // a parcel already retained is skipped.
    void retain(const std::vector<QStringList> &registerRows);
    // Drops the entry at `index`; nothing for an index outside the list.
    void drop(int index);
    void dropAll();

    const std::vector<Parcel> &parcels() const { return m_parcels; }
    // The total shown under the list ("###0.00").
    QString totalText() const;

private:
    std::vector<Parcel> m_parcels;
    float m_total = 0; // single precision, as shown
};

// What the entry frame holds when the user saves.
struct EntryFields {
    QString cropFamily;  // TextEnr(0)
    QString cropName;    // TextEnr(1)
    QString colourText;  // TextEnr(2)
    QString cropCode;    // TextEnr(3)
    QString cropGroup;   // TextEnr(5)
    QString startDate;   // the date box as it shows, "__/__/____" when empty
    QString observation; // TextObs
    QString afgn, phae, cad, bio; // ComboDeclar(0) to (3)
    QString varietyCode;   // TextNbDeclar(0)
    QString nutTreesText;  // TextNbDeclar(1)
    bool irrigated = false;
    bool energyCrop = false;
};

enum class EntryOutcome { Done, MissingAfgn, Incomplete, OutOfRange, PlanFull, WriteFailed };

// The message of an outcome; MissingAfgn puts the focus on the A F G N list.
CropPlanMessage entryMessage(EntryOutcome outcome);

// Puts the retained parcels into `campaign` with the entry's crop: one new
// record per parcel at counter + 1 in list order, then the counter once,
// then each parcel's current crop in the register and its colour file.
// Everything is checked before the first write; the first failed write stops
// the save. An empty list writes nothing.
EntryOutcome enterParcels(qint16 campaign, const EntryFields &fields,
                          const std::vector<qint32> &registerNos);

} // namespace cropplan
