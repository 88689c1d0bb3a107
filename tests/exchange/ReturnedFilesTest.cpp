/*
 * Checks how the handheld's returned text files are decoded, split into fields, shown in grids and
 * paired into operations. The first two tests call the line functions on data held in memory. The
 * others put Journal2.txt and detail files in the folder given by encours(), then call
 * readReturnedFiles, which yields grids, accepted operations, refusals with their reasons and a
 * count of operations already integrated. The result also depends on stored state, namely the crop
 * plan, the product lists and the received fingerprints, so a test that changes one of these does
 * it before the read it judges.
 */
#include "exchange/ReturnedLines.h"
#include "exchange/ReturnedIntegration.h"
#include "exchange/ReturnedOperations.h"
#include "storage/FixtureWrites.h"
#include "storage/LineFile.h"
#include "ReturnedFixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace exchange;

TEST(ReturnedLines, DecodeRepairAndLineEnds)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // A lone byte such as E9 makes the bytes invalid UTF-8, so they are read as Windows-1252,
    // where the pair C3 A9 comes out as "Ã©" and has to be turned back into é. Byte 195 followed
    // by a space stands for à and takes the space with it, hence "àlaÿ"; at the very end it has no
    // partner and stays Ã. A final line end opens no extra row. The NUL case passes its length, 3,
    // because a plain literal would stop at the NUL.
    const Case cases[] = {
        {"Bl\xC3\xA9|\xC3\xA0", {u"Blé|à"_qs}},                       // UTF-8
        {"Bl\xC3\xA9 \xE9t\xE9", {u"Blé été"_qs}},                      // Windows-1252, repaired
        {"\xC3 la\xFF", {u"àlaÿ"_qs}},                                   // 195 32
        {"O\xC3\xB9 \xFF", {u"Où ÿ"_qs}},                                // 195 185 keeps its accent
        {"lone \xC3", {u"lone Ã"_qs}},
        {"a%20b", {u"a b"_qs}},
        {"a\nb\nc\n", {u"a"_qs, u"b"_qs, u"c"_qs}},                       // LF only: three rows
        {"a\rb\r\nc", {u"a"_qs, u"b"_qs, u"c"_qs}},
        {QByteArray("a\0b", 3), {u"a b"_qs}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(returnedLines(c.bytes), c.lines) << c.bytes.toHex().constData();
}

TEST(ReturnedLines, SplitKeepsTheRestAndEmptiesMissingFields)
{
    // Cutting stops after the 3 fields asked for: what follows the third separator stays in one
    // piece, its own "|" included.
    SplitLine split = splitReturnedLine(u"a|b|c|obs|x"_qs, 3);
    EXPECT_EQ(split.fields, (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
    EXPECT_EQ(split.rest, u"obs|x"_qs);
    // With a single separator for three fields, the third comes back empty and rest is the text
    // after the last separator found, "b", which is also the second field. A non-empty rest is
    // therefore no proof that every field was present.
    split = splitReturnedLine(u"a|b"_qs, 3);
    EXPECT_EQ(split.fields, (QStringList{u"a"_qs, QString(), QString()}));
    EXPECT_EQ(split.rest, u"b"_qs);
    // An index past the last field gives an empty string, so callers need not check the count
    // first.
    EXPECT_EQ(split.field(9), QString());
}

// The member lives from before the test body until after it, so the name lists and fingerprints a
// body writes fall within its scope.
class ReturnedOperationsTest : public ReturnedFixture {
protected:
    // The returned files are only read.
    const storage::FixtureWriteScope fixtureWrites;
};

TEST_F(ReturnedOperationsTest, GridsShowTheReturnedRows)
{
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|12|2009|\r\n"
                            "x|00/04/2009|001_002 Les Grands Champs|Inter|Blé|13|2009|\r\n");
    put(u"Inter.txt"_qs, "000012|12/04/2009||Les Grands Champs|Herse|1|30|2.5|bien\r\n");
    // No journal row names the sowing or the two fertiliser rows, yet their grids show them. Grids
    // are filled from each file alone; only operations need the pairing, which is why a single one
    // is expected below.
    put(u"Semis.txt"_qs, "1|12/04/2009||P|Céréales|Blé|Apache|2.5|180|||||\r\n");
    put(u"Engrais.txt"_qs, "1|12/04/2009||P|Bovins_Fumier|10|20|0|0|0|\r\n"
                           "2|12/04/2009||P| Bovins_Fumier|10|20|0|0|0|\r\n");
    const ReturnedFiles files = readReturnedFiles(encours());
    ASSERT_TRUE(files.journalFound);
    ASSERT_EQ(files.grids.journal.size(), 1u); // day 00 counts no row
    // The row leaves out the journal's first field, "x", and the parcel gains a leading space.
    EXPECT_EQ(files.grids.journal[0],
              (QStringList{u"12/04/2009"_qs, u" 001_002 Les Grands Champs"_qs, u"Inter"_qs, u"Blé"_qs, u"12"_qs,
                           u"2009"_qs}));
    ASSERT_EQ(files.grids.interventions.size(), 1u);
    const QStringList inter = files.grids.interventions[0];
    // The grid keeps the number as text, one zero shorter than in the file, while the operation
    // holds the integer 12.
    EXPECT_EQ(inter[1], u"00012"_qs);
    EXPECT_EQ(inter[6], u"1:30"_qs);
    // 1 h 30 per hectare is 90 minutes; times 2.5 that makes 225 minutes, shown as 03:45 and
    // expected again as totalMinutes.
    EXPECT_EQ(inter[7], u"03:45"_qs);
    // 2.5 times 180, written with two decimals.
    EXPECT_EQ(files.grids.sowings[0][10], u"450.00"_qs);
    // Apart from their numbers, the two rows differ only by the space before "Bovins", and that
    // space is enough to move the second from Amendement to Engrais.
    EXPECT_EQ(files.grids.fertilisations[0][0], u"Amendement"_qs);
    EXPECT_EQ(files.grids.fertilisations[1][0], u"Engrais"_qs);

    ASSERT_EQ(files.operations.size(), 1u);
    const ReturnedOperation &op = files.operations[0];
    EXPECT_EQ(op.journal.parcelKey, u"001_002"_qs);
    EXPECT_EQ(op.journal.parcelName, u"Les Grands Champs"_qs);
    EXPECT_EQ(op.journal.number, 12); // "000012" pairs with 12
    ASSERT_EQ(op.interventions.size(), 1u);
    EXPECT_EQ(op.interventions[0].hoursPerHa, 1);
    EXPECT_EQ(op.interventions[0].minutesPerHa, 30);
    EXPECT_EQ(op.interventions[0].totalMinutes, 225);
    EXPECT_EQ(op.fingerprint.size(), 64);
}

TEST_F(ReturnedOperationsTest, EveryFaultyRowIsRefusedWithItsReason)
{
    struct Case {
        QByteArray journal;
        QByteArray detailFile;
        QByteArray detail;
        QString reason; // empty: accepted
    };
    // An acceptable detail row, so the cases using it can fail only on their journal row or on the
    // pairing.
    const QByteArray inter = "1|12/04/2009||P|Herse|1|30|2.5|\r\n";
    // Family names match case for case, so "inter" is unknown. The parcel must exist in the row's
    // own campaign: 001_002 is found for 2009 but not for 2008. A surface may use a decimal comma,
    // and empty units are accepted where "3O", with a letter O, is refused. A manure is recognised
    // with "_" or a space after its species. The Fongicides case shows that a matching number in
    // Herbicides.txt does not serve another family.
    const Case cases[] = {
        {"x|31/02/2009|001_002 P|Inter|Blé|1|2009|", "Inter.txt", inter, u"date invalide"_qs},
        {"x|12/04/2009|001_009 P|Inter|Blé|1|2009|", "Inter.txt", inter, u"parcelle absente de l'assolement"_qs},
        {"x|12/04/2009|001_002 P|Inter|Blé|1|2008|", "Inter.txt", inter, u"parcelle absente de l'assolement"_qs},
        {"x|12/04/2009|001_002 P|Inter|Blé|0|2009|", "Inter.txt", inter, u"numéro invalide"_qs},
        {"x|12/04/2009|001_002 P|Inter|Blé|40000|2009|", "Inter.txt", inter, u"numéro invalide"_qs},
        {"x|12/04/2009|001_002 P|Récolte|Blé|1|2009|", "Inter.txt", inter, u"famille inconnue"_qs},
        {"x|12/04/2009|001_002 P|inter|Blé|1|2009|", "Inter.txt", inter, u"famille inconnue"_qs},
        {"x|12/04/2009|001_002 P|Inter|Blé|2|2009|", "Inter.txt", inter, u"détail absent"_qs},
        {"x|12/04/2009|001_002 P|Inter|Blé|1|2009|", "Inter.txt", "1|12/04/2009||P|Herse|1|60|2|", u"temps invalide"_qs},
        {"x|12/04/2009|001_002 P|Inter|Blé|1|2009|", "Inter.txt", "1|12/04/2009||P|Herse|1:5||2|", u"temps invalide"_qs},
        {"x|12/04/2009|001_002 P|Inter|Blé|1|2009|", "Inter.txt", "1|12/04/2009||P|Herse|1|05|0|", u"surface invalide"_qs},
        {"x|12/04/2009|001_002 P|Inter|Blé|1|2009|", "Inter.txt", "1|12/04/2009||P|Herse|1|05|2,5|", QString()},
        {"x|12/04/2009|001_002 P|Semis|Blé|1|2009|", "Semis.txt", "1|12/04/2009||P|C|Blé|A|2|abc|||||", u"quantité invalide"_qs},
        {"x|12/04/2009|001_002 P|Engrais|Blé|1|2009|", "Engrais.txt", "1|12/04/2009||P|Urée|50|100|0|0|0|", u"produit absent du catalogue"_qs},
        {"x|12/04/2009|001_002 P|Engrais|Blé|1|2009|", "Engrais.txt", "1|12/04/2009||P|Ammonitrate 33.5|50|100|3O|0|0|", u"unités invalides"_qs},
        {"x|12/04/2009|001_002 P|Engrais|Blé|1|2009|", "Engrais.txt", "1|12/04/2009||P|Ovins, Caprins_Fumier de mouton|50|100|||", QString()},
        {"x|12/04/2009|001_002 P|Engrais|Blé|1|2009|", "Engrais.txt", "1|12/04/2009||P|Ovins Fumier de mouton|50|100|1|1|1|", QString()},
        {"x|12/04/2009|001_002 P|Herbicides|Blé|1|2009|", "Herbicides.txt", "1|12/04/2009||P|Roundup|2|4|", u"produit absent du catalogue"_qs},
        {"x|12/04/2009|001_002 P|Fongicides|Blé|1|2009|", "Herbicides.txt", "1|12/04/2009||P|Glyphosate|2|4|", u"détail absent"_qs},
        {"x|12/04/2009|001_002 P|Herbicides|Blé|1|2009|", "Herbicides.txt", "1|12/04/2009||P|Glyphosate|0|4|", u"quantité invalide"_qs},
    };
    for (const Case &c : cases) {
        // Cases use different detail files, so one left by the case before could supply a detail
        // that this case expects to be absent.
        for (const QFileInfo &file : QDir(encours()).entryInfoList(QDir::Files))
            QFile::remove(file.filePath());
        put(u"Journal2.txt"_qs, c.journal + "\r\n");
        put(QString::fromLatin1(c.detailFile), c.detail);
        const ReturnedFiles files = readReturnedFiles(encours());
        SCOPED_TRACE(c.journal.constData());
        if (c.reason.isEmpty()) {
            EXPECT_EQ(files.operations.size(), 1u);
            EXPECT_TRUE(files.refusals.empty());
        } else {
            ASSERT_EQ(files.refusals.size(), 1u);
            EXPECT_EQ(files.refusals[0].reason, c.reason);
            EXPECT_TRUE(files.operations.empty());
        }
    }
}

// A number past what its field holds is refused with its line, as a number
// that is no number is: the line named in the refusals, no time made of it in
// the grid, and nothing converted out of range on the way.
TEST_F(ReturnedOperationsTest, ANumberPastItsFieldsRangeIsRefusedWithItsLine)
{
    const QByteArray huge(88, '9');
    // 1 followed by 300 zeros still fits a double, so it parses as a surface. It is the total, 90
    // minutes times that surface, that no integer can hold, hence "temps invalide" and not
    // "surface invalide".
    const QByteArray hugeSurface = "1" + QByteArray(300, '0');
    // A journal number that cannot be held is reported as n° 0. In the last two cases the fault
    // lies in the journal, so the intervention's own time, 03:45, still appears in the grid.
    const struct {
        const char *name;
        QByteArray journal;
        QByteArray inter;
        QString refusal;
        QString time; // the grid's total time
    } cases[] = {
        {"hours of 88 digits", "x|12/04/2009|001_002 P|Inter|Blé|12|2009|", "12|12/04/2009||P|Herse|" + huge + "|30|2.5|",
         u"Refusée : 12/04/2009 001_002 Inter n° 12 (temps invalide)"_qs, {}},
        {"a surface of 301 digits", "x|12/04/2009|001_002 P|Inter|Blé|12|2009|",
         "12|12/04/2009||P|Herse|1|30|" + hugeSurface + "|", u"Refusée : 12/04/2009 001_002 Inter n° 12 (temps invalide)"_qs, {}},
        {"a number of 88 digits", "x|12/04/2009|001_002 P|Inter|Blé|" + huge + "|2009|", "12|12/04/2009||P|Herse|1|30|2.5|",
         u"Refusée : 12/04/2009 001_002 Inter n° 0 (numéro invalide)"_qs, u"03:45"_qs},
        {"a campaign of 88 digits", "x|12/04/2009|001_002 P|Inter|Blé|12|" + huge + "|", "12|12/04/2009||P|Herse|1|30|2.5|",
         u"Refusée : 12/04/2009 001_002 Inter n° 12 (parcelle absente de l'assolement)"_qs, u"03:45"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        put(u"Journal2.txt"_qs, c.journal + "\r\n");
        put(u"Inter.txt"_qs, c.inter + "\r\n");
        const ReturnedFiles files = readReturnedFiles(encours());
        EXPECT_TRUE(files.operations.empty());
        ASSERT_EQ(files.refusals.size(), 1u);
        EXPECT_EQ(refusalLine(files.refusals[0]), c.refusal);
        // The refused row must stay visible in its grid, with an empty time when none can be
        // computed.
        ASSERT_EQ(files.grids.interventions.size(), 1u);
        EXPECT_EQ(files.grids.interventions[0][7], c.time);
    }
}

TEST_F(ReturnedOperationsTest, ManureNamesFindTheirGroupAndCutNames)
{
    storage::writeNameList(catalogues::ManureSpeciesGroups[6].names,
                           {{u"Compost de déchets verts de la commune"_qs, 4}});
    // The caption takes 29 characters and "_" one, which leaves 10 for the name: "Compost de". The
    // full name and its number, 4, must be found again from that beginning.
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 P|Engrais|Blé|1|2009|\r\n");
    // The export's caption, "_" and name cut to 40 characters.
    put(u"Engrais.txt"_qs, "1|12/04/2009||P|Autres amendements organiques_Compost de|50|100|||\r\n");
    const ReturnedFiles files = readReturnedFiles(encours());
    ASSERT_EQ(files.operations.size(), 1u);
    const ReturnedApplication &a = files.operations[0].applications[0];
    EXPECT_EQ(a.species, std::optional<std::size_t>(6));
    EXPECT_EQ(a.product, u"Compost de déchets verts de la commune"_qs);
    EXPECT_EQ(a.productNo, 4);
}

TEST_F(ReturnedOperationsTest, KnownFingerprintsCountAsAlreadyIntegrated)
{
    // April has 30 days, so the second row is refused on its date before any question of its
    // missing detail.
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 P|Herbicides|Blé|1|2009|\r\n"
                            "x|31/04/2009|001_002 P|Herbicides|Blé|2|2009|\r\n");
    put(u"Herbicides.txt"_qs, "1|12/04/2009||P|Glyphosate|2|4|\r\n");
    ReturnedFiles files = readReturnedFiles(encours());
    ASSERT_EQ(files.operations.size(), 1u);
    EXPECT_EQ(refusalLine(files.refusals.at(0)), u"Refusée : 31/04/2009 001_002 Herbicides n° 2 (date invalide)"_qs);
    // The files stay untouched between the two reads, so the same row must yield the same
    // fingerprint for this to work.
    storage::writeLineFile(storage::subpath::HandheldReceived, {files.operations[0].fingerprint});
    files = readReturnedFiles(encours());
    EXPECT_TRUE(files.operations.empty());
    // Only the known operation counts here; the row with the bad date does not.
    EXPECT_EQ(files.alreadyIntegrated, 1);
}

TEST_F(ReturnedOperationsTest, RandomAndCutLinesNeverCrashNorWrite)
{
    const QList<QByteArray> valid{
        "x|12/04/2009|001_002 Les Grands Champs|Herbicides|Blé|1|2009|",
        "1|12/04/2009||P|Glyphosate|2|4|obs",
        "000012|12/04/2009||Les Grands Champs|Herse|1|30|2.5|bien",
        "1|12/04/2009||P|Ovins, Caprins_Fumier de mouton|50|100|30|20|10|",
    };
    // The fixed seed gives the same bytes on every run, so a failure can be reproduced.
    std::mt19937 random(20091204);
    QByteArray journal;
    QByteArray details;
    // Cuts fall between bytes, not characters, so some split the two bytes of é and leave a lone
    // 195 before the line end. The longest cut of the journal line lacks only its closing "|", and
    // even that must give no operation.
    for (const QByteArray &line : valid)
        for (int cut = 0; cut < line.size(); ++cut) { // every prefix short of the whole line
            journal += line.left(cut) + "\r\n";
            details += line.left(cut) + "\r\n";
        }
    // An array rather than a string, so the NUL counts as an entry and sizeof is the number of
    // entries. About a third of the random bytes come from here, which makes separators, line ends
    // and digits frequent enough to reach the field parsing.
    const char specials[] = {'\0', '\r', '\n', '|', char(195), char(228), '%', '2', '0', ',', '.', '-'};
    for (int i = 0; i < 10000; ++i) {
        QByteArray line;
        const int length = int(random() % 60);
        for (int k = 0; k < length; ++k)
            line += random() % 3 == 0 ? specials[random() % sizeof specials] : char(random() % 256);
        (i % 2 ? journal : details) += line + "\r\n";
    }
    journal += QByteArray(1024 * 1024, 'x') + "|12/04/2009|\r\n"; // one line of 1 MB
    put(u"Journal2.txt"_qs, journal);
    for (const char *name : {"Inter.txt", "Semis.txt", "Engrais.txt", "Herbicides.txt", "Divers.txt"})
        put(QString::fromLatin1(name), details);
    // Taken once the inputs are in place, so the comparison at the end shows only what reading and
    // integrating changed.
    const auto before = dataFiles();
    const ReturnedFiles files = readReturnedFiles(encours());
    EXPECT_TRUE(files.journalFound);
    EXPECT_FALSE(files.refusals.empty());
    // No journal line is whole, so the run integrates nothing.
    for (const ReturnedOperation &operation : files.operations)
        integrateOperation(operation);
    EXPECT_TRUE(files.operations.empty());
    EXPECT_EQ(dataFiles(), before);
}
