/*
 * Checks the building blocks of the handheld export one at a time: the quoted text format, the
 * remembered folder and the search for it, writing into that folder, and the crop plan texts. The
 * folder tests build a tree in a temporary place, apart from the program folder that stores the
 * remembered path. The crop plan tests write records first and then compare the generated bytes,
 * which are Latin-1 with fixed column widths.
 */
#include "cropplan/CropPlanFile.h"
#include "exchange/HandheldCropPlanFiles.h"
#include "exchange/HandheldExchangeFile.h"
#include "exchange/SyncFolderSearch.h"
#include "storage/FixtureWrites.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace exchange;

namespace {

void makeFile(const QString &path)
{
    // Opening a file for writing does not create its parent folders, so they are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

} // namespace

TEST(HandheldExchangeFileTest, LinesGoBetweenQuotesAndFieldsLoseTheirSeparators)
{
    // The opening quote stands right before the first line and the closing one on a line of its
    // own; with no lines the two meet.
    EXPECT_EQ(exchangeFileBytes({}), "\"\"\r\n");
    EXPECT_EQ(exchangeFileBytes({u"Blé|1"_qs, u"2"_qs}), "\"Bl\xe9|1\r\n2\r\n\"\r\n");

    // A double quote or bar inside a field would break the format, so they become an apostrophe
    // and a slash. CR, LF and NUL each turn into one space, which is why "b" and "c" end up two
    // spaces apart.
    EXPECT_EQ(exchangeField(u"un \"pré\" | a;b\r\nc\0d"_qs), u"un 'pré' / a;b  c d"_qs);
    // With the second argument true, semicolons are replaced as well, by commas.
    EXPECT_EQ(exchangeField(u"a;b|c"_qs, true), u"a,b/c"_qs);
}

class SyncFolderTest : public ProgramFolderTest {
protected:
    QString place(const QString &relative) const { return QDir(m_place.path()).filePath(relative); }
    QTemporaryDir m_place;
};

TEST_F(SyncFolderTest, TheRememberedFolderIsAnAbsoluteFolderOfThisMachine)
{
    EXPECT_FALSE(readSyncFolder());
    ASSERT_TRUE(writeSyncFolder(u"/home/ferme/Mobile/ORVAMobile/"_qs));
    EXPECT_EQ(readBytes(storage::subpath::HandheldFolderFile), "\"/home/ferme/Mobile/ORVAMobile/\"\r\n");
    EXPECT_EQ(readSyncFolder(), u"/home/ferme/Mobile/ORVAMobile/"_qs);

    // Three stored values that must read as no folder: a drive path, which is not absolute on this
    // system, a relative path, and a text without its closing quote.
    for (const QByteArray &stored : {QByteArray("\"C:\\Docs\\ORVAMobile\\\"\r\n"),
                                     QByteArray("\"ORVAMobile/\"\r\n"), QByteArray("\"/home/x")})
    {
        writeBytes(storage::subpath::HandheldFolderFile, stored);
        EXPECT_FALSE(readSyncFolder()) << stored.constData();
    }
}

// Finds need a regular file in ORVAMobile/EnCours (any case); hidden folders,
// links and folders deeper than eight levels are not searched; the last find
// in name order wins.
TEST_F(SyncFolderTest, TheSearchKeepsTheLastFolderWhoseCurrentFilesHoldAFile)
{
    makeFile(place(u"a/ORVAMobile/EnCours/op.txt"_qs));
    makeFile(place(u"b/orvamobile/encours/op.txt"_qs));
    QDir().mkpath(place(u"c/ORVAMobile/EnCours/only-a-folder"_qs));
    makeFile(place(u"d/.cache/ORVAMobile/EnCours/op.txt"_qs));
    // Counted from the top, ORVAMobile is ten levels down here and out of reach. Started from e/1
    // it is on the eighth level, so the search further down does find it.
    makeFile(place(u"e/1/2/3/4/5/6/7/8/ORVAMobile/EnCours/op.txt"_qs));
    QFile::link(m_place.path(), place(u"f"_qs)); // a loop
    makeFile(place(u"g/outside.txt"_qs));
    QDir().mkpath(place(u"h/ORVAMobile/EnCours"_qs));
    // A link to a regular file does not count as a file. As h is last in name order, this folder
    // would win if it did.
    QFile::link(place(u"g/outside.txt"_qs), place(u"h/ORVAMobile/EnCours/link.txt"_qs));

    int pending = 0;
    // Only a and b qualify, and b comes later. Each folder after them that is wrongly accepted
    // would replace b in the result. The path comes back spelled as on disk, with a closing slash.
    EXPECT_EQ(searchSyncFolder(m_place.path(), [&] { ++pending; }), place(u"b/orvamobile/"_qs));
    EXPECT_GT(pending, 10);
    EXPECT_EQ(searchSyncFolder(place(u"a"_qs)), place(u"a/ORVAMobile/"_qs));
    EXPECT_EQ(searchSyncFolder(place(u"c"_qs)), QString());
    EXPECT_EQ(searchSyncFolder(place(u"e/1"_qs)), place(u"e/1/2/3/4/5/6/7/8/ORVAMobile/"_qs));
    EXPECT_EQ(searchSyncFolder(place(u"missing"_qs)), QString());

    // The first two roots are listed although this tree has no such folders; the place itself
    // comes last.
    const QList<SyncFolderRoot> roots = syncFolderRoots(m_place.path());
    ASSERT_EQ(roots.size(), 3);
    EXPECT_EQ(roots[0].caption, u"Recherche 1");
    EXPECT_EQ(roots[0].root, place(u"Documents and Settings"_qs));
    EXPECT_EQ(roots[1].root, place(u"Users"_qs));
    EXPECT_EQ(roots[2].root, m_place.path());
}

TEST_F(SyncFolderTest, FilesGoOnlyIntoTheHandheldsOwnFolders)
{
    const QString sync = place(u"ORVAMobile/"_qs);
    QDir().mkpath(place(u"ORVAMobile/EnCours"_qs));
    // The name on disk differs in case from the one written below. The write must reuse this file
    // instead of putting a second one beside it.
    makeFile(place(u"ORVAMobile/EnCours/CAMPAGNE.TXT"_qs));
    QDir().mkpath(place(u"elsewhere"_qs));
    QFile::link(place(u"elsewhere"_qs), place(u"ORVAMobile/Histo"_qs));

    EXPECT_TRUE(writeHandheldFile(sync, handheld::Encours, u"Campagne.txt", "2009\r\n"));
    QFile written(place(u"ORVAMobile/EnCours/CAMPAGNE.TXT"_qs));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "2009\r\n");
    // Prop does not exist, and the write fails rather than creating it. Histo is a link that leads
    // outside the sync folder, so it is refused too, and the folder it points to must stay empty.
    EXPECT_FALSE(writeHandheldFile(sync, handheld::Prop, u"Cultures.txt", "x"));
    EXPECT_FALSE(writeHandheldFile(sync, handheld::Histo, u"Histo.txt", "x"));
    EXPECT_TRUE(QDir(place(u"elsewhere"_qs)).isEmpty());

    makeFile(place(u"target.txt"_qs));
    // The rule for linked folders holds for a linked file inside a real folder as well.
    QFile::link(place(u"target.txt"_qs), place(u"ORVAMobile/EnCours/Lien.txt"_qs));
    EXPECT_FALSE(writeHandheldFile(sync, handheld::Encours, u"Lien.txt", "y"));
}

class HandheldCropPlanFilesTest : public ProgramFolderTest {
protected:
    // The tests fill this by position, so the order of the fields matters. The campaign comes last
    // so that it can be left out.
    struct Plan {
        qint16 islet;
        qint16 parcel;
        QString crop;
        QString family;
        QString cultivated;
        QString spreadable;
        qint16 campaign = 2009;
    };
    void writePlan(const std::vector<Plan> &plans)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using R = cropplan::CropPlanParcelRecord;
        makeFolder(u"Enreg");
        int slot = 0;
        for (const Plan &p : plans) {
            storage::Record record = cropplan::blankCropPlanRecord();
            // The register and forecast numbers differ from the slot, so that a mix-up shows in
            // the output: the second plan is written to slot 2 with register number 6 and forecast
            // number 1.
            record.set(R::RegisterNo, qint16(slot + 5));
            record.set(R::Campaign, p.campaign);
            record.set(R::IsletNo, p.islet);
            record.set(R::ParcelNo, p.parcel);
            record.set(R::ParcelName, u"Parcelle du bas, côté rivière (nord-est)"_qs);
            record.set(R::CropName, p.crop);
            record.set(R::CropFamily, p.family);
            record.set(R::CultivatedArea, p.cultivated);
            record.set(R::SpreadableArea, p.spreadable);
            record.set(R::ForecastPlanNo, qint16(slot));
            cropplan::writeCropPlanRecord(++slot, record);
        }
        // After the loop slot equals the number of records written, which is what the counter must
        // hold.
        cropplan::writeCropPlanCounter(slot);
    }
};

TEST_F(HandheldCropPlanFilesTest, AnEmptyCampaignStillNamesItselfAndListsNothing)
{
    const HandheldCropPlanFiles files = handheldCropPlanFiles(2009);
    EXPECT_EQ(files.campaign, "2009\r\n");
    EXPECT_EQ(files.parcelList, "\"\"\r\n");
    EXPECT_EQ(files.cropList, "");
    EXPECT_EQ(files.cropRecap, "\"\"\r\n");
}

TEST_F(HandheldCropPlanFilesTest, ParcelsCropsAndAreasOfTheCampaign)
{
    // Lines are expected by islet, then parcel: records 2, 4 and 1. The 2008 record must appear
    // nowhere, not even in the totals.
    writePlan({{2, 1, u"Orge"_qs, u"Céréales"_qs, u"1234.56"_qs, u"2"_qs},
               {1, 3, u"blé tendre"_qs, u"Céréales"_qs, u"12.50"_qs, u"10"_qs},
               {0, 0, u"Prairie"_qs, u"Fourrages"_qs, u"3"_qs, u"3"_qs}, // no islet: recap only
               {1, 4, u"Blé tendre"_qs, u"Céréales"_qs, u"1.5"_qs, u"x"_qs},
               {1, 5, u"Orge"_qs, u"Céréales"_qs, u"1"_qs, u"1"_qs, 2008}});

    const QList<QByteArray> lines = handheldCropPlanFiles(2009).parcelList.split('\n');
    ASSERT_EQ(lines.size(), 5); // three lines, the closing quote line, nothing after it
    // Splitting at the line feed leaves the carriage return at the end of the line; it is dropped
    // before measuring. The extra 1 in the size is the opening quote.
    const QByteArray first = lines[0].chopped(1);
    EXPECT_EQ(first.size(), 1 + 161);
    EXPECT_EQ(first.left(19), "\"00002|006|001|003 ");
    // The name is cut to 36 characters, which loses its last four, "est)".
    EXPECT_EQ(first.mid(19, 36), "Parcelle du bas, c\xf4t\xe9 rivi\xe8re (nord-");
    EXPECT_EQ(first.mid(55), "|12.50 |10    |2009|bl\xe9 tendre                              |"
                             "C\xe9r\xe9" "ales                                |00001");
    EXPECT_TRUE(lines[1].startsWith("00004|008|001|004 "));
    EXPECT_TRUE(lines[2].startsWith("00001|005|002|001 "));
    // Areas are cut, not rounded, to six characters here: 1234.56 becomes 1234.5. The recap below
    // shows the full value.
    EXPECT_TRUE(lines[2].contains("|1234.5|2     |"));
    EXPECT_EQ(lines[3], "\"\r");

    const HandheldCropPlanFiles files = handheldCropPlanFiles(2009);
    // Crops differing only in case are two entries, side by side.
    EXPECT_EQ(files.cropList, "\"bl\xe9 tendre                              \"\r\n"
                              "\"Bl\xe9 tendre                              \"\r\n"
                              "\"Orge                                    \"\r\n");

    const QByteArray blanks60(60, ' ');
    // Family, two spaces and crop fill 80 columns, followed by areas right-aligned in six; 1234.56
    // needs seven and widens its line. The unreadable area "x" counts as 0. Totals: 12.50 + 1.50 +
    // 1234.56 + 3.00 = 1251.56, and 10 + 0 + 2 + 3 = 15.
    const QByteArray expected = "\"C\xe9r\xe9" "ales  bl\xe9 tendre" + blanks60 + "; 12.50; 10.00\r\n"
                                "C\xe9r\xe9" "ales  Bl\xe9 tendre" + blanks60 + ";  1.50;  0.00\r\n"
                                "C\xe9r\xe9" "ales  Orge" + QByteArray(66, ' ') + ";1234.56;  2.00\r\n"
                                "Fourrages  Prairie" + QByteArray(62, ' ') + ";  3.00;  3.00\r\n"
                                + QByteArray(80, ' ') + ";      ;      \r\n"
                                "TOTAL" + QByteArray(75, ' ') + ";1251.56; 15.00\r\n\"\r\n";
    EXPECT_EQ(files.cropRecap, expected);
}
