/*
 * Checks what the handheld receives besides the histories: the forecast plan, the catalogues of
 * products and machines, and the images. Records are put in numbered slots, and name lists are
 * written where a catalogue has one. The functions under test then read them back from the program
 * folder and return files in memory, while the images are copied from disk to disk. The expected
 * values fix the order of the lines, the column widths, the cutting of long texts and which
 * records are passed over.
 */
#include "catalogues/EquipmentRecords.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "HandheldFixture.h"
#include "exchange/HandheldCatalogueFiles.h"
#include "exchange/HandheldPlanFile.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

using namespace exchange;

using namespace handheldfixture;

// writeSlots holds a write scope just for the length of its call, so the plan file is built after
// that scope has ended.
class HandheldPlanFileTest : public ProgramFolderTest {
protected:
    HandheldPlanFileTest() { makeFolder(u"Enreg"); }

    using L = cropplan::ForecastPlanLine;
    // A plan line with values that show each treatment of a field: a product with a leading blank,
    // a period longer than its place, a second unit of 999 that must not reach a total, and a
    // remark of 45 characters for a column of 40. Tests change single fields from there.
    storage::Record line(qint16 planNo, qint16 campaign = 2024)
    {
        storage::Record r = blank(L::SlotLength);
        r.set(L::PlanNo, planNo);
        r.set(L::Campaign, campaign);
        r.set(L::Crop, u"Blé tendre");
        r.set(L::Variety, u"Apache");
        r.set(L::YieldObjective, u"85");
        r.set(L::Family, u"Engrais");
        r.set(L::Product, u" Ammonitrate 33,5");
        r.set(L::Period, u"15/03/2024_31/03/2024");
        r.set(L::QuantityPerHa, qint16(250));
        r.set(L::Units[0], u"12.5");
        r.set(L::Units[1], u"999");
        r.set(L::Observation, QString(45, u'o'));
        return r;
    }
    void writePlanLines(const std::vector<storage::Record> &lines)
    {
        writeSlots(storage::subpath::ForecastPlan2, lines, storage::subpath::ForecastPlan2Counter);
    }
};

TEST_F(HandheldPlanFileTest, NoPlanOfTheCampaignGivesAnEmptyFile)
{
    EXPECT_EQ(handheldPlanFile(2024).bytes, "\"\"\r\n");
    // One line belongs to another campaign and one has plan and campaign 0, so nothing is left for
    // 2024 although the file and its counter exist.
    writePlanLines({line(1, 2023), line(0, 0)});
    const HandheldFile file = handheldPlanFile(2024);
    EXPECT_EQ(file.name, u"Dedod.txt");
    EXPECT_EQ(file.bytes, "\"\"\r\n");
}

TEST_F(HandheldPlanFileTest, APlanLineHoldsItsHeadingTotalsAndFirstTenProducts)
{
    // Plan 1 gets this line and the eleven added below, twelve in all, two more than the file has
    // places for. The large unit makes the total outgrow its column.
    storage::Record big = line(1);
    big.set(L::Units[0], u"99999");
    storage::Record longCrop = line(10);
    longCrop.set(L::Crop, QString(40, u'c'));
    longCrop.set(L::Variety, QString(35, u'v'));
    longCrop.set(L::YieldObjective, u"");
    longCrop.set(L::Units[0], u"0");
    // The plans are stored out of order, 2, 1, 10, and come out as 1, 10, 2: the numbers are
    // ordered as text, not by value.
    std::vector<storage::Record> lines{line(2), big, longCrop, line(0, 0)};
    for (int i = 0; i < 11; ++i)
        lines.push_back(line(1));
    writePlanLines(lines);

    const QList<QByteArray> written = linesOf(handheldPlanFile(2024).bytes);
    ASSERT_EQ(written.size(), 3);
    const QList<QByteArray> one = written[0].split('|');
    ASSERT_EQ(one.size(), 28); // 27 fields, each followed by a bar
    EXPECT_EQ(one[0], "2024");
    // This column is the position in the file counted from 0, not the plan number: plan 10 shows
    // 0001 further down.
    EXPECT_EQ(one[1], "0000");
    // Crop and variety are joined by two blanks and padded to 70.
    EXPECT_EQ(one[2], QByteArray("Bl\xe9 tendre  Apache").leftJustified(70));
    EXPECT_EQ(one[3], "00085");
    EXPECT_EQ(one[4], "100136.5"); // 99999 + 11 x 12.5: N util never counted
    EXPECT_EQ(one[5], "    0");
    EXPECT_EQ(one[16], QByteArray(40, 'o'));
    // The text stops inside the period: 24 characters of family and product, ;250; and the first 8
    // of the date make 37. The product's own leading blank does not add a second one.
    EXPECT_EQ(one[17], "Engrais Ammonitrate 33,5;250;15/03/20");
    EXPECT_EQ(one[26], "Engrais Ammonitrate 33,5;250;15/03/20"); // the tenth of twelve lines
    EXPECT_EQ(one[27], "");

    const QList<QByteArray> ten = written[1].split('|');
    EXPECT_EQ(ten[1], "0001");
    // Padding to 70 does not cut: 40 characters of crop, two blanks and 35 of variety give 77, so
    // a long heading widens its line.
    EXPECT_EQ(ten[2].size(), 77);
    // An empty yield objective is written as zeros.
    EXPECT_EQ(ten[3], "00000");
    EXPECT_EQ(ten[4], "    0");
    // Plan 10 has a single product, so the second place holds just its two separators. The place
    // is kept so that the number of fields stays the same.
    EXPECT_EQ(ten[18], ";;");

    const QList<QByteArray> two = written[2].split('|');
    EXPECT_EQ(two[1], "0002");
    // Totals are aligned to the right over 5 characters, and longer ones, such as plan 1's, are
    // written in full.
    EXPECT_EQ(two[4], " 12.5");
}

class HandheldCatalogueFilesTest : public ProgramFolderTest {
protected:
    HandheldCatalogueFilesTest() { makeFolder(u"Propos"); }

    // The files for the handheld are only read from the data.
    const storage::FixtureWriteScope fixtureWrites;

    // Returns the files by name and checks their common folder on the way. The map sorts by name,
    // so the order in which they were produced cannot be tested through it.
    std::map<QString, QByteArray> files() const
    {
        std::map<QString, QByteArray> named;
        for (const HandheldFile &file : handheldCatalogueFiles()) {
            EXPECT_EQ(file.folder, u"Prop");
            named[file.name] = file.bytes;
        }
        return named;
    }
};

TEST_F(HandheldCatalogueFilesTest, AnEmptyFarmStillGetsEveryFileEmpty)
{
    const std::map<QString, QByteArray> named = files();
    QStringList names;
    // With no records at all the eight files are still produced, each with its empty pair of
    // quotes.
    for (const auto &[name, bytes] : named) {
        names << name;
        EXPECT_EQ(bytes, "\"\"\r\n") << name.toStdString();
    }
    EXPECT_EQ(names, (QStringList{u"PropDivers.txt"_qs, u"PropEngrais.txt"_qs, u"PropFongicides.txt"_qs,
                                  u"PropHerbicides.txt"_qs, u"PropInsecticides.txt"_qs, u"PropInter.txt"_qs,
                                  u"PropIrrigation.txt"_qs, u"PropSemis.txt"_qs}));
}

TEST_F(HandheldCatalogueFilesTest, ProductsFollowTheirListOrderFromTheirRecords)
{
    using P = catalogues::PhytoProductRecord;
    // The list pairs a name with a slot number. Number 0 points to no record and gives no line.
    // The same name twice, for slots 1 and 3, gives two lines, and the text shown is the record's:
    // Alpha bis, not the listed Alpha.
    storage::writeNameList(catalogues::PhytoFamilies[0].names,
                           {{u"zeta"_qs, 2}, {u"Alpha"_qs, 1}, {u"nul"_qs, 0}, {u"Alpha"_qs, 3}});
    std::vector<storage::Record> herbicides;
    for (const char *name : {"Alpha", "Zeta", "Alpha bis"}) {
        storage::Record r = blank(P::SlotLength);
        r.set(P::ProductName, QString::fromLatin1(name));
        r.set(P::DosePerHa, u"1.5");
        r.set(P::Observation, QString(50, u'x'));
        herbicides.push_back(r);
    }
    writeSlots(catalogues::PhytoFamilies[0].products, herbicides);

    using S = catalogues::SeedRecord;
    std::vector<storage::Record> seeds;
    // Seeds are written without a name list. The family @@@@ marks a record to pass over, so slot
    // 2 is missing from the result, and slot 3 comes before slot 1 because Blé sorts before Orge.
    for (const char *family : {"Orge", "@@@@", "Bl\xe9"}) {
        storage::Record r = blank(S::SlotLength);
        r.set(S::Family, QString::fromLatin1(family));
        r.set(S::Crop, u"hiver");
        seeds.push_back(r);
    }
    writeSlots(storage::subpath::Seeds, seeds, storage::subpath::SeedCounter);

    using M = catalogues::ManureProductRecord;
    storage::writeNameList(catalogues::ManureSpeciesGroups[6].names, {{u"Compost"_qs, 1}});
    storage::Record compost = blank(M::SlotLength);
    // The number shown comes from this text, 7, and not from slot 1 or the list's number.
    compost.set(M::RecordNumberText, u"7");
    compost.set(M::ProductName, u"Compost de déchets verts");
    compost.set(M::Content[0], u"0.8");
    writeSlots(catalogues::ManureSpeciesGroups[6].products, {compost});

    const std::map<QString, QByteArray> named = files();
    const QList<QByteArray> herbicideLines = linesOf(named.at(u"PropHerbicides.txt"_qs));
    ASSERT_EQ(herbicideLines.size(), 3);
    EXPECT_EQ(herbicideLines[0], "001|" + QByteArray("Alpha").leftJustified(40) + "|1.5        |" + QByteArray(40, 'x'));
    EXPECT_TRUE(herbicideLines[1].startsWith("003|Alpha bis"));
    EXPECT_TRUE(herbicideLines[2].startsWith("002|Zeta"));

    const QList<QByteArray> seedLines = linesOf(named.at(u"PropSemis.txt"_qs));
    ASSERT_EQ(seedLines.size(), 2);
    EXPECT_TRUE(seedLines[0].startsWith("003|Bl\xe9"));
    EXPECT_TRUE(seedLines[1].startsWith("001|Orge"));
    EXPECT_EQ(seedLines[1].count('|'), 7);

    // Species, underscore and product share 40 characters: 29 for the species and one for the
    // underscore leave 10, so the product ends at Compost de. Contents that are not set stay as
    // blank columns of 5.
    EXPECT_EQ(linesOf(named.at(u"PropEngrais.txt"_qs)),
              QList<QByteArray>{"007|Autres amendements organiques_Compost de|0.8  |     |     |" + QByteArray(40, ' ')});
}

TEST_F(HandheldCatalogueFilesTest, MachinesTakeTheWorkTimeOfTheirLastLivePairing)
{
    using E = catalogues::EquipmentRecord;
    using T = catalogues::TractorPairRecord;
    storage::writeNameList(storage::subpath::SoilEquipmentNames, {{u"Charrue"_qs, 1}, {u"Herse"_qs, 2}, {u"Rouleau"_qs, 3}});
    std::vector<storage::Record> cards;
    for (const char *name : {"Charrue", "Herse", "Rouleau"}) {
        storage::Record r = blank(E::SlotLength);
        r.set(E::MatosText[0], QString::fromLatin1(name));
        cards.push_back(r);
    }
    writeSlots(storage::subpath::SoilEquipmentCards, cards);
    struct Pairing {
        const char *type;
        const char *name;
        qint16 hours;
        qint16 minutes;
    };
    std::vector<storage::Record> pairings;
    // The first two pairings name the same machine, the second with a trailing blank, and the
    // later time wins. The third has the type @@@@ and does not count. The fourth is for sowing,
    // so it gives no time to a soil machine.
    for (const Pairing p : {Pairing{"Sol", "Charrue", 1, 5}, Pairing{"Sol", "Charrue ", 125, 30},
                            Pairing{"@@@@", "Herse", 2, 0}, Pairing{"Semis", "Rouleau", 3, 0}}) {
        storage::Record r = blank(T::SlotLength);
        r.set(T::MatAssosFamille, QString::fromLatin1(p.type));
        r.set(T::MatAssosNom, QString::fromLatin1(p.name));
        r.set(T::MatAssosHeures, p.hours);
        r.set(T::MatAssosMn, p.minutes);
        pairings.push_back(r);
    }
    writeSlots(storage::subpath::TractorPairs, pairings);

    const QList<QByteArray> lines = linesOf(files().at(u"PropInter.txt"_qs));
    ASSERT_EQ(lines.size(), 3);
    // Hours and minutes have at least two digits each, but hours above 99 are not cut.
    EXPECT_EQ(lines[0].split('|')[2], "125:30");
    EXPECT_EQ(lines[1].split('|')[2], "00:00");
    // A machine without a usable pairing keeps its line with a time of zero, as a name in the list
    // is enough to be written.
    EXPECT_EQ(lines[2].split('|')[2], "00:00");
}

TEST_F(HandheldCatalogueFilesTest, ImagesAreCopiedIntoTheSynchronisedFolderButNeverThroughALink)
{
    QTemporaryDir sync;
    writeBytes(u"images/Echelle.txt", "1:5000");
    writeBytes(u"images/Plan1.jpg", "jpeg");
    writeBytes(u"images/sub/Ignored.jpg", "no");
    QFile old(QDir(sync.path()).filePath(u"Plan1.jpg"_qs));
    old.open(QIODevice::WriteOnly);
    old.write("old");
    // Closing writes the buffered bytes to disk, so the copy really meets an existing file to
    // replace.
    old.close();

    ASSERT_TRUE(copyHandheldImages(sync.path()));
    // Directories are listed too, which proves that the sub folder was neither entered nor
    // created.
    EXPECT_EQ(QDir(sync.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{u"Echelle.txt"_qs, u"Plan1.jpg"_qs}));
    QFile copied(QDir(sync.path()).filePath(u"Plan1.jpg"_qs));
    copied.open(QIODevice::ReadOnly);
    EXPECT_EQ(copied.readAll(), "jpeg");

    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(u"kept"_qs);
    QFile kept(outside);
    kept.open(QIODevice::WriteOnly);
    kept.write("kept");
    kept.close();
    // QFile::link does not replace an existing file, so the copied one is removed first.
    QFile::remove(QDir(sync.path()).filePath(u"Echelle.txt"_qs));
    QFile::link(outside, QDir(sync.path()).filePath(u"Echelle.txt"_qs));
    // Writing to the link would overwrite the file outside the synchronised folder. The copy must
    // report failure, and the file outside must still hold its own text.
    EXPECT_FALSE(copyHandheldImages(sync.path()));
    kept.open(QIODevice::ReadOnly);
    EXPECT_EQ(kept.readAll(), "kept");
}
