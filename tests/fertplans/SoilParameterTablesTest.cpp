#include "fertplans/SoilParameterTables.h"

#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

using namespace fertplans;


class SoilParameterTables : public ProgramFolderTest {
protected:
    SoilParameterTables() { makeFolder(storage::subpath::CataloguesFolder); }
};

TEST_F(SoilParameterTables, HumusTableReadsBareAndQuotedAlikeAndFallsBackToFactory)
{
    EXPECT_FALSE(readHumusTable());
    EXPECT_EQ(humusTableForCalculation(), factoryHumusTableTexts());

    writeBytes(storage::subpath::HumusMineralisationTable, "50,80,120,120,40,60,90,100,30,40,60,80\r\n");
    EXPECT_EQ(readHumusTable(), factoryHumusTableTexts());

    HumusTableTexts edited = factoryHumusTableTexts();
    edited[0] = QStringLiteral("055");
    edited[11].clear();
    ASSERT_TRUE(writeHumusTable(edited));
    EXPECT_EQ(readBytes(storage::subpath::HumusMineralisationTable),
              "\"055\",\"80\",\"120\",\"120\",\"40\",\"60\",\"90\",\"100\",\"30\",\"40\",\"60\",\"\"\r\n");
    EXPECT_EQ(readHumusTable(), edited);

    writeBytes(storage::subpath::HumusMineralisationTable, "1,2,3,4,5,6,7,8,9,10,11\r\n");
    EXPECT_FALSE(readHumusTable());
    EXPECT_EQ(humusTableForCalculation(), factoryHumusTableTexts());
}

TEST_F(SoilParameterTables, NitrogenCoefficients)
{
    EXPECT_FALSE(readNitrogenCoefficients());
    NitrogenCoefficientTexts texts = designNitrogenCoefficients();
    texts[2] = QStringLiteral("0.75");
    ASSERT_TRUE(writeNitrogenCoefficients(texts));
    ASSERT_TRUE(writeNitrogenCoefficients(texts));
    EXPECT_EQ(readBytes(storage::subpath::SoilNitrogenCoefficients),
              "\"0.9\",\"0.8\",\"0.75\",\"0.7\",\"0.7\",\"0.6\"\r\n");
    EXPECT_EQ(readNitrogenCoefficients(), texts);

    for (const char *accepted : {"0.1", "1", "0.5.5", "1.00"})
        EXPECT_TRUE(nitrogenCoefficientAccepted(QString::fromLatin1(accepted))) << accepted;
    for (const char *refused : {"0.09", "1.01", "", "abc"})
        EXPECT_FALSE(nitrogenCoefficientAccepted(QString::fromLatin1(refused))) << refused;
}

TEST_F(SoilParameterTables, GrasslandTableFactoryLineAndReading)
{
    ASSERT_TRUE(writeGrasslandTable(factoryGrasslandTable()));
    EXPECT_EQ(readBytes(storage::subpath::GrasslandPloughingTable),
              "60,20,0,0,0,0,0,0,0,0,0,0,0,0,0,"
              "80,60,40,20,0,0,0,0,0,0,0,0,0,0,0,"
              "100,100,60,40,20,0,0,0,0,0,0,0,0,0,0,"
              "80,30,0,0,0,0,0,0,0,0,0,0,0,0,0,"
              "100,80,50,30,0,0,0,0,0,0,0,0,0,0,0,"
              "140,140,80,50,30,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(readGrasslandTable(), factoryGrasslandTable());
    EXPECT_EQ(grasslandSlot(1, 2, 2, 4), 89);

    // Values over several lines, an empty field, and anything past 90 ignored.
    QByteArray text = "12.5,,0.5";
    for (int i = 4; i <= 45; ++i)
        text += ",1";
    text += "\r\n";
    for (int i = 46; i <= 91; ++i)
        text += i == 46 ? "2" : ",2";
    writeBytes(storage::subpath::GrasslandPloughingTable, text);
    const std::optional<GrasslandTable> read = readGrasslandTable();
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)[0], 12.5);
    EXPECT_EQ((*read)[1], 0);
    EXPECT_EQ((*read)[89], 2);

    writeBytes(storage::subpath::GrasslandPloughingTable, QByteArray("1").append(QByteArray(",1").repeated(88)));
    EXPECT_FALSE(readGrasslandTable()); // 89 values
}
