/*
 * Runs the factory initialisation on a program folder and checks the files it leaves, mostly byte
 * for byte. Each test calls the fixture's factoryDefaults(), which does the work inside one save,
 * then compares what it reads back with slots assembled by hand from field widths. The first test
 * counts the files, the middle ones check fixed-length and text contents, and the last three cover
 * a folder already in use, a second run and a run that fails. A change to a slot layout or a
 * factory value must therefore be repeated here.
 */
#include "home/FactoryDefaults.h"

#include "FileTestHelpers.h"
#include "catalogues/CropNomenclatureRecord.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "support/ProgramFolderTest.h"

#include <map>

using home::FactoryDefaults;

namespace {

// A factory pick-list slot: label, code, number, 40 blanks, 0, flag.
QByteArray pickListSlot(const QByteArray &label, const QByteArray &code, int number,
                        const QByteArray &flag)
{
    // The widths add up to 40 + 4 + 2 + 40 + 2 + 2 = 90 bytes, the slot length used below.
    // padded() only adds blanks and never cuts, so a label over 40 bytes would push every later
    // field out of place.
    return padded(label, 40) + padded(code, 4) + int16Bytes(number) + padded("", 40)
           + int16Bytes(0) + padded(flag, 2);
}

// A factory crop slot: family, code, colour 0, name, flag, letter.
QByteArray cropSlot(const QByteArray &family, const QByteArray &code, const QByteArray &name,
                    int flag, const QByteArray &letter)
{
    // 40 + 10 + 2 + 80 + 2 + 2 gives the 136 bytes of a crop slot. Texts are passed as single-byte
    // characters, so widths count bytes and an accented letter takes one.
    return padded(family, 40) + padded(code, 10) + int16Bytes(0) + padded(name, 80)
           + int16Bytes(flag) + padded(letter, 2);
}

// Slots are numbered from 1, as the tests name them: slot 3 of 90 bytes starts at offset 180. Past
// the end of the file mid() returns fewer bytes or none, so a short file shows up as a failed
// comparison.
QByteArray slot(const QByteArray &file, int number, int length)
{
    return file.mid((number - 1) * length, length);
}

} // namespace

class FactoryDefaultsTest : public ProgramFolderTest {
protected:
    // As the re-initialisations run it: one save.
    static bool factoryDefaults(home::ExistingRegister existingRegister = home::ExistingRegister::Emptied)
    {
        // The tests here keep the default argument, so they exercise the variant that empties the
        // register. The result is that of the whole save, which is why a failed step can be
        // checked through it.
        return storage::save([existingRegister] { return home::FactoryDefaults(existingRegister); });
    }
};

TEST_F(FactoryDefaultsTest, WritesTheFactoryFilesIntoAnEmptyProgramFolder)
{
    EXPECT_TRUE(factoryDefaults());

    // The 60 are all accounted for by the tests below: 25 pick lists, the crop nomenclature, the
    // spreading grids, 4 text files, 8 of the counters and 21 name lists. Adding a factory file to
    // this folder changes this figure here and in the test on a used folder, and the 63 in the
    // repeat test.
    EXPECT_EQ(fileNames(path(u"Propos")).size(), 60);
    EXPECT_EQ(fileNames(path(u"Registre")), QStringList({"K7ListeIlots.fic", "K7ListeParc.fic"}));
    EXPECT_EQ(fileNames(path(u"images")), QStringList({"Echelle.txt"}));
    EXPECT_TRUE(exists(u"TextesRTF"));
    EXPECT_FALSE(exists(u"Enreg"));
}

TEST_F(FactoryDefaultsTest, EachPickListHoldsItsItemsInNinetyByteSlots)
{
    const std::map<QString, int> itemCounts = {
        {"K7EngrLabos.fic", 7},      {"K7EngrFormulation.fic", 5},   {"K7EngrMA.fic", 19},
        {"K7PhytoLabos.fic", 8},     {"K7PhytoFormulation.fic", 8},  {"K7PhytoTox.fic", 2},
        {"K7PhytoRisk.fic", 6},      {"K7PhytoZNT.fic", 4},          {"K7PhytoMA.fic", 24},
        {"K7PhytoCibles.fic", 17},   {"K7PhytoStade.fic", 2},        {"K7AmendCompo.fic", 3},
        {"K7PropRecoltes.fic", 7},   {"K7PropRecoltesNote1.fic", 1}, {"K7PropRecoltesNote2.fic", 1},
        {"K7EnrHygro.fic", 12},      {"K7EnrSol.fic", 7},            {"K7EnrTemp.fic", 12},
        {"K7EnrTemps.fic", 11},      {"K7EnrVent.fic", 3},           {"K7PropParcUN.fic", 2},
        {"K7DeclarAFGN.fic", 4},     {"K7DeclarPHAE.fic", 4},        {"K7DeclarCAD.fic", 3},
        {"K7DeclarBIO.fic", 4},
    };
    factoryDefaults();

    int total = 0;
    for (const auto &[name, count] : itemCounts) {
        const QByteArray file = readBytes(QStringLiteral("Propos/") + name);
        EXPECT_EQ(file.size(), count * 90) << name.toStdString();
        total += count;
        for (int n = 1; n <= count; ++n) {
            const QByteArray item = slot(file, n, 90);
            // Offset 46 follows the label, code and number (40 + 4 + 2). The 40 blanks end at 86,
            // where the 16-bit zero sits, leaving the last two bytes for the flag, which is not
            // checked in this loop.
            EXPECT_EQ(item.mid(46, 40), padded("", 40)) << name.toStdString() << " item " << n;
            EXPECT_EQ(item.mid(86, 2), int16Bytes(0)) << name.toStdString() << " item " << n;
        }
    }
    // Adds up the expected counts, not the files, so it guards the table above: an entry dropped
    // from it by mistake would otherwise go unnoticed.
    EXPECT_EQ(total, 176);
}

TEST_F(FactoryDefaultsTest, PickListItemsMatchTheFactoryTable)
{
    struct Case {
        const char16_t *file;
        int item;
        QByteArray slot;
    };
    // An item's position and its code are independent: the 12th item of K7EngrMA.fic carries code
    // 08 and number 8. Some literals are split after an escape, as in "Mancoz\xE8" "be", because a
    // hex escape takes in every hex digit that follows and would swallow the b and the e.
    const Case cases[] = {
        {u"Propos/K7EngrLabos.fic", 1, pickListSlot("AGRAUXINE", "01", 1, "X")},
        {u"Propos/K7EngrMA.fic", 12, pickListSlot("Phospal", "08", 8, "X")},
        {u"Propos/K7EngrMA.fic", 19, pickListSlot("Nitrate de potassium", "15", 15, "X")},
        {u"Propos/K7PhytoFormulation.fic", 6,
         pickListSlot("Granul\xE9s dispersibles dans l'eau", "06", 6, "X")},
        {u"Propos/K7PhytoMA.fic", 10, pickListSlot("Cyprodinil", "08", 8, "F")},
        {u"Propos/K7PhytoMA.fic", 17, pickListSlot("Mancoz\xE8" "be", "16", 16, "F")},
        {u"Propos/K7PhytoCibles.fic", 5, pickListSlot("Rouille jaune", "04", 4, "F")},
        {u"Propos/K7PhytoCibles.fic", 17, pickListSlot("Dicotyl\xE9" "dones", "10", 10, "H")},
        {u"Propos/K7PropRecoltes.fic", 7, pickListSlot("Vendange", "02", 2, "X")},
        {u"Propos/K7PropRecoltesNote2.fic", 1, pickListSlot("Qualit\xE9 2", "01", 1, "X")},
        {u"Propos/K7EnrTemp.fic", 1, pickListSlot("-20", "01", 1, "X")},
        {u"Propos/K7EnrTemps.fic", 2, pickListSlot("Plein soliel", "01", 1, "X")},
        {u"Propos/K7PropParcUN.fic", 2, pickListSlot("140", "02", 2, "X")},
        {u"Propos/K7DeclarBIO.fic", 4, pickListSlot("AB", "01", 1, "X")},
    };
    factoryDefaults();

    for (const Case &c : cases)
        EXPECT_EQ(slot(readBytes(c.file), c.item, 90), c.slot)
            << QString::fromUtf16(c.file).toStdString() << " item " << c.item;
}

TEST_F(FactoryDefaultsTest, CropNomenclatureHoldsTheHundredAndTenFactoryCrops)
{
    factoryDefaults();
    const QByteArray file = readBytes(u"Propos/K7Nomenclature.fic");
    // 110 slots of 136 bytes make 14960. The assertion ends the test on any other size, since the
    // slot positions checked below would then mean little.
    ASSERT_EQ(file.size(), 110 * 136);

    // The bytes follow Windows-1252, where \xE9 is é and \x92 the curly apostrophe. A straight
    // apostrophe in the factory table would fail the comparisons that use \x92.
    EXPECT_EQ(slot(file, 1, 136), cropSlot("C\xE9r\xE9" "ales", "AL", "Alpiste", 1, "A"));
    EXPECT_EQ(slot(file, 3, 136), cropSlot("C\xE9r\xE9" "ales", "BA", "Bl\xE9 dur d\x92hiver", 1, "A"));
    EXPECT_EQ(slot(file, 51, 136),
              cropSlot("Surfaces gel\xE9" "es", "GE+FLE", "Gel Gel floristique (jach\xE8re fleurie)",
                       1, "G"));
    EXPECT_EQ(slot(file, 53, 136),
              cropSlot("Surfaces gel\xE9" "es", "GI", "Gel industriel (hors betterave)", 2, "G"));
    // The longest name checked here, 74 of the 80 bytes, so it would also reveal a name field cut
    // too short.
    EXPECT_EQ(slot(file, 79, 136),
              cropSlot("L\xE9gumes, fleurs, fruits, divers...", "PM",
                       "Plantes \xE0 parfum, m\xE9" "dicinales, ornementales et aromatiques non admissibles",
                       0, "N"));
    EXPECT_EQ(slot(file, 99, 136),
              cropSlot("Arboriculture", "PU", "Prunes d\x92" "Ente pour transformation", 0, "A"));
    EXPECT_EQ(slot(file, 110, 136),
              cropSlot("Divers", "EN", "Autre culture \xE9nerg\xE9tique (admissible) :", 1, "N"));
}

TEST_F(FactoryDefaultsTest, CropNomenclatureFamiliesAndGroupsFollowTheFactoryTable)
{
    using N = catalogues::CropNomenclatureRecord;
    factoryDefaults();

    // Each family is one run of records: its first record, in file order.
    const std::pair<int, QString> familyStarts[] = {
        {1, QStringLiteral("Céréales")},
        {21, QStringLiteral("Oléagineux")},
        {28, QStringLiteral("Protéagineux")},
        {34, QStringLiteral("Semences")},
        {44, QStringLiteral("Fibres")},
        {48, QStringLiteral("Surfaces gelées")},
        {58, QStringLiteral("Légumineuses à grain")},
        {61, QStringLiteral("Fourrages")},
        {64, QStringLiteral("Surfaces en herbe")},
        {69, QStringLiteral("Légumes, fleurs, fruits, divers...")},
        {89, QStringLiteral("Arboriculture")},
        {106, QStringLiteral("Divers")},
    };
    std::map<QString, int> letters;
    QStringList families;
    std::vector<int> flagTwo;
    // Reads the same file through the program's own record reader, so the field definitions are
    // tested along with the data. The slot number is compared with starts counted from 1.
    for (storage::RecordReader reader(u"Propos/K7Nomenclature.fic", N::SlotLength); reader.next();) {
        const QString family = reader.record().get(N::CropFamily).trimmed();
        // A new run begins where the family differs from the previous record's. The family is
        // appended first, so size() - 1 is the index of its entry: at record 21 the list grows to
        // 2 and entry 1, {21, Oléagineux}, is compared.
        if (families.isEmpty() || families.last() != family) {
            families.append(family);
            const auto &[first, name] = familyStarts[families.size() - 1];
            EXPECT_EQ(reader.slot(), first);
            EXPECT_EQ(family, name);
        }
        ++letters[reader.record().get(N::AidLetter).trimmed()];
        EXPECT_EQ(reader.record().get(N::CropColour), 0);
        if (reader.record().get(N::EligibleFlag) == 2)
            flagTwo.push_back(reader.slot());
    }
    EXPECT_EQ(families.size(), 12);
    // The four counts add up to 110, so every crop has one of these letters. The extra parentheses
    // keep the commas of the map from being taken as separators between macro arguments.
    EXPECT_EQ(letters, (std::map<QString, int>{{"A", 50}, {"F", 7}, {"G", 10}, {"N", 43}}));
    EXPECT_EQ(flagTwo, std::vector<int>{53});
}

TEST_F(FactoryDefaultsTest, SpreadingPeriodGridsHoldTheFourFactoryGrids)
{
    factoryDefaults();
    const QByteArray file = readBytes(u"Propos/K7PropGridEngrAmend.fic");
    // A grid is a 40-byte name followed by 7 rows of 24 characters: 40 + 168 = 208.
    ASSERT_EQ(file.size(), 4 * 208);

    const QByteArray green(24, 'V');
    EXPECT_EQ(slot(file, 2, 208), padded("Type1B", 40) + green + "RVVVVVVVVVVVRRRRRRJJJJRR"
                                      + "RVVVVVVVVVVVVVVVVVRRRRRR" + "RVVVVVVVVVVVVVVVVVVVRRRR"
                                      + green + green + green);
    EXPECT_EQ(slot(file, 4, 208), padded("Type3", 40) + "RVVVVVVVVVVVVVVVRRRRRRRR"
                                      + "RRRRRRVVVVVVRRRRRRRRRRRR" + "RRRRRRVVVVVVRRRRRRRRRRRR"
                                      + "RRRRRRVVVVVVRRRRRRRRRRRR" + "RRVVVVVVVVVVRRRRRRRRRRRR"
                                      + green + green);
    EXPECT_EQ(slot(file, 1, 208).left(40), padded("Type1A", 40));
    // Offset 64 is 40 + 24, the second row of the first grid. In the third grid, 136 is 40 + 4 *
    // 24, its fifth row.
    EXPECT_EQ(slot(file, 1, 208).mid(64, 24), "VVVVVVVVVVVVRRRRVVVVVVVV");
    EXPECT_EQ(slot(file, 3, 208).left(40), padded("Type2", 40));
    EXPECT_EQ(slot(file, 3, 208).mid(136, 24), "RVVVVVVVVVVVVVVVVVVVVRRR");
}

TEST_F(FactoryDefaultsTest, WritesTheTextFilesLineForLine)
{
    factoryDefaults();

    QByteArray allColumns;
    for (int i = 0; i < 50; ++i)
        allColumns += "1\r\n";
    EXPECT_EQ(readBytes(u"Propos/K7AffichGridCol.fic"), allColumns);
    EXPECT_EQ(readBytes(u"Propos/K7Humus.fic"), "50,80,120,120,40,60,90,100,30,40,60,80\r\n");
    EXPECT_EQ(readBytes(u"images/Echelle.txt"), "0,0\r\n");
    // 62 commas separate 63 empty fields.
    EXPECT_EQ(readBytes(u"Propos/K7ExplAdmin.fic"), QByteArray(62, ',') + "\r\n");

    // Splitting on the line feed leaves the carriage return at the end of each piece, hence the \r
    // in the checks below.
    const QList<QByteArray> favourites = readBytes(u"Propos/K7Web.fic").split('\n');
    ASSERT_EQ(favourites.size(), 4); // three lines and nothing after the last line end
    EXPECT_TRUE(favourites[2].endsWith("/trouverunnom/RecherchePagesBlanches.do\"\r"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(favourites[i].startsWith('"') && favourites[i].endsWith("\"\r"));
        EXPECT_FALSE(favourites[i].contains("://")); // written without scheme
    }
}

TEST_F(FactoryDefaultsTest, CountersReadZeroAndNameListsAreEmpty)
{
    const char16_t *counters[] = {
        u"Propos/K7ListePropTiers.fic", u"Propos/K7PropExplBatPhytos.fic",
        u"Propos/K7CourStockEmball.fic", u"Propos/K7CourStockEmballEngr.fic",
        u"Propos/K7CourStockEmballSem.fic", u"Propos/K7PropAmendLabAnal.fic",
        u"Registre/K7ListeParc.fic", u"Registre/K7ListeIlots.fic",
        u"Propos/K7ListeSem.fic", u"Propos/K7ListeChargesDiv.fic",
    };
    const char16_t *nameLists[] = {
        u"Propos/K7ListeMatosTracteurs.fic", u"Propos/K7ListeMatosSol.fic",
        u"Propos/K7ListeMatosSemis.fic", u"Propos/K7ListeMatosPulvés.fic",
        u"Propos/K7ListeMatosEpandeurs.fic", u"Propos/K7ListeMatosIrrigation.fic",
        u"Propos/K7ListeMatosRécolte.fic", u"Propos/K7ListeMatosDivers.fic",
        u"Propos/K7ListePhytosHerbicides.fic", u"Propos/K7ListePhytosInsecticides.fic",
        u"Propos/K7ListePhytosFongicides.fic", u"Propos/K7ListePhytosDivers.fic",
        u"Propos/K7ListeEngr.fic", u"Propos/K7ListeAmendBov.fic", u"Propos/K7ListeAmendOv.fic",
        u"Propos/K7ListeAmendEqu.fic", u"Propos/K7ListeAmendPor.fic", u"Propos/K7ListeAmendVol.fic",
        u"Propos/K7ListeAmendAutAnim.fic", u"Propos/K7ListeAmendAut.fic", u"Propos/K7ListeCompl.fic",
    };
    factoryDefaults();

    for (const char16_t *counter : counters)
        EXPECT_EQ(readBytes(counter), "0\r\n") << QString::fromUtf16(counter).toStdString();
    for (const char16_t *list : nameLists)
        EXPECT_EQ(readBytes(list), "0,0\r\n") << QString::fromUtf16(list).toStdString();
}

TEST_F(FactoryDefaultsTest, EmptiesProposAndRegistreButKeepsSubfoldersImagesAndEnreg)
{
    // The old files cover three outcomes: deleted, replaced by a factory file, or kept. Those in
    // Archive and Ancien reuse names from the folder above, which shows that only files directly
    // in Propos and Registre are cleared.
    writeBytes(u"Propos/K7Sem.fic", "seed records");
    writeBytes(u"Propos/K7ParcLabos.fic", "laboratories");
    writeBytes(u"Propos/K7EngrLabos.fic", QByteArray(2000, 'x')); // longer than the factory list
    writeBytes(u"Propos/Archive/K7Sem.fic", "kept");
    writeBytes(u"Registre/K7Parcelles.fic", QByteArray(1141, 'p'));
    writeBytes(u"Registre/K7ListeParc.fic", "1\r\n");
    writeBytes(u"Registre/001_001.coulparc", "\"00XX\"\r\n");
    writeBytes(u"Registre/Ancien/K7Parcelles.fic", "kept");
    writeBytes(u"images/plan.jpg", "picture");
    writeBytes(u"Enreg/K7Semis.fic", "sowings");

    EXPECT_TRUE(factoryDefaults());

    EXPECT_FALSE(exists(u"Propos/K7Sem.fic"));
    EXPECT_FALSE(exists(u"Propos/K7ParcLabos.fic"));
    // 630 bytes and not 2000: nothing of the longer old file remains after the new items.
    EXPECT_EQ(readBytes(u"Propos/K7EngrLabos.fic").size(), 7 * 90);
    EXPECT_EQ(fileNames(path(u"Propos")).size(), 60);
    EXPECT_EQ(fileNames(path(u"Registre")), QStringList({"K7ListeIlots.fic", "K7ListeParc.fic"}));
    // The old counter was just as long, so only its content tells that it was rewritten.
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "0\r\n");
    EXPECT_EQ(readBytes(u"Propos/Archive/K7Sem.fic"), "kept");
    EXPECT_EQ(readBytes(u"Registre/Ancien/K7Parcelles.fic"), "kept");
    EXPECT_EQ(readBytes(u"images/plan.jpg"), "picture");
    EXPECT_EQ(readBytes(u"Enreg/K7Semis.fic"), "sowings");
}

TEST_F(FactoryDefaultsTest, TwiceInARowGivesTheSameBytes)
{
    factoryDefaults();
    const auto first = folderSnapshot(path(u""));
    // This run starts from a full folder, so it has to clear and rewrite what the first one made.
    factoryDefaults();
    EXPECT_EQ(folderSnapshot(path(u"")), first);
    // 60 files in Propos, 2 in Registre and 1 in images. The snapshot lists files only, so the
    // TextesRTF folder adds nothing to the count.
    EXPECT_EQ(first.size(), 63u + 1) << "the factory files beside the folder's identity";
}

TEST_F(FactoryDefaultsTest, AStepThatFailsLeavesNoFileWritten)
{
    // A file bearing the folder's name keeps the folder from being created, which makes a step
    // fail without any simulated write error.
    writeBytes(u"Propos", "a file where the catalogue folder should be");

    EXPECT_FALSE(factoryDefaults());

    // Neither of these two files lies in Propos, yet they must be missing too: the save writes
    // everything or nothing.
    EXPECT_FALSE(exists(u"Registre/K7ListeParc.fic"));
    EXPECT_FALSE(exists(u"images/Echelle.txt"));
    EXPECT_EQ(readBytes(u"Propos"), "a file where the catalogue folder should be");
}
