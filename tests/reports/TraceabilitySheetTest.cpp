/*
 * Compares the printed lines of a crop traceability sheet, built from the fixture's farm records,
 * with texts written out by hand. The helpers at the top assemble the expected sheet piece by
 * piece, and the first test sets it line by line against a full farm. The later tests store a few
 * records each, build again, and look at the lines under one section title through linesAfter.
 * Records have to be stored before the sheet is built, and columns count: a space too many in an
 * expected text fails the test.
 */
#include "reports/SheetFixture.h"
#include "reports/SheetWriter.h"

#include <gtest/gtest.h>

using reports::SheetLine;
using reports::SheetStyle;

namespace {

// Fills the text with spaces on the right up to the width, and cuts it there if it is longer, so a
// column keeps its width whatever it holds. An empty text gives a blank column.
QString pad(const QString &text, int width)
{
    return text.leftJustified(width, u' ', true);
}

// Besides standing between sections in the expected sheets, this row marks the end of the
// precedents list for the yield test.
const QString Rule(160, u'_');
// An empty row is three spaces, not an empty string. The single-space row in the sowing section is
// a different text and can't be replaced by this one.
const QString Spacer = u"   "_qs;

// The style set here and in the next two helpers is compared as well as the text, so a title
// expected as a plain line fails.
SheetLine title(const QString &text)
{
    return {text, SheetStyle::Title};
}
SheetLine subtitle(const QString &text)
{
    return {text, SheetStyle::Subtitle};
}
SheetLine plain(const QString &text)
{
    return {text, SheetStyle::Plain};
}

// What every sheet of the fixture's parcel shows from its forecast plan to
// its end, written from the sheet's description.
std::vector<SheetLine> planToEnd()
{
    const QString precedentFree;
    // Amounts per hectare go with the parcel's 4.50 ha: 150 gives 675, and 1 h 05 mn gives 292.5
    // minutes, shown as 4 h 53 mn. Irrigation and the first manure don't follow this: 30 and 12
    // would give 135 and 54, but the sheet shows 120 and 57. Nutrient totals add up the records:
    // organic N is 15 + 15.5 = 30.5, and with the mineral 50 makes 80.5. The herbicide row has one
    // space before "N° inter" where the fungicide row has three, so keep the spacing of each as
    // written.
    std::vector<SheetLine> lines = {
        title(u"   *** PLAN DE FERTILISATION PREVISIONNEL (No : 4)"_qs),
        plain(u"Blé tendre   Apache   Obj : 80   Besoins N : 180     Besoins P : 60      Besoins K : 40   "
              u"   Besoins CaO : 0    "_qs),
        plain(Spacer),
        plain(u"Engrais : "_qs + pad(u"Engrais"_qs, 40) + u"   "_qs + pad(u" Ammonitrate 33.5"_qs, 40)),
        plain(u"   Qté/Ha :      150   Qté tot :      675   Date    : 01/03/2024_15/03/2024   Stade : "_qs
              + pad(u"Tallage"_qs, 40) + u"   Enfoui : Non"_qs),
        plain(Spacer),
        plain(u"Engrais : "_qs + pad(u"Bov"_qs, 40) + u"   "_qs + pad(u" Fumier"_qs, 40)),
        plain(u"   Qté/Ha :       30   Qté tot :      135   Date    : "_qs + pad(u"_"_qs, 21) + u"   Stade : "_qs
              + pad({}, 40) + u"   Enfoui : Oui"_qs),
        plain(Rule),
        title(u"   *** SEMIS-PLANTATION :"_qs),
        plain(u" 15/10/2023   "_qs + pad(u"Céréales"_qs, 40) + u"   "_qs + pad(u"Blé tendre"_qs, 40) + u"   "_qs
              + pad(u"Apache"_qs, 40) + u"   GN123"_qs),
        plain(u"   Qté/Ha : "_qs + pad(u"180.00"_qs, 11) + u"   Qté tot : "_qs + pad(u"810.00"_qs, 11)
              + u"   Dens/m2 : "_qs + pad(u"250"_qs, 11) + u"   Irrig : Oui"_qs),
        plain(u" "_qs),
        plain(Spacer),
        plain(Rule),
        title(u"   *** INTERVENTIONS :"_qs),
        plain(u" 20/09/2023   "_qs + pad(u"Travail du sol"_qs, 20) + u"   "_qs + pad(u"Labour"_qs, 40)
              + u"   Temps/Ha : 1 h 05 mn   Temps tot : 4 h 53 mn"_qs),
        plain(Spacer),
        plain(u" 10/05/2024   "_qs + pad(u"Irrigation"_qs, 20) + u"   "_qs + pad(u"Arrosage"_qs, 40)
              + u"   Qté/Ha   :   30       Qté tot   :  120"_qs),
        plain(Spacer),
        plain(Rule),
        title(u"   *** FERTILISATION : "_qs),
        subtitle(u"         *** AMENDEMENTS ORGANIQUES : "_qs),
        plain(u" 01/02/2024   "_qs + pad(u"Fumier bovin"_qs, 40) + u"   Qté/Ha :   12   Qté tot :   57       Enfoui"_qs),
        plain(u" N/ha  :     15   P2O5/ha  :     10   K2O/ha  :     20   CaO/ha  :      5"_qs),
        plain(Spacer),
        plain(u" 05/02/2024   "_qs + pad(u"Lisier"_qs, 40) + u"   Qté/Ha :   20   Qté tot :   90"_qs),
        plain(u" N/ha  :   15.5   P2O5/ha  :      8   K2O/ha  :     12   CaO/ha  :      0"_qs),
        plain(Spacer),
        plain(u"             TOTAL DE LA FERTILISATION ORGANIQUE"_qs + QString(40, u'_')),
        plain(u" N/tot :   30.5   P2O5/tot :     18   K2O/tot :     32   CaO/tot :      5"_qs),
        plain(Spacer),
        subtitle(u"         *** ENGRAIS ET AMENDEMENTS MINERAUX : "_qs),
        plain(u" 10/03/2024   "_qs + pad(u"Ammonitrate 33.5"_qs, 40) + u"   Qté/Ha :  150   Qté tot :  675"_qs),
        plain(u" N/ha  :     50   P2O5/ha  :      0   K2O/ha  :      0   CaO/ha  :      0"_qs),
        plain(u" Obs : Avant pluie"_qs),
        plain(Spacer),
        plain(u"             TOTAL DE LA FERTILISATION MINERALE"_qs + QString(40, u'_')),
        plain(u" N/tot :     50   P2O5/tot :      0   K2O/tot :      0   CaO/tot :      0"_qs),
        plain(Spacer),
        plain(Spacer),
        plain(u"             TOTAL DE LA FERTILISATION"_qs + QString(49, u'_')),
        plain(u" N/tot :   80.5   P2O5/tot :     18   K2O/tot :     32   CaO/tot :      5"_qs),
        plain(Spacer),
        plain(Rule),
        title(u"   *** PHYTOS :"_qs),
        subtitle(u"         *** HERBICIDES : "_qs),
        plain(u" 20/11/2023   "_qs + pad(u"Glyphosate"_qs, 40) + u"   Qté/Ha :    1.500   Qté tot :    6.750"_qs),
        plain(u" Stade : "_qs + pad(u"Pré-semis"_qs, 40) + u"   Cible : "_qs + pad(u"Adventices"_qs, 40)
              + u"   Bouillie/ha : "_qs + pad(u"100.00"_qs, 11) + u" N° inter :  1"_qs),
        plain(u" METEO - Heure : 08:30  Sol : "_qs + pad(u"Sec"_qs, 20) + u"  Temps : "_qs + pad(u"Beau"_qs, 20)
              + u"  Temp. : "_qs + pad(u"12"_qs, 10) + u"   Hygro : "_qs + pad(u"60"_qs, 10) + u"  Vent : "_qs
              + pad(u"Faible"_qs, 10)),
        plain(Spacer),
        plain(Spacer),
        subtitle(u"         *** INSECTICIDES : "_qs),
        plain(Spacer),
        subtitle(u"         *** FONGICIDES : "_qs),
        plain(u" 15/04/2024   "_qs + pad(u"Opus"_qs, 40) + u"   Qté/Ha :    1.000   Qté tot :    4.500"_qs),
        plain(u" Stade : "_qs + pad(u"2 noeuds"_qs, 40) + u"   Cible : "_qs + pad(u"Septoriose"_qs, 40)
              + u"   Bouillie/ha : "_qs + pad(u"100.00"_qs, 11) + u"   N° inter :  2"_qs),
        plain(u" Obs : Préventif"_qs),
        plain(Spacer),
        plain(Spacer),
        subtitle(u"         *** DIVERS PHYTOS : "_qs),
        plain(Spacer),
        plain(Rule),
        title(u"   *** CHARGES DIVERSES :"_qs),
        plain(u" 01/12/2023   Fermages, Loyers, Mé   "_qs + pad(u"Fermage 2024"_qs, 40) + u"   "_qs
              + pad(u"M. Durand"_qs, 40)),
        plain(Spacer),
        plain(Spacer),
        plain(Rule),
        title(u"   *** RECOLTE :"_qs),
    };
    // Both harvests share this text, which follows the date directly, so they differ only in date,
    // yields, straw text and observation.
    const QString harvestHead = u"   "_qs + pad(u"Moisson"_qs, 40) + u"   "_qs + pad(u"Moissonneuse"_qs, 40);
    // The straw text comes after the last padded column. It is left out here because only the
    // first harvest has one.
    const QString quality = u" Stade : "_qs + pad(u"Maturité"_qs, 20) + u"   Temps : "_qs + pad(u"Sec"_qs, 20)
                            + u"   MS :     0   Humid :  14.5   PS :    72   Impur :     0   Val prot :     0   "_qs
                            + pad(u"Bonne"_qs, 20) + u"   "_qs + pad(u"A"_qs, 10);
    // Yields have at most two decimals: 7.25 over 4.50 ha is 32.625 and shows as 32.63. The second
    // harvest has no observation, so its spacer follows the quality row at once. The two rows of
    // plus signs close a sheet when there are several harvests; a sheet for a single harvest ends
    // on a spacer.
    const std::vector<SheetLine> harvests = {
        plain(u" 01/07/2024"_qs + harvestHead),
        plain(u"Principal/ha :       65   Principal tot :    292.5   Paille/ha :        3   Paille tot :     13.5"_qs),
        plain(quality + u"   Paille enfouie"_qs),
        plain(u" Obs : Grain sain"_qs),
        plain(Spacer),
        plain(u" 20/07/2024"_qs + harvestHead),
        plain(u"Principal/ha :     7.25   Principal tot :    32.63   Paille/ha :        3   Paille tot :     13.5"_qs),
        plain(quality),
        plain(Spacer),
        plain(Spacer),
        plain(QString(160, u'+')),
        plain(QString(160, u'+')),
    };
    lines.insert(lines.end(), harvests.begin(), harvests.end());
    return lines;
}

// Kept apart because both sheets list this earlier crop, the first one below the campaign's other
// harvest and the second one alone.
const QString CropPlanPrecedent = u" 2023   "_qs + pad(u"Oléagineux"_qs, 30) + u"   "_qs + pad(u"Colza"_qs, 30)
                                  + u"   Rdt :  35   Début : 01/09/2022   Fin : 10/07/2023   Plan :    2"_qs;

// The first sheet is for the later harvest, the wheat, and counts the barley cut on 01/07/2024
// among its precedents. The second is for that barley, so its list starts with the crop of 2023.
std::vector<SheetLine> expectedSheets()
{
    std::vector<SheetLine> lines = {
        title(u"   *** PARCELLE : "_qs),
        plain(u"Ilôt 003_012    Les Grands Champs   Cultivé : 4.50 Ha   Culture : Blé tendre   Début : 01/10/2023"
              u"   Fin : 15/07/2024   Plan : 4"_qs),
        plain(Rule),
        title(u"   *** PRECEDENTS : "_qs),
        plain(u" 2024   Cultivé : 4.50 Ha   Culture : Orge   Date récolte : 01/07/2024   Rdt : 65"_qs),
        plain(CropPlanPrecedent),
        plain(Rule),
    };
    // The part from the plan to the end is the same in both sheets, and each shows both harvests,
    // so it is built once and added twice.
    const std::vector<SheetLine> rest = planToEnd();
    lines.insert(lines.end(), rest.begin(), rest.end());
    // This heading differs from the first: the parcel's row stops at its name, and a row of its
    // own gives the crop, harvest date and yield in place of the start, end and plan number.
    const std::vector<SheetLine> second = {
        title(u"   *** PARCELLE : "_qs),
        plain(u"Ilôt 003_012    Les Grands Champs"_qs),
        plain(u"   Cultivé : 4.50 Ha   Culture : Orge   Date récolte : 01/07/2024   Rdt : 65"_qs),
        plain(Rule),
        title(u"   *** PRECEDENTS : "_qs),
        plain(CropPlanPrecedent),
        plain(Rule),
    };
    lines.insert(lines.end(), second.begin(), second.end());
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

class TraceabilitySheetTest : public SheetFixture {};

TEST_F(TraceabilitySheetTest, TwoHarvestsGiveTwoWholeSheetsLastHarvestFirst)
{
    writeFarm();
    const reports::TraceabilitySheet sheet = build();
    const std::vector<SheetLine> expected = expectedSheets();
    // Stopping at the shorter list keeps the index valid in both. A missing or extra line is
    // caught by the size check after the loop.
    for (std::size_t i = 0; i < std::min(sheet.lines.size(), expected.size()); ++i) {
        // EXPECT lets the loop go on, so one run reports each differing line, numbered from 1.
        EXPECT_EQ(sheet.lines[i].text, expected[i].text) << "line " << i + 1;
        EXPECT_EQ(int(sheet.lines[i].style), int(expected[i].style)) << "line " << i + 1;
    }
    EXPECT_EQ(sheet.lines.size(), expected.size());
    // The harvests are listed from the earliest, numbered from 1, which is the reverse of the
    // order of the sheets.
    const std::vector<reports::SheetHarvest> harvests = {{u"Orge"_qs, 1}, {u"Blé tendre"_qs, 2}};
    EXPECT_EQ(sheet.harvests, harvests);
}

// The texts of the lines that follow the first line equal to `title`.
QStringList linesAfter(const reports::TraceabilitySheet &sheet, const QString &title, int count)
{
    // Stays empty if the title isn't found, so a caller that indexes the result depends on the
    // title being there.
    QStringList texts;
    for (std::size_t i = 0; i < sheet.lines.size(); ++i)
        if (sheet.lines[i].text == title) {
            // Ends at the count or at the end of the sheet, so the result can be shorter than
            // asked for.
            for (std::size_t k = i + 1; k < sheet.lines.size() && texts.size() < count; ++k)
                texts << sheet.lines[k].text;
            // Without this, a title repeated in a second sheet would add that sheet's lines too,
            // as long as the count allowed.
            break;
        }
    return texts;
}

TEST_F(TraceabilitySheetTest, PrecedentsListTheMostRecentRecordsUpToTheBoxCount)
{
    using C = cropplan::CropPlanParcelRecord;
    std::vector<storage::Record> plan;
    // One yield for each year from 2019 to 2023, chosen for its form: four digits, two digits, a
    // decimal, two digits again, and a text that is no number.
    const QString yields[] = {u"1250"_qs, u"75"_qs, u"7.5"_qs, u"12"_qs, u"abc"_qs};
    for (int i = 0; i < 5; ++i) {
        storage::Record record = cropPlanRecord(qint16(2019 + i), 3, 12, u"Les Grands Champs"_qs, u"Colza"_qs);
        record.set(C::Yield, yields[i]);
        plan.push_back(record);
    }
    plan.push_back(cropPlanRecord(Campaign, 3, 12, u"Les Grands Champs"_qs, u"Blé tendre"_qs)); // own, slot 6
    plan.push_back(cropPlanRecord(2025, 3, 12, u"Les Grands Champs"_qs, u"Maïs"_qs));           // later
    plan.push_back(cropPlanRecord(2022, 3, 13, u"Voisine"_qs, u"Orge"_qs));                     // other parcel
    writeCropPlan(plan);
    reports::SheetParcel own = parcel();
    // The parcel points to its own record by position, counted from 1. A record added ahead of it
    // in the list would need this number raised.
    own.cropPlanNo = u"6"_qs;
    // Reads the files and builds a new sheet on each call, then returns the yields in the order
    // shown, with their padding.
    const auto precedentYields = [&](int count) {
        const reports::TraceabilitySheet sheet = reports::BuildTraceabilitySheet(
            own, Campaign, count, reports::SheetFiles::read(Campaign, own.key()));
        QStringList shown;
        // Ten lines are enough for the five precedents and the rule that ends them.
        for (const QString &line : linesAfter(sheet, u"   *** PRECEDENTS : "_qs, 10)) {
            if (line == Rule)
                break;
            // The 6 is the length of "Rdt : ". What lies between it and "   Début" is kept as
            // printed, so "Rdt :  35   Début" gives " 35" with its leading space.
            shown << line.mid(line.indexOf(u"Rdt : ") + 6, line.indexOf(u"   Début") - line.indexOf(u"Rdt : ") - 6);
        }
        return shown;
    };
    // A count of 0 sets no limit. The newest year comes first, so "abc" of 2023 leads and shows as
    // 0. Yields are set to the right in three columns, and 1250 takes a fourth instead of being
    // cut. The parcel's own record, the later year and the neighbouring parcel stay out.
    EXPECT_EQ(precedentYields(0), QStringList({u"  0"_qs, u" 12"_qs, u"7.5"_qs, u" 75"_qs, u"1250"_qs}));
    EXPECT_EQ(precedentYields(3), QStringList({u"  0"_qs, u" 12"_qs, u"7.5"_qs}));
    // A count above the number of precedents adds no empty rows.
    EXPECT_EQ(precedentYields(99).size(), 5);
}

TEST_F(TraceabilitySheetTest, TreatmentFormsWeatherAndFamilies)
{
    const std::array<QString, 6> blankWeather{};
    // A time of 00:30 with no other reading is expected to give no weather line.
    const std::array<QString, 6> earlyHour = {u"00:30"_qs};
    const std::array<QString, 6> windOnly = {QString(), QString(), QString(), QString(), QString(), u"Fort"_qs};
    // The first total, 3, isn't 1.5 times the area, and the second is empty, so the rows checked
    // below show the total as recorded and not one worked out from the dose.
    store(storage::subpath::Treatments, storage::subpath::TreatmentCounter,
          {treatment(u"01/04/2024"_qs, u"Divers"_qs, u"A"_qs, u"1.5"_qs, u"3"_qs, {}, {}, 12, earlyHour, u"  "_qs),
           treatment(u"02/04/2024"_qs, u"Divers"_qs, u"B"_qs, u"123456.75"_qs, u""_qs, {}, {}, 3, windOnly, {})},
          records::PhytoRecord::SlotLength);
    // Three lines for each treatment: the first has amounts, stage and spacer, the second has
    // amounts, stage and weather.
    const QStringList lines = linesAfter(build(), u"         *** DIVERS PHYTOS : "_qs, 6);
    EXPECT_EQ(lines[0].right(36), u"   Qté/Ha :    1.500   Qté tot :    3.000"_qs.right(36));
    EXPECT_TRUE(lines[1].endsWith(u"   N° inter : 12"_qs));
    EXPECT_EQ(lines[2], Spacer); // no weather line, no observation line
    // Amounts have three decimals in eight columns, but 123456.750 needs ten and is shown whole.
    // The empty total becomes 0.000.
    EXPECT_TRUE(lines[3].endsWith(u"   Qté/Ha : 123456.750   Qté tot :    0.000"_qs)) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].endsWith(u"   N° inter :  3"_qs));
    // One reading is enough for the whole weather line. The missing ones keep their columns,
    // including five spaces for the hour.
    EXPECT_EQ(lines[5], u" METEO - Heure :        Sol : "_qs + pad({}, 20) + u"  Temps : "_qs + pad({}, 20)
                            + u"  Temp. : "_qs + pad({}, 10) + u"   Hygro : "_qs + pad({}, 10) + u"  Vent : "_qs
                            + pad(u"Fort"_qs, 10));
}

TEST_F(TraceabilitySheetTest, ResidueTextsAndOneHarvestGivesOneSheet)
{
    // Indexed by the residue code. Codes 0 and 4 add no text, so their row ends with the ten
    // columns of the last quality field.
    const QString endings[] = {pad(u"A"_qs, 10), u"   Paille enfouie"_qs, u"   CIPAN enfoui"_qs,
                               u"   CIPAN récolté"_qs, pad(u"A"_qs, 10)};
    for (qint16 residue = 0; residue <= 4; ++residue) {
        store(storage::subpath::Harvests, storage::subpath::HarvestCounter,
              {harvest(u"01/07/2024"_qs, u"Orge"_qs, u"65"_qs, u"292.5"_qs, residue, {})},
              records::HarvestRecord::SlotLength);
        const reports::TraceabilitySheet sheet = build();
        // The rows are date, yields, quality with the residue text, then the spacer, since this
        // harvest has no observation.
        const QStringList lines = linesAfter(sheet, u"   *** RECOLTE :"_qs, 5);
        EXPECT_TRUE(lines[2].endsWith(endings[residue])) << residue;
        EXPECT_EQ(lines[3], Spacer);
        // One harvest: one sheet with the crop-plan head, closed by a spacer alone.
        EXPECT_EQ(sheet.lines.back().text, Spacer);
        EXPECT_EQ(std::count(sheet.lines.begin(), sheet.lines.end(), title(u"   *** PARCELLE : "_qs)), 1);
    }
}

TEST_F(TraceabilitySheetTest, MissingFilesGiveSectionsWithoutRecordsAndCreateNothing)
{
    // No farm is written in this test. A plan of "0" and an end date of underscores stand for
    // values not filled in, and the heading below leaves out both parts.
    reports::SheetParcel withoutPlan = parcel();
    withoutPlan.plan = u"0"_qs;
    withoutPlan.end = u"__/__/____"_qs;
    const reports::TraceabilitySheet sheet = reports::BuildTraceabilitySheet(
        withoutPlan, Campaign, 0, reports::SheetFiles::read(Campaign, withoutPlan.key()));
    EXPECT_EQ(sheet.lines[1].text, u"Ilôt 003_012    Les Grands Champs   Cultivé : 4.50 Ha   Culture : Blé tendre"
                                   u"   Début : 01/10/2023"_qs);
    // With no precedents the rule follows the title directly, and the plan's title keeps its
    // brackets with no number in them.
    EXPECT_EQ(linesAfter(sheet, u"   *** PRECEDENTS : "_qs, 2),
              QStringList({Rule, u"   *** PLAN DE FERTILISATION PREVISIONNEL (No : )"_qs}));
    EXPECT_EQ(linesAfter(sheet, u"   *** SEMIS-PLANTATION :"_qs, 1), QStringList{Rule});
    // The totals are printed even with nothing to add up. The 49 underscores are part of the title
    // searched for.
    EXPECT_EQ(linesAfter(sheet, u"             TOTAL DE LA FERTILISATION"_qs + QString(49, u'_'), 1),
              QStringList{u" N/tot :      0   P2O5/tot :      0   K2O/tot :      0   CaO/tot :      0"_qs});
    // Nine lines are four families, each with its spacer, and the closing rule.
    EXPECT_EQ(linesAfter(sheet, u"   *** PHYTOS :"_qs, 9),
              QStringList({u"         *** HERBICIDES : "_qs, Spacer, u"         *** INSECTICIDES : "_qs, Spacer,
                           u"         *** FONGICIDES : "_qs, Spacer, u"         *** DIVERS PHYTOS : "_qs, Spacer,
                           Rule}));
    // Two lines are asked for and one comes back, which shows that the sheet ends on that spacer.
    EXPECT_EQ(linesAfter(sheet, u"   *** RECOLTE :"_qs, 2), QStringList{Spacer});
    // Reading absent files must not leave new ones behind, neither records nor counters.
    EXPECT_FALSE(exists(storage::subpath::Sowings));
    EXPECT_FALSE(exists(storage::subpath::HarvestCounter));
}

} // namespace
