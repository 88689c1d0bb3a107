/*
 * Seeds fertiliser catalogue tests with files and reads the results back. The fixture's
 * constructor lays down the Propos folder and an empty name list, which has to exist before
 * catalogue() loads it. saveNew() goes through the catalogue's own save, while writeNames() and
 * writeMineralGrid() put their data straight into storage. For checking, rowOf() searches the
 * loaded list and productSlot() takes the raw bytes from disk.
 */
#pragma once

#include "PickListFixture.h"
#include "catalogues/FertiliserCatalogue.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/SpreadingPeriodGrid.h"
#include "storage/CatalogueNameList.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace fertiliserfixture {

using picklistfixture::padded;

using picklistfixture::WorkingDate;
inline constexpr int FertiliserSlot = catalogues::FertiliserProductRecord::SlotLength;
inline constexpr int Written = catalogues::FertiliserProductRecord::Length;

// Record 4 of the period grids with its seven rows.
inline void writeMineralGrid(const QStringList &rows)
{
    const storage::FixtureWriteScope fixtureWrites;
    using G = catalogues::SpreadingPeriodGrid;
    storage::Record grid(G::SlotLength);
    grid.set(G::Name, u"Type3");
    // A list shorter than RowCount is accepted: QStringList::value gives an empty string past the
    // end, so the remaining rows are set to empty text.
    for (int row = 0; row < G::RowCount; ++row)
        grid.set(G::Rows[std::size_t(row)], rows.value(row));
    ASSERT_TRUE(storage::RecordFile(storage::subpath::SpreadingPeriodGrids, G::SlotLength).write(4, grid));
}

// A fertiliser catalogue in a program folder with its Propos folder and
// the factory's empty name list.
class FertiliserTest : public ProgramFolderTest {
protected:
    FertiliserTest()
    {
        makeFolder(u"Propos");
        writeBytes(storage::subpath::FertiliserNames, "0,0\r\n");
    }

    static catalogues::FertiliserCatalogue catalogue()
    {
        catalogues::FertiliserCatalogue fertilisers(picklistfixture::caseInsensitive);
        fertilisers.loadList();
        fertilisers.clearCard();
        return fertilisers;
    }
    static void saveNew(catalogues::FertiliserCatalogue &fertilisers, const QString &name,
                        const QString &stock = {})
    {
        // Clearing first keeps the fields of an earlier card out of this one, since just the name
        // and the stock box are filled below.
        fertilisers.clearCard();
        fertilisers.card().TextEngr[0] = name;
        fertilisers.card().TextEngrNb[catalogues::FertiliserStockBox] = stock;
        ASSERT_EQ(fertilisers.save(WorkingDate), catalogues::ProductSave::Saved);
    }
    // Gives the first row whose text matches exactly, or -1 when there is none, so check the
    // result before using it as an index.
    static int rowOf(const catalogues::FertiliserCatalogue &fertilisers, const QString &name)
    {
        for (std::size_t row = 0; row < fertilisers.items().size(); ++row)
            if (fertilisers.items()[row].text == name)
                return static_cast<int>(row);
        return -1;
    }
    static void writeNames(const QList<storage::NameListItem> &items)
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::writeNameList(storage::subpath::FertiliserNames, items));
    }
    // Numbers start at 1, so product 3 begins at byte 2 * FertiliserSlot. If the file ends before
    // the slot does, mid() returns fewer bytes or none.
    QByteArray productSlot(int number) const
    {
        return readBytes(storage::subpath::FertiliserProducts).mid((number - 1) * FertiliserSlot, FertiliserSlot);
    }
};

} // namespace fertiliserfixture
