/*
 * Holds the parcel panel and the plan form together and moves data between them and the plan
 * files. The first panel row is the type parcel: its cells give the caption, the soil analysis and
 * the crop, while a save goes to the slots of every row. The campaign lives in the process state
 * and is copied to LabelCampagne, whose caption savePlan reads back. Code that uses the type
 * parcel needs at least one panel row.
 */
#include "fertplans/Plan1Screen.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/NumberText.h"
#include "fertplans/K7_EnregSolPrairies.h"
#include "fertplans/Plan1Form.h"
#include "fertplans/Plan1Refresh.h"
#include "fertplans/PlanMessages.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Dialogs.h"
#include "platform/Frame.h"
#include "platform/MonthView.h"
#include "storage/DateText.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace fertplans {

panel::PanelDescription plan1PanelDescription()
{
    panel::PanelDescription description;
    // TextNb(3) is a plan box here: the panel never writes it.
    description.surfaceBox = false;
    description.cropsFrameToFront = true;
    return description;
}

Plan1Screen::Plan1Screen(const Variant &variant, const panel::PanelDescription &panel,
                         const panel::PanelHooks &hooks)
    : m_variant(variant)
{
    setObjectName(variant.name.toString());
    setKeyPreview(true);
    resize(1340, 740);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    // Construction order matters here: buttonBar places Panel->MapImages, so Panel must exist
    // first, and LabelCampagne is null until buttonBar has run, so the form receives it only
    // afterwards.
    Plan = new Plan1Form(this);
    Panel = new panel::ParcelSelectionPanel(panel, hooks, content);
    layout->addWidget(buttonBar());
    layout->addWidget(Panel);
    layout->addWidget(Plan);
    Plan->LabelCampagne = LabelCampagne;

    setScrollingContent(content);
    // The call is qualified because the local variable `layout` hides the member function of the
    // same name.
    QWidget::layout()->setMenuBar(Plan->parameterMenu());

    connect(Plan, &Plan1Form::recapClicked, this, &Plan1Screen::ImageCalc_Click);
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, m_variant.helpDocument);
    });
}

QWidget *Plan1Screen::buttonBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("FrameBoutons"));
    auto *layout = new QHBoxLayout(bar);
    layout->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    // The click goes through the virtual method, so a derived screen's override runs for both
    // labels.
    LabelPrecSuiv.connect(&platform::Label::Click, this, [this](int index) { LabelPrecSuiv_Click(index); });
    layout->addWidget(Panel->MapImages);
    layout->addStretch();
    auto *consult = new platform::Frame(bar);
    consult->setObjectName(QStringLiteral("FrameConsult"));
    auto *images = new QHBoxLayout(consult);
    using app::DocumentImage;
    for (DocumentImage image :
         {DocumentImage::ImageWeb, DocumentImage::ImageRtf, DocumentImage::ImageAcrobat, DocumentImage::ImageAide})
        images->addWidget(app::documentImage(this, consult, image, m_variant.helpDocument));
    layout->addWidget(consult);
    layout->addWidget(app::documentImage(this, bar, DocumentImage::ImageImprEcran));
    return bar;
}

void Plan1Screen::openPlanScreen()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(m_variant.caption));
    app::showCurrentCampaign(LabelCampagne);
    // The same working date goes to the first date box as text and to the calendar as a date, so
    // the two start in agreement.
    Plan->MaskEdBoxDate[0]->setText(app::state().WorkingDate);
    Plan->FrameCalendrier->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    Plan->loadCatchCrops();
}

// Back from the seed catalogue the catch crops are listed afresh; the one
// shown stays.
void Plan1Screen::Form_Activate()
{
    Plan->loadCatchCrops();
}

// The cancel argument is left untouched, so this handler never holds the screen open.
void Plan1Screen::Form_Unload(int &)
{
    Panel->closeWithHost();
    // The dialogs write into this screen: they go with it.
    app::screens().unload(K7_EnregSolPrairies::Name);
    app::screens().unload(m_variant.recapName);
}

void Plan1Screen::ImageCalc_Click()
{
    app::screens().show(m_variant.recapName);
}

// The campaign is stepped before the label is refreshed, and the label before the panel reloads. A
// save takes its campaign from the label, so a stale caption would file the plan under the
// campaign just left.
void Plan1Screen::LabelPrecSuiv_Click(int index)
{
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    Panel->LoadSelection();
}

// Requires a retained parcel, since front() on an empty row list is undefined. Cells 1 and 2 are
// joined by an underscore: "A" and "12" give "A_12".
ParcelRef Plan1Screen::typeParcel() const
{
    const QStringList &cells = Panel->model().rows().front().cells;
    return {cells[1] + u'_' + cells[2], cells[3].trimmed()};
}

void Plan1Screen::showTypeParcel()
{
    const QStringList &cells = Panel->model().rows().front().cells;
    Plan->LabelType->setCaption(cells[4] + QStringLiteral("  Parcelle-Type : ") + cells[1] + u'_' + cells[2]
                                + QStringLiteral("  ") + cells[3].trimmed());
    // Cell 36 holds the register number as text. When it gives no analysis, the soil boxes keep
    // what they show.
    if (const std::optional<ParcelSoil> soil = parcelSoil(int(basic::parseNumber(cells[36]))))
        Plan->showSoil(*soil);
}

// Runs its checks from the cheapest to the write: dates, retained parcels, box ranges, then
// manures. Nothing is written before savePlan1Balance, so a refusal leaves the files as they were.
bool Plan1Screen::savePlan()
{
    for (int i : Plan->MaskEdBoxDate.indices())
        if (!app::acceptedDate(Plan->MaskEdBoxDate[i], BalanceMessageTitle))
            return false;
    const panel::PanelModel &model = Panel->model();
    // This test must come before the entry is built, which reads the first row.
    if (!model.hasParcels()) {
        platform::beep();
        balanceMessage(this, QStringLiteral("Aucune parcelle retenue"), platform::MsgIcon::Critical);
        return false;
    }
    const auto campaign = qint16(basic::parseNumber(LabelCampagne->Caption()));
    const Plan1Entry entry = Plan->entry(campaign, model.rows().front().cells[4].trimmed());
    // One index serves the entry's text, the box caption and the control, so the message and the
    // focus point at the same box.
    if (const std::optional<int> box = boxOutOfRange(entry.boxes)) {
        balanceMessage(this,
                       QStringLiteral("La valeur \"%1\" ne peut pas être enregistrée : %2")
                           .arg(entry.boxes.text[*box], Plan1Form::boxCaption(*box)),
                       platform::MsgIcon::Critical);
        Plan->TextNb[*box]->setFocus();
        return false;
    }
    // With no manure chosen the comparison is skipped and the save goes on.
    if (const std::optional<int> chosen = Plan->chosenManure())
        if (const std::optional<int> alike = manureKeptAlike(Plan->manures(), *chosen)) {
            balanceMessage(this,
                           ManuresKeptAlikeText.toString().arg(Plan->manures()[*chosen].label,
                                                               Plan->manures()[*alike].label),
                           platform::MsgIcon::Critical);
            Plan->ComboMo->setFocus();
            return false;
        }
    // The values come from the form once, but the save receives the crop-plan slot of each
    // retained parcel.
    std::vector<int> cropPlanSlots;
    for (const panel::PanelRow &row : model.rows())
        cropPlanSlots.push_back(row.slot);
    if (!savePlan1Balance(entry, cropPlanSlots)) {
        balanceMessage(this, app::failedSaveText(PlanWriteFailedText), platform::MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace fertplans
