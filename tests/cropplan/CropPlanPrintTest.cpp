/*
 * Prints grids of a chosen height through a report job and reads the recorded log: pages, texts,
 * and whether the job ended or was cancelled. A print succeeds only with a usable farm identity
 * file, which the constructor writes beforehand.
 */
#include "cropplan/CropPlanPrint.h"

#include "app/ProcessState.h"
#include "platform/GridModel.h"
#include "CropPlanFixture.h"

class CropPlanPrintTest : public CropPlanTest {
protected:
    CropPlanPrintTest()
    {
        app::state().CurrentCampaign = 2024;
        writeBytes(storage::subpath::FarmIdentityFile, QByteArray(62, ',') + "\r\n");
    }

    // Prints a grid of `rows` rows, the header row included.
    const platform::PrintLog &print(int rows, bool expected = true)
    {
        // The answer has to be ready before begin, which needs a printer chosen.
        dialogs->answerPrinter(true);
        app::ReportPrintJob job;
        EXPECT_TRUE(job.begin(nullptr));
        platform::GridModel grid;
        grid.setRows(rows);
        EXPECT_EQ(cropplan::printCropPlan(job, grid), expected);
        return *dialogs->printJobs.back();
    }
};

TEST_F(CropPlanPrintTest, ABandOfFortyTwoRowsAPage)
{
    const platform::PrintLog &one = print(41);
    EXPECT_TRUE(one.ended);
    EXPECT_EQ(one.pages, 1);
    ASSERT_FALSE(one.texts.empty());
    EXPECT_TRUE(one.texts.front().text.startsWith(u"Verdane  Orvalandrie3     ASSOLEMENT   "));
    // The header row and 42 parcels fill page one, leaving one parcel over.
    EXPECT_EQ(print(44).pages, 2); // 43 parcels
}

TEST_F(CropPlanPrintTest, AMissingFarmIdentityCancelsThePrint)
{
    writeBytes(storage::subpath::FarmIdentityFile, "\"only\"\r\n");
    const platform::PrintLog &log = print(5, false);
    EXPECT_TRUE(log.cancelled);
    EXPECT_TRUE(log.texts.empty());
}
