/*
 * Writes product cards straight into the record files of a temporary program folder, for tests
 * that read stocks. Four writers, one per kind of product, fill in the columns a stock list shows
 * and pass them to writeCard. They write neither counters nor name lists, so a test must add these
 * itself for its cards to be found.
 */
#pragma once

#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

// A program folder with a Propos folder, and product cards of the four stock
// catalogues written in it, each with its update date and stock.
class StockCatalogueTest : public ProgramFolderTest {
protected:
    StockCatalogueTest() { makeFolder(u"Propos"); }

    // Starts from a fresh record, so a card already at this number is replaced whole, including
    // the fields not given here.
    void writeCard(QStringView subPath, int slotLength, int number,
                   std::initializer_list<std::pair<storage::TextField, QString>> fields)
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::Record card(slotLength);
        for (const auto &[field, text] : fields)
            card.set(field, text);
        // On failure only this helper is left; the test carries on without the card.
        ASSERT_TRUE(storage::RecordFile(subPath, slotLength).write(number, card));
    }

    // The stock is stored as the given text, so a test can pass blanks or an empty string. The
    // space before Apache lets a test see whether the reader trims the variety.
    void writeSeed(int number, const QString &family, const QString &crop, const QString &stock)
    {
        using S = catalogues::SeedRecord;
        writeCard(u"Propos/K7Sem.fic", S::SlotLength, number,
                  {{S::UpdateDate, "02/03/2025"},
                   {S::Family, family},
                   {S::Crop, crop},
                   {S::Variety, " Apache"},
                   {S::Stock, stock}});
    }

    // Takes the file path because each animal species has its own file, and numbering starts again
    // at 1 in each.
    void writeManure(QStringView subPath, int number, const QString &name, const QString &stock)
    {
        using M = catalogues::ManureProductRecord;
        writeCard(subPath, M::SlotLength, number,
                  {{M::UpdateDate, "04/05/2025"},
                   {M::ProductName, name},
                   {M::Maker, "Ferme"},
                   {M::Stock, stock}});
    }

    // Fertilisers share one file, so the path is fixed. This card also carries a formulation.
    void writeFertiliser(int number, const QString &name, const QString &stock)
    {
        using F = catalogues::FertiliserProductRecord;
        writeCard(u"Propos/K7Engrais.fic", F::SlotLength, number,
                  {{F::UpdateDate, "06/07/2025"},
                   {F::TradeName, name},
                   {F::Maker, "Yara"},
                   {F::Formulation, "Granul\u00e9"},
                   {F::Stock, stock}});
    }

    // Takes the file path, as each category of plant-protection product has its own file.
    void writePhyto(QStringView subPath, int number, const QString &name, const QString &stock)
    {
        using P = catalogues::PhytoProductRecord;
        writeCard(subPath, P::SlotLength, number,
                  {{P::UpdateDate, "08/09/2025"},
                   {P::ProductName, name},
                   {P::Maker, "Bayer"},
                   {P::Stock, stock}});
    }
};
