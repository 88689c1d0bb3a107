/*
 * Shows the spreading register of the parcels retained in the panel, with three recapitulation
 * grids, for the current campaign. The panel drives the screen: a change of selection calls
 * BuildSpreadingRegister, which hides the journal frame, reads the register and shows the frame
 * again only when there are rows. Opening the screen and stepping the campaign load the selection
 * first and then build, because the register is computed from the panel's entries. The frame's
 * visibility thus tells whether a register is on display.
 */
#include "reports/K7_ConsCahierEpand.h"

#include "app/CampaignSelector.h"
#include "app/DocumentImages.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "reports/JournalScreenParts.h"
#include "reports/SpreadingPrints.h"
#include "reports/SpreadingRegister.h"
#include "reports/SpreadingRegisterGrids.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace reports {

namespace {

constexpr QStringView SpreadingHelpDocument = u"35-Cons_Cahiers.pdf";
// The screen's family word, whatever other screens leave in CurrentFamily.
constexpr QStringView SpreadingFamily = u"Fertilisation";
// Named once for two uses: CommandBilan opens this screen, and the panel description lists it as
// closed with the host.
constexpr QStringView BalanceScreen = u"K7_ConsBilanOrg";

} // namespace

K7_ConsCahierEpand::K7_ConsCahierEpand()
{
    QVBoxLayout *layout = journalScreenBody(this, Name.toString(), SpreadingHelpDocument.toString());
    QWidget *content = layout->parentWidget();

    using E = panel::PanelEvent;
    // The shared description does not notify the end of a load, which is why Form_Load and
    // LabelPrecSuiv_Click build the register themselves after LoadSelection.
    panel::PanelDescription description = reportPanelDescription();
    description.campaignShowsPlan = true;
    description.headerTextWhite = true;
    description.screenClosedWithHost = BalanceScreen.toString();
    panel::PanelHooks hooks;
    // A button press may start a change of the parcels, so the journal is hidden until a later
    // build shows it again.
    hooks.buttonClicked = [this](int) { FrameJournal->hide(); };
    // The crop and islet adders say when the parcels have nothing recorded;
    // the other changes rebuild silently.
    hooks.selectionChanged = [this](E event) {
        BuildSpreadingRegister(event == E::AddedByCrop || event == E::AddedByIslet);
    };
    // Must be created before topBar runs, since that method takes MapImages from it. The layout
    // order is separate: the bar still stands above the panel.
    Panel = new panel::ParcelSelectionPanel(description, hooks, content);

    layout->addWidget(topBar(content));
    layout->addWidget(Panel);
    layout->addWidget(journalFrame(content));
}

QWidget *K7_ConsCahierEpand::topBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("FrameBoutons"));
    auto *row = new QHBoxLayout(bar);
    ImageImpr = platform::imageButton(bar, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"),
                                      platform::PictureRole::Print);
    connect(ImageImpr, &platform::ImageButton::Click, this, &K7_ConsCahierEpand::ImageImpr_Click);
    row->addWidget(ImageImpr);
    for (const app::DocumentImage image :
         {app::DocumentImage::ImageAcrobat, app::DocumentImage::ImageRtf, app::DocumentImage::ImageWeb})
        row->addWidget(app::documentImage(this, bar, image));
    row->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_ConsCahierEpand::LabelPrecSuiv_Click);
    row->addWidget(Panel->MapImages);
    CommandBilan = new platform::CommandButton(bar);
    CommandBilan->setObjectName(QStringLiteral("CommandBilan"));
    CommandBilan->setCaption(QStringLiteral("Bilan Epandages"));
    connect(CommandBilan, &platform::CommandButton::Click, this, &K7_ConsCahierEpand::CommandBilan_Click);
    row->addWidget(CommandBilan);
    row->addStretch();
    return bar;
}

QWidget *K7_ConsCahierEpand::journalFrame(QWidget *parent)
{
    FrameJournal = new platform::Frame(parent);
    FrameJournal->setObjectName(QStringLiteral("FrameJournal"));
    FrameJournal->setCaption(QStringLiteral("Journal"));
    auto *grids = new QVBoxLayout(FrameJournal);
    GridJournal = new platform::FlexGrid(FrameJournal);
    GridJournal->setObjectName(QStringLiteral("GridJournal"));
    GridJournal->setMinimumHeight(260);
    grids->addWidget(GridJournal, 3);
    // The recaps share the spare height with the journal, except number 2, which has stretch 0 and
    // a minimum of 40 instead of 110.
    for (const int index : {0, 1, 2}) {
        platform::FlexGrid *recap = GridToTProduits.add(index, FrameJournal);
        recap->setMinimumHeight(index == 2 ? 40 : 110);
        grids->addWidget(recap, index == 2 ? 0 : 1);
    }
    FrameJournal->hide();
    return FrameJournal;
}

void K7_ConsCahierEpand::Form_Load()
{
    app::state().CurrentFamily = SpreadingFamily.toString();
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Cahiers d'Epandages")));
    app::showCurrentCampaign(LabelCampagne);
    // Fills the panel's entries, which the build on the next line reads; in the other order the
    // register would be computed from the entries held before the load.
    Panel->LoadSelection();
    BuildSpreadingRegister();
}

void K7_ConsCahierEpand::Form_Unload(int &)
{
    Panel->closeWithHost();
}

void K7_ConsCahierEpand::BuildSpreadingRegister(bool announce)
{
    // Hiding comes first so that the early return for an empty register leaves no earlier one in
    // view.
    FrameJournal->hide();
    const RegisterGrids grids{*GridJournal, {GridToTProduits[0], GridToTProduits[1], GridToTProduits[2]}};
    // Done even when no row follows, so the grids are set up afresh on each build.
    setUpRegisterGrids(grids);
    platform::setHourglass(this, true);
    const SpreadingRegister reg =
        reports::BuildSpreadingRegister(app::state().CurrentCampaign, Panel->model().entries());
    // The hourglass is taken off before the message box can open, so it does not stay on while the
    // user answers.
    platform::setHourglass(this, false);
    if (reg.rows.empty()) {
        // An empty result is reported only when the caller asks for it; otherwise the hidden frame
        // is the only sign.
        if (announce) {
            platform::beep();
            platform::msgBox(this, QStringLiteral("Rien en fichier pour cette Campagne"),
                             platform::MsgButtons::Ok, platform::MsgIcon::Critical, SpreadingFamily.toString());
        }
        return;
    }
    showRegister(reg, grids);
    FrameJournal->setCaption(u"Journal - "_qs + SpreadingFamily.toString());
    FrameJournal->show();
}

void K7_ConsCahierEpand::LabelPrecSuiv_Click(int index)
{
    // The campaign must change before the label, the selection and the register are refreshed, as
    // the build reads it from the process state.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    FrameJournal->hide();
    Panel->LoadSelection();
    BuildSpreadingRegister();
}

void K7_ConsCahierEpand::CommandBilan_Click()
{
    app::screens().show(BalanceScreen);
}

void K7_ConsCahierEpand::ImageImpr_Click()
{
    // The recaps are passed in the order 1, 0, 2, not in their order on screen. All are grids, so
    // a mix-up would compile.
    printSpreadingRegister(this, *Panel->GridParcCamp, *GridJournal, *GridToTProduits[1],
                           *GridToTProduits[0], *GridToTProduits[2]);
}

} // namespace reports
