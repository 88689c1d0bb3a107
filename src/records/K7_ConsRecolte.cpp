/*
 * Reuses the harvest entry screen to show, correct or delete one harvest already recorded. The
 * journal number in the shared application state names the operation; loading opens it, fills the
 * boxes and puts the stored figures in m_work. A modification reads the boxes back into m_work,
 * then checks and writes a copy of the line, whereas a deletion works from the journal number
 * alone. Both go through the common correction flow, which receives the harvest-specific steps as
 * callbacks.
 */
#include "records/K7_ConsRecolte.h"

#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "records/CorrectionFlow.h"
#include "records/HarvestCorrection.h"
#include "records/InterventionEntry.h"
#include "records/RecordScreenParts.h"
#include "records/WorkTime.h"
#include "storage/DateText.h"

#include <QBoxLayout>

namespace records {

namespace {

const CorrectionTexts Texts{harvest::SaveTitle, harvest::WriteFailedText};

} // namespace

// The inherited boxes already exist when this body runs, so it hides or enables them and adds only
// the campaign row.
K7_ConsRecolte::K7_ConsRecolte() : K7_EnrRecolte(platform::LeftAsItWas::ChangesNothing)
{
    setObjectName(Name.toString());
    // A recorded line is one parcel's: no panel, no equipment list, no campaign step.
    Panel->hide();
    FrameInter->hide();
    LabelPrecSuiv[0]->parentWidget()->hide();
    Panel->MapImages->hide();
    TextEnr[0]->setEnabled(true);
    TextCampagne = new platform::TextBox(FrameEnr);
    TextCampagne->setObjectName(QStringLiteral("TextCampagne"));
    TextCampagne->setMaximumWidth(60);
    TextCampagne->setUnbound(); // stored as a whole number
    auto *row = new QHBoxLayout;
    row->addWidget(parts::caption(QStringLiteral(" Campagne"), FrameEnr));
    row->addWidget(TextCampagne);
    row->addStretch();
    row->addWidget(app::documentImage(this, FrameEnr, app::DocumentImage::ImageImprEcran));
    // The cast is unchecked: FrameEnr's layout must be a QBoxLayout. Index 0 puts the campaign row
    // above the inherited ones.
    static_cast<QBoxLayout *>(FrameEnr->layout())->insertLayout(0, row);
}

void K7_ConsRecolte::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Consultation Récoltes")));
    FrameCalendrier->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    FrameCalendrier->hide();
    FrameCompl->hide();
    app::state().PickListName.clear();
    // The lists are filled first, so the stored values are the last thing written to the boxes.
    LoadEntryLists();
    LoadHarvestRecord();
}

// Back from a list editor the lists are read again, the tag cleared; what
// was typed stays (a reload here would lose the user's edits).
void K7_ConsRecolte::Form_Activate()
{
    LoadEntryLists();
    app::state().PickListName.clear();
}

// Empty on purpose of the override: the entry screen's own unload handling does not run for this
// screen.
void K7_ConsRecolte::Form_Unload(int &) {}

// The key only drops the equipment: it would otherwise be stored as a
// one-letter equipment name.
void K7_ConsRecolte::TextMatos_KeyPress(int &keyAscii)
{
    K7_EnrRecolte::TextMatos_KeyPress(keyAscii);
    // Set after the inherited handler, so that the key ends up as 0 whatever that handler did with
    // it.
    keyAscii = 0;
}

void K7_ConsRecolte::LoadHarvestRecord()
{
    // Everything is emptied before the operation is opened, so one that can no longer be opened
    // leaves a blank form instead of the previous harvest's values.
    clearTexts();
    m_work = HarvestWork();
    TextCampagne->setText(QString());
    app::emptyDateBox(MaskEdBoxDate);
    TextEnr[0]->setText(QString());
    const std::optional<OpenedOperation> opened =
        openOperation(harvestCorrectedFile(), app::state().JournalRecordNo);
    if (!opened) {
        showBoxes();
        return;
    }
    const storage::Record &r = opened->record;
    FrameEnr->setCaption(r.trimmed(HarvestRecord::Head.ParcelKey) + u"  "_qs
                         + r.trimmed(HarvestRecord::Head.ParcelName));
    const HarvestLine line = storedHarvestLine(r);
    TextCampagne->setText(line.campaign);
    app::showDate(MaskEdBoxDate, line.input.date);
    TextEnr[0]->setText(line.input.crop);
    ComboEnr[1]->setText(line.input.harvestType);
    ComboEnr[0]->setText(line.input.worker);
    ComboHeure->setText(line.input.hour);
    // Boxes 2 to 7 hold conditions 0 to 5; boxes 8 and 9 take the two quality notes below.
    for (int index = 2; index <= 7; ++index)
        ComboEnr[index]->setText(line.input.conditions[std::size_t(index - 2)]);
    TextObs->setText(line.input.observation);
    ComboEnr[8]->setText(line.input.qualityNotes[0]);
    ComboEnr[9]->setText(line.input.qualityNotes[1]);
    // The stored value counts from 1 and the buttons from 0, so 2 selects OptionEnf[1]. A value
    // outside 1 to 3 selects nothing.
    if (line.input.residueFate >= 1 && line.input.residueFate <= 3)
        OptionEnf[line.input.residueFate - 1]->setValue(true);
    // This replaces the whole work state, so the remembered total has to be set after it.
    m_work = line.work;
    // The stored costs follow the stored total.
    m_work.equipment.remembered = totalShown(m_work.equipment.boxes.times[box::TotalHours],
                                             m_work.equipment.boxes.times[box::TotalMinutes]);
    showBoxes();
}

void K7_ConsRecolte::ImageSuiteOui_Click()
{
    if (!app::acceptedDate(MaskEdBoxDate, Texts.title))
        return;
    // Must precede the building of `typed`, which copies m_work.
    readBoxes();
    // The callbacks below hold this local by reference, so they must not outlive this method.
    HarvestLine typed{TextCampagne->Text(), typedInput(), m_work};
    runModification(
        this, Name, harvestCorrectedFile(), [&](int journalNo) { return checkHarvestLine(journalNo, typed); },
        nullptr,
        [&](int journalNo) {
            const CorrectionResult result = modifyHarvestLine(journalNo, typed);
            // The screen takes over the written figures only on success; after a refusal the boxes
            // keep what was typed.
            if (result.outcome == CorrectionOutcome::Done) {
                m_work = typed.work;
                showBoxes();
            }
            return result;
        },
        [this](const CorrectionResult &result) {
            // The date box and the time boxes are passed along because a refusal may have to give
            // one of them the focus.
            refuseCorrection(this, result, Texts, MaskEdBoxDate, TextNbEnrTps);
        });
}

void K7_ConsRecolte::ImageSuiteNon_Click()
{
    // The reload callback runs the same loading as the opening, which shows blank boxes once the
    // operation can no longer be opened.
    runDeletion(this, Name, harvestCorrectedFile(), Texts, [this] { LoadHarvestRecord(); },
                [](int journalNo) {
                    return deleteCorrectedLine(harvestCorrectedFile(), journalNo, EntryDeletion::Emptied);
                });
}

} // namespace records
