#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace cropplan {

// The removal panel's list: one entry per marked campaign grid row, kept in
// ascending order of its text (islet and parcel numbers lead it).
class RemovalList {
public:
    struct Entry {
        QString text; // islet "_" parcel, two blanks, name, two blanks, crop
        qint32 recordNo = 0;
    };

    void add(const std::vector<QStringList> &campaignRows);
    void clear() { m_entries.clear(); }
    const std::vector<Entry> &entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

// The text of the removal panel's warning.
QString removalWarning();

// Takes the listed records out of their campaign: campaign, islet and
// parcel numbers and the crop colour 0, parcel name, crop family, crop, crop
// code and start date blank, every other byte kept; the slot and the counter
// stay. The register's current crop and the parcel's colour file are cleared
// only when they belong to the removed record's campaign, so a newer
// campaign's crop survives. A record no longer live is left alone. False when
// a write failed; the removal stops there.
bool removeParcels(const std::vector<qint32> &recordNos);

} // namespace cropplan
