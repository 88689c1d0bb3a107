/*
 * Checks the agenda of observation notes in its two forms: the notes planned for the working date
 * when AgendaRequest is 1, and otherwise those of the current campaign. The fixture records its
 * notes before the screen is shown, because the grid is filled on showing. A double-click then
 * passes the chosen note to the entry screen through AgendaNoteNo and AgendaRequest.
 */
#include "records/K7_ConsObs.h"

#include "ObservationNoteFixture.h"
#include "app/ScreenRegistry.h"

using records::K7_ConsObs;

class K7_ConsObsTest : public ObservationNoteTest {
protected:
    K7_ConsObsTest()
    {
        app::state().WorkingDate = QStringLiteral("17/12/2026");
        app::state().CurrentCampaign = 2026;
        // Campaign, note date, planned date and title. The notes differ so that each filter leaves
        // some out: two are planned for the working date, one of them in another campaign.
        addNote(2026, "01/12/2026", "17/12/2026", "Aujourd'hui");
        addNote(2026, "05/12/2026", "__/__/____", "Plus tard");
        addNote(2027, "02/12/2026", "17/12/2026", "Suivante");
        addNote(2026, "03/11/2026", "16/12/2026", "Hier");
    }
    ~K7_ConsObsTest() override { app::screens().unload(K7_ConsObs::Name); }

    // Shows the agenda and reads its title column from row 0, so the header comes first in each
    // expected list.
    QStringList titles()
    {
        const platform::FlexGrid &grid = *app::screens().show<K7_ConsObs>()->GridAgenda;
        QStringList texts;
        for (int row = 0; row < grid.Rows(); ++row)
            texts.append(grid.TextMatrix(row, 4));
        return texts;
    }
};

TEST_F(K7_ConsObsTest, FromTheIconTheAgendaListsTodaysNotesOnly)
{
    app::state().AgendaRequest = 1;
    EXPECT_EQ(titles(), QStringList({"Titre", "Aujourd'hui", "Suivante"}));
    // The request is used up on opening; left at 1, it would filter the next opening too.
    EXPECT_EQ(app::state().AgendaRequest, 0);

    const platform::FlexGrid &grid = *app::screens().find<K7_ConsObs>()->GridAgenda;
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("Date prév."));
    EXPECT_EQ(grid.ColWidth(0), 0);
    // The hidden first column holds the note number, which is not the row: "Suivante" is on row 2
    // but was recorded third.
    EXPECT_EQ(grid.TextMatrix(2, 0), u"3");
    EXPECT_EQ(grid.FixedAlignment(5), platform::flexAlignCenterTop);
}

TEST_F(K7_ConsObsTest, FromTheEntryTheAgendaListsTheCampaignsNotesNewestFirst)
{
    // The order follows the note date: 5 December, 1 December, 3 November.
    EXPECT_EQ(titles(), QStringList({"Titre", "Plus tard", "Aujourd'hui", "Hier"}));
    EXPECT_EQ(app::screens().find<K7_ConsObs>()->windowTitle(),
              QStringLiteral("Verdane - Orvalandrie 3 - Observations   "));
}

TEST_F(K7_ConsObsTest, AnAgendaWithoutNotesShowsOneEmptyRow)
{
    app::state().CurrentCampaign = 2030;
    EXPECT_EQ(titles(), QStringList({"Titre", ""}));
}

TEST_F(K7_ConsObsTest, ADoubleClickOpensTheNoteOfTheRowAndTheAgendaStaysOpen)
{
    K7_ConsObs *agenda = app::screens().show<K7_ConsObs>();
    // Row 2 holds "Aujourd'hui", recorded first, hence the note number 1 below.
    agenda->GridAgenda->setRow(2);
    agenda->GridAgenda_DblClick(); // no observation screen yet: nothing is handed over
    EXPECT_EQ(app::state().AgendaRequest, 0);

    int noteScreens = 0;
    app::screens().add(u"K7_EnrObs", [&] {
        ++noteScreens;
        return new QWidget;
    });
    agenda->GridAgenda_DblClick();
    EXPECT_EQ(noteScreens, 1);
    EXPECT_EQ(app::state().AgendaNoteNo, 1);
    EXPECT_EQ(app::state().AgendaRequest, 1);
    EXPECT_TRUE(agenda->isVisible());
    // The destructor unloads only the agenda, so this screen is taken away here.
    app::screens().unload(u"K7_EnrObs");
}
