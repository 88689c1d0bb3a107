// A sheet whose lines wrap on paper still prints within its pages: a page
// is broken before a line that would pass its foot, under the date line.
#include "app/ProcessState.h"
#include "reports/SheetPrints.h"
#include "storage/SubPaths.h"
#include "support/PrintChecks.h"
#include "support/ProgramFolderTest.h"

class SheetPrintsTest : public ProgramFolderTest {};

TEST_F(SheetPrintsTest, LinesThatWrapBreakThePageBeforeItsFoot)
{
    app::state().WorkingDate = u"17/12/2026"_qs;
    writeBytes(storage::subpath::FarmIdentityFile, QByteArray(62, ',') + "\r\n");
    const QString longLine = QStringList(20, u"Stade : Élément le plus long"_qs).join(u"   "_qs);
    const std::vector<reports::SheetLine> lines(54, {longLine});
    dialogs->answerPrinter(true);
    reports::printSheetOnShow(nullptr, lines);
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs.back();
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    EXPECT_GT(log.pages, 1);
    for (int page = 2; page <= log.pages; ++page)
        EXPECT_TRUE(log.textsOn(page).front().text.startsWith(u"17/12/2026")) << page;
}
