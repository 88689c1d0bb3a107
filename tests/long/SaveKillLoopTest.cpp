// Interventions, sowings and manure applications saved in a random order,
// each killed at a random write, or cut by a power cut at a random write or
// flush, or let complete (under a power cut, then cut), 400 times. After each
// start, the files must be exactly as before the save stopped, and every
// record and its journal entry must link each other, the stocks and the
// register count matching the operations counted. Long: not in the default
// run (ctest -C Long -L long).
#include "catalogues/ManureProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "cropplan/CropPlanFile.h"
#include "records/FertilisationRecord.h"
#include "records/FertilisationSave.h"
#include "records/InterventionFixture.h"
#include "records/InterventionSave.h"
#include "records/JournalEntry.h"
#include "records/SowingFixture.h"
#include "records/SowingRecord.h"
#include "storage/FileWrite.h"
#include "storage/FixtureWrites.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "support/WriteFaultSweep.h"

#include <QElapsedTimer>

#include <random>

using namespace records;
using CP = cropplan::CropPlanParcelRecord;

namespace {

constexpr int SeedNo = 1;
constexpr int ManureNo = 1;

class SaveKillLoopTest : public ProgramFolderTest {
protected:
    SaveKillLoopTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        for (int slot : {1, 2}) {
            storage::Record plan = cropplan::blankCropPlanRecord();
            plan.set(CP::Campaign, 2024);
            plan.set(CP::IsletNo, 1);
            plan.set(CP::ParcelNo, qint16(slot));
            EXPECT_TRUE(cropplan::writeCropPlanRecord(slot, plan));
        }
        EXPECT_TRUE(cropplan::writeCropPlanCounter(2));
        sowingfixture::writeSeed(SeedNo, {});
        using M = catalogues::ManureProductRecord;
        storage::Record manure(M::SlotLength);
        manure.set(M::Stock, u"100000.000");
        EXPECT_TRUE(storage::RecordFile(storage::subpath::CattleManures, M::SlotLength).writeHead(ManureNo, manure, M::Length));

        sowingWork.boxes.date = u"15/10/2024"_qs;
        sowingWork.boxes.numbers[box::Surface] = u"2.00"_qs;
        sowingWork.pickSeed(SeedNo, sowingfixture::seedCard(SeedNo), {}, std::nullopt);

        manureInput.campaign = 2024;
        manureInput.boxes.date = u"15/03/2024"_qs;
        manureInput.family = u"Bov"_qs;
        manureInput.familyLabel = u"Bovins"_qs;
        manureInput.productNo = ManureNo;
        manureInput.productName = u"Fumier pailleux"_qs;
        manureInput.boxes.numbers[fert::CoeffN] = u"0.60"_qs;
        manureInput.boxes.units.fill(u"0"_qs);
        manureInput.boxes.units[0] = u"165"_qs;
        manureInput.boxes.numbers[box::Surface] = u"5.00"_qs;
        manureInput.boxes.numbers[box::QuantityPerHa] = u"30.00"_qs;
        manureInput.boxes.numbers[box::Quantity] = u"150.00"_qs;
    }

    static RetainedParcel parcel(int number)
    {
        const QString text = basic::formatNumber(number, u"000");
        return {u"001"_qs, text, u"Parcelle "_qs + text, u"Blé"_qs, u"Céréales"_qs, u"2.50"_qs};
    }

    // A save let complete must have saved: a refused save would leave the
    // loop nothing to kill. The child's odd end fails the run.
    static void savedOrExit(InterventionSaveOutcome outcome)
    {
        if (outcome != InterventionSaveOutcome::Saved) {
            std::cerr << "save refused: " << int(outcome) << '\n';
            std::_Exit(3);
        }
    }

    // The saves of the loop, each on both parcels.
    std::vector<std::function<void()>> saves()
    {
        return {
            [this] { savedOrExit(saveIntervention(intervention, interventionWork, {parcel(1), parcel(2)})); },
            [this] {
                SowingWork work = sowingWork;
                savedOrExit(saveSowing(2024, work, {parcel(1), parcel(2)}));
            },
            [this] {
                savedOrExit(
                    saveFertilisation(manureInput, {{1, parcel(1)}, {2, parcel(2)}}).outcome);
            },
        };
    }

    // What the raw files say against each other: every counted record links
    // a counted journal entry that links it back, every entry is one of
    // theirs, the stocks and the register follow the counted operations.
    static QStringList disagreements()
    {
        QStringList found;
        const qint32 entries = storage::readCount(storage::subpath::JournalCounter);
        const storage::RecordFile journal(storage::subpath::Journal, JournalEntry::SlotLength);
        qint32 linked = 0;
        const auto check = [&](QStringView file, QStringView counter, int slotLength,
                               const std::function<void(const storage::Record &)> &counted) {
            const qint32 count = storage::readCount(counter);
            if (count > storage::RecordFile(file, slotLength).slotCount())
                found << file.toString() + QStringLiteral(" counts slots it does not hold");
            for (int slot = 1; slot <= count; ++slot) {
                const storage::Record record = storage::RecordFile(file, slotLength).read(slot);
                const int link = record.get(OperationHead::standard().Link);
                if (link < 1 || link > entries || journal.read(link).get(JournalEntry::Link) != slot)
                    found << QStringLiteral("%1 record %2 -> entry %3").arg(file).arg(slot).arg(link);
                counted(record);
                ++linked;
            }
        };
        double sown = 0;
        check(storage::subpath::Interventions, storage::subpath::InterventionCounter, InterventionRecord::SlotLength,
              [](const storage::Record &) {});
        check(storage::subpath::Sowings, storage::subpath::SowingCounter, SowingRecord::SlotLength,
              [&](const storage::Record &r) { sown += basic::parseNumber(r.get(SowingRecord::Quantity)); });
        qint32 applications = 0;
        check(storage::subpath::Fertilisations, storage::subpath::FertilisationCounter, FertilisationRecord::SlotLength,
              [&](const storage::Record &) { ++applications; });
        if (linked != entries)
            found << QStringLiteral("%1 entries for %2 records").arg(entries).arg(linked);
        if (qAbs(basic::parseNumber(sowingfixture::seedStock(SeedNo)) + sown - 1000) > 0.001)
            found << u"seed stock "_qs + sowingfixture::seedStock(SeedNo);
        using M = catalogues::ManureProductRecord;
        const double spread = 150.0 * applications / 2;
        const QString manure = storage::RecordFile(storage::subpath::CattleManures, M::SlotLength).read(ManureNo).get(M::Stock);
        if (qAbs(basic::parseNumber(manure) + spread - 100000) > 0.001)
            found << u"manure stock "_qs + manure;
        if (storage::readCount(storage::subpath::SpreadingRegisterCounter) != applications / 2)
            found << u"register lines"_qs;
        return found;
    }

    InterventionInput intervention = interventionfixture::harrowingInput();
    InterventionWork interventionWork = interventionfixture::harrowingWork();
    SowingWork sowingWork;
    FertilisationInput manureInput;
};

} // namespace

TEST_F(SaveKillLoopTest, FourHundredRandomKillsAndPowerCutsLeaveFilesThatAgree)
{
    const std::vector<std::function<void()>> loop = saves();
    std::mt19937 random(43);
    // The power cuts are played: flushes to disk would only cost time.
    const storage::SkipDiskFlushScope noFlush;
    QElapsedTimer timer;
    timer.start();
    int killed = 0;
    int disagreeing = 0;
    for (int run = 1; run <= 400; ++run) {
        const auto before = folderContents(m_folder.path());
        const std::size_t save = random() % loop.size();
        const storage::WriteFault fault =
            random() % 2 == 0 ? storage::WriteFault::KillsProcess : storage::WriteFault::PowerCut;
        // Past the most writes of any of them (and, for a power cut, which
        // may stop a save at a flush too, its flushes), some saves complete.
        const int killing = 1 + int(random() % (fault == storage::WriteFault::PowerCut ? 28 : 14));
        const bool completed = runInChild(loop[save], killing, fault);
        storage::checkProgramFolderAtStart();
        QStringList found = disagreements();
        if (!completed && folderContents(m_folder.path()) != before)
            found << u"not as before the save"_qs;
        killed += completed ? 0 : 1;
        if (!found.isEmpty()) {
            ++disagreeing;
            ADD_FAILURE() << "run " << run << ", save " << save << " stopped (" << int(fault) << ") at write "
                          << killing << ": "
                          << found.join(u"; ").toStdString();
        }
    }
    std::cout << "400 runs, " << killed << " killed or cut, " << disagreeing << " leaving files that disagree, "
              << timer.elapsed() << " ms, journal " << storage::readCount(storage::subpath::JournalCounter) << " entries\n";
    EXPECT_EQ(disagreeing, 0);
    EXPECT_GT(killed, 0);
}
