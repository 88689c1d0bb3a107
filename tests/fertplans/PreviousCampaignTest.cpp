#include "fertplans/PlanLists.h"
#include "fertplans/PreviousCampaign.h"

#include "catalogues/ManureProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"
#include "PlanRecordsFixture.h"

using namespace fertplans;

namespace {

const ParcelRef Parcel{QStringLiteral("001_002"), QStringLiteral("Grand Champ")};

class PreviousCampaignTest : public ProgramFolderTest {
protected:
    PreviousCampaignTest()
    {
        makeFolder(storage::subpath::RecordsFolder);
        makeFolder(storage::subpath::CataloguesFolder);
    }

    static void addHarvest(qint16 campaign, const QString &crop, const QString &yield, qint16 fate = 0,
                           const QString &name = Parcel.name)
    {
        fixture::addHarvest({Parcel.key, name}, campaign, crop, yield, fate);
    }

    static void addApplication(qint16 campaign, const QString &family, const QString &product, double n,
                               const QString &quantity = QStringLiteral("30"), const QString &name = Parcel.name)
    {
        fixture::addApplication({Parcel.key, name}, campaign, family, product, n, quantity);
    }

    static void addSeed(const QString &family, const QString &crop, const QString &needN, const QString &buriedN)
    {
        fixture::addSeed(family, crop, needN, buriedN);
    }
};

} // namespace

TEST_F(PreviousCampaignTest, PreviousCropIsTheLatestHarvestOfAnEarlierCampaign)
{
    EXPECT_FALSE(previousHarvest(Parcel, 2025));
    addHarvest(2024, u"Orge"_qs, u"6.5"_qs);
    addHarvest(2023, u"Colza"_qs, u"3.5"_qs);          // an older campaign written later
    addHarvest(2024, u"Blé tendre"_qs, u"7.5"_qs, 1);  // the same campaign, a later record
    addHarvest(2025, u"Maïs"_qs, u"10"_qs);            // the planned crop itself
    addHarvest(2024, u"Pois"_qs, u"4"_qs, 0, u"Autre"_qs);
    addHarvest(0, u"Lin"_qs, u"2"_qs);                 // emptied

    const std::optional<PreviousHarvest> harvest = previousHarvest(Parcel, 2025);
    ASSERT_TRUE(harvest);
    EXPECT_EQ(harvest->crop, u"Blé tendre");
    EXPECT_EQ(harvest->yield, u"7.5");
    EXPECT_TRUE(harvest->strawBuried);
}

TEST_F(PreviousCampaignTest, RemovalsUseTheLastSeedOfTheCrop)
{
    addSeed(u"Céréales"_qs, u"Blé tendre"_qs, u"1.5"_qs, u"1.2"_qs);
    addSeed(u"Céréales"_qs, u"Blé tendre"_qs, u"1.9"_qs, u"1.8"_qs);
    EXPECT_EQ(previousCropRemovals(u"Blé tendre"_qs, 7.5, false)->n, u"14"); // 14.25
    EXPECT_EQ(previousCropRemovals(u"Blé tendre"_qs, 7.5, true)->n, u"14");  // 13.5 away from zero
    EXPECT_FALSE(previousCropRemovals(u"Orge"_qs, 7.5, false));
}

TEST_F(PreviousCampaignTest, ApplicationsOfThePreviousCampaignAreSummedByKind)
{
    addApplication(2023, u"Engrais"_qs, u"Ammonitrate"_qs, 90);        // two campaigns back
    addApplication(2024, u"Engrais"_qs, u"Ammonitrate"_qs, 40);
    addApplication(2024, u"Bov"_qs, u"Fumier"_qs, 20, u"25"_qs);
    addApplication(2024, u"Engrais"_qs, u"Urée"_qs, 5.5);
    addApplication(2024, u"Vol"_qs, u"Fientes"_qs, 12, u"3"_qs);
    addApplication(2024, u"Engrais"_qs, u"Urée"_qs, 50, u"1"_qs, u"Autre"_qs); // another parcel's name
    addApplication(2025, u"Engrais"_qs, u"Urée"_qs, 50);               // the current campaign

    const PreviousApplications applied = previousApplications(Parcel, 2025);
    EXPECT_EQ(applied.mineral, (NutrientTexts{u"45.5"_qs, u"20"_qs, u"0"_qs}));
    EXPECT_EQ(applied.organic, (NutrientTexts{u"32"_qs, u"20"_qs, u"0"_qs}));
    EXPECT_EQ(applied.manure, u"Fumier");
    EXPECT_EQ(applied.manureQuantity, u"25");

    const PreviousApplications none = previousApplications(Parcel, 2030);
    EXPECT_EQ(none.mineral, (NutrientTexts{u"0"_qs, u"0"_qs, u"0"_qs}));
    EXPECT_TRUE(none.manure.isEmpty());
}

TEST_F(PreviousCampaignTest, ListsSkipDeletedSeedsAndInvalidManures)
{
    addSeed(u"Céréales"_qs, u"Blé tendre"_qs, u"1.9"_qs, u"1.8"_qs);
    addSeed(u"@@@@"_qs, u"Orge"_qs, u"1"_qs, u"1"_qs);
    addSeed(u"Crucifères"_qs, u"Moutarde"_qs, u"2"_qs, u"2"_qs);

    const std::vector<PreviousCropItem> crops = previousCropList(true);
    ASSERT_EQ(crops.size(), 2u);
    EXPECT_EQ(crops[1].seedNo, 3);
    EXPECT_EQ(crops[0].perUnit[0], u"1.8");
    EXPECT_EQ(previousCropList(false)[0].perUnit[0], u"1.9");
    EXPECT_EQ(catchCropList()[1].text, u"Crucifères Moutarde");
    EXPECT_EQ(catchCropExports(3, 4), (NutrientTexts{u"12"_qs, u"13"_qs, u"14"_qs}));
    EXPECT_FALSE(catchCropExports(3, 6));

    const storage::FixtureWriteScope fixtureWrites; // the list only reads
    using M = catalogues::ManureProductRecord;
    const auto writeCard = [](QStringView file, int slot, const QString &name, const QString &n) {
        storage::Record card(M::SlotLength);
        card.set(M::ProductName, name);
        card.set(M::Content[0], n);
        card.set(M::NEquivalenceOther, u"0.15");
        ASSERT_TRUE(storage::RecordFile(file, M::SlotLength).write(slot, card));
    };
    writeCard(storage::subpath::CattleManures, 2, u"Fumier de bovins"_qs, u"5.5"_qs);
    writeCard(storage::subpath::OtherManures, 1, u"Compost"_qs, u"7"_qs);
    ASSERT_TRUE(storage::writeNameList(storage::subpath::CattleManureNames,
                                       {{u"Fumier"_qs, 2}, {u" "_qs, 3}, {u"Perdu"_qs, 0}}));
    ASSERT_TRUE(storage::writeNameList(storage::subpath::OtherManureNames, {{u"Compost"_qs, 1}}));

    const std::vector<ManureItem> manures = manureList();
    ASSERT_EQ(manures.size(), 2u);
    EXPECT_EQ(manures[0].listName, u"Fumier");
    EXPECT_EQ(manures[0].label, u"Bovins Fumier de bovins");
    EXPECT_EQ(manures[0].figures.n, 5.5);
    EXPECT_EQ(manures[0].figures.otherCoefficient, 0.15);
    EXPECT_EQ(manures[1].label, u"Autres MO Compost");
}

TEST(ManureKeptAlike, NamesTheManureAPlanWouldFindInPlaceOfTheChosenOne)
{
    const auto item = [](const char *listName, const char *label) {
        return ManureItem{QString::fromUtf8(listName), QString::fromUtf8(label), {}};
    };
    const ManureItem compost = item("Compost", "Autres MO Compost");
    const ManureItem litterA = item("A", "Bovins Fumier composté de bovins sur litière A");
    const ManureItem litterB = item("B", "Bovins Fumier composté de bovins sur litière B");
    const struct {
        const char *what;
        std::vector<ManureItem> items;
        int chosen;
        std::optional<int> found;
    } cases[] = {
        {"labels apart", {item("Fumier", "Bovins Fumier"), compost}, 1, std::nullopt},
        {"the later of two labels kept alike", {litterA, litterB}, 1, 0},
        {"the first of two labels kept alike", {litterA, litterB}, 0, std::nullopt},
        {"an earlier list name equal to the kept label", {item("Autres MO Compost", "Bovins Fumier"), compost}, 1, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(manureKeptAlike(c.items, c.chosen), c.found) << c.what;
}
