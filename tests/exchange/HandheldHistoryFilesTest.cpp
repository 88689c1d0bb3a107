/*
 * Checks the text files of past operations made for the handheld by storing records and comparing
 * the bytes that come out. A test first fills slots through writeSlots or writes a data file, then
 * calls journalHistory, operationHistories or spreadingSummary, which read what is stored. Files
 * made of lines are cut up with linesOf and compared at fixed offsets, so one changed column width
 * shifts the columns after it and fails several checks. Expected accents are single Latin-1 bytes.
 */
#include "HandheldFixture.h"
#include "exchange/HandheldExchangeFile.h"
#include "exchange/HandheldHistoryFiles.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "storage/TextFile.h"
#include "support/ProgramFolderTest.h"

#include <map>

using namespace exchange;

using namespace handheldfixture;

class HandheldHistoryFilesTest : public ProgramFolderTest {
protected:
    // Members are built before the constructor body runs, so the folder is made while
    // fixtureWrites is already in force.
    HandheldHistoryFilesTest() { makeFolder(u"Enreg"); }

    // The files for the handheld are only read from the data.
    const storage::FixtureWriteScope fixtureWrites;

    // The layouts passed in share the field groups Head and Work, so one template fills the common
    // part and the test adds what belongs to the kind. A campaign of 0 gives a deleted record. The
    // default key 003_012 is expected in the lines as 00312.
    template <typename Layout>
    storage::Record operation(qint16 campaign, const QString &key = u"003_012"_qs)
    {
        storage::Record r = blank(Layout::SlotLength);
        r.set(Layout::Head.Link, qint16(1));
        r.set(Layout::Head.Campaign, campaign);
        r.set(Layout::Head.Date, u"12/03/2024");
        r.set(Layout::Head.ParcelKey, key);
        r.set(Layout::Head.ParcelName, u"Grande pièce");
        // The remark has 101 characters, one more than a line shows: 99 o and the p must come out,
        // the q must not.
        r.set(Layout::Work.Observation, QString(99, u'o') + QStringLiteral("pq"));
        return r;
    }
    // A map loses the order in which the files came, so that order has to be checked on the vector
    // itself. Of two files with the same name the later one would win.
    static std::map<QString, QByteArray> byName(const std::vector<HandheldFile> &files)
    {
        std::map<QString, QByteArray> named;
        for (const HandheldFile &file : files)
            named[file.name] = file.bytes;
        return named;
    }
};

TEST_F(HandheldHistoryFilesTest, TheGeneralHistoryListsLiveEntriesNewestFirst)
{
    using J = records::JournalEntry;
    struct Entry {
        qint16 link;
        qint16 campaign;
        QString kind;
        QString family;
        QString title;
    };
    // The entries go to slots 1 to 5. Slot 3 has link 0 and slot 4 has campaign 0, and either
    // value keeps an entry out, which leaves slots 5, 2 and 1. They carry the same date, so newest
    // means the highest slot number.
    const Entry entries[] = {{4, 2023, u"Inter"_qs, u"Semoir"_qs, u"Semis direct"_qs},
                             {7, 2024, u"Fertilisation"_qs, u"Bovins"_qs, u"Fumier de bovins pailleux, bien décompos"_qs},
                             {0, 2024, u"Inter"_qs, {}, {}},
                             {3, 0, u"Inter"_qs, {}, {}},
                             {2, 2024, u"Récolte"_qs, {}, u"Blé"_qs}};
    std::vector<storage::Record> journal;
    for (const Entry &e : entries) {
        storage::Record r = blank(J::SlotLength);
        r.set(J::Link, e.link);
        r.set(J::Campaign, e.campaign);
        r.set(J::Date, u"01/02/2024");
        // A quote or a bar inside a name would be taken for the file's own quoting or column mark,
        // so the name is expected with ' and / in their place.
        r.set(J::ParcelName, u"Pré \"du\" bas|haut");
        r.set(J::Kind, e.kind);
        r.set(J::Type, e.family);
        r.set(J::Title, e.title);
        journal.push_back(r);
    }
    writeSlots(storage::subpath::Journal, journal, storage::subpath::JournalCounter);

    const HandheldFile history = journalHistory();
    EXPECT_EQ(history.folder, handheld::Histo);
    EXPECT_EQ(history.name, u"Histo.txt");
    const QList<QByteArray> lines = linesOf(history.bytes);
    ASSERT_EQ(lines.size(), 3);
    // The columns take 5, 10, 40, 12, 40, 5 and 5 characters, 117 in all, and the bar after each
    // of the seven makes 124.
    for (const QByteArray &line : lines)
        EXPECT_EQ(line.size(), 124) << line.constData();
    const QByteArray name = QByteArray("Pr\xe9 'du' bas/haut").leftJustified(40);
    // The line opens with the slot number and closes with link and campaign. The title column
    // joins family and title with a blank, and that blank stays when the family is empty, hence
    // the one before the crop.
    EXPECT_EQ(lines[0], "00005|01/02/2024|" + name + "|Recolte     |" + QByteArray(" Bl\xe9").leftJustified(40)
                            + "|00002|2024 |");
    EXPECT_EQ(lines[1].mid(57, 14), "|Engrais     |");
    // Family, blank and title together are cut at 40 characters, so the family's 7 characters with
    // its blank leave 33 for the title.
    EXPECT_EQ(lines[1].mid(71, 40), "Bovins Fumier de bovins pailleux, bien d");
    EXPECT_EQ(lines[2].left(5), "00001");
    EXPECT_EQ(lines[2].mid(57, 14), "|Inter       |");
    EXPECT_EQ(lines[2].right(13), "|00004|2023 |");
}

TEST_F(HandheldHistoryFilesTest, EachKindHasItsFileOfFixedWidthLines)
{
    using P = records::PhytoRecord;
    storage::Record herbicide = operation<P>(2023);
    herbicide.set(P::Family, u"Herbicides");
    herbicide.set(P::ProductName, u"Glyphosate");
    herbicide.set(P::QtyPerHa, u"1.5");
    storage::Record misc = operation<P>(2024);
    misc.set(P::Family, u"Divers");
    // Slot 3 has a live campaign and a family but an empty date, and must give no line: the file
    // of its family is expected to hold slot 2 alone.
    storage::Record undated = operation<P>(2024);
    undated.set(P::Family, u"Divers");
    undated.set(P::Head.Date, u"");
    writeSlots(storage::subpath::Treatments, {herbicide, misc, undated}, storage::subpath::TreatmentCounter);

    using I = records::InterventionRecord;
    storage::Record ploughing = operation<I>(2024);
    ploughing.set(I::Family, u"Charrue");
    ploughing.set(I::Title, u"Labour");
    ploughing.set(I::Work.HoursPerHa, qint16(1));
    ploughing.set(I::Work.MinutesPerHa, qint16(5));
    ploughing.set(I::Work.Surface, u"12.50");
    storage::Record watering = operation<I>(2024);
    // This family sends the record to the irrigation file instead of the one for the other
    // interventions, with plain hours in place of hours and minutes.
    watering.set(I::Family, u"Irrigation");
    watering.set(I::Title, u"Enrouleur");
    watering.set(I::Work.HoursPerHa, qint16(25));
    watering.set(I::Work.TotalHours, qint16(300));
    storage::Record deleted = operation<I>(0);
    writeSlots(storage::subpath::Interventions, {ploughing, watering, deleted}, storage::subpath::InterventionCounter);

    using H = records::HarvestRecord;
    storage::Record harvest = operation<H>(2024);
    harvest.set(H::HarvestType, u"Grain");
    writeSlots(storage::subpath::Harvests, {harvest}, storage::subpath::HarvestCounter);
    using S = records::SowingRecord;
    // The records span the campaigns 2022 to 2024 and each live one is expected, so the histories
    // are not limited to a single campaign.
    writeSlots(storage::subpath::Sowings, {operation<S>(2022)}, storage::subpath::SowingCounter);
    using F = records::FertilisationRecord;
    storage::Record fertiliser = operation<F>(2024);
    fertiliser.set(F::UnitsPerHa[0], u"30");
    writeSlots(storage::subpath::Fertilisations, {fertiliser}, storage::subpath::FertilisationCounter);

    const std::vector<HandheldFile> files = operationHistories();
    QStringList names;
    for (const HandheldFile &file : files)
        names << file.name;
    EXPECT_EQ(names, (QStringList{u"HistoHerbicides.txt"_qs, u"HistoInsecticides.txt"_qs,
                                  u"HistoFongicides.txt"_qs, u"HistoDivers.txt"_qs, u"HistoInter.txt"_qs,
                                  u"HistoIrrigation.txt"_qs, u"HistoRecolte.txt"_qs, u"HistoSemis.txt"_qs,
                                  u"HistoEngrais.txt"_qs}));
    const std::map<QString, QByteArray> named = byName(files);
    // A kind without records still gets its file, holding just the pair of quotes and a line end.
    EXPECT_EQ(named.at(u"HistoInsecticides.txt"_qs), "\"\"\r\n");
    const std::map<QString, int> widths{{u"HistoHerbicides.txt"_qs, 229}, {u"HistoDivers.txt"_qs, 229},
                                        {u"HistoInter.txt"_qs, 218},      {u"HistoIrrigation.txt"_qs, 229},
                                        {u"HistoRecolte.txt"_qs, 249},    {u"HistoSemis.txt"_qs, 342},
                                        {u"HistoEngrais.txt"_qs, 247}};
    for (const auto &[name, width] : widths) {
        const QList<QByteArray> lines = linesOf(named.at(name));
        ASSERT_EQ(lines.size(), 1) << name.toStdString();
        EXPECT_EQ(lines[0].size(), width) << name.toStdString();
        // The literal is split after \xe8 because c and e are hexadecimal digits and would be read
        // as part of the escape. The two files exempted take their line from slot 2, so it cannot
        // start with 00001.
        EXPECT_TRUE(lines[0].startsWith("00001|12/03/2024|00312|Grande pi\xe8" "ce") || name == u"HistoIrrigation.txt"
                    || name == u"HistoDivers.txt")
            << name.toStdString();
        EXPECT_TRUE(lines[0].endsWith("|" + QByteArray(99, 'o') + "p")) << name.toStdString();
    }
    EXPECT_TRUE(linesOf(named.at(u"HistoDivers.txt"_qs))[0].startsWith("00002|"));
    // Offset 64 follows the number, date, key and name: 5 + 10 + 5 + 40 characters and four bars.
    EXPECT_EQ(linesOf(named.at(u"HistoIrrigation.txt"_qs))[0].mid(64, 65),
              QByteArray("Enrouleur").leftJustified(40) + "|25         |300        |");
    EXPECT_EQ(linesOf(named.at(u"HistoInter.txt"_qs))[0].mid(64, 54),
              QByteArray("Charrue Labour").leftJustified(40) + "|01|05|12.50 |");
    EXPECT_EQ(linesOf(named.at(u"HistoRecolte.txt"_qs))[0].mid(64, 61), QByteArray("Grain").leftJustified(60) + "|");
    EXPECT_EQ(linesOf(named.at(u"HistoEngrais.txt"_qs))[0].mid(129, 6), "30   |");
}

TEST_F(HandheldHistoryFilesTest, TheSpreadingSummaryPadsEightOfTheNineValues)
{
    // Without a file for the campaign the eight columns are still there, filled with blanks. No
    // line end stands before the closing quote, so the bytes are compared whole and not through
    // linesOf.
    EXPECT_EQ(spreadingSummary(2024).bytes,
              "\"       |      |      |      |       |      |      |      \"\r\n");
    // The ninth value, 1, must not appear in the result. The first and fifth columns are 7 wide,
    // the other six 6.
    storage::writeTextFile(u"Enreg/2024-Epand.fic", u"12.5,150,60,80,4,96,30,40,1\r\n");
    const HandheldFile summary = spreadingSummary(2024);
    EXPECT_EQ(summary.name, u"2024-PlanSPE.txt");
    EXPECT_EQ(summary.bytes, "\"12.5   |150   |60    |80    |4      |96    |30    |40    \"\r\n");
}
