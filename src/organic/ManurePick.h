#pragma once

#include "storage/Record.h"

#include <QString>

#include <optional>

namespace platform {
class ListBox;
}

namespace organic {

// The species and product lists of the organic dialogs. A save takes the
// last product picked, with the species it was picked under, whatever was
// clicked since.
class ManurePick {
public:
    // A species clicked: its products listed in name-list order, each with
    // its record number; the focus goes to them.
    void speciesClicked(const platform::ListBox &species, platform::ListBox &products);
    // A product double-clicked: its card, none when no product is selected.
    std::optional<storage::Record> productPicked(const platform::ListBox &products);

    bool picked() const { return m_record > 0; }
    int species() const { return m_pickedSpecies; }
    int record() const { return m_record; }
    const QString &product() const { return m_product; }
    QString speciesLabel() const;

private:
    int m_listedSpecies = -1;
    int m_pickedSpecies = -1;
    int m_record = 0;
    QString m_product;
};

} // namespace organic
