/*
 * Gives the seed tests a program folder and short ways to save a card through a catalogue, find
 * its listed row, and read or alter the stored record. Saving goes through the catalogue, while
 * seedSlot and setStoredStock go to the seed file itself, so a test can set what the catalogue
 * holds against what is on disk.
 */
#pragma once

#include "PickListFixture.h"
#include "catalogues/SeedCatalogue.h"
#include "catalogues/SeedRecord.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace seedfixture {

using picklistfixture::int16Bytes;
using picklistfixture::padded;

using picklistfixture::WorkingDate;

// A seed catalogue in a program folder with its Propos folder.
class SeedTest : public ProgramFolderTest {
protected:
    SeedTest() { makeFolder(u"Propos"); }

    static catalogues::SeedCatalogue catalogue()
    {
        catalogues::SeedCatalogue seeds(picklistfixture::caseInsensitive);
        seeds.loadList();
        return seeds;
    }
    // A new card saved with its family, crop and stock box.
    static void saveNew(catalogues::SeedCatalogue &seeds, const QString &family,
                        const QString &crop, const QString &stock = {})
    {
        // The reset comes first so that nothing of a card handled before is carried into the new
        // one.
        seeds.resetCard();
        seeds.card().TextSem[0] = family;
        seeds.card().TextSem[1] = crop;
        seeds.card().TextSemNb[catalogues::StockBox] = stock;
        // A failed assertion leaves this helper but not the calling test, which goes on without
        // the card.
        ASSERT_EQ(seeds.save(WorkingDate), catalogues::SeedSave::Saved);
    }
    // Gives the zero-based index of the first row with this crop, or -1 when none has it.
    static int rowOf(const catalogues::SeedCatalogue &seeds, const QString &crop)
    {
        for (std::size_t row = 0; row < seeds.rows().size(); ++row)
            if (seeds.rows()[row].crop == crop)
                return static_cast<int>(row);
        return -1;
    }
    QByteArray seedSlot(int number) const
    {
        // Records are numbered from 1: record 2 starts at byte 1883. A number past the end of the
        // file gives an empty array.
        return readBytes(storage::subpath::Seeds).mid((number - 1) * 1883, 1883);
    }
    // Changes the stored stock behind the catalogue's back, as a sowing does.
    static void setStoredStock(int number, const QString &stock)
    {
        const storage::FixtureWriteScope fixtureWrites;
        const storage::RecordFile file(storage::subpath::Seeds, catalogues::SeedRecord::SlotLength);
        // The whole record is read and written back so that its other fields keep their contents.
        storage::Record record = file.read(number);
        record.set(catalogues::SeedRecord::Stock, stock);
        ASSERT_TRUE(file.write(number, record));
    }
};

} // namespace seedfixture
