/*
 * Checks the crop nomenclature as the screens use it, then the colour palette. SetUp writes four
 * crops of 136 bytes; readNomenclature loads them, and the family, crop and print lists are built
 * from that one result. A colour is first chosen on a row in memory and reaches the file through
 * saveCropColour. The palette tests need no program folder and compare the numbers and pictures
 * with each other.
 */
#include "cropplan/CropNomenclature.h"
#include "cropplan/CropPalette.h"

#include "CropPlanFixture.h"

#include <QPainter>
#include <set>

class CropNomenclatureTest : public CropPlanTest {
protected:
    void SetUp() override
    {
        // The two cereal runs are split by the oilseed in slot 3; the family and print tests
        // depend on this order.
        writeBytes(storage::subpath::CropNomenclature,
                   fixture::cropSlot(u"Céréales"_qs, u"BH"_qs, 5, u"Blé tendre"_qs)
                       + fixture::cropSlot(u"Céréales"_qs, u"OH"_qs, 0, u"orge d'hiver"_qs)
                       + fixture::cropSlot(u"Oléagineux"_qs, u"CZH"_qs, 0, u"Colza"_qs, 2, u"N"_qs)
                       + fixture::cropSlot(u"Céréales"_qs, u"MA"_qs, 0, u"Maïs"_qs)
                       + QByteArray(20, 'x')); // a partial slot is no crop
    }
};

TEST_F(CropNomenclatureTest, FamiliesComeByRunAndEachListsAllItsCrops)
{
    const std::vector<catalogues::NomenclatureCrop> crops = catalogues::readNomenclature();
    ASSERT_EQ(crops.size(), 4u);
    // A family is added whenever it differs from the crop before it, so Céréales appears twice.
    // cropsOfFamily gathers both runs, so either entry leads to the same three crops.
    EXPECT_EQ(cropplan::cropFamilies(crops),
              (QStringList{u"Céréales"_qs, u"Oléagineux"_qs, u"Céréales"_qs}));
    const std::vector<cropplan::CropRow> rows = cropplan::cropsOfFamily(crops, u"Céréales"_qs);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, u"Blé tendre");
    EXPECT_EQ(rows[0].colourText, u"5");
    EXPECT_EQ(rows[0].slotText, u"01");
    EXPECT_EQ(rows[0].code, u"BH        ");
    // The slot text is the place in the whole file, not in the family: the third cereal is the
    // fourth crop. saveCropColour needs this to find its record.
    EXPECT_EQ(rows[2].slotText, u"04");
    EXPECT_TRUE(cropplan::cropsOfFamily(crops, u"céréales"_qs).empty());
}

TEST_F(CropNomenclatureTest, ColourSaveRewritesTheColourOnly)
{
    std::vector<cropplan::CropRow> rows =
        cropplan::cropsOfFamily(catalogues::readNomenclature(), u"Oléagineux"_qs);
    cropplan::chooseColour(rows[0], 5);
    EXPECT_EQ(rows[0].colourText, u"05");
    const QByteArray before = readBytes(storage::subpath::CropNomenclature);
    ASSERT_TRUE(cropplan::saveCropColour(rows[0]));
    QByteArray expected = before;
    // The oilseed is in slot 3, so its colour starts at 2 x 136 + 50 = 322, and two bytes change.
    fixture::putInt16(expected, 2 * 136 + 50, 5);
    EXPECT_EQ(readBytes(storage::subpath::CropNomenclature), expected);
    // A default-made row names no crop; saving it counts as success and must leave the file alone.
    EXPECT_TRUE(cropplan::saveCropColour({}));
    EXPECT_EQ(readBytes(storage::subpath::CropNomenclature), expected);
}

TEST_F(CropNomenclatureTest, PickTargetsByTagOnly)
{
    EXPECT_EQ(cropplan::pickTarget(u"Registre"_qs), cropplan::PickTarget::Register);
    EXPECT_EQ(cropplan::pickTarget(u"Semences"_qs), cropplan::PickTarget::Seeds);
    EXPECT_EQ(cropplan::pickTarget(u"Assolement"_qs), cropplan::PickTarget::CropPlan);
    EXPECT_EQ(cropplan::pickTarget(u"assolement"_qs), cropplan::PickTarget::None);
    EXPECT_EQ(cropplan::pickTarget(QString()), cropplan::PickTarget::None);
}

TEST_F(CropNomenclatureTest, ColourReferencesReadThreeAtATime)
{
    // Each line is name, detail and colour number. The bytes are Windows-1252, where E9 is é; the
    // space after it also ends the hex escape in the literal.
    writeBytes(storage::subpath::CropColourList,
               "\"Bl\xE9 tendre\",\"hiver\",5\r\n\"Colza\",\"\",12\r\n\"Orge\",\"printemps\",5\r\n");
    const std::vector<cropplan::ColourReference> found =
        cropplan::cropsOfColour(cropplan::readCropColourList(), 5);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, u"Blé tendre");
    EXPECT_EQ(found[1].detail, u"printemps");
    EXPECT_TRUE(cropplan::cropsOfColour(cropplan::readCropColourList(), 7).empty());
}

TEST_F(CropNomenclatureTest, PrintRowsFollowFamilyThenCropIgnoringCase)
{
    const std::vector<QStringList> rows = cropplan::nomenclaturePrintRows(catalogues::readNomenclature());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (QStringList{u"Céréales"_qs, u"Blé tendre"_qs}));
    // Slot 4 comes ahead of slot 2 here: unlike cropFamilies, printing brings the split family
    // together and sorts its crops by name.
    EXPECT_EQ(rows[1][1], u"Maïs");
    EXPECT_EQ(rows[2][1], u"orge d'hiver");
    EXPECT_EQ(rows[3][0], u"Oléagineux");
}

TEST(CropPaletteTest, SixtyOneSwatchesInThirteenRows)
{
    // A set drops repeats, so 61 counts distinct numbers over all rows.
    std::set<int> numbers;
    for (const std::vector<int> &row : cropplan::paletteRows())
        numbers.insert(row.begin(), row.end());
    EXPECT_EQ(numbers.size(), 61u);
    // Goes past both ends of the used numbers, so isPaletteColour must refuse the gaps as well as
    // accept the swatches.
    for (int n = 0; n <= 100; ++n)
        EXPECT_EQ(cropplan::isPaletteColour(n), numbers.count(n) == 1) << n;
    EXPECT_EQ(cropplan::paletteRows()[11], (std::vector<int>{12, 32, 52, 72, 92}));
}

TEST(CropPaletteTest, SwatchesShowTheirHueAndDifferByPattern)
{
    const QImage white = cropplan::swatchImage(0);
    EXPECT_EQ(white.size(), QSize(60, 30));
    EXPECT_EQ(white.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(cropplan::swatchImage(2).pixel(30, 5), qRgb(255, 0, 0));
    EXPECT_EQ(cropplan::swatchImage(10).pixel(30, 5), qRgb(0, 0, 139));
    std::set<QByteArray> pictures;
    for (int pattern = 0; pattern < 5; ++pattern) {
        const QImage image = cropplan::swatchImage(cropplan::paletteNumber(4, pattern));
        // This constructor copies the pixels, so the entry outlives the image of this pass. Two
        // patterns drawn alike would merge in the set and bring the count below 5.
        pictures.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 5u);
    EXPECT_EQ(cropplan::swatchImage(13), white);
}
