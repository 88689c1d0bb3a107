/*
 * Prepares a program folder with its two subfolders and wraps the catalogue calls that equipment
 * tests repeat. A catalogue is made for a type word with its list loaded, then filled through
 * saveNew or reopened through openEntry. The stored result is read back as raw bytes with slot.
 */
#pragma once

#include "catalogues/EquipmentCatalogue.h"
#include "catalogues/EquipmentRecords.h"
#include "PickListFixture.h"

#include <QByteArray>

namespace equipmentfixture {

using picklistfixture::int16Bytes;
using picklistfixture::padded;

using picklistfixture::WorkingDate;

// A catalogue of the type named by its word, its folders made.
class EquipmentTest : public ProgramFolderTest {
protected:
    EquipmentTest()
    {
        makeFolder(u"Propos");
        makeFolder(u"Enreg");
    }

    static const catalogues::EquipmentType &type(QStringView word)
    {
        // Dereferenced unchecked, so the word must name a known type.
        return *catalogues::equipmentTypeOf(word);
    }
    static catalogues::EquipmentCatalogue catalogue(QStringView word)
    {
        catalogues::EquipmentCatalogue catalogue(type(word), picklistfixture::caseInsensitive);
        catalogue.loadList();
        return catalogue;
    }
    // A new card saved under `name`, with the given log and pairing rows.
    static void saveNew(catalogues::EquipmentCatalogue &catalogue, const QString &name,
                        std::vector<catalogues::LogLine> log = {},
                        std::vector<catalogues::PairLine> pairs = {})
    {
        // Reset first, so the save does not carry over a card opened before.
        catalogue.resetCard();
        catalogue.card().MatosText[0] = name;
        catalogue.card().GridEntretien = std::move(log);
        catalogue.card().GridTracteurs = std::move(pairs);
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_EQ(catalogue.save(WorkingDate), catalogues::EquipmentSave::Saved);
    }
    static void openEntry(catalogues::EquipmentCatalogue &catalogue, const QString &name)
    {
        const auto &entries = catalogue.entries();
        for (int row = 0; row < static_cast<int>(entries.size()); ++row)
            if (entries[static_cast<std::size_t>(row)].text == name)
                catalogue.select(row);
        catalogue.openSelected();
    }
    QByteArray slot(QStringView file, int length, int number) const
    {
        // Numbers start at 1: card 2 of 843 bytes begins at byte 843.
        return readBytes(file).mid((number - 1) * length, length);
    }
};

} // namespace equipmentfixture
