/*
 * Checks that the list of web addresses survives being read and written back, and that an address
 * typed without a scheme gets one. The file holds one quoted address to a line, and reading takes
 * the quotes off.
 */
#include "app/WebFavouritesFile.h"

#include "home/FactoryDefaults.h"
#include "storage/FixtureWrites.h"
#include "support/ProgramFolderTest.h"

using app::WebFavouritesFile;

class WebFavouritesFileTest : public ProgramFolderTest {
protected:
    // Only the folder is made; a test that needs the file writes it itself, which leaves it
    // missing for the test of an empty list.
    WebFavouritesFileTest() { makeFolder(u"Propos"); }
};

TEST_F(WebFavouritesFileTest, ReadAndRewrittenWithTheSameBytes)
{
    {
        // Covers the writes of the factory defaults only: the block ends it before the write under
        // test.
        const storage::FixtureWriteScope fixtureWrites;
        home::FactoryDefaults();
    }
    const QByteArray factory = readBytes(u"Propos/K7Web.fic");
    const QStringList addresses = WebFavouritesFile::read();
    // Asserted first because addresses[0] is read next.
    ASSERT_EQ(addresses.size(), 3);
    EXPECT_FALSE(addresses[0].contains(u'"'));
    ASSERT_TRUE(WebFavouritesFile::write(addresses));
    EXPECT_EQ(readBytes(u"Propos/K7Web.fic"), factory);
}

TEST_F(WebFavouritesFileTest, EveryItemIsWrittenQuotedInListOrder)
{
    // The repeated address has to come back twice, and the comma in the second one must not split
    // it.
    const QStringList addresses = {"www.exemple.fr", "https://a.fr/b?c=1,2", "www.exemple.fr"};
    ASSERT_TRUE(WebFavouritesFile::write(addresses));
    EXPECT_EQ(readBytes(u"Propos/K7Web.fic"),
              "\"www.exemple.fr\"\r\n\"https://a.fr/b?c=1,2\"\r\n\"www.exemple.fr\"\r\n");
    EXPECT_EQ(WebFavouritesFile::read(), addresses);
}

TEST_F(WebFavouritesFileTest, AMissingFileGivesAnEmptyList)
{
    EXPECT_TRUE(WebFavouritesFile::read().isEmpty());
}

TEST(CompleteAddress, HttpGoesOnlyInFrontOfAnAddressWithoutScheme)
{
    // A scheme counts only if a name followed by :// opens the address. The colon of
    // localhost:8080 is not enough, nor is a :// further on in the query or one with nothing
    // before it.
    const std::pair<QString, QString> cases[] = {
        {"www.exemple.fr", "http://www.exemple.fr"},
        {"", "http://"},
        {"http://www.exemple.fr", "http://www.exemple.fr"},
        {"HTTP://WWW.EXEMPLE.FR", "HTTP://WWW.EXEMPLE.FR"},
        {"https://e-phy.agriculture.gouv.fr", "https://e-phy.agriculture.gouv.fr"},
        {"ftp://depot.fr", "ftp://depot.fr"},
        {"localhost:8080/page", "http://localhost:8080/page"},
        {"www.exemple.fr/?u=http://x", "http://www.exemple.fr/?u=http://x"},
        {"://sans-nom", "http://://sans-nom"},
    };
    for (const auto &[typed, opened] : cases)
        EXPECT_EQ(app::completeAddress(typed), opened) << typed.toStdString();
}
