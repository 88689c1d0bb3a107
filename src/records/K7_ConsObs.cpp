#include "records/K7_ConsObs.h"

#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "records/AgendaGrid.h"

#include <QVBoxLayout>

namespace records {

namespace {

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

    const AgendaMode mode = takeAgendaRequest();
    showAgendaGrid(*GridAgenda,
                   agendaRows(mode, app::state().WorkingDate, app::state().CurrentCampaign));
}

// The agenda stays open. Nothing is handed over while the observation
// screen cannot be shown, so that no agenda request is left pending.
void K7_ConsObs::GridAgenda_DblClick()
{
    if (!app::screens().has(NoteScreen))
        return;
    if (handOverAgendaNote(GridAgenda->TextMatrix(GridAgenda->clickedRow(), AgendaRecordNoColumn)))
        app::screens().show(NoteScreen);
}

} // namespace records
