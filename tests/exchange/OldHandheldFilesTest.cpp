/*
 * Checks the text files built for a handheld from the old version's data files. Each test writes
 * old slots or comma-separated lines into Fichiers or Apports, calls one exchange function and
 * compares the resulting Windows-1252 bytes column by column. Slots are numbered from 1 in file
 * order, and the parcel, plan, journal and operation lines carry that number, so the order in
 * which a test lists its records matters. The fixture class makes the two folders and holds the
 * helpers that build crop states and index files by name.
 */
#include "HandheldFixture.h"
#include "exchange/OldCropStateRecord.h"
#include "exchange/OldExportRecords.h"
#include "exchange/OldHandheldFiles.h"
#include "exchange/OldInputRecords.h"
#include "exchange/OldOperationRecords.h"
#include "exchange/OldParcelRecord.h"
#include "exchange/OldPhytoProductRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/Windows1252.h"
#include "support/ProgramFolderTest.h"

#include <map>

using namespace exchange;
using namespace handheldfixture;

class OldHandheldFilesTest : public ProgramFolderTest {
protected:
    OldHandheldFilesTest()
    {
        makeFolder(u"Fichiers");
        makeFolder(u"Apports");
    }

    // Sets fields through two record types on one slot, since a crop state begins with its
    // parcel's slot. An islet of asterisks marks the state as deleted.
    static storage::Record cropState(const QString &sort, const QString &campaign, const QString &crop,
                                     const QString &cultivated, const QString &used, const QString &islet = u"001"_qs)
    {
        storage::Record r = blank(OldCropStateRecord::SlotLength);
        r.set(OldCropStateRecord::Number, u"007");
        r.set(OldParcelRecord::IsletNo, islet);
        r.set(OldParcelRecord::ParcelName, u"Grande pièce");
        r.set(OldParcelRecord::CultivableArea, cultivated);
        r.set(OldParcelRecord::UsedArea, used);
        r.set(OldCropStateRecord::SortText, sort);
        r.set(OldCropStateRecord::Campaign, campaign);
        r.set(OldCropStateRecord::CropFamily, u"Céréales");
        r.set(OldCropStateRecord::CropName, crop);
        r.set(OldCropStateRecord::ForecastPlanNo, qint32(12));
        return r;
    }
    static QList<QByteArray> lines(const HandheldFile &file) { return linesOf(file.bytes); }
    // A name that came twice would keep just its last file, so the map's size also shows that the
    // names differ. Check that size before looking names up, because operator[] adds an empty file
    // for a name it lacks.
    static std::map<QString, HandheldFile> byName(const std::vector<HandheldFile> &files)
    {
        std::map<QString, HandheldFile> named;
        for (const HandheldFile &file : files)
            named[file.name] = file;
        return named;
    }
    static QByteArray pad(const QByteArray &text, int width) { return text.leftJustified(width, ' '); }
};

TEST_F(OldHandheldFilesTest, TheCampaignIsThePeriodFilesFourthValue)
{
    EXPECT_EQ(oldCampaign(), std::nullopt);
    writeBytes(u"Fichiers/Periode.fic", "\"01/09/2007\",\"31/08/2008\",#TRUE#,2008\r\n");
    EXPECT_EQ(oldCampaign(), 2008);
    writeBytes(u"Fichiers/Periode.fic", "\"01/09/2007\",\"31/08/2008\",#TRUE#\r\n");
    EXPECT_EQ(oldCampaign(), std::nullopt);
    // 1E99 reads as a number but lies far beyond an int, so it has to be ruled out before any
    // conversion, which is undefined for a double out of range.
    writeBytes(u"Fichiers/Periode.fic", "\"01/09/2007\",\"31/08/2008\",#TRUE#,1E99\r\n");
    EXPECT_EQ(oldCampaign(), std::nullopt);
}

TEST_F(OldHandheldFilesTest, CropStatesGiveTheParcelListCropsAndTheCampaignSummary)
{
    // Sort texts B, A and a go to slots 1, 2 and 3, and slot 2 is deleted. Comparing bytes would
    // put B before a; ignoring case puts slot 3 first.
    writeSlots(u"Fichiers/Etat.fic",
               {cropState(u"B"_qs, u"2008"_qs, u"Blé"_qs, u"1.5"_qs, u"123.4567"_qs),
                cropState(u"A"_qs, u"2008"_qs, u"Blé"_qs, u"2.25"_qs, u""_qs, u"***"_qs),
                cropState(u"a"_qs, u"2007"_qs, u"Maïs"_qs, u"4"_qs, u"4"_qs)},
               u"Fichiers/CourEtat.fic");
    // The 2008 picks the campaign for the summary: the parcel list and the crop list also take in
    // the 2007 state.
    const HandheldCropPlanFiles files = oldCropPlanFiles(2008);
    EXPECT_EQ(files.campaign, "2008\r\n");

    const QList<QByteArray> parcels = linesOf(files.parcelList);
    ASSERT_EQ(parcels.size(), 2); // the deleted state is left out; sorted without regard to case
    EXPECT_TRUE(parcels[0].startsWith("00003|"));
    // The used area is cut to its six-character column, 123.4567 giving 123.45, while the summary
    // below rounds the same figure to 123.46.
    EXPECT_EQ(parcels[1], "00001|007|001|" + pad("Grande pi\xe8" "ce", 40) + "|1.5   |123.45|2008|" + pad("Bl\xe9", 40)
                              + "|" + pad("C\xe9r\xe9" "ales", 40) + "|00012");
    EXPECT_EQ(files.cropList, "\"" + pad("Bl\xe9", 40) + "\"\r\n\"" + pad("Ma\xefs", 40) + "\"\r\n");

    // The deleted state still counts: 1.5 + 2.25.
    const QList<QByteArray> recap = linesOf(files.cropRecap);
    ASSERT_EQ(recap.size(), 3);
    EXPECT_EQ(recap[0], pad("C\xe9r\xe9" "ales  Bl\xe9", 80) + ";  3.75;123.46");
    EXPECT_EQ(recap[1], QByteArray(80, ' ') + ";      ;      ");
    EXPECT_EQ(recap[2], pad("TOTAL", 80) + ";  3.75;123.46");

    // No state belongs to 2009, which gives a pair of empty quotes instead of a total of zero.
    EXPECT_EQ(oldCropPlanFiles(2009).cropRecap, "\"\"\r\n");
}

TEST_F(OldHandheldFilesTest, TheSpreadingSummaryIsLeftPaddedAndBlankWithoutItsFile)
{
    EXPECT_EQ(oldSpreadingSummary(2008).bytes, "\"" + QByteArray("       |      |      |      |       |      |      |      ") + "\"\r\n");
    // The bar inside the quoted text has to become a slash, or the line would seem to have nine
    // columns. The ninth value, 9, has no column and is dropped.
    writeBytes(u"Fichiers/2008-Epand.fic", "12.5,3,\"a|b\",4,5,6,7,8,9\r\n");
    const HandheldFile file = oldSpreadingSummary(2008);
    EXPECT_EQ(file.name, u"2008-PlanSPE.txt");
    EXPECT_EQ(file.bytes, "\"   12.5|     3|   a/b|     4|      5|     6|     7|     8\"\r\n");
}

TEST_F(OldHandheldFilesTest, PlansFromTheCampaignBeforeOnwardWithTheirTotals)
{
    using F = OldForecastPlanRecord;
    std::vector<storage::Record> plans;
    // A code is the year less 2000: 007 is 2007. For campaign 2008 the plans from 2007 on are
    // kept, so 006 and the blank code drop out, and the others keep their slot numbers 2, 3 and 4.
    for (const QString &code : {u"006"_qs, u"007"_qs, u"008"_qs, u"009"_qs, u""_qs}) {
        storage::Record r = blank(F::SlotLength);
        r.set(F::CampaignCode, code);
        r.set(F::Heading1, u" Blé ");
        r.set(F::Heading2, u"Apache");
        r.set(F::Number, qint32(85));
        plans.push_back(r);
    }
    // Filling the first and last product groups, and the first and last unit columns, exposes a
    // total that stops short of either end. Group 9 has units but no name and still counts: 1.5 +
    // 2.25 = 3.75.
    plans[1].set(F::product(0).Name, u"Ammonitrate");
    plans[1].set(F::product(0).Quantity, u"200");
    plans[1].set(F::product(0).Units[0], u"1.5");
    plans[1].set(F::product(9).Units[0], u"2.25");
    plans[1].set(F::product(9).Units[11], u"3");
    writeSlots(u"Fichiers/PlanFertil.fic", plans, u"Fichiers/CourFertil.fic");

    const QList<QByteArray> lines = linesOf(oldPlanFile(2008).bytes);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("2008|0003|"));
    EXPECT_TRUE(lines[2].startsWith("2009|0004|"));
    const QList<QByteArray> fields = lines[0].split('|');
    // 17 + 10 makes 27 pieces, and split adds an empty one after the last bar.
    ASSERT_EQ(fields.size(), 28); // 17 fields and 10 groups, each closed by a bar
    EXPECT_EQ(fields[0], "2007");
    EXPECT_EQ(fields[1], "0002");
    EXPECT_EQ(fields[2], pad("Bl\xe9  Apache", 70));
    EXPECT_EQ(fields[3], "00085");
    EXPECT_EQ(fields[4], " 3.75");
    EXPECT_EQ(fields[5], "    0");
    EXPECT_EQ(fields[15], "    3");
    EXPECT_EQ(fields[16], QByteArray(40, ' '));
    EXPECT_EQ(fields[17], pad("Ammonitrate", 40) + ";200  ;__/__/__");
    EXPECT_EQ(fields[26], QByteArray(40, ' ') + ";     ;__/__/__");
}

TEST_F(OldHandheldFilesTest, TheGeneralHistoryListsLiveEntriesNewestFirst)
{
    using J = OldJournalRecord;
    std::vector<storage::Record> entries;
    // The asterisks mark the second entry as deleted. The dates rise with the slot numbers, so
    // newest first gives slot 3, then slot 1.
    for (const QString &date : {u"12/03/2008"_qs, u"**********"_qs, u"14/03/2008"_qs}) {
        storage::Record r = blank(J::SlotLength);
        r.set(J::Date, date);
        r.set(J::Number, u"3");
        r.set(J::ParcelName, u"Grande \"pièce\"");
        r.set(J::Kind, u"Engrais");
        r.set(J::Designation, QString(40, u'd') + u"cut"_qs);
        // The size is taken before push_back, so the entries get 7, 8 and 9, and slot 3 shows
        // 00009.
        r.set(J::RecordNo, qint32(entries.size() + 7));
        entries.push_back(r);
    }
    writeSlots(u"Fichiers/Journal.fic", entries, u"Fichiers/CourJournal.fic");
    const QList<QByteArray> lines = linesOf(oldJournalHistory().bytes);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "00003|14/03/2008|" + pad("Grande 'pi\xe8" "ce'", 40) + "|" + pad("Engrais", 12) + "|"
                            + QByteArray(40, 'd') + "|00009|00003|");
    // Columns of 5, 10, 40, 12, 40, 5 and 5 characters and seven bars make 124.
    EXPECT_EQ(lines[0].size(), 124);
    EXPECT_TRUE(lines[1].startsWith("00001|12/03/2008|"));
}

TEST_F(OldHandheldFilesTest, OperationHistoriesKeepTheirRecordNumbersAndComputeAreas)
{
    using I = OldInterventionRecord;
    std::vector<storage::Record> interventions;
    // The area is the cost over the cost per hectare, 150 / 100 = 1.50, and the blank divisor of
    // the third pair must give a blank area. The first element names its type so that the braced
    // ones can take it.
    for (const auto &[cost, perHa] : {std::pair{u"150"_qs, u"100"_qs}, {u"12345.6"_qs, u"1"_qs}, {u"80"_qs, u""_qs}}) {
        storage::Record r = blank(I::SlotLength);
        r.set(I::Date, u"12/03/2008");
        r.set(I::CropStateNo, u"12");
        r.set(I::Title, u"Charrue");
        r.set(I::TotalHours, u"1");
        r.set(I::TotalMinutes, u"05");
        r.set(I::Cost, cost);
        r.set(I::CostPerHa, perHa);
        r.set(I::Observation, QString(100, u'o') + u"x"_qs);
        interventions.push_back(r);
    }
    interventions[1].set(I::Date, u"**********");
    interventions[2].set(I::CropStateNo, u"9E9"); // no integer holds it: written as read
    writeSlots(u"Fichiers/Inter.fic", interventions);
    // The count promises nine slots where there are three: reading has to stop at the end of the
    // file rather than list blank entries.
    storage::writeCount(u"Fichiers/CourInter.fic", 9); // more than the file holds

    using W = OldSowingRecord;
    storage::Record sowing = blank(W::SlotLength);
    sowing.set(W::Date, u"12/03/2008");
    sowing.set(W::CostPerHa, u"20");
    sowing.set(W::Cost, u"30");
    storage::Record unknownArea = sowing;
    unknownArea.set(W::CostPerHa, u"");
    writeSlots(u"Fichiers/Semis.fic", {sowing, unknownArea}, u"Fichiers/CourSemis.fic");

    using T = OldPhytoRecord;
    storage::Record treatment = blank(T::SlotLength);
    treatment.set(T::Date, u"12/03/2008");
    treatment.set(T::QuantityPerHa, u"1.5");
    treatment.set(T::Quantity, u"3");
    writeSlots(u"Fichiers/Fongicides.fic", {treatment}, u"Fichiers/CourFongicides.fic");

    std::map<QString, HandheldFile> files = byName(oldOperationHistories());
    EXPECT_EQ(files.size(), 9u);
    for (const QString &name : {u"HistoHerbicides.txt"_qs, u"HistoIrrigation.txt"_qs, u"HistoRecolte.txt"_qs,
                               u"HistoEngrais.txt"_qs})
        EXPECT_EQ(files[name].bytes, "\"\"\r\n") << name.toStdString();

    const QList<QByteArray> inter = linesOf(files[u"HistoInter.txt"_qs].bytes);
    ASSERT_EQ(inter.size(), 2);
    EXPECT_EQ(inter[0], "00001|12/03/2008|00012|" + QByteArray(40, ' ') + "|" + pad("Charrue", 40) + "|1 |05|1.50  |"
                            + QByteArray(100, 'o'));
    EXPECT_TRUE(inter[1].startsWith("00003|")); // a zero cost per hectare: no area
    EXPECT_EQ(inter[1].split('|')[2], "9000000000");
    EXPECT_EQ(inter[1].split('|')[7], "      ");

    const QList<QByteArray> sown = linesOf(files[u"HistoSemis.txt"_qs].bytes);
    ASSERT_EQ(sown.size(), 2);
    EXPECT_EQ(sown[0].split('|')[2], "00000"); // a blank parcel number
    // 30 / 20 = 1.5, filled with zeros on the left to six characters, unlike the left-aligned 1.50
    // of the intervention.
    EXPECT_EQ(sown[0].split('|')[7], "001.50");
    EXPECT_EQ(sown[1].split('|')[7], "      ");

    const QList<QByteArray> treated = linesOf(files[u"HistoFongicides.txt"_qs].bytes);
    ASSERT_EQ(treated.size(), 1);
    EXPECT_EQ(treated[0].split('|')[2], "   "); // kept as it stands
    EXPECT_EQ(treated[0].split('|')[5], pad("1.5", 11));
    EXPECT_EQ(treated[0].split('|')[6], pad("3", 11));
}

TEST_F(OldHandheldFilesTest, CataloguesFollowTheirNameListsAndSkipDeletedItems)
{
    using In = OldInterventionTypeRecord;
    std::vector<storage::Record> types;
    for (const QString &name : {u"Charrue"_qs, u"**********Herse"_qs, u"Semoir"_qs}) {
        storage::Record r = blank(In::SlotLength);
        r.set(In::Number, QString::number(types.size() + 1));
        r.set(In::Name, name);
        r.set(In::HoursPerHa, u"7");
        r.set(In::MinutesPerHa, u"5");
        r.set(In::Observation, u"obs");
        types.push_back(r);
    }
    // A number that is not one is written as it stands, while 1 becomes 001. Blank hours and
    // minutes give 00:00, and 7 and 5 give 07:05.
    types[2].set(In::Number, u"x");
    types[2].set(In::HoursPerHa, u"");
    types[2].set(In::MinutesPerHa, u"");
    writeSlots(u"Apports/Inter.fic", types);
    // The list sets the order and points to slots by number. Herse leads to a deleted slot, and
    // Vieux (0) and Perdu (9) to none, so Semoir and Charrue remain.
    storage::writeNameList(u"Apports/ListeInter.fic", {{u"Semoir"_qs, 3}, {u"Herse"_qs, 2}, {u"Vieux"_qs, 0},
                                                       {u"Charrue"_qs, 1}, {u"Perdu"_qs, 9}});

    using M = OldManureProductRecord;
    storage::Record manure = blank(M::SlotLength);
    // The slot's own name is written, not the list's Fumier. At 40 letters it already fills the
    // column, so the seven characters of the Bovins_ prefix push out its last seven.
    manure.set(M::ProductName, QString(40, u'f'));
    manure.set(M::Content[0], u"5");
    writeSlots(u"Apports/AmendOrgBov.fic", {manure});
    storage::writeNameList(u"Apports/ListeAmendOrgBov.fic", {{u"Fumier"_qs, 1}});
    using E = OldFertiliserProductRecord;
    storage::Record fertiliser = blank(E::SlotLength);
    fertiliser.set(E::TradeName, u"Ammonitrate");
    fertiliser.set(E::Content[0], u"33.5");
    writeSlots(u"Apports/Engrais.fic", {fertiliser});
    storage::writeNameList(u"Apports/ListeEngrais.fic", {{u"Ammonitrate"_qs, 1}});

    std::map<QString, HandheldFile> files = byName(oldCatalogueFiles());
    EXPECT_EQ(files.size(), 8u);
    EXPECT_EQ(files[u"PropHerbicides.txt"_qs].bytes, "\"\"\r\n");
    EXPECT_EQ(linesOf(files[u"PropInter.txt"_qs].bytes),
              (QList<QByteArray>{"x  |" + pad("Semoir", 40) + "|00:00|" + pad("obs", 40),
                                 "001|" + pad("Charrue", 40) + "|07:05|" + pad("obs", 40)}));
    const QList<QByteArray> products = linesOf(files[u"PropEngrais.txt"_qs].bytes);
    ASSERT_EQ(products.size(), 2);
    EXPECT_TRUE(products[0].startsWith("   |" + pad("Ammonitrate", 40) + "|33.5 |"));
    EXPECT_EQ(products[1].split('|')[1], "Bovins_" + QByteArray(33, 'f'));
    EXPECT_EQ(products[1].split('|')[2], "5    ");
}
