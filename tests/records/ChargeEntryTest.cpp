/*
 * Exercises miscellaneous charges from the catalogue list down to the stored bytes. The tests
 * write charges and a count into the test's program folder, and chargeRows turns those of one
 * family into grid rows. pickCharge takes such a row into an InterventionWork, and saveCharge then
 * combines that work, the shared input and the retained parcels into one charge record and one
 * journal entry per parcel, linked to each other. Results are read back either as raw bytes, which
 * pins the file layout, or through the field definitions.
 */
#include "catalogues/ChargeRecord.h"
#include "records/ChargeEntry.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

// GoogleTest builds a new fixture object for each test, so the input below is a common starting
// point and the work begins with nothing picked.
class ChargeEntryTest : public ProgramFolderTest {
protected:
    ChargeEntryTest()
    {
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        input.campaign = 2024;
        input.date = "01/10/2024";
        // Longer than the 20 bytes its stored field holds, so the byte checks also show where the
        // text is cut.
        input.family = "Fermages, Loyers, Métayages";
        input.operatorName = "Propriétaire";
        input.observation = "Loyer";
    }

    // Leaves the catalogue's count alone: each test sets it separately, which lets a slot lie past
    // the counted ones.
    static void writeCharge(int slot, const char *family, const char *name, const char *cost)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using C = catalogues::ChargeRecord;
        storage::Record charge(C::SlotLength);
        charge.set(C::Type, QString(family));
        charge.set(C::Name, QString(name));
        charge.set(C::Supplier, u"Fournisseur");
        charge.set(C::CostPerHectare, QString(cost));
        charge.set(C::Observation, u"");
        storage::RecordFile(u"Propos/K7ChargesDiv.fic", C::SlotLength).write(slot, charge);
    }

    static RetainedParcel parcel(const char *number, const char *surface)
    {
        return {"001", number, QString("Parcelle ") + number, "Blé", "Céréales", surface};
    }
    storage::Record record(int slot) const
    {
        return storage::RecordFile(u"Enreg/K7Divers.fic", 707).read(slot);
    }
    storage::Record entry(int slot) const
    {
        return storage::RecordFile(u"Enreg/K7Journal.fic", 418).read(slot);
    }

    InterventionInput input;
    InterventionWork work;
};

} // namespace

TEST_F(ChargeEntryTest, TheListHoldsTheCountedChargesOfTheFamily)
{
    writeCharge(1, "Assurances", "Grêle", "12");
    // The spaces around this family must not keep it out of the list; the match ignores padding
    // but not letter case.
    writeCharge(2, "  Impôts et taxes ", "Foncier", "30.5");
    writeCharge(3, "Impôts et taxes", "Taxe", "4");
    writeCharge(4, "@@@@", "", "");
    // Slot 5 has the right family but lies past the count of 4, so it must stay out until the
    // count is raised.
    writeCharge(5, "Impôts et taxes", "Au-delà du compte", "1");
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Propos/K7ListeChargesDiv.fic", 4);
    }

    const auto rows = chargeRows(u"Impôts et taxes");
    ASSERT_EQ(rows.size(), 2u);
    // The first cell is the catalogue slot, 2, not the position in the list; the cost keeps its
    // stored text, 30.5.
    EXPECT_EQ(rows[0], (QStringList{"2", "Foncier", "Fournisseur", "", "", "", "30.5", ""}));
    EXPECT_EQ(rows[1][1], "Taxe");
    EXPECT_TRUE(chargeRows(u"impôts et taxes").empty());

    // A count beyond the file reads what the file holds.
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Propos/K7ListeChargesDiv.fic", 900);
    }
    // Slots 2, 3 and 5 now match, and the count of 900 adds no empty rows.
    EXPECT_EQ(chargeRows(u"Impôts et taxes").size(), 3u);
}

TEST_F(ChargeEntryTest, OneParcelTakesTheSurfaceBoxAndStoresThePair)
{
    // With a single parcel the box wins over the parcel's own 1.00 ha: 2.5 ha at 120 per hectare
    // costs 300.00.
    work.boxes.numbers[box::Surface] = "2.5";
    work.numberBoxLeft(box::Surface, "1.00");
    EXPECT_EQ(pickCharge(work, {"7", "Fermage", "Propriétaire", "", "", "", "120", ""}),
              "Propriétaire");
    EXPECT_EQ(work.boxes.numbers[box::Cost], "300.00");
    ASSERT_EQ(saveCharge(input, work, {parcel("002", "1.00")}), InterventionSaveOutcome::Saved);

    const QByteArray slot = readBytes(u"Enreg/K7Divers.fic");
    ASSERT_EQ(slot.size(), 707);
    // Text is stored one byte per character, é as E9, so the 20 bytes end inside the word
    // Métayages.
    EXPECT_EQ(slot.mid(106, 20), "Fermages, Loyers, M\xe9");
    EXPECT_EQ(slot.mid(126, 40), QByteArray("Fermage").leftJustified(40, ' '));
    EXPECT_EQ(slot.mid(166, 40), QByteArray(40, ' '));
    EXPECT_EQ(slot.mid(206, 40), QByteArray("Propri\xe9taire").leftJustified(40, ' '));
    EXPECT_EQ(slot.mid(286, 11), QByteArray("2.50").leftJustified(11, ' '));
    // These eight bytes must be zeros, unlike the unused text fields around them, which are filled
    // with spaces.
    EXPECT_EQ(slot.mid(297, 8), QByteArray(8, '\0'));
    EXPECT_EQ(slot.mid(305, 11), QByteArray(11, ' '));
    EXPECT_EQ(slot.mid(316, 22), QByteArray("120").leftJustified(11, ' ') + QByteArray("300.00").leftJustified(11, ' '));
    EXPECT_EQ(slot.mid(338, 115), QByteArray(115, ' '));

    const QByteArray journal = readBytes(u"Enreg/K7Journal.fic");
    ASSERT_EQ(journal.size(), 418);
    // The entry's link is a two-byte integer, low byte first, and points to charge record 1.
    EXPECT_EQ(journal.mid(0, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(journal.mid(103, 40), QByteArray("Divers").leftJustified(20, ' ') + "Fermages, Loyers, M\xe9");
    EXPECT_EQ(journal.mid(143, 40), QByteArray("Fermage").leftJustified(40, ' '));
    EXPECT_EQ(journal.mid(263, 51), QByteArray(40, ' ') + QByteArray("2.50").leftJustified(11, ' '));
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourDivers.fic"), 1);
}

TEST_F(ChargeEntryTest, SeveralParcelsEachTakeTheirOwnAreaLinkedBothWays)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        // Different starting counts make the record and entry numbers differ, so a link that held
        // its own slot number would be caught.
        storage::writeCount(u"Enreg/K7CourDivers.fic", 4);
        storage::writeCount(u"Enreg/K7CourJournal.fic", 9);
    }
    // The box holds the sum of the three parcels; each record must instead take its own area, such
    // as 1.50 ha × 100 = 150.00.
    work.boxes.numbers[box::Surface] = "6.00";
    pickCharge(work, {"7", "Fermage", "", "", "", "", "100", ""});
    ASSERT_EQ(saveCharge(input, work, {parcel("001", "1.50"), parcel("002", "2.00"), parcel("003", "2.50")}),
              InterventionSaveOutcome::Saved);
    const char *costs[] = {"150.00", "200.00", "250.00"};
    const char *surfaces[] = {"1.50", "2.00", "2.50"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Record 5 links to entry 10 and entry 10 back to record 5, and so on up to 7 and 12, the
        // values both counters end on.
        EXPECT_EQ(record(5 + i).get(InterventionRecord::Head.Link), 10 + i);
        EXPECT_EQ(entry(10 + i).get(JournalEntry::Link), 5 + i);
        EXPECT_EQ(entry(10 + i).trimmed(JournalEntry::Kind), "Divers");
        EXPECT_EQ(record(5 + i).trimmed(InterventionRecord::Work.Surface), surfaces[i]);
        EXPECT_EQ(record(5 + i).trimmed(InterventionRecord::Work.Cost), costs[i]);
    }
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourDivers.fic"), 7);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourJournal.fic"), 12);
    EXPECT_FALSE(exists(u"Enreg/K7Inter.fic"));
}

TEST_F(ChargeEntryTest, AKillAtAnyWriteIsPutBackAtTheNextStart)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        // With this counter already present, only three files remain to be created during the
        // save, which is the 3 in the sum below.
        storage::writeCount(u"Enreg/K7CourDivers.fic", 4);
    }
    work.boxes.numbers[box::Surface] = "3.50";
    pickCharge(work, {"7", "Fermage", "", "", "", "", "100", ""});
    // The total is exact, so a change in the number or kind of writes a save makes changes it too.
    EXPECT_EQ(killAtEveryWriteThenStart(m_folder.path(),
                                        [&] { saveCharge(input, work, {parcel("001", "1.50"), parcel("002", "2.00")}); }),
              10 + 3 + 2)
        << "the records and the journal's entries, the records', entries' and journal counter's files made first, "
           "the journal's flush told and its removal";
}
