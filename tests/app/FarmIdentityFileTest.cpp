/*
 * Checks that a farm identity written to Propos/K7ExplAdmin.fic reads back item for item, and that
 * the holding caption is built from the same file. The first test writes inside a save and then
 * examines the raw bytes. The second lays down the line by hand and calls readHoldingCaption,
 * which leaves its result in the shared app::state().
 */
#include "app/FarmIdentityFile.h"
#include "app/ProcessState.h"

#include "storage/Save.h"
#include "support/ProgramFolderTest.h"

class FarmIdentityFileTest : public ProgramFolderTest {
protected:
    FarmIdentityFileTest() { makeFolder(u"Propos"); }
};

TEST_F(FarmIdentityFileTest, WriteAndReadBack)
{
    app::FarmIdentity identity;
    identity.items[0] = u"GAEC du Pré, Fils"_qs;   // a comma inside the text
    identity.items[18] = u"01234567890123"_qs;     // SIRET keeps its leading zero
    identity.items[30] = u"ligne 1\r\nligne 2\r\nligne 3"_qs;
    identity.items[32] = u"17/12/2026"_qs;
    identity.items[46] = u"1"_qs;                  // species of row 1
    identity.items[51] = u"0"_qs;                  // status
    identity.items[53] = u"1"_qs;
    identity.items[61] = u"1"_qs;                  // one contact
    identity.items[62] = u"0"_qs;                  // no partner
    ASSERT_TRUE(storage::save([&identity] { return app::writeFarmIdentity(identity); }));

    const QByteArray bytes = readBytes(u"Propos/K7ExplAdmin.fic");
    // The é is the single byte E9, not a UTF-8 pair, and the quotes keep the comma of the name
    // from ending the field.
    EXPECT_TRUE(bytes.startsWith("\"GAEC du Pr\xE9, Fils\",\"\","));
    EXPECT_TRUE(bytes.endsWith(",1,0\r\n"));
    EXPECT_TRUE(bytes.contains(",\"\",1,,,,,0,,1,"));  // absent species 48 to 51 and company form
    // Two of the line ends belong to the text of item 30 and the third closes the record, so a
    // line break alone does not end it.
    EXPECT_EQ(bytes.count("\r\n"), 3);

    const app::FarmIdentity read = app::readFarmIdentity();
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.items, identity.items);
}

TEST_F(FarmIdentityFileTest, HoldingCaptionFromTheIdentityFile)
{
    app::readHoldingCaption();
    // Nothing has been written yet, so the separators stand with empty parts between them.
    EXPECT_EQ(app::state().HoldingCaption, u" - " u" - " u" " u" - Siret : ");

    QByteArray line = "\" GAEC des Saules \",\"x\",\"1 rue\",\"BOURG\"";
    // The 15 commas after BOURG put the SIRET in field 19, which is items[18]; the last 43 bring
    // the line to 63 fields.
    line += QByteArray(14, ',') + ",\"12345678900011\",\"01000\"" + QByteArray(43, ',') + "\r\n";
    writeBytes(u"Propos/K7ExplAdmin.fic", line);
    const app::FarmIdentity identity = app::readFarmIdentity();
    EXPECT_TRUE(identity.complete);
    // item() counts from 1, so this is items[0]. The outer spaces are kept here and trimmed only
    // in the caption.
    EXPECT_EQ(identity.item(1), u" GAEC des Saules ");
    app::readHoldingCaption();
    EXPECT_EQ(app::state().HoldingCaption, u" - GAEC des Saules - 01000 BOURG - Siret : 12345678900011");
}
