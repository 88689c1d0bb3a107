#include "records/K7_ConsObs.h"

#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "records/Agenda.h"

#include <QVBoxLayout>

namespace records {

namespace {

struct AgendaHeader {
    QStringView text;
    int width;
};

constexpr AgendaHeader AgendaHeaders[AgendaColumnCount] = {
    {u"No Enr", 0},    {u"Date", 1000},   {u"Date prév.", 1000},
    {u"Objet", 1700},  {u"Titre", 2800},  {u"Auteur", 4000},
    {u"Tiers1", 4000}, {u"Tiers2", 4000}, {u"Tiers3", 4000},
};

constexpr QStringView NoteScreen = u"K7_EnrObs";

} // namespace

K7_ConsObs::K7_ConsObs()
{
    setObjectName(Name.toString());
    auto *layout = new QVBoxLayout(this);
    GridAgenda = new platform::FlexGrid(this);
    GridAgenda->setObjectName(QStringLiteral("GridAgenda"));
    layout->addWidget(GridAgenda);
    resize(1000, 480);
    connect(GridAgenda, &platform::FlexGrid::DblClick, this, &K7_ConsObs::GridAgenda_DblClick);
}

void K7_ConsObs::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Observations")));

    platform::FlexGrid &grid = *GridAgenda;
    grid.Clear();
    grid.setCols(AgendaColumnCount);
    grid.setFixedCols(0);
    grid.setRows(2);
    for (int col = 0; col < AgendaColumnCount; ++col) {
        grid.setFixedAlignment(col, platform::flexAlignCenterTop);
        grid.setColWidth(col, AgendaHeaders[col].width);
        grid.setTextMatrix(0, col, AgendaHeaders[col].text.toString());
    }

    const AgendaMode mode = takeAgendaRequest();
    const QList<AgendaRow> rows =
        agendaRows(mode, app::state().WorkingDate, app::state().CurrentCampaign);
    grid.setRows(std::max(2, 1 + int(rows.size())));
    for (int row = 1; row <= rows.size(); ++row)
        for (int col = 0; col < AgendaColumnCount; ++col)
            grid.setTextMatrix(row, col, rows[row - 1][col]);
}

// The agenda stays open. Nothing is handed over while the observation
// screen cannot be shown, so that no agenda request is left pending.
void K7_ConsObs::GridAgenda_DblClick()
{
    if (!app::screens().has(NoteScreen))
        return;
    if (handOverAgendaNote(GridAgenda->TextMatrix(GridAgenda->Row(), AgendaRecordNoColumn)))
        app::screens().show(NoteScreen);
}

} // namespace records
