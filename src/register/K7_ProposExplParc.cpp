/*
 * Runs the parcel register: the card of one parcel, the grid of parcels, the grid of islets and a
 * small frame to edit an islet. card() reads the boxes and showCard() fills them; several handlers
 * take such a copy, pass it to a rule function and show the result. EditingExistingParcel and
 * CardSlotNo tie the card to a stored parcel, and EditedIsletRow ties the frame to an islet.
 * LoadRegisterLists() empties the card and reloads the grids after a save, a cancellation or a
 * confirmed deletion.
 */
#include "register/K7_ProposExplParc.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "platform/Dialogs.h"
#include "register/BoxValues.h"
#include "register/DrawingHandOff.h"
#include "register/Islets.h"
#include "register/K7_CalculParc.h"
#include "register/ParcelSave.h"
#include "register/ParcelSheets.h"
#include "register/ScreenParts.h"
#include "register/SoilAnalysis.h"
#include "register/SurfaceCalculator.h"
#include "register/SurfaceRules.h"
#include "storage/SubPaths.h"

#include <numeric>

namespace parcels {

void K7_ProposExplParc::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Registre parcellaire")));
    // Form_Activate() passes this shared value to loadRegisterChoices(), so it must be set before
    // the owners are first listed.
    app::state().PickFieldName = OwnerCategory.toString();
    LoadRegisterLists();
}

// The lists the editors and the address book may have changed; the texts
// the card shows stay.
void K7_ProposExplParc::Form_Activate()
{
    raise();
    // The category is read at each activation, so the owners listed follow the value shared at
    // that moment.
    const RegisterChoices choices = loadRegisterChoices(app::state().PickFieldName);
    ComboAna->replaceItems(choices.laboratories);
    QStringList owners;
    // Names and record numbers are filled in step: entry i of one belongs to entry i of the other.
    QList<qint32> ownerRecords;
    for (const OwnerItem &owner : choices.owners) {
        owners << owner.name;
        ownerRecords << owner.recordNo;
    }
    ComboProp->replaceItems(owners, ownerRecords);
    // Each maximum is numbered by its place in the list, from 1.
    QList<qint32> places(choices.maximumInputs.size());
    // Three maxima are numbered 1, 2, 3. Every ComboMax box gets the same list and the same
    // numbers.
    std::iota(places.begin(), places.end(), 1);
    for (int i : ComboMax.indices())
        ComboMax[i]->replaceItems(choices.maximumInputs, places);
}

void K7_ProposExplParc::Form_Unload(int &)
{
    app::screens().show(u"Accueil");
}

ParcelCard K7_ProposExplParc::card() const
{
    ParcelCard card;
    card.islet = ComboIlot->Text();
    card.parcelNo = TextNoParc->Text();
    for (int i = 0; i < int(card.text.size()); ++i)
        card.text[i] = Text[i]->Text();
    card.updateDate = TextMAJ->Text();
    // With no option chosen, tenure keeps the default of ParcelCard.
    for (int i : OptionProp.indices())
        if (OptionProp[i]->Value())
            card.tenure = i;
    card.owner = ComboProp->Text();
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        card.areas[i] = TextNb[i]->Text();
    card.waterProximity = ComboProxi->Text();
    card.zntObservation = TextObsZNT->Text();
    for (int i = 0; i < ParcelCard::MaximumCount; ++i)
        card.maxima[i] = ComboMax[i]->Text();
    card.observation = TextObs->Text();
    for (int i = 0; i < int(card.crop.size()); ++i)
        card.crop[i] = TextCulture[i]->Text();
    SoilAnalysisCard &analysis = card.analysis;
    analysis.date = MaskEdBoxDate->Text();
    analysis.laboratory = ComboAna->Text();
    for (int i = 0; i < SoilAnalysisCard::ValueCount; ++i) {
        analysis.values[i] = TextAnaNb[i]->Text();
        // The label's background is the only place the screen holds the mark, so the colour is
        // data; showCard() converts it back.
        analysis.marks[i] = windowsColourValue(LabelAna[i]->BackColor());
    }
    // The soil type is kept as a position in the list, not as text, so the order of ComboSol's
    // items matters.
    analysis.soilType = ComboSol->ListIndex();
    analysis.observation = TextObsAna->Text();
    return card;
}

void K7_ProposExplParc::receiveCrop(const catalogues::PickedCrop &crop)
{
    // The four boxes change as a set. card() reads each on its own, so one left out would join the
    // new crop to the former crop's code or colour.
    TextCulture[cropbox::Family]->setText(crop.family);
    TextCulture[cropbox::Name]->setText(crop.name);
    TextCulture[cropbox::Colour]->setText(crop.colourText);
    TextCulture[cropbox::Code]->setText(crop.code);
}

void K7_ProposExplParc::showCard(const ParcelCard &card)
{
    ComboIlot->setText(card.islet);
    TextNoParc->setText(card.parcelNo);
    for (int i = 0; i < int(card.text.size()); ++i)
        Text[i]->setText(card.text[i]);
    TextMAJ->setText(card.updateDate);
    // A tenure with no matching option clears them all; otherwise the choice of the parcel shown
    // before would remain.
    if (OptionProp[card.tenure])
        OptionProp[card.tenure]->setValue(true);
    else
        for (int i : OptionProp.indices())
            OptionProp[i]->setValue(false);
    ComboProp->setText(card.owner);
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        TextNb[i]->setText(card.areas[i]);
    ComboProxi->setText(card.waterProximity);
    TextObsZNT->setText(card.zntObservation);
    for (int i = 0; i < ParcelCard::MaximumCount; ++i)
        ComboMax[i]->setText(card.maxima[i]);
    TextObs->setText(card.observation);
    for (int i = 0; i < int(card.crop.size()); ++i)
        TextCulture[i]->setText(card.crop[i]);
    const SoilAnalysisCard &analysis = card.analysis;
    app::showDate(MaskEdBoxDate, analysis.date);
    ComboAna->setText(analysis.laboratory);
    for (int i = 0; i < SoilAnalysisCard::ValueCount; ++i) {
        TextAnaNb[i]->setText(analysis.values[i]);
        LabelAna[i]->setBackColor(windowsColour(analysis.marks[i]));
    }
    ComboSol->setListIndex(analysis.soilType);
    TextObsAna->setText(analysis.observation);
}

void K7_ProposExplParc::showLists()
{
    fillParcelGrid(*GridParc, lists.parcels);
    fillIsletGrid(*GridIlot, lists.islets);
}

void K7_ProposExplParc::LoadRegisterLists()
{
    // From here the card stands for a new parcel until a row of the grid is double-clicked.
    EditingExistingParcel = false;
    // The card is read before it is emptied, so a field that emptyCard() leaves alone comes back
    // to its box unchanged.
    ParcelCard emptied = card();
    emptyCard(emptied);
    showCard(emptied);
    // The frame may have been open on a row the rebuild gives another islet.
    TextNbIlot[0]->clear();
    TextNbIlot[1]->clear();
    FrameIlot->hide();
    // 0 means that no existing islet is being edited; it can stand for that because grid row 0 is
    // the header.
    EditedIsletRow = 0;

    QStringList proximities;
    for (QStringView item : WaterProximityItems)
        proximities << item.toString();
    ComboProxi->Clear();
    ComboProxi->AddItems(proximities);

    lists = loadRegisterLists();
    ParcelCount = lists.parcelCount;
    showLists();
    // When no islet items come with the lists, the combo keeps those it had. Otherwise texts and
    // slots go in together, position by position.
    if (lists.isletItems) {
        QStringList islets;
        QList<qint32> isletSlots;
        for (const IsletItem &item : *lists.isletItems) {
            islets << item.text;
            isletSlots << item.slot;
        }
        ComboIlot->Clear();
        ComboIlot->AddItems(islets, isletSlots);
    }
}

void K7_ProposExplParc::setCommune(const QString &name, const QString &code)
{
    Text[cardtext::Commune]->setText(name);
    Text[cardtext::Insee]->setText(code);
}

void K7_ProposExplParc::setAreaBox(int index, const QString &text)
{
    // An index with no box is ignored, so the caller needs no check of its own.
    if (TextNb[index])
        TextNb[index]->setText(text);
}

void K7_ProposExplParc::GridParc_DblClick()
{
    const int row = GridParc->clickedRow();
    if (row < 1)
        return; // the header, or below the last row: no parcel
    GridParc->setRow(row);
    GridParc->setCol(0);
    const QString registerNo = GridParc->TextMatrix(row, 0);
    const std::optional<ParcelCard> loaded = loadParcelCard(registerNo);
    if (!loaded)
        return; // the empty row names no parcel
    // Both values are set only once the card is loaded, so a row that loads nothing leaves the
    // former card and its binding in place. The save and the hand-off to the drawing program use
    // them to know which parcel the card is.
    EditingExistingParcel = true;
    CardSlotNo = *boxInt16(registerNo);
    showCard(*loaded);
}

void K7_ProposExplParc::GridParc_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    const int row = GridParc->RowSel();
    const QString registerNo = GridParc->TextMatrix(row, 0);
    if (boxValue(registerNo) <= 0)
        return; // no parcel on that row: nothing to delete
    if (!askYesNo(this, ParcelDeletionQuestion))
        return;
    GridParc->setRow(row);
    GridParc->setCol(0);
    CardSlotNo = *boxInt16(registerNo);
    if (!deleteParcel(registerNo))
        showMessage(this, ParcelDeletionFailed);
    // The lists are reloaded even when the deletion failed. This also empties the card, whichever
    // parcel it showed.
    LoadRegisterLists();
}

void K7_ProposExplParc::ImageSuiteOui_Click()
{
    if (!app::acceptedDate(MaskEdBoxDate, ParcelSaveTitle))
        return;
    // The binding goes with the card because the boxes alone do not tell whether it is a new
    // parcel or an existing one, nor which slot it has.
    const SaveOutcome outcome =
        saveParcel(card(), CardBinding{EditingExistingParcel, CardSlotNo, ParcelCount}, lists.islets,
                   app::state().WorkingDate);
    // An outcome that is not saved must carry a message, since it is read here without a test.
    // Returning here skips the reload, which would empty the card.
    if (!outcome.saved) {
        // The card stays as typed, refused or not written.
        showMessage(this, *outcome.message, outcome.value);
        return;
    }
    CardSlotNo = outcome.slot;
    LoadRegisterLists();
}

void K7_ProposExplParc::ImageSuiteNon_Click()
{
    LoadRegisterLists();
}

void K7_ProposExplParc::openIsletFrame(const QString &isletText)
{
    // Neither EditedIsletRow nor the two boxes are set here; GridIlot_DblClick() sets them before
    // it calls.
    FrameIlot->setCaption(QStringLiteral(" Ilôt n° ") + isletText);
    FrameIlot->show();
    FrameIlot->raise();
    TextNbIlot[0]->setFocus();
}

void K7_ProposExplParc::ComboIlot_KeyPress(int &keyAscii)
{
    // Digits pass unchanged. Enter is cancelled and opens the frame if the number is not zero. Any
    // other key that arrives here is cancelled and empties the combo.
    if (keyAscii >= '0' && keyAscii <= '9')
        return;
    if (keyAscii == EnterKey) {
        keyAscii = 0;
        if (boxValue(ComboIlot->Text()) != 0)
            openIsletFrame(ComboIlot->Text());
        return;
    }
    keyAscii = 0;
    ComboIlot->setText(QString());
}

void K7_ProposExplParc::ComboIlot_LostFocus()
{
    // chooseCardIslet() works on a copy of the card, shown only if the choice is accepted. A
    // refusal returns first, so the boxes keep their text and the combo its focus colour.
    ParcelCard edited = card();
    const IsletChoice choice = chooseCardIslet(edited, EditingExistingParcel, lists.parcels, lists.islets);
    if (choice.refusal) {
        showMessage(this, *choice.refusal);
        return;
    }
    app::FocusColours(ComboIlot, false);
    showCard(edited);
    if (choice.openFrame)
        openIsletFrame(ComboIlot->Text());
}

// The header, or below the last row, is no islet to open.
void K7_ProposExplParc::GridIlot_DblClick()
{
    const int row = GridIlot->clickedRow();
    if (row < 1)
        return;
    GridIlot->setRow(row);
    // Kept as a grid row, counted from 1; ImageIlotOui_Click() subtracts one to get the place in
    // lists.islets.
    EditedIsletRow = static_cast<qint16>(row);
    TextNbIlot[0]->setText(GridIlot->TextMatrix(row, 2));
    TextNbIlot[1]->setText(GridIlot->TextMatrix(row, 3));
    openIsletFrame(GridIlot->TextMatrix(row, 1));
}

void K7_ProposExplParc::ImageIlotOui_Click()
{
    // Grid row 3 becomes index 2, and a new islet, row 0, becomes -1.
    IsletFrame frame{TextNbIlot[0]->Text(), TextNbIlot[1]->Text(), EditedIsletRow - 1};
    // Noted now because EditedIsletRow is back to 0 by the time the focus is decided.
    const bool creating = EditedIsletRow == 0;
    ParcelCard edited = card();
    const IsletConfirmation confirmation = confirmIsletFrame(frame, lists.islets, edited, lists.parcels);
    if (confirmation.refusal) {
        showMessage(this, *confirmation.refusal);
        return;
    }
    // The grid, the card and both boxes are shown again before closeFrame is tested, so they are
    // up to date even if the frame stays open.
    fillIsletGrid(*GridIlot, lists.islets);
    showCard(edited);
    TextNbIlot[0]->setText(frame.reference);
    TextNbIlot[1]->setText(frame.ineligible);
    if (!confirmation.closeFrame)
        return;
    FrameIlot->setCaption(QString());
    FrameIlot->hide();
    EditedIsletRow = 0;
    // After a new islet the entry goes on at the commune; after an edited one the focus is not
    // moved.
    if (creating)
        Text[cardtext::Commune]->setFocus();
}

void K7_ProposExplParc::ImageIlotNon_Click()
{
    // Drops what was typed in the frame. The islets and the card are not touched.
    FrameIlot->hide();
    TextNbIlot[0]->clear();
    TextNbIlot[1]->clear();
    EditedIsletRow = 0;
}

void K7_ProposExplParc::TextNbIlot_LostFocus(int index)
{
    app::FocusColours(TextNbIlot[index], false);
    TextNbIlot[index]->setText(normalisedArea(TextNbIlot[index]->Text()));
}

void K7_ProposExplParc::GridIlot_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    const int row = GridIlot->RowSel();
    GridIlot->setRow(row);
    // A row outside the list, the header included, gives an empty IsletRow, so lists.islets is
    // never read out of range. Row 3 is lists.islets[2].
    const IsletRow islet = row >= 1 && row <= int(lists.islets.size()) ? lists.islets[row - 1] : IsletRow{};
    // One beep as the key is pressed, whatever follows.
    switch (checkIsletDeletion(islet, lists.parcels)) {
    case IsletDeletion::Nothing:
        platform::beep();
        return;
    case IsletDeletion::HasParcels:
        platform::beep();
        platform::msgBox(this, IsletHasParcels.text.toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, IsletHasParcels.title.toString());
        return;
    case IsletDeletion::Ask:
        break;
    }
    if (!askYesNo(this, IsletDeletionQuestion))
        return;
    if (!eraseIslet(islet))
        showMessage(this, IsletDeletionFailed);
    LoadRegisterLists();
}

void K7_ProposExplParc::TextNb_LostFocus(int index)
{
    app::FocusColours(TextNb[index], false);
    // leaveAreaBox() gets all the areas, not just the one left, and all are written back, so a
    // change it makes to another box is shown. This happens before the warning, which then appears
    // over the updated values.
    AreaBoxes boxes;
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        boxes[i] = TextNb[i]->Text();
    const std::optional<RegisterMessage> warning =
        leaveAreaBox(boxes, index, ComboIlot->Text(), EditingExistingParcel, lists.islets);
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        TextNb[i]->setText(boxes[i]);
    if (warning)
        showMessage(this, *warning);
}

void K7_ProposExplParc::ComboMax_LostFocus(int index)
{
    // Works like the area boxes: every maximum is passed and written back, so leaving one may
    // change the others.
    std::array<QString, ParcelCard::MaximumCount> boxes;
    for (int i = 0; i < ParcelCard::MaximumCount; ++i)
        boxes[i] = ComboMax[i]->Text();
    leaveMaximumBox(boxes, index);
    for (int i = 0; i < ParcelCard::MaximumCount; ++i)
        ComboMax[i]->setText(boxes[i]);
}

void K7_ProposExplParc::LabelAna_Click(int index)
{
    platform::Label *mark = LabelAna[index];
    // The next colour is worked out from the one shown, with no separate counter, so clicks go on
    // from the mark a loaded card has set.
    mark->setBackColor(windowsColour(nextMarkColour(windowsColourValue(mark->BackColor()))));
}

void K7_ProposExplParc::ComboSol_LostFocus()
{
    // Without a proposal the clay box keeps its value; the rule receives that value and can take
    // it into account.
    if (const std::optional<QString> clay = proposedClay(ComboSol->ListIndex(), TextAnaNb[ClayBox]->Text()))
        TextAnaNb[ClayBox]->setText(*clay);
}

void K7_ProposExplParc::ImagePhoto_Click()
{
    ParcelCard handed = card();
    const std::optional<RegisterMessage> refusal = handOffParcel(handed, EditingExistingParcel, CardSlotNo);
    // The crop code is copied back before the refusal is looked at, so the box shows it in both
    // cases. The other boxes are not rewritten.
    TextCulture[cropbox::Code]->setText(handed.crop[cropbox::Code]);
    if (refusal) {
        showMessage(this, *refusal);
        return;
    }
    // The register keeps itself on top: the drawing program must show in front.
    lower();
    app::startProgramOfProgramFolder(storage::subpath::DrawingProgram);
}

void K7_ProposExplParc::ImageImpr_Click()
{
    printParcelSheets(this, *GridParc);
}

void K7_ProposExplParc::ImagePlus_Click(int index)
{
    // The order follows the indices of the ImagePlus buttons. The index must be 0, 1 or 2, since
    // the array is read without a check.
    static constexpr QStringView shown[] = {u"K7_ProposINSEECom", u"K7_ProposTiers", u"K7_PropParcLabos"};
    app::screens().show(shown[index]);
}

void K7_ProposExplParc::ImageCalcul_Click(int index)
{
    // If the screen is not available the click does nothing. Otherwise the calculator is told
    // which box this button stands for.
    if (K7_CalculParc *calculator = app::screens().show<K7_CalculParc>())
        calculator->serve(calculatorTargetBox(index));
}

} // namespace parcels
