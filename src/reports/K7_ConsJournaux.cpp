/*
 * Lays out the screen of the per-type journals and decides when a journal is on view. Choosing a
 * type hands the current campaign and the panel's entries to BuildJournal, which fills the two
 * grids, and the frame around them appears only if records were found. A campaign step, or a
 * change reported by the panel, goes through hideJournal. m_builtType ties these paths together:
 * it is left empty when there is no journal to show, and printing depends on it.
 */
#include "reports/K7_ConsJournaux.h"

#include "app/CampaignSelector.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "reports/JournalPrints.h"
#include "reports/OperationJournal.h"
#include "reports/JournalScreenParts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace reports {

namespace {

constexpr QStringView JournalsHelpDocument = u"31-Cons_Journaux.pdf";
// The place of Fertilisation in JournalType and so the index of its button, whose click leads to
// another screen instead of a journal here.
constexpr int FertilisationIndex = 2;

} // namespace

K7_ConsJournaux::K7_ConsJournaux()
{
    QVBoxLayout *layout = journalScreenBody(this, Name.toString(), JournalsHelpDocument.toString());
    QWidget *content = layout->parentWidget();
    // Any change of the retained parcels takes the journal of the former ones away.
    Panel = reportPanel(content, [this] { hideJournal(); }, ReportPanelRefresh::OnChangesAndButtons);

    auto *top = new QHBoxLayout;
    auto *types = new QWidget(content);
    types->setObjectName(QStringLiteral("FrameTypes"));
    auto *typeLayout = new QHBoxLayout(types);
    // A button's index is its JournalType value, so OptionJournal_Click can cast the index
    // straight back; with six types the indexes run from 0 to 5.
    for (int index = 0; index < JournalTypeCount; ++index) {
        platform::OptionButton *button = OptionJournal.add(index, types);
        button->setCaption(journalCaption(JournalType(index)));
        typeLayout->addWidget(button);
    }
    OptionJournal.connect(&platform::OptionButton::Click, this, &K7_ConsJournaux::OptionJournal_Click);
    top->addWidget(types);
    top->addStretch();
    top->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_ConsJournaux::LabelPrecSuiv_Click);
    top->addWidget(Panel->MapImages);
    ImageImpr = platform::imageButton(content, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"),
                                      platform::PictureRole::Print);
    connect(ImageImpr, &platform::ImageButton::Click, this, &K7_ConsJournaux::ImageImpr_Click);
    top->addWidget(ImageImpr);
    layout->addLayout(top);
    layout->addWidget(Panel);

    // hideJournal, which the panel calls back, uses this frame, so the panel must not report a
    // change before the frame exists.
    FrameJournal = new platform::Frame(content);
    FrameJournal->setObjectName(QStringLiteral("FrameJournal"));
    FrameJournal->setCaption(QStringLiteral("Journal"));
    auto *grids = new QVBoxLayout(FrameJournal);
    GridJournal = new platform::FlexGrid(FrameJournal);
    GridJournal->setObjectName(QStringLiteral("GridJournal"));
    GridToTProduits = new platform::FlexGrid(FrameJournal);
    GridToTProduits->setObjectName(QStringLiteral("GridToTProduits"));
    grids->addWidget(GridJournal, 3);
    grids->addWidget(GridToTProduits, 1);
    FrameJournal->setMinimumHeight(420);
    layout->addWidget(FrameJournal);
}

void K7_ConsJournaux::Form_Load()
{
    app::KeepOnTop(this);
    // No type is chosen yet; OptionJournal_Click stores the caption of the chosen one here.
    app::state().CurrentFamily.clear();
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Consultation des Journaux")));
    app::showCurrentCampaign(LabelCampagne);
    setUpJournalGrids(*GridJournal, *GridToTProduits);
    FrameJournal->hide();
    Panel->LoadSelection();
}

void K7_ConsJournaux::Form_Unload(int &)
{
    Panel->closeWithHost();
}

void K7_ConsJournaux::OptionJournal_Click(int index)
{
    if (index == FertilisationIndex) {
        // The spreading register loads the selection as this screen leaves it.
        Panel->closeWithHost();
        app::screens().show(u"K7_ConsCahierEpand");
        close();
        return;
    }
    const JournalType type = JournalType(index);
    // Set before the build and cleared again if nothing is found, so that ImageImpr_Click cannot
    // print grids that hold only headers.
    m_builtType = journalCaption(type);
    app::state().CurrentFamily = m_builtType;
    // Hidden before the grids are refilled, so a build that finds nothing does not leave the
    // former type's frame on view.
    FrameJournal->hide();
    platform::setHourglass(this, true);
    const bool found = BuildJournal(type, app::state().CurrentCampaign, Panel->model().entries(),
                                    *GridJournal, *GridToTProduits);
    platform::setHourglass(this, false);
    if (!found) {
        m_builtType.clear();
        platform::beep();
        platform::msgBox(this, QStringLiteral("Rien en fichier pour cette Campagne"),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical, journalCaption(type));
        return;
    }
    FrameJournal->setCaption(u"Journal - "_qs + m_builtType);
    FrameJournal->show();
}

void K7_ConsJournaux::LabelPrecSuiv_Click(int index)
{
    // The campaign moves before the label is redrawn, and the journal of the former campaign goes
    // before the panel loads its selection again.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    hideJournal();
    Panel->LoadSelection();
}

void K7_ConsJournaux::ImageImpr_Click()
{
    if (!m_builtType.isEmpty())
        printTypeJournal(this, m_builtType, *GridJournal, *GridToTProduits);
}

void K7_ConsJournaux::hideJournal()
{
    FrameJournal->hide();
    m_builtType.clear();
    // The buttons are unchecked too, so no type looks chosen while the frame is hidden.
    for (int index = 0; index < JournalTypeCount; ++index)
        OptionJournal[index]->setValue(false);
}

} // namespace reports
