/*
 * Ties a parcel selection panel to the plan 1 form. The panel's first row is the type parcel: when
 * the selection changes, SelectionChanged shows its soil and refreshLists reloads the lists and
 * the prefill from the previous campaign. Saving takes the form's entry, checks it, writes it for
 * the slots of all the panel's rows and, on request, hands the contribution totals to plan 2. The
 * current campaign lives in the shared process state, so it has to be stepped before anything is
 * reloaded.
 */
#include "dedod/K7_EnrPlan1.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/NumberText.h"
#include "dedod/K7_EnregSolPrairies.h"
#include "dedod/K7_EnregSolRecap.h"
#include "dedod/Plan1Form.h"
#include "dedod/Plan1Refresh.h"
#include "dedod/Plan2Handover.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Dialogs.h"
#include "platform/Frame.h"
#include "platform/MonthView.h"
#include "storage/DateText.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace dedod {

namespace {

constexpr QStringView HelpDocument = u"22-Enreg_Dedod1.pdf";

panel::PanelDescription plan1Panel()
{
    panel::PanelDescription description;
    // TextNb(3) is a plan box here: the panel never writes it.
    description.surfaceBox = false;
    description.cropsFrameToFront = true;
    using panel::PanelEvent;
    // The panel events for which this screen asks to be told; they arrive through the
    // selectionChanged hook set in the constructor.
    description.notifies = {PanelEvent::Loaded,     PanelEvent::AddedByGroup,    PanelEvent::AddedByCrop,
                            PanelEvent::RowRemoved, PanelEvent::AvailableClosed, PanelEvent::IsletsClosed};
    return description;
}

} // namespace

K7_EnrPlan1::K7_EnrPlan1()
{
    setObjectName(Name.toString());
    setKeyPreview(true);
    resize(1340, 740);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    // Made before the panel, whose hooks use Plan.
    Plan = new Plan1Form(this);
    panel::PanelHooks hooks;
    hooks.beforeLoad = [this] { Plan->emptyPlanBoxes(); };
    hooks.emptied = [this] { Plan->LabelType->setCaption(QString()); };
    hooks.selectionChanged = [this](panel::PanelEvent) { SelectionChanged(); };
    Panel = new panel::ParcelSelectionPanel(plan1Panel(), hooks, content);
    // buttonBar places the panel's MapImages, so the panel has to exist by now.
    layout->addWidget(buttonBar());
    layout->addWidget(Panel);
    layout->addWidget(Plan);
    // The form shares the campaign label, which is set only once buttonBar has run.
    Plan->LabelCampagne = LabelCampagne;

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The menu sits in the outer layout, so it stays in place while the content scrolls.
    outer->setMenuBar(Plan->parameterMenu());
    outer->addWidget(scroll);

    connect(Plan, &Plan1Form::saveClicked, this, &K7_EnrPlan1::ImageSuiteOui_Click);
    connect(Plan, &Plan1Form::resetClicked, this, &K7_EnrPlan1::ImageSuiteNon_Click);
    connect(Plan, &Plan1Form::recapClicked, this, &K7_EnrPlan1::ImageCalc_Click);
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, HelpDocument.toString());
    });
}

// Sets LabelCampagne and fills LabelPrecSuiv as a side effect, through campaignSelector.
QWidget *K7_EnrPlan1::buttonBar()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    layout->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_EnrPlan1::LabelPrecSuiv_Click);
    layout->addWidget(Panel->MapImages);
    layout->addStretch();
    auto *consult = new platform::Frame(bar);
    consult->setObjectName(QStringLiteral("FrameConsult"));
    auto *images = new QHBoxLayout(consult);
    using app::DocumentImage;
    for (DocumentImage image :
         {DocumentImage::ImageWeb, DocumentImage::ImageRtf, DocumentImage::ImageAcrobat, DocumentImage::ImageAide})
        images->addWidget(app::documentImage(this, consult, image, HelpDocument.toString()));
    layout->addWidget(consult);
    layout->addWidget(app::documentImage(this, bar, DocumentImage::ImageImprEcran));
    return bar;
}

// The campaign and the working date are shown before the selection is loaded. The final
// refreshLists runs whether or not the panel has reported the load.
void K7_EnrPlan1::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral(
        "Verdane - Orvalandrie 3 - Enregistrements - Dedod de Fertilisation prévisionnels - Sol & Précédents")));
    app::showCurrentCampaign(LabelCampagne);
    Plan->MaskEdBoxDate[0]->setText(app::state().WorkingDate);
    Plan->FrameCalendrier->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    Plan->loadCatchCrops();
    Panel->LoadSelection();
    refreshLists();
}

void K7_EnrPlan1::Form_Activate()
{
    // Loaded at each activation too, not only in Form_Load.
    Plan->loadCatchCrops();
}

void K7_EnrPlan1::Form_Unload(int &)
{
    Panel->closeWithHost();
    // The dialogs write into this screen: they go with it.
    app::screens().unload(K7_EnregSolPrairies::Name);
    app::screens().unload(K7_EnregSolRecap::EntryName);
}

// Relies on the model having at least one row, as refreshLists does. Cells 1 and 2 make the parcel
// key: "12", "3" and the name "Le Pré" give "Parcelle-Type : 12_3  Le Pré" after the text of cell
// 4.
void K7_EnrPlan1::SelectionChanged()
{
    const panel::PanelRow &first = Panel->model().rows().front();
    const QStringList &cells = first.cells;
    Plan->LabelType->setCaption(cells[4] + QStringLiteral("  Parcelle-Type : ") + cells[1] + u'_' + cells[2]
                                + QStringLiteral("  ") + cells[3].trimmed());
    // Without a soil for the number in cell 36, showSoil is not called and the form keeps the soil
    // values it has.
    if (const std::optional<ParcelSoil> soil = parcelSoil(int(basic::parseNumber(cells[36]))))
        Plan->showSoil(*soil);
    refreshLists();
}

// The lists are loaded before the prefill is shown on the form.
void K7_EnrPlan1::refreshLists()
{
    Plan->loadPreviousCrops();
    Plan->loadManures();
    const QStringList &cells = Panel->model().rows().front().cells;
    // Key and name have to be built just so: the previous campaign's records are matched on both
    // texts exactly.
    const ParcelRef parcel{cells[1] + u'_' + cells[2], cells[3].trimmed()};
    Plan->showPrefill(prefillFromPreviousCampaign(parcel, app::state().CurrentCampaign, Plan->OptionPrec[0]->Value()));
}

// The step comes first, because refreshLists reads the campaign from the process state.
void K7_EnrPlan1::LabelPrecSuiv_Click(int index)
{
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    Panel->LoadSelection();
    refreshLists();
}

// Unlike a campaign change, this does not call refreshLists itself: the lists follow only if the
// panel reports the load.
void K7_EnrPlan1::ImageSuiteNon_Click()
{
    Plan->resetEntry();
    Panel->LoadSelection();
}

// The recap is not given the form here; its registered factory looks up this screen's Plan by
// itself.
void K7_EnrPlan1::ImageCalc_Click()
{
    app::screens().show(K7_EnregSolRecap::EntryName);
}

void K7_EnrPlan1::critical(const QString &text)
{
    platform::msgBox(this, text, platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                     BalanceMessageTitle.toString());
}

// Each refusal returns with the screen still open and the entry in place, so the user can correct
// it and save again.
void K7_EnrPlan1::ImageSuiteOui_Click(int index)
{
    const panel::PanelModel &model = Panel->model();
    if (!model.hasParcels()) {
        platform::beep();
        critical(QStringLiteral("Aucune parcelle retenue"));
        return;
    }
    const Plan1Entry entry = Plan->entry(qint16(app::state().CurrentCampaign), model.rows().front().cells[4]);
    // Checked before anything is written. The message quotes the text as typed with the box's
    // caption, and the focus goes to that box.
    if (const std::optional<int> box = boxOutOfRange(entry.boxes)) {
        critical(QStringLiteral("La valeur \"%1\" ne peut pas être enregistrée : %2")
                     .arg(entry.boxes.text[*box], Plan1Form::boxCaption(*box)));
        Plan->TextNb[*box]->setFocus();
        return;
    }
    // The rows' crop plan slots tell the save which parcels the plan belongs to.
    std::vector<int> cropPlanSlots;
    for (const panel::PanelRow &row : model.rows())
        cropPlanSlots.push_back(row.slot);
    if (!savePlan1Balance(entry, cropPlanSlots)) {
        critical(QStringLiteral("Le plan n'a pas pu être enregistré."));
        return;
    }
    // Index 1 goes on to plan 2, any other index only saves and closes. The selection is saved
    // before plan 2 is shown. When the shown screen does not take contribution totals, the cast
    // gives null and the handover is skipped.
    if (index == 1) {
        model.SaveSelection();
        if (auto *plan2 = dynamic_cast<ContributionTotalsTarget *>(app::screens().show(u"K7_EnrPlan2")))
            plan2->takeContributionTotals(
                {entry.boxes.text[box::TotalN], entry.boxes.text[box::TotalP], entry.boxes.text[box::TotalK]});
    }
    // Comes last, since the panel's model is used up to here.
    close();
}

} // namespace dedod
