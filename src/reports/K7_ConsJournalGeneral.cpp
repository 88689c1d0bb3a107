/*
 * Shows the general journal of the retained parcels with four result grids below it, and prints
 * them together. The panel's callback leads to SelectionChanged, which hands the campaign, the
 * panel's entries and the five grids to BuildGeneralJournal to be filled. Loading the screen and
 * stepping the campaign do not build anything themselves: they reload the panel and leave the rest
 * to that callback. The grids are the sole store of the results here, and printing takes them from
 * there.
 */
#include "reports/K7_ConsJournalGeneral.h"

#include "app/CampaignSelector.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "reports/GeneralJournal.h"
#include "reports/JournalPrints.h"
#include "reports/JournalScreenParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace reports {

namespace {

constexpr QStringView GeneralJournalHelpDocument = u"32-Cons_JournalGen.pdf";

} // namespace

K7_ConsJournalGeneral::K7_ConsJournalGeneral()
{
    QVBoxLayout *layout = journalScreenBody(this, Name.toString(), GeneralJournalHelpDocument.toString());
    QWidget *content = layout->parentWidget();
    // The callback uses FrameJournal and the five grids, which are created later in this
    // constructor, so the panel must not be loaded before Form_Load. Panel itself is needed early,
    // for its MapImages in the button row.
    Panel = reportPanel(content, [this] { SelectionChanged(); }, ReportPanelRefresh::OnLoadAndChanges);

    auto *buttons = new QWidget(content);
    buttons->setObjectName(QStringLiteral("FrameBoutons"));
    auto *top = new QHBoxLayout(buttons);
    ImageImpr = platform::imageButton(buttons, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"),
                                      platform::PictureRole::Print);
    connect(ImageImpr, &platform::ImageButton::Click, this, &K7_ConsJournalGeneral::ImageImpr_Click);
    top->addWidget(ImageImpr);
    top->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_ConsJournalGeneral::LabelPrecSuiv_Click);
    top->addWidget(Panel->MapImages);
    top->addStretch();
    layout->addWidget(buttons);
    layout->addWidget(Panel);

    FrameJournal = new platform::Frame(content);
    FrameJournal->setObjectName(QStringLiteral("FrameJournal"));
    FrameJournal->setCaption(QStringLiteral("Interventions et Apports"));
    auto *journal = new QVBoxLayout(FrameJournal);
    GridJournal = namedGrid(QStringLiteral("GridJournal"), FrameJournal);
    journal->addWidget(GridJournal);
    FrameJournal->setMinimumHeight(300);
    layout->addWidget(FrameJournal);
    layout->addWidget(resultsFrame(content));
}

// The recapitulation on the left, charges above harvests in the middle, the
// result on the right, each under its caption.
QWidget *K7_ConsJournalGeneral::resultsFrame(QWidget *parent)
{
    FrameResult = new platform::Frame(parent);
    FrameResult->setObjectName(QStringLiteral("FrameResult"));
    auto *layout = new QGridLayout(FrameResult);
    // The target is a reference to the member pointer, so each call sets the grid member as well
    // as placing it. A caption takes the given row and its grid the next: GridTot at row 0 fills
    // rows 0 and 1, which is why GridRecoltes below it starts at row 2.
    const auto place = [&](platform::FlexGrid *&target, const QString &name, const QString &caption,
                           int row, int column, int height) {
        auto *label = new platform::Label(FrameResult);
        label->setCaption(caption);
        target = namedGrid(name, FrameResult);
        target->setMinimumHeight(height);
        layout->addWidget(label, row, column);
        layout->addWidget(target, row + 1, column);
    };
    place(GridRecap, QStringLiteral("GridRecap"), QStringLiteral("Récapitulation"), 0, 0, 180);
    place(GridTot, QStringLiteral("GridTot"), QStringLiteral("Appports et Charges"), 0, 1, 80);
    place(GridRecoltes, QStringLiteral("GridRecoltes"), QStringLiteral("Récoltes"), 2, 1, 80);
    place(GridResult, QStringLiteral("GridResult"), QStringLiteral("Résultat"), 0, 2, 80);
    return FrameResult;
}

void K7_ConsJournalGeneral::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Journal Général et Résultats")));
    app::showCurrentCampaign(LabelCampagne);
    // Comes last, because the journal built from the panel's callback reads the campaign and fills
    // grids that must already exist.
    Panel->LoadSelection();
}

void K7_ConsJournalGeneral::Form_Unload(int &)
{
    Panel->closeWithHost();
}

void K7_ConsJournalGeneral::SelectionChanged()
{
    FrameJournal->show();
    platform::setHourglass(this, true);
    // The four result grids go in the order recapitulation, charges, harvests, result.
    // ImageImpr_Click passes them in the same order, and both calls have to change together, since
    // the grids share one type and a swap would still compile.
    const GeneralJournalOutcome outcome =
        BuildGeneralJournal(app::state().CurrentCampaign, Panel->model().entries(), *GridJournal,
                            {*GridRecap, *GridTot, *GridRecoltes, *GridResult});
    // Restored before the outcome is tested, so the message box does not open under an hourglass
    // pointer.
    platform::setHourglass(this, false);
    // The remaining outcomes need no message; the filled grids speak for themselves.
    if (outcome == GeneralJournalOutcome::NothingSelected) {
        platform::beep();
        platform::msgBox(this, QStringLiteral("Rien en fichier pour cette Campagne"),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                         QStringLiteral("Journal général"));
    }
}

void K7_ConsJournalGeneral::LabelPrecSuiv_Click(int index)
{
    // Stepping comes before the reload, as SelectionChanged takes the campaign from the process
    // state when the panel calls back.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    Panel->LoadSelection();
}

void K7_ConsJournalGeneral::ImageImpr_Click()
{
    // Nothing is recalculated for the print, so it matches the last build on screen.
    printGeneralJournal(this, *GridJournal, {*GridRecap, *GridTot, *GridRecoltes, *GridResult});
}

} // namespace reports
