/*
 * Shows one recorded intervention or charge for correction, with a description that sets the
 * captions, the rows shown and the way of deleting. The constructor builds and connects the boxes;
 * Form_Load then fills them from the operation whose journal number is in the shared process
 * state. While the user types, each number or time box left passes the figures through a
 * CorrectionWork rule and back to the boxes. The two buttons hand the typed line, or the journal
 * number alone, to the correction flow, which asks, writes and returns to the journal.
 */
#include "records/CorrectionScreen.h"

#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/Palette.h"
#include "platform/TextGuard.h"
#include "records/CorrectionFlow.h"
#include "records/RecordScreenParts.h"
#include "records/InterventionEntry.h"
#include "records/InterventionRecord.h"
#include "records/InterventionSave.h"
#include "records/OperationFiles.h"
#include "storage/DateText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace records {

namespace {

using R = InterventionRecord;
using parts::bindCorrectionTimeBoxes;
using parts::bindFocusColours;
using parts::bindNumberBoxes;
using parts::conditionsFrame;
using parts::frame;
using parts::listEditorImage;
using parts::loadEntryLists;
using parts::openListEditor;
using parts::Prescribers;
using parts::refuseTimeBox;

QString whole(qint16 value, QStringView picture)
{
    return basic::formatNumber(value, picture);
}

} // namespace

// The values are positional, so a field added to the description must be added at the same place
// here and in chargeCorrection.
CorrectionDescription interventionCorrection()
{
    return {u"K7_ConsInter", QStringLiteral("Verdane - Orvalandrie 3 - Consultation d'une Intervention"),
            kind::Intervention, QStringLiteral(" Intervenant"), QStringLiteral(" Matériel asso"),
            true, true, false, EntryDeletion::Emptied, false};
}

// Each flag is the opposite of the intervention's, and the deletion blanks the entry where the
// other empties it.
CorrectionDescription chargeCorrection()
{
    return {u"K7_ConsDivers", QStringLiteral("Verdane - Orvalandrie 3 -  Consultation - Charges diverses"),
            kind::Charge, QStringLiteral(" Fournisseur"), QStringLiteral(" Matériel associé"),
            false, false, true, EntryDeletion::Blanked, true};
}

// The file is built from the member m_description, because the parameter has been moved from by
// then; m_description must therefore be declared before m_file. The kind word has to be one
// operationKind finds, as its result is dereferenced at once.
CorrectionScreen::CorrectionScreen(CorrectionDescription description)
    : m_description(std::move(description))
    , m_file{*operationKind(m_description.kindWord), OperationHead::standard(), R::SlotLength, deleteInterventionRecord}
{
    setObjectName(m_description.name.toString());
    resize(900, 620);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buttonBar());
    layout->addWidget(entryFrame());
    layout->addStretch();
    // Kept out of the layout and placed by hand. Being created after the other children, it lies
    // above them when it opens.
    FrameCalendrier = new app::CalendarFrame(this);
    FrameCalendrier->adjustSize();
    FrameCalendrier->move(10, 60);
    // Comes last because it connects boxes that entryFrame creates.
    connectBoxes();
}

QWidget *CorrectionScreen::buttonBar()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(app::documentImage(this, bar, app::DocumentImage::ImageImprEcran));
    layout->addStretch();
    // ImageSuiteOui modifies and ImageSuiteNon deletes; neither merely answers a question or
    // closes the screen.
    ImageSuiteOui = platform::imageButton(bar, QStringLiteral("ImageSuiteOui"), QStringLiteral("Modifier"),
                                          platform::PictureRole::Save);
    ImageSuiteNon = platform::imageButton(bar, QStringLiteral("ImageSuiteNon"), QStringLiteral("Supprimer"),
                                          platform::PictureRole::Delete);
    connect(ImageSuiteOui, &platform::ImageButton::Click, this, &CorrectionScreen::ImageSuiteOui_Click);
    connect(ImageSuiteNon, &platform::ImageButton::Click, this, &CorrectionScreen::ImageSuiteNon_Click);
    layout->addWidget(ImageSuiteOui);
    layout->addWidget(ImageSuiteNon);
    return bar;
}

// Creates the boxes for both kinds of screen. Rows that a charge does not use are hidden, not left
// out, so clearBoxes, showLine and line can address the same boxes whatever the description.
QWidget *CorrectionScreen::entryFrame()
{
    FrameEnr = frame(QStringLiteral("FrameEnr"), QString(), this);
    auto *grid = new QGridLayout(FrameEnr);
    int row = 0;
    // Adds a label and its controls as the next grid row. A hidden row still takes its row number,
    // which advances only in the last statement, after the label has used it.
    const auto addRow = [&](platform::Label *label, std::initializer_list<QWidget *> controls, bool shown = true) {
        auto *line = new QHBoxLayout;
        for (QWidget *control : controls) {
            line->addWidget(control);
            control->setVisible(shown);
        }
        line->addStretch();
        label->setVisible(shown);
        grid->addWidget(label, row, 0);
        grid->addLayout(line, row++, 1);
    };
    // The index given here is the one the handlers receive and the one work() and showLine use.
    const auto text = [&](platform::ControlArray<platform::TextBox> &boxes, int index) {
        platform::TextBox *box = boxes.add(index, FrameEnr);
        return box;
    };
    const auto labelled = [&](platform::ControlArray<platform::Label> &labels, int index, const QString &caption) {
        platform::Label *label = labels.add(index, FrameEnr);
        label->setCaption(caption);
        return label;
    };
    const bool work = m_description.showsWork;

    MaskEdBoxDate = new platform::MaskEdBox(FrameEnr);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate"));
    MaskEdBoxDate->setFixedWidth(100);
    // The date box is checked by the modify, not when it is left.
    app::emptyDateBox(MaskEdBoxDate);
    CommandDate = new platform::CommandButton(FrameEnr);
    CommandDate->setObjectName(QStringLiteral("CommandDate"));
    CommandDate->setCaption(QStringLiteral("..."));
    // The calendar does not exist yet when this is connected; the member is read only at the
    // click, after the constructor has set it.
    connect(CommandDate, &platform::CommandButton::Click, this,
            [this] { FrameCalendrier->showFor(MaskEdBoxDate); });
    TextCampagne = new platform::TextBox(FrameEnr);
    TextCampagne->setObjectName(QStringLiteral("TextCampagne"));
    TextCampagne->setFixedWidth(70);
    TextCampagne->setAlignment(Qt::AlignCenter);
    TextCampagne->setMaxLength(11);
    addRow(labelled(LabelEnr, 0, QStringLiteral(" Date")), {MaskEdBoxDate, CommandDate, TextCampagne});

    addRow(labelled(LabelEnr, 1, QStringLiteral(" Intitulé")), {text(TextEnr, 0)});
    addRow(labelled(LabelEnr, 4, m_description.equipmentLabel), {text(TextEnr, 1)}, work);
    // Combo boxes 0 and 1 are made here, while 2 to 7 must come from conditionsFrame, which is
    // handed the same array further down.
    for (int i = 0; i < 2; ++i) {
        ComboEnr.add(i, FrameEnr)->setEditable(true);
        ComboEnr[i]->setMinimumWidth(270);
    }
    addRow(labelled(Label, 10, m_description.operatorLabel), {ComboEnr[0]});
    addRow(labelled(Label, 11, QStringLiteral(" Prescripteur")),
           {ComboEnr[1], listEditorImage(ImagePlus, 1, FrameEnr)}, work);
    // Both arrays are filled before the rows below, which pick boxes from them in another order
    // than their indices.
    for (int i = 0; i < 4; ++i) {
        text(TextNb, i)->setAlignment(Qt::AlignRight);
        TextNb[i]->setFixedWidth(90);
        text(TextNbEnrTps, i)->setAlignment(Qt::AlignRight);
        TextNbEnrTps[i]->setFixedWidth(40);
    }
    // The label numbers do not follow the rows; showLine finds labels 15, 0 and 14 again by number
    // to rename them for irrigation.
    addRow(labelled(Label, 12, QStringLiteral(" Superficie")), {TextNb[box::Surface]});
    // Time boxes 0 and 1 are the hours and minutes per hectare, 2 and 3 the total hours and
    // minutes.
    addRow(labelled(Label, 15, QStringLiteral(" Temps/ha")), {TextNbEnrTps[0], TextNbEnrTps[1]}, work);
    addRow(labelled(Label, 0, QStringLiteral(" Temps total")), {TextNbEnrTps[2], TextNbEnrTps[3]}, work);
    addRow(labelled(Label, 14, QStringLiteral(" Coût horaire")), {TextNb[box::UnitCost]}, work);
    addRow(labelled(Label, 1, QStringLiteral(" Coût hectare")), {TextNb[box::CostPerHa]});
    addRow(labelled(Label, 2, QStringLiteral(" Coût Total")), {TextNb[box::Cost]});

    QWidget *meteo = conditionsFrame(FrameEnr, ComboEnr, ComboHeure, ImagePlus);
    ComboHeure->setEditable(true);
    // Must follow conditionsFrame, since these six boxes are not created above.
    for (int i = 2; i < 8; ++i)
        ComboEnr[i]->setEditable(true);
    grid->addWidget(meteo, row++, 0, 1, 2);

    TextObs = new platform::TextBox(FrameEnr);
    TextObs->setObjectName(QStringLiteral("TextObs"));
    addRow(labelled(LabelEnr, 2, QStringLiteral(" Observation")), {TextObs});

    // The recorded title, the per-hectare values and the hourly cost are
    // shown, not edited: the leave rules recompute them.
    for (QWidget *shownOnly : {static_cast<QWidget *>(TextEnr[0]), static_cast<QWidget *>(TextNb[0]),
                               static_cast<QWidget *>(TextNb[1]), static_cast<QWidget *>(TextNb[2]),
                               static_cast<QWidget *>(TextNbEnrTps[0]), static_cast<QWidget *>(TextNbEnrTps[1])}) {
        shownOnly->setEnabled(false);
        // Only the base colour is changed in a copy of the box's own palette, so its other colours
        // stay.
        QPalette palette = shownOnly->palette();
        palette.setColor(QPalette::Base, platform::palette::ShownOnlyGrey);
        shownOnly->setPalette(palette);
    }
    // Each box is tied to the record field that showLine fills it from; a box moved to another
    // field has to change in both places.
    TextEnr[0]->setStored(platform::storedIn(R::Title));
    TextEnr[1]->setStored(platform::storedIn(R::Equipment));
    ComboEnr[0]->setStored(platform::storedIn(R::Operator));
    ComboEnr[1]->setStored(platform::storedIn(R::Prescriber));
    TextNb[box::Surface]->setStored(platform::storedIn(R::Work.Surface));
    // The campaign and the times are stored as whole numbers.
    TextCampagne->setUnbound();
    for (int k = 0; k < 4; ++k) {
        TextNbEnrTps[k]->setMaxLength(2);
        TextNbEnrTps[k]->setUnbound();
    }
    ComboHeure->setStored(platform::storedIn(R::Work.Hour));
    // The same order as the conditions in showLine, where condition i belongs to combo box 2 + i.
    const storage::TextField conditionFields[] = {R::Work.CropStage, R::Work.SoilState, R::Work.Weather,
                                                  R::Work.Temperature, R::Work.Hygrometry, R::Work.Wind};
    for (int i = 0; i < 6; ++i)
        ComboEnr[2 + i]->setStored(platform::storedIn(conditionFields[i]));
    TextObs->setStored(platform::storedIn(R::Work.Observation));
    ImagePlus.connect(&platform::ImageButton::Click, this, [](int index) { openListEditor(index); });
    return FrameEnr;
}

// Connects the events of the boxes to the handlers below. The date box has none here.
void CorrectionScreen::connectBoxes()
{
    bindNumberBoxes(TextNb, this, [this](int index) { TextNb_LostFocus(index); }, platform::LeftAsItWas::ChangesNothing);
    bindCorrectionTimeBoxes(TextNbEnrTps, this, [this](int index) { TextNbEnrTps_LostFocus(index); },
                            m_costedFrom);
    connect(TextCampagne, &platform::TextBox::KeyPress, this,
            [this](int &keyAscii) { app::FilterDigitKey(TextCampagne, keyAscii); });
    connect(TextCampagne, &platform::TextBox::LostFocus, this, &CorrectionScreen::TextCampagne_LostFocus);
    bindFocusColours(TextObs);
}

// The caption is set before the record is read, so the window has its title even when no operation
// is found.
void CorrectionScreen::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(m_description.caption));
    LoadInterventionRecord();
}

// Empties the boxes before a load, so nothing of a former line remains where no new one is shown.
// The date box is not among them; showLine sets it.
void CorrectionScreen::clearBoxes()
{
    for (int i = 0; i < 8; ++i)
        ComboEnr[i]->setText(QString());
    ComboHeure->setText(QString());
    for (int k = 0; k < 4; ++k) {
        TextNbEnrTps[k]->setText(QString());
        TextNb[k]->setText(QString());
    }
    TextEnr[0]->setText(QString());
    TextEnr[1]->setText(QString());
    TextObs->setText(QString());
    TextCampagne->setText(QString());
}

// Serves the first load and also the return to the stored values after a declined question, where
// it discards what was typed. The lists are loaded before the line, so the recorded texts are set
// last and stand.
void CorrectionScreen::LoadInterventionRecord()
{
    FrameCalendrier->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    clearBoxes();
    loadEntryLists(ComboEnr, Prescribers::EverySlot);
    // 0 means that no operation was handed over. The boxes then stay empty, as they do when
    // openOperation finds nothing.
    if (app::state().JournalRecordNo == 0)
        return;
    if (const std::optional<OpenedOperation> opened = openOperation(m_file, app::state().JournalRecordNo))
        showLine(*opened);
}

// Copies a stored operation into the boxes. The irrigation flag has to be settled before the times
// are formatted, and the figures go through showWork so that the total they were costed from is
// remembered with them.
void CorrectionScreen::showLine(const OpenedOperation &opened)
{
    const storage::Record &r = opened.record;
    // The family comes from the record itself or from the one current in the shared state, as the
    // description says.
    const QString family = m_description.captionFromRecord ? r.trimmed(R::Family)
                                                           : basic::trimSpaces(app::state().CurrentFamily);
    FrameEnr->setCaption(u"  "_qs + family + u" - "_qs + r.trimmed(R::Head.ParcelKey) + u"  "_qs
                         + r.trimmed(R::Head.ParcelName) + u"  "_qs + r.trimmed(R::Crop));
    TextCampagne->setText(basic::bareNumberText(r.get(R::Head.Campaign)));
    app::showDate(MaskEdBoxDate, r.get(R::Head.Date));
    TextEnr[0]->setText(r.trimmed(R::Title));
    TextEnr[1]->setText(r.trimmed(R::Equipment));
    ComboEnr[0]->setText(r.trimmed(R::Operator));
    ComboEnr[1]->setText(r.trimmed(R::Prescriber));
    // Both conditions are needed: a description without the irrigation variant never treats its
    // record as irrigation.
    m_irrigation = m_description.irrigationVariant && isIrrigation(r);
    const storage::Int16Field integers[] = {R::Work.HoursPerHa, R::Work.MinutesPerHa, R::Work.TotalHours,
                                            R::Work.TotalMinutes};
    CorrectionWork work;
    // In the order of the TextNb boxes 0 to 3, because showWork copies them by index.
    work.numbers = {r.trimmed(R::Work.HourlyCost), r.trimmed(R::Work.CostPerHa), r.trimmed(R::Work.Cost),
                    r.trimmed(R::Work.Surface)};
    // For irrigation, the even places 0 and 2 hold quantities and take the picture \"0\"; the
    // minutes, and the hours of other work, take \"00\".
    for (int k = 0; k < 4; ++k)
        work.times[k] = whole(r.get(integers[k]), m_irrigation && k % 2 == 0 ? u"0" : u"00");
    // Built from the texts just formatted, not from the stored integers, so it has the form of the
    // total on screen.
    work.costedFrom = totalShown(work.times[box::TotalHours], work.times[box::TotalMinutes]);
    showWork(work);
    ComboHeure->setText(r.trimmed(R::Work.Hour));
    const storage::TextField conditions[] = {R::Work.CropStage, R::Work.SoilState, R::Work.Weather,
                                             R::Work.Temperature, R::Work.Hygrometry, R::Work.Wind};
    for (int i = 0; i < 6; ++i)
        ComboEnr[2 + i]->setText(r.trimmed(conditions[i]));
    TextObs->setText(r.trimmed(R::Work.Observation));
    // An irrigation line uses the hour boxes for quantities, so three labels are renamed and boxes
    // 0 and 2 widened.
    if (m_irrigation) {
        Label[15]->setCaption(QStringLiteral(" Qté /ha"));
        Label[0]->setCaption(QStringLiteral(" Qté totale"));
        Label[14]->setCaption(QStringLiteral(" Coût unitaire"));
        for (int k : {0, 2})
        {
            // A whole division: 800 / 12 gives 66 pixels, against 40 for a box of hours.
            TextNbEnrTps[k]->setFixedWidth(800 / 12);
            TextNbEnrTps[k]->setMaxLength(7);
        }
    }
}

// Takes a copy of the figures as typed, together with the irrigation flag and the total last
// costed. The rules change this copy, and nothing reaches the screen until showWork is called.
CorrectionWork CorrectionScreen::work() const
{
    CorrectionWork work;
    work.irrigation = m_irrigation;
    work.costedFrom = m_costedFrom;
    for (int k = 0; k < 4; ++k) {
        work.numbers[k] = TextNb[k]->Text();
        work.times[k] = TextNbEnrTps[k]->Text();
    }
    return work;
}

// The counterpart of work(). It also keeps costedFrom, which no box shows, so the next rule
// receives the value the last one left.
void CorrectionScreen::showWork(const CorrectionWork &work)
{
    m_costedFrom = work.costedFrom;
    for (int k = 0; k < 4; ++k) {
        TextNb[k]->setText(work.numbers[k]);
        TextNbEnrTps[k]->setText(work.times[k]);
    }
}

// Gathers the whole line as text, without checking it; the campaign, date and figures are judged
// by the functions that receive it.
InterventionLine CorrectionScreen::line() const
{
    InterventionLine l;
    l.campaign = TextCampagne->Text();
    l.date = MaskEdBoxDate->Text();
    l.title = TextEnr[0]->Text();
    l.equipment = TextEnr[1]->Text();
    l.operatorName = ComboEnr[0]->Text();
    l.prescriber = ComboEnr[1]->Text();
    l.work = work();
    l.hour = ComboHeure->Text();
    // Condition i comes from combo box 2 + i, because 0 and 1 hold the operator and the
    // prescriber.
    for (int i = 0; i < 6; ++i)
        l.conditions[i] = ComboEnr[2 + i]->Text();
    l.observation = TextObs->Text();
    return l;
}

void CorrectionScreen::TextNb_LostFocus(int index)
{
    CorrectionWork changed = work();
    // The rule may change other figures than the one left, which is why all the boxes are shown
    // again.
    changed.numberBoxLeft(index);
    showWork(changed);
    app::FocusColours(TextNb[index], false);
}

// Same cycle as for a number box, but the rule can refuse the time typed.
void CorrectionScreen::TextNbEnrTps_LostFocus(int index)
{
    CorrectionWork changed = work();
    const bool accepted = changed.timeBoxLeft(index);
    showWork(changed);
    // Leaves before the focus colours are removed, since a refused box takes the focus back.
    if (!accepted) {
        refuseTimeBox(TextNbEnrTps[index]);
        return;
    }
    app::FocusColours(TextNbEnrTps[index], false);
}

void CorrectionScreen::TextCampagne_LostFocus()
{
    // 2000 and 2050 are themselves kept; 1999 or 2051 empties the box, with no message.
    const double year = basic::parseNumber(TextCampagne->Text());
    if (year < 2000 || year > 2050)
        TextCampagne->setText(QString());
}

// The intervention texts serve both kinds of screen, charges included.
void CorrectionScreen::refuse(const CorrectionResult &result)
{
    refuseCorrection(this, result, {inter::SaveTitle, inter::WriteFailedText}, MaskEdBoxDate, TextNbEnrTps);
}

void CorrectionScreen::ImageSuiteOui_Click()
{
    // The date is settled first: if it is not accepted, no line is read and the flow does not
    // start.
    if (!app::acceptedDate(MaskEdBoxDate, inter::SaveTitle))
        return;
    // Read once, so the check and the writing see the same values. The functions below may refer
    // to it because runModification calls them before it returns.
    const InterventionLine typed = line();
    runModification(
        this, m_description.name, m_file,
        [&](int journalNo) { return checkInterventionLine(m_file, journalNo, typed); },
        [this] { LoadInterventionRecord(); },
        [&](int journalNo) { return modifyInterventionLine(m_file, journalNo, typed); },
        [this](const CorrectionResult &result) { refuse(result); });
}

void CorrectionScreen::ImageSuiteNon_Click()
{
    runDeletion(this, m_description.name, m_file, {inter::SaveTitle, inter::WriteFailedText},
                m_description.declinedDeletionReloads ? std::function<void()>([this] { LoadInterventionRecord(); })
                                                      : nullptr,
                [this](int journalNo) { return deleteCorrectedLine(m_file, journalNo, m_description.deletion); });
}

} // namespace records
