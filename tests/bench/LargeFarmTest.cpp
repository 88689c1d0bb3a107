#include "FolderFiles.h"
#include "LargeFarm.h"
#include "ScreenBench.h"

#include "app/FarmIdentityFile.h"

#include "catalogues/EquipmentTypes.h"
#include "catalogues/StockStatus.h"
#include "catalogues/PickListWindow.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/ForecastPlanLine.h"
#include "organic/ManureMovements.h"
#include "records/OperationFiles.h"
#include "register/ParcelRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FolderIdentity.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using largefarm::LargeFarmSize;

constexpr LargeFarmSize Small{.parcels = 12,
                               .campaigns = 3,
                               .equipmentCards = 10,
                               .products = 16,
                               .notes = 30,
                               .journalEntries = 40,
                               .harvests = 36,
                               .applications = 80,
                               .registerLines = 120,
                               .forecastPlans = 6,
                               .livestockLines = 6,
                               .manureMovements = 12};

// Every file of the folder with its bytes' digest, in name order.
QStringList folderDigest(const QString &folder)
{
    QStringList lines;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        lines << it.filePath().mid(folder.size()) + u' '
                     + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
    }
    lines.sort();
    return lines;
}

class LargeFarmTest : public ProgramFolderTest {};

TEST_F(LargeFarmTest, SmallFarmHoldsWhatItsSizesAsk)
{
    ASSERT_TRUE(largefarm::buildLargeFarm(m_folder.path(), Small));

    EXPECT_EQ(storage::readCount(storage::subpath::ParcelCounter), 12);
    EXPECT_EQ(storage::RecordFile(storage::subpath::Parcels, parcels::ParcelRecord::SlotLength).slotCount(), 12);
    EXPECT_EQ(storage::readCount(storage::subpath::IsletCounter), 2);
    EXPECT_EQ(cropplan::readCropPlanCounter(), 12 * 3);
    for (qint16 campaign = largefarm::FirstCampaign; campaign <= largefarm::lastCampaign(Small); ++campaign)
        EXPECT_EQ(cropplan::liveRecords(campaign).size(), 12u) << campaign;
    // The last campaign's crop is every parcel's current crop.
    const storage::Record parcel =
        storage::RecordFile(storage::subpath::Parcels, parcels::ParcelRecord::SlotLength).read(5);
    EXPECT_EQ(parcel.get(parcels::ParcelRecord::CropCampaign), largefarm::lastCampaign(Small));

    int cards = 0;
    for (const catalogues::EquipmentType &type : catalogues::equipmentTypes())
        cards += storage::readNameList(type.nameList).items.size();
    EXPECT_EQ(cards, 10);
    int products = 0;
    for (const catalogues::StockRow &row : catalogues::stockStatusRows(catalogues::listSortsBefore))
        products += row.cells[catalogues::StockScreenColumn].isEmpty() ? 0 : 1;
    EXPECT_EQ(products, 16);
    EXPECT_EQ(storage::readCount(storage::subpath::ObservationNoteCounter), 30);
    // Prints need a whole identity for their banner.
    EXPECT_TRUE(app::readFarmIdentity().complete);
    // One entry in six each is a sowing, a treatment and a charge: 22
    // interventions on runs of 12 and 10 parcels, the last campaign first,
    // then 6 of each other kind, all in the last campaign.
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 40);
    EXPECT_EQ(storage::readCount(storage::subpath::InterventionCounter), 22);
    EXPECT_EQ(storage::readCount(storage::subpath::SowingCounter), 6);
    EXPECT_EQ(storage::readCount(storage::subpath::TreatmentCounter), 6);
    EXPECT_EQ(storage::readCount(storage::subpath::ChargeCounter), 6);
    EXPECT_EQ(records::readJournal(largefarm::lastCampaign(Small)).size(), 30u);
    EXPECT_EQ(records::readJournal(largefarm::FirstCampaign).size(), 0u);
    EXPECT_EQ(storage::readCount(storage::subpath::HarvestCounter), 36);
    EXPECT_EQ(storage::readCount(storage::subpath::FertilisationCounter), 80);
    // Two plans in each campaign share its parcels; their manure lines add
    // to the register.
    EXPECT_EQ(storage::readCount(storage::subpath::PlanNumberCounter), 6);
    EXPECT_EQ(cropplan::plansWithLines().size(), 6u);
    for (const cropplan::CropPlanSlot &parcel : cropplan::liveRecords(largefarm::lastCampaign(Small)))
        EXPECT_NE(parcel.record.get(cropplan::CropPlanParcelRecord::ForecastPlanNo), 0);
    EXPECT_EQ(storage::readCount(storage::subpath::SpreadingRegisterCounter), 126);
    EXPECT_EQ(storage::readCount(storage::subpath::LivestockCounter), 6);
    EXPECT_EQ(organic::readMovementCounter().slotCount, 12);
}

// The counts that grow with a farm grow until the 16-bit numbers of the crop
// plan (every parcel in every campaign) and of the journal are full; the
// rest stay.
TEST(LargeFarmGrowth, GrowsWhatGrowsAsFarAsItsFilesNumber)
{
    const LargeFarmSize large;
    const LargeFarmSize grown = largefarm::grownSize(large, 4);
    EXPECT_EQ(grown.parcels, 32767 / 20);
    EXPECT_EQ(grown.journalEntries, 32767);
    EXPECT_EQ(grown.harvests, 40000);
    EXPECT_EQ(grown.applications, 160000);
    EXPECT_EQ(grown.registerLines, 200000);
    for (const auto &[count, kept] :
         {std::pair{grown.campaigns, large.campaigns}, {grown.equipmentCards, large.equipmentCards},
          {grown.products, large.products}, {grown.notes, large.notes}, {grown.forecastPlans, large.forecastPlans},
          {grown.livestockLines, large.livestockLines}, {grown.manureMovements, large.manureMovements}})
        EXPECT_EQ(count, kept);
    // A farm already past a limit keeps what it had.
    EXPECT_EQ(largefarm::grownSize({.journalEntries = 40000}, 4).journalEntries, 40000);
}

// The grown farm is written through the program's own saves, which refuse
// what their files cannot number: it builds whole.
TEST_F(LargeFarmTest, GrownSmallFarmHoldsItsGrownCounts)
{
    ASSERT_TRUE(largefarm::buildLargeFarm(m_folder.path(), Small, 4));

    EXPECT_EQ(storage::readCount(storage::subpath::ParcelCounter), 48);
    EXPECT_EQ(cropplan::readCropPlanCounter(), 48 * 3);
    for (qint16 campaign = largefarm::FirstCampaign; campaign <= largefarm::lastCampaign(Small); ++campaign)
        EXPECT_EQ(cropplan::liveRecords(campaign).size(), 48u) << campaign;
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 160);
    EXPECT_EQ(storage::readCount(storage::subpath::HarvestCounter), 144);
    EXPECT_EQ(storage::readCount(storage::subpath::FertilisationCounter), 320);
    EXPECT_EQ(storage::readCount(storage::subpath::ObservationNoteCounter), 30);
}

TEST_F(LargeFarmTest, SameSizesGiveTheSameBytes)
{
    QTemporaryDir other;
    ASSERT_TRUE(largefarm::buildLargeFarm(other.path(), Small));
    ASSERT_TRUE(largefarm::buildLargeFarm(m_folder.path(), Small));
    EXPECT_EQ(folderDigest(other.path()), folderDigest(m_folder.path()));
}

// The benchmarks that write time a farm's usual saves on a copy of the large
// farm: the copy holds every file of the farm, hidden ones included, and the
// identity of the folder it now is, so that no timed save makes one.
TEST_F(LargeFarmTest, CopiesForTheBenchmarksTakeEveryFileHiddenOnesIncluded)
{
    writeBytes(u"K7Fichier.fic", "visible");
    writeBytes(u".cache", "cachée");
    writeBytes(u"Enreg/.sous-dossier/.cache", "cachée plus bas");
    QTemporaryDir copy;
    ASSERT_TRUE(screenbench::copyFolder(m_folder.path(), copy.path()));
    EXPECT_EQ(filesUnder(copy.path()), filesUnder(m_folder.path()));
}

TEST_F(LargeFarmTest, AFarmCopiedForUseHasAnIdentityOfItsOwnWhichItsFirstSaveKeeps)
{
    ASSERT_TRUE(largefarm::buildLargeFarm(m_folder.path(), Small));
    const QByteArray builtIdentity = storage::findFolderIdentity().identity;
    QTemporaryDir copy;
    screenbench::useCopyOfFarm(m_folder.path(), copy.path(), Small);

    const QString identityFile = u'/' + QFileInfo(storage::folderIdentityPath()).fileName();
    QMap<QString, QByteArray> built = filesUnder(m_folder.path());
    QMap<QString, QByteArray> copied = filesUnder(copy.path());
    ASSERT_TRUE(copied.contains(identityFile));
    const QByteArray copyIdentity = copied.take(identityFile);
    built.remove(identityFile);
    EXPECT_EQ(copied, built);
    const storage::FoundIdentity found = storage::findFolderIdentity();
    EXPECT_EQ(found.file, storage::IdentityFile::MadeHere);
    EXPECT_NE(found.identity, builtIdentity);

    ASSERT_TRUE(storage::save([] { return storage::writeCount(storage::subpath::HarvestCounter, 5); }));
    EXPECT_EQ(filesUnder(copy.path()).value(identityFile), copyIdentity);
}

} // namespace
