#include "CatalogueScreenFixture.h"

#include "platform/RecordingPrinter.h"
#include "platform/ScriptedDialogs.h"
#include "support/PrintChecks.h"

namespace {

using EmptyCataloguePrintTest = CatalogueScreenTest;

} // namespace

// A catalogue without products: the manure and plant-protection printouts
// still print their banner over the headings and one empty row; the
// mineral fertiliser printout prints nothing and shows no dialog.
TEST_F(EmptyCataloguePrintTest, EmptyCataloguesPrintTheirHeadingsOrNothing)
{
    writeBytes(u"Propos/K7ExplAdmin.fic", QByteArray(62, ',') + "\r\n");
    const struct {
        QStringView screen;
        QStringView title; // empty: nothing printed
    } cases[] = {
        {u"K7_ProposAmendOrg", u"ENGRAIS ET AMENDEMENTS ORGANIQUES"},
        {u"K7_ProposPhytos", u"PRODUITS PHYTOSANITAIRES"},
        {u"K7_ProposEngraisMineraux", u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen.toString().toStdString());
        dialogs->printJobs.clear();
        const std::size_t shownBefore = dialogs->printRequests.size();
        if (!c.title.isEmpty())
            dialogs->answerPrinter(true);
        QWidget *screen = app::screens().show(c.screen);
        click(screen, "ImageImpr");
        if (c.title.isEmpty()) {
            EXPECT_EQ(dialogs->printRequests.size(), shownBefore);
        } else {
            ASSERT_EQ(dialogs->printJobs.size(), 1u);
            const platform::PrintLog &log = *dialogs->printJobs[0];
            EXPECT_EQ(log.pages, 1);
            ASSERT_FALSE(log.texts.empty());
            EXPECT_TRUE(log.texts[0].text.contains(c.title));
            EXPECT_EQ(log.tables.size(), 1u); // the grid: its headings and an empty row
            EXPECT_EQ(printFaults(log), std::vector<std::string>{});
        }
        app::screens().unload(c.screen);
    }
}
