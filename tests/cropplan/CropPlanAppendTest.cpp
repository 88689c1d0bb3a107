#include "cropplan/CarryOver.h"
#include "cropplan/CropPlanGrids.h"
#include "cropplan/ParcelEntry.h"
#include "storage/ProgramFolder.h"
#include "storage/WriteFault.h"

#include "CropPlanFixture.h"

#include <QDir>

using cropplan::CarryOverOutcome;
using cropplan::EntryOutcome;

namespace {

// The crop plan's two appending operations: the entry of register parcels 1
// and 2 into 2025, and the carry-over of the three parcels of 2024.
enum class Operation { Entry, CarryOver };

// The write failure message, with the full disk it met and the file.
void expectFailureMessage(bool failed, const QString &text)
{
    if (!failed) {
        EXPECT_EQ(text, QString());
        return;
    }
    const QString cause = cropplan::WriteFailedText.toString() + u" (Place insuffisante sur le disque : "_qs
                          + storage::programFolder() + u'/';
    EXPECT_TRUE(text.startsWith(cause) && text.endsWith(u')')) << text.toStdString();
}

bool runFails(Operation operation)
{
    if (operation == Operation::Entry) {
        const EntryOutcome outcome = cropplan::enterParcels(2025, fixture::wheatEntry(), {1, 2});
        expectFailureMessage(outcome == EntryOutcome::WriteFailed, cropplan::entryMessage(outcome).text);
        return outcome == EntryOutcome::WriteFailed;
    }
    const cropplan::CarryOverList list(2024, cropplan::campaignRows(2024));
    const CarryOverOutcome outcome = cropplan::carryOver(list, 2024, u"15/09/2024"_qs);
    expectFailureMessage(outcome == CarryOverOutcome::WriteFailed, cropplan::carryOverMessage(outcome, 2025, 2024).text);
    return outcome == CarryOverOutcome::WriteFailed;
}

} // namespace

class CropPlanAppendTest : public CropPlanTest, public ::testing::WithParamInterface<Operation> {
protected:
    void SetUp() override { writeThreeParcelsIn2024(); }

    QStringList colourFiles() const
    {
        return QDir(path(u"Registre")).entryList({u"*.coulparc"_qs}, QDir::Files | QDir::Hidden);
    }
    // Temporary files are hidden and named after their file.
    QStringList hiddenFiles() const
    {
        return QDir(path(u"Registre")).entryList({u".*"_qs}, QDir::Files | QDir::Hidden);
    }
};

// An injected failure at any write of the append (records, counter, register
// crops, colour files) stops with the write failure message and puts back
// every file as it was.
TEST_P(CropPlanAppendTest, AFailedWriteStopsWithItsMessageAndLeavesTheFilesAsTheyWere)
{
    const QByteArray plan = readBytes(storage::subpath::CropPlan);
    const QByteArray counter = readBytes(storage::subpath::CropPlanCounter);
    const QByteArray parcels = readBytes(storage::subpath::Parcels);
    const auto restore = [&] {
        writeBytes(storage::subpath::CropPlan, plan);
        writeBytes(storage::subpath::CropPlanCounter, counter);
        writeBytes(storage::subpath::Parcels, parcels);
    };
    for (int failingWrite = 1; failingWrite <= 4; ++failingWrite) {
        SCOPED_TRACE(failingWrite);
        restore();
        {
            storage::WriteFaultScope fault(failingWrite);
            EXPECT_TRUE(runFails(GetParam()));
        }
        EXPECT_EQ(readBytes(storage::subpath::CropPlan), plan);
        EXPECT_EQ(readBytes(storage::subpath::CropPlanCounter), counter);
        EXPECT_EQ(readBytes(storage::subpath::Parcels), parcels);
        EXPECT_TRUE(colourFiles().isEmpty());
        EXPECT_TRUE(hiddenFiles().isEmpty());
    }

    restore();
    EXPECT_FALSE(runFails(GetParam()));
    EXPECT_EQ(colourFiles().size(), GetParam() == Operation::Entry ? 2 : 3);
    EXPECT_EQ(readBytes(u"Registre/001_002.coulparc"),
              GetParam() == Operation::Entry ? QByteArray("\"07BH\"\r\n") : QByteArray("\"00BH\"\r\n"));
    EXPECT_TRUE(hiddenFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EntryAndCarryOver, CropPlanAppendTest,
                         ::testing::Values(Operation::Entry, Operation::CarryOver),
                         [](const ::testing::TestParamInfo<Operation> &info) {
                             return info.param == Operation::Entry ? "Entry" : "CarryOver";
                         });
