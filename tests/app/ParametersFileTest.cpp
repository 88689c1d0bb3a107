/*
 * Covers both directions of Enreg/K7Parametres.fic, a line with the column mode and the campaign:
 * reading it into the shared app::state() and writing it from there. When reading, an unusable
 * first field keeps both values, while an unusable campaign keeps only the campaign.
 */
#include "app/ParametersFile.h"
#include "app/ProcessState.h"

#include "support/ProgramFolderTest.h"

class ParametersFileTest : public ProgramFolderTest {
protected:
    ParametersFileTest() { app::state() = {}; }
};

TEST_F(ParametersFileTest, ReplacesCampaignAndColumnMode)
{
    const struct {
        const char *file;
        bool showAll;
        qint16 campaign;
    } cases[] = {
        {"#FALSE#,2019\r\n", false, 2019},
        {"#TRUE#,2024\r\n", true, 2024},
        {"\"True\",2025\r\n", true, 2025}, // as the records reset writes it
        {"\"oui\",2019\r\n", false, 2026},  // not a true/false value: both kept
        {"#TRUE#,99999\r\n", true, 2026},   // campaign out of range: kept
        {"", false, 2026},
    };
    for (const auto &c : cases) {
        // These starting values are what a row shows when a field is kept. 99999 exceeds 32767,
        // the most a qint16 can hold, so 2026 stays.
        app::state().ShowAllColumns = false;
        app::state().CurrentCampaign = 2026;
        writeBytes(u"Enreg/K7Parametres.fic", c.file);
        app::readParametersFile();
        EXPECT_EQ(app::state().ShowAllColumns, c.showAll) << c.file;
        EXPECT_EQ(app::state().CurrentCampaign, c.campaign) << c.file;
    }
}

TEST_F(ParametersFileTest, IsWrittenAtShutdown)
{
    makeFolder(u"Enreg");
    app::state().ShowAllColumns = true;
    app::state().CurrentCampaign = 2027;
    ASSERT_TRUE(app::writeParametersFile());
    EXPECT_EQ(readBytes(u"Enreg/K7Parametres.fic"), QByteArray("#TRUE#,2027\r\n"));
}
