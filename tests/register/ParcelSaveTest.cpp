/*
 * Tests saving, loading and deleting a parcel against the files of the register folder, often byte
 * by byte. One save covers the parcel slot, the soil analysis slot of the same number, the parcel
 * counter, the islet file with its counter, and a small colour file named after islet and parcel.
 * The binding passed with the card decides between a new slot, numbered counter plus one, and
 * rewriting a loaded one. Slots count from 1, so slot n starts at (n - 1) times the slot length.
 * Refused cards must leave no file behind, and a failed write must leave the files as they were.
 */
#include "register/ParcelSave.h"

#include "register/ParcelRecord.h"
#include "register/SoilAnalysisRecord.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QStringList>

using namespace parcels;

// Lists plain files and not subfolders; an empty result is how the tests prove that nothing was
// written.
static QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files);
}

namespace {

// A card complete enough to be saved, with values as a user types them. The save pads and formats
// them: 3 becomes 003 and 12.5 becomes 12.50. In maxima, boxes 0, 3 and 6 belong together as the N
// line: total 40, then its parts 30 and 10.
ParcelCard newCard()
{
    ParcelCard card;
    card.islet = u"3"_qs;
    card.parcelNo = u"012"_qs;
    card.text[cardtext::Commune] = u"BOURG-EN-BRESSE"_qs;
    card.text[cardtext::Insee] = u"01 053"_qs;
    card.text[cardtext::Name] = u"Les Prés"_qs;
    card.areas[areabox::Gross] = u"12.5"_qs;
    card.areas[areabox::Cultivable] = u"12"_qs;
    card.maxima = {u"40"_qs, u""_qs, u""_qs, u"30"_qs, u""_qs, u""_qs, u"10"_qs, u""_qs, u""_qs};
    return card;
}

// The islet has the same number as the one on the card, so the default save needs no other row.
const std::vector<IsletRow> OneIslet = {
    IsletRow{u"1"_qs, u"003"_qs, u"20.00"_qs, u"0.00"_qs, u"0.00"_qs, u"20.00"_qs, {}, {}}};

storage::Record parcelSlot(int slot)
{
    return storage::RecordFile(u"Registre/K7Parcelles.fic", ParcelRecord::SlotLength).read(slot);
}

} // namespace

class ParcelSaveTest : public ProgramFolderTest {
protected:
    ParcelSaveTest() { makeFolder(u"Registre"); } // made by the first-run initialisation

    // A default binding means a card that was not loaded, so each call takes a new slot. The date
    // is fixed because it is stored in the slot and compared below.
    SaveOutcome saveNew(const ParcelCard &card, const std::vector<IsletRow> &islets = OneIslet)
    {
        return saveParcel(card, CardBinding{}, islets, u"17/12/2026"_qs);
    }
};

TEST_F(ParcelSaveTest, NewParcelTakesCounterPlusOneWithEveryByteOfTheSlot)
{
    writeBytes(u"Registre/K7ListeParc.fic", "4\r\n");
    const SaveOutcome outcome = saveNew(newCard());
    ASSERT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.slot, 5);
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "5\r\n");

    // Slot 5 begins after four slots, at 4 x 1141, even though no parcel had been written before:
    // its place comes from the counter and not from the file size.
    const QByteArray slot = readBytes(u"Registre/K7Parcelles.fic").mid(4 * 1141);
    ASSERT_EQ(slot.size(), 1141);
    // Register number 5, islet 3 and parcel 12, each in 16 bits with the low byte first.
    EXPECT_EQ(slot.mid(0, 6), QByteArray("\x05\x00\x03\x00\x0c\x00", 6));
    EXPECT_EQ(slot.mid(6, 8), "01 053  ");
    EXPECT_EQ(slot.mid(94, 10), "17/12/2026");
    EXPECT_EQ(slot.mid(104, 2), QByteArray("\0\0", 2)); // no tenure option: 0
    EXPECT_EQ(slot.mid(146, 11), "12.50      ");
    EXPECT_EQ(slot.mid(157, 11), QByteArray(11, ' '));
    EXPECT_EQ(slot.mid(168, 11), "0.00       "); // an empty area box
    EXPECT_EQ(slot.mid(179, 11), "12.00      ");
    EXPECT_EQ(slot.mid(256, 11), QByteArray(11, '\0'));
    // Three fields of 11 bytes read in one go. The first joins boxes 0, 3 and 6 with underscores;
    // empty boxes become 000.
    EXPECT_EQ(slot.mid(407, 33), "040_030_010000_000_000000_000_000");
    EXPECT_EQ(slot.mid(572, 55), QByteArray(55, ' '));
    // An empty analysis date is stored as its input mask and not as spaces.
    EXPECT_EQ(slot.mid(1037, 10), "__/__/____");
    EXPECT_EQ(slot.mid(1127, 2), QByteArray("\0\0", 2));
    EXPECT_EQ(slot.mid(1129, 10), QByteArray(10, ' ')); // the record keeps an empty code
    EXPECT_EQ(slot.mid(1139, 2), QByteArray("\0\0", 2));

    const QByteArray analysis = readBytes(u"Registre/Ana.fic").mid(4 * 744);
    ASSERT_EQ(analysis.size(), 744);
    EXPECT_EQ(analysis.mid(0, 4), QByteArray("\x04\0\0\0", 4)); // the counter before the save
    EXPECT_EQ(analysis.mid(4, 8), "Les Pr\xE9s");
    // A mark is a four-byte colour with red in the first byte and green in the second, so FF in
    // second place is green.
    EXPECT_EQ(analysis.mid(118, 4), QByteArray("\0\xFF\0\0", 4)); // green marks
    // Both bytes FF are -1 as a signed 16-bit number.
    EXPECT_EQ(analysis.mid(742, 2), QByteArray("\xFF\xFF", 2));   // no soil type

    // The colour file holds the two-digit colour followed by the crop code, with XX standing in
    // for an empty code.
    EXPECT_EQ(readBytes(u"Registre/003_012.coulparc"), "\"00XX\"\r\n");
}

TEST_F(ParcelSaveTest, FirstParcelOfAnEmptyRegisterTakesSlotOne)
{
    // No counter file exists yet. That counts as 0, so the first parcel gets slot 1.
    ASSERT_TRUE(saveNew(newCard()).saved);
    EXPECT_EQ(storage::readCount(u"Registre/K7ListeParc.fic"), 1);
    EXPECT_EQ(readBytes(u"Registre/K7Parcelles.fic").size(), 1141);
    EXPECT_EQ(readBytes(u"Registre/Ana.fic").size(), 744);
}

TEST_F(ParcelSaveTest, AFailedWriteStopsTheSaveAndPutsBackWhatItWrote)
{
    // A folder of that name cannot be opened for writing, which makes the parcel write fail. None
    // of the counters or the analysis file may remain afterwards, or the register would count a
    // parcel that was never stored.
    QDir().mkpath(path(u"Registre/K7Parcelles.fic")); // a folder where the file should be
    const SaveOutcome outcome = saveNew(newCard());
    EXPECT_FALSE(outcome.saved);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->title, u"Enregistrement d'une parcelle");
    EXPECT_FALSE(exists(u"Registre/K7ListeParc.fic"));
    EXPECT_FALSE(exists(u"Registre/Ana.fic"));
    EXPECT_FALSE(exists(u"Registre/K7ListeIlots.fic"));
}

TEST_F(ParcelSaveTest, LoadedParcelIsRewrittenInPlaceAndKeepsItsCrop)
{
    writeBytes(u"Registre/K7ListeParc.fic", "2\r\n");
    ASSERT_TRUE(saveNew(newCard()).saved);
    storage::Record stored = parcelSlot(3);
    // A new card carries no crop, so the crop fields are put straight into the stored slot.
    stored.set(ParcelRecord::CropName, u"Blé tendre");
    stored.set(ParcelRecord::CropColour, qint16(7));
    stored.set(ParcelRecord::CropCode, u"BTH");
    stored.set(ParcelRecord::CropCampaign, qint16(2026));
    {
        // The test's own record writes are made inside this scope, and the block ends it before
        // the code under test runs again.
        const storage::FixtureWriteScope fixtureWrites;
        storage::RecordFile(u"Registre/K7Parcelles.fic", 1141).write(3, stored);
    }

    std::optional<ParcelCard> card = loadParcelCard(u"3"_qs);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->islet, u"003");
    EXPECT_EQ(card->parcelNo, u"012");
    // The stored 040_030_010 is split back into boxes 0, 3 and 6, still padded to three digits.
    EXPECT_EQ(card->maxima[0], u"040");
    EXPECT_EQ(card->maxima[3], u"030");
    EXPECT_EQ(card->maxima[6], u"010");
    EXPECT_EQ(card->crop[cropbox::Colour], u"07");
    EXPECT_EQ(card->crop[cropbox::Campaign], u"2026");
    EXPECT_EQ(card->updateDate, u"17/12/2026");

    card->islet = u"004"_qs; // a changed islet still rewrites the loaded slot
    // The second member of the binding is the slot to rewrite. The counter must stay at 3, since
    // no slot is added.
    const SaveOutcome outcome =
        saveParcel(*card, CardBinding{true, 3, 3}, OneIslet, u"18/12/2026"_qs);
    ASSERT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.slot, 3);
    EXPECT_EQ(storage::readCount(u"Registre/K7ListeParc.fic"), 3);
    EXPECT_EQ(parcelSlot(3).get(ParcelRecord::IsletNo), 4);
    EXPECT_EQ(parcelSlot(3).get(ParcelRecord::CropName).trimmed(), u"Blé tendre");
    EXPECT_EQ(readBytes(u"Registre/004_012.coulparc"), "\"07BTH\"\r\n");
    EXPECT_TRUE(exists(u"Registre/003_012.coulparc")); // the old key's file stays
}

TEST_F(ParcelSaveTest, IncompleteCardsAreRefusedWithoutWriting)
{
    // Each card differs from a complete one in a single value, so each refusal has a single cause.
    const auto emptied = [](auto change) {
        ParcelCard card = newCard();
        change(card);
        return card;
    };
    const ParcelCard cards[] = {
        emptied([](ParcelCard &c) { c.islet.clear(); }),
        emptied([](ParcelCard &c) { c.text[cardtext::Commune] = u"   "_qs; }),
        emptied([](ParcelCard &c) { c.text[cardtext::Insee].clear(); }),
        emptied([](ParcelCard &c) { c.text[cardtext::Insee] = u"0"_qs; }),
        emptied([](ParcelCard &c) { c.areas[areabox::Gross] = u"0"_qs; }),
        emptied([](ParcelCard &c) { c.islet = u"40000"_qs; }), // beyond 16 bits
    };
    for (const ParcelCard &card : cards) {
        const SaveOutcome outcome = saveNew(card);
        EXPECT_FALSE(outcome.saved);
        ASSERT_TRUE(outcome.message);
        EXPECT_EQ(outcome.message->text, u"Vous devez compléter les données");
        EXPECT_EQ(outcome.message->title, u"Enregistrement d'une parcelle");
    }
    // Not even a counter exists, so the card is checked before the first write.
    EXPECT_TRUE(fileNames(path(u"Registre")).isEmpty());
}

TEST_F(ParcelSaveTest, IsletFileFollowsTheIsletGrid)
{
    // Four filled slots for three rows, so the test sees both what is overwritten and what is
    // left.
    writeBytes(u"Registre/K7Ilots.fic", QByteArray(4 * 122, 'x'));
    // The third row says slot 4 but is written to slot 3, at 2 x 122 = 244: rows are written one
    // after another in grid order and the slot text does not place them. The counter becomes the
    // number of rows, 3.
    const std::vector<IsletRow> rows = {
        {u"1"_qs, u"001"_qs, u"10.00"_qs, u"0.00"_qs, {}, {}, u"AMBERIEU"_qs, u"01 004"_qs},
        {u"2"_qs, u"002"_qs, u"5.00"_qs, u"1.00"_qs, {}, {}, u"AMBRONAY"_qs, u"01 007"_qs},
        {u"4"_qs, u"004"_qs, u"7.50"_qs, u"0.00"_qs, {}, {}, {}, {}},
    };
    ASSERT_TRUE(saveNew(newCard(), rows).saved);
    EXPECT_EQ(readBytes(u"Registre/K7ListeIlots.fic"), "3\r\n");
    const QByteArray file = readBytes(u"Registre/K7Ilots.fic");
    EXPECT_EQ(file.mid(0, 2), QByteArray("\x01\0", 2));
    EXPECT_EQ(file.mid(122, 2), QByteArray("\x02\0", 2));
    EXPECT_EQ(file.mid(244, 2), QByteArray("\x04\0", 2));
    EXPECT_EQ(file.mid(244 + 2, 11), "7.50       ");
    // An islet without parcel takes the commune of the card being saved.
    EXPECT_EQ(file.mid(244 + 24, 8), "01 053  ");
    EXPECT_EQ(file.mid(244 + 32, 15), "BOURG-EN-BRESSE");
    EXPECT_EQ(file.mid(244 + 72, 50), QByteArray(50, ' '));
    EXPECT_EQ(file.mid(366), QByteArray(122, 'x')); // the file is never shortened

    // A grid with only its empty row writes one dead slot.
    ASSERT_TRUE(saveNew(newCard(), {IsletRow{}}).saved);
    EXPECT_EQ(readBytes(u"Registre/K7ListeIlots.fic"), "1\r\n");
    EXPECT_EQ(readBytes(u"Registre/K7Ilots.fic").mid(0, 2), QByteArray("\0\0", 2));
}

TEST_F(ParcelSaveTest, DeletionMarksTheSlotAndLeavesTheCounters)
{
    writeBytes(u"Registre/K7ListeParc.fic", "1\r\n");
    ASSERT_TRUE(saveNew(newCard()).saved);
    const QByteArray analysis = readBytes(u"Registre/Ana.fic");
    ASSERT_TRUE(deleteParcel(u"2"_qs));

    // A deleted parcel has zeros in its numbers, spaces in the code and commune, and @@@@ at the
    // start of its name. The rest of the slot is zero bytes.
    QByteArray expected(1141, '\0');
    expected.replace(6, 8, QByteArray(8, ' '));
    expected.replace(14, 40, QByteArray(40, ' '));
    expected.replace(54, 40, "@@@@" + QByteArray(36, ' '));
    EXPECT_EQ(readBytes(u"Registre/K7Parcelles.fic").mid(1141), expected);
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "2\r\n");
    EXPECT_EQ(readBytes(u"Registre/Ana.fic"), analysis);
    EXPECT_TRUE(exists(u"Registre/003_012.coulparc"));

    // The next new parcel still takes counter + 1.
    EXPECT_EQ(saveNew(newCard()).slot, 3);
}

TEST_F(ParcelSaveTest, NoRegisterNumberNeitherLoadsNorDeletes)
{
    // Empty text, the label text and 0 all mean that no register number is shown. Loading gives no
    // card, while deleting reports success because there is nothing to delete.
    for (const QString &text : {u""_qs, u"N° Reg"_qs, u"0"_qs}) {
        EXPECT_FALSE(loadParcelCard(text));
        EXPECT_TRUE(deleteParcel(text));
    }
    EXPECT_TRUE(fileNames(path(u"Registre")).isEmpty());
}

TEST_F(ParcelSaveTest, AnalysisComesBackOnTheCard)
{
    ParcelCard card = newCard();
    card.tenure = 2;
    card.analysis.date = u"12/03/2024"_qs;
    card.analysis.values[0] = u"6.5"_qs;
    card.analysis.values[11] = u"0.25"_qs;
    card.analysis.marks[11] = MarkRed;
    card.analysis.soilType = 3;
    card.analysis.observation = u"Sol battant"_qs;
    ASSERT_TRUE(saveNew(card).saved);

    const std::optional<ParcelCard> loaded = loadParcelCard(u"1"_qs);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->tenure, 2);
    EXPECT_EQ(loaded->analysis.date, u"12/03/2024");
    EXPECT_EQ(loaded->analysis.values[0], u"6.5");
    // A value box left empty on the saved card comes back as 0.
    EXPECT_EQ(loaded->analysis.values[1], u"0");
    EXPECT_EQ(loaded->analysis.values[11], u"0.25");
    EXPECT_EQ(loaded->analysis.marks[11], MarkRed);
    EXPECT_EQ(loaded->analysis.marks[9], MarkGreen);
    EXPECT_EQ(loaded->analysis.soilType, 3);
    EXPECT_EQ(loaded->analysis.observation, u"Sol battant");

    // A blank analysis date shows as an empty date box.
    storage::Record analysis = storage::RecordFile(u"Registre/Ana.fic", 744).read(1);
    // Puts an empty date in the stored record, which the save itself does not do: it stores the
    // mask. Loading must turn both into the mask.
    analysis.set(SoilAnalysisRecord::AnalysisDate, u"");
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::RecordFile(u"Registre/Ana.fic", 744).write(1, analysis);
    }
    EXPECT_EQ(loadParcelCard(u"1"_qs)->analysis.date, u"__/__/____");
    // Pair 6 of the file holds box 11.
    const QByteArray slot = readBytes(u"Registre/Ana.fic");
    // The red mark of box 11, with FF in the first byte.
    EXPECT_EQ(slot.mid(166, 4), QByteArray("\xFF\0\0\0", 4));
}

// An area keeps its whole part: only its decimals may fall off its field.
// What would otherwise be cut (maxima, a longer whole part) is refused.
TEST_F(ParcelSaveTest, AValueTooLongForItsFieldIsRefusedNeverCut)
{
    const auto changed = [](auto change) {
        ParcelCard card = newCard();
        change(card);
        return card;
    };
    // The area fields hold 11 characters. 123456789012 has 12 digits before the point, so dropping
    // decimals cannot make it fit. In the second case 1000 makes the joined text 12 characters
    // long. The outcome returns the text that did not fit.
    const std::pair<ParcelCard, QString> cases[] = {
        {changed([](ParcelCard &c) { c.areas[areabox::Gross] = u"123456789012"_qs; }), u"123456789012.00"_qs},
        {changed([](ParcelCard &c) { c.maxima[3] = u"1000"_qs; }), u"040_1000_010"_qs},
    };
    for (const auto &[card, value] : cases) {
        const SaveOutcome outcome = saveNew(card);
        EXPECT_FALSE(outcome.saved);
        ASSERT_TRUE(outcome.message);
        EXPECT_EQ(outcome.message->title, u"Enregistrement d'une parcelle");
        EXPECT_EQ(outcome.value, value);
    }
    // The islet's reference area is checked too, and reported as it stands in the row, without
    // added decimals.
    std::vector<IsletRow> islets = OneIslet;
    islets[0].reference = u"123456789012"_qs;
    EXPECT_EQ(saveNew(newCard(), islets).value, u"123456789012"_qs);
    EXPECT_TRUE(fileNames(path(u"Registre")).isEmpty());

    // 12345678.00 is exactly 11 characters and fits whole. With one digit more, 123456789.00 needs
    // 12, so the last decimal is dropped and 123456789.0 is stored.
    ParcelCard widest = changed([](ParcelCard &c) { c.areas[areabox::Gross] = u"12345678"_qs; });
    ASSERT_TRUE(saveNew(widest).saved);
    EXPECT_EQ(parcelSlot(1).get(ParcelRecord::GrossArea), u"12345678.00");
    ParcelCard wider = changed([](ParcelCard &c) { c.areas[areabox::Gross] = u"123456789"_qs; });
    ASSERT_TRUE(saveNew(wider).saved);
    EXPECT_EQ(parcelSlot(2).get(ParcelRecord::GrossArea), u"123456789.0");
}

TEST_F(ParcelSaveTest, EveryFailingWriteLeavesTheFilesAsTheyWere)
{
    // A first save puts all the files in place, so the sweep can check that existing content is
    // restored, and files that would not change need no write.
    ASSERT_TRUE(saveNew(newCard()).saved);
    const QByteArray firstParcel = readBytes(u"Registre/K7Parcelles.fic");
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [&] { return saveNew(newCard()).saved; });
    // Analysis, parcel and the parcel counter: the islets, the islet counter
    // and the colour file already hold what they would be written with.
    EXPECT_EQ(writes, 8);
    // The save that went through took the next slot and overwrote nothing.
    EXPECT_EQ(storage::readCount(u"Registre/K7ListeParc.fic"), 2);
    EXPECT_EQ(readBytes(u"Registre/K7Parcelles.fic").left(ParcelRecord::SlotLength), firstParcel);

    // An existing parcel whose analysis, or any other file, cannot be written.
    ParcelCard changed = newCard();
    // Name and analysis both change, so the parcel file and the analysis file each have something
    // to write.
    changed.text[cardtext::Name] = u"Le Pré"_qs;
    changed.analysis.values[0] = u"6.5"_qs;
    expectEveryWriteFailureUndone(
        m_folder.path(),
        [&] { return saveParcel(changed, CardBinding{true, 1, 2}, OneIslet, u"18/12/2026"_qs).saved; },
        WriteFailure::OneWrite);
    EXPECT_EQ(parcelSlot(1).get(ParcelRecord::ParcelName).trimmed(), u"Le Pré");
}
