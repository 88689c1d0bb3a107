/*
 * Runs an equipment card screen: values move between the widgets and the card held by m_catalogue,
 * and clicks and keys become catalogue calls. showCard carries the card to the widgets; readCard
 * carries it back just before ImageSuiteOui_Click saves. Lines added with the OK buttons stay in
 * the grids until that save, which alone brings them into the card. showCard also records what the
 * date and check boxes displayed, and readCard compares with that record, so a card has to be
 * shown before it is read. The type description decides which controls exist, hence the tests on
 * pointers and the loops over indices().
 */
#include "catalogues/EquipmentScreen.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/AddressBook.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/EquipmentEntries.h"
#include "catalogues/EquipmentGrids.h"
#include "catalogues/EquipmentListing.h"
#include "catalogues/PickListFile.h"
#include "platform/Dialogs.h"
#include "storage/SubPaths.h"

namespace catalogues {

namespace {

// The grids keep a line's slot as text in their last column. Slot 12 goes out as "12" and
// readCard's toInt brings back 12; slot 0 goes out as an empty cell and comes back as 0.
QString slotText(int slot)
{
    return slot > 0 ? QString::number(slot) : QString();
}

} // namespace

void EquipmentScreen::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(m_type.caption.toString()));
    if (m_type.setsFamilyOnLoad)
        app::state().CurrentFamily = m_type.word.toString();
    ResetEquipmentCard();
    // Form_Activate may take its contractor category from this shared field, so it needs a value
    // before the first activation.
    app::state().PickFieldName = EquipmentSupplierCategory.toString();
}

// Reads the list and the combos again on activation, so changes made meanwhile in a pick list
// window are picked up. The card is not reset here.
void EquipmentScreen::Form_Activate()
{
    LoadEquipmentList();
    fillCombos(m_type.activationContractors == ActivationContractors::PickFieldCategory
                   ? QStringView(app::state().PickFieldName)
                   : EquipmentSupplierCategory);
}

void EquipmentScreen::LoadEquipmentList()
{
    m_catalogue.loadList();
    showList();
}

void EquipmentScreen::showList()
{
    showItems(List1, m_catalogue.entries(), m_catalogue.selected());
}

// Reads three sources: the tractors, the maintenance operations that are still live, and the third
// parties of the given category.
void EquipmentScreen::fillCombos(QStringView contractorCategory)
{
    refill(ComboTract[0], tractorNames());
    QStringList objects;
    for (const PickListEntry &entry :
         readPickList(storage::subpath::MaintenanceOperationList, PickListRule::LiveItems))
        objects.append(entry.label);
    refill(ComboInter[0], objects);
    // Labels and record numbers are pushed in the same turn of the loop, so position i in one list
    // belongs to position i in the other.
    QStringList contractors;
    std::vector<qint16> numbers;
    for (const AddressBookEntry &entry : thirdPartiesOfCategory(contractorCategory)) {
        contractors.append(entry.label);
        numbers.push_back(entry.recordNo);
    }
    refill(ComboInter[1], contractors, numbers);
}

// Works from the name shown in MatosText(0), so it has to run after showCard; called earlier, it
// would list what is associated with the previous card.
void EquipmentScreen::FillAssociatedEquipment()
{
    refill(ComboTract[1], associatedEquipmentNames(MatosText[0]->Text()));
}

void EquipmentScreen::emptyEntryBoxes()
{
    // Only the pairing combos are tested, because the maintenance frame is built for each type and
    // the pairing frame only for those with hasPairings.
    for (int index : {0, 1}) {
        if (ComboTract[index])
            ComboTract[index]->setText({});
        ComboInter[index]->setText({});
        TextNbInter[index]->setText({});
    }
    for (int index : TextNbTract.indices())
        TextNbTract[index]->setText({});
    // Otherwise a cost per hectare typed for the previous card would still decide how the next
    // pairing is settled.
    m_typedLast = TypedLast::HourlyCostOrTime;
    TextObsInter->setText({});
    app::emptyDateBox(MaskEdBoxDate[2]);
}

// The order matters: the catalogue empties its card, showCard displays that empty card, and only
// then can the associated equipment be looked up by the name shown. Edits not yet saved are lost
// without a question.
void EquipmentScreen::ResetEquipmentCard()
{
    m_catalogue.resetCard();
    emptyEntryBoxes();
    // Uses the supplier category even on the types whose Form_Activate follows the shared
    // PickFieldName.
    fillCombos(EquipmentSupplierCategory);
    showCard();
    FillAssociatedEquipment();
}

// Fills the controls this type has and leaves the card's other values alone. An option group
// without a stored choice compares unequal to each index, so all its buttons are cleared.
void EquipmentScreen::showCard()
{
    const EquipmentCard &card = m_catalogue.card();
    // Date box 3 is for display only; readCard does not read it back.
    app::showDate(MaskEdBoxDate[3], card.updateDate);
    for (int index : MatosText.indices())
        MatosText[index]->setText(card.MatosText[static_cast<std::size_t>(index)]);
    if (TextObs)
        TextObs->setText(card.TextObs);
    for (int index : {0, 1}) {
        if (platform::MaskEdBox *box = MaskEdBoxDate[index])
            app::showDate(box, card.MaskEdBoxDate[static_cast<std::size_t>(index)]);
    }
    for (int index : TextNb.indices())
        TextNb[index]->setText(card.TextNb[static_cast<std::size_t>(index)]);
    for (int index : Check.indices())
        Check[index]->setValue(card.Check[static_cast<std::size_t>(index)]);
    // Copied from the boxes, not from the card: a stored date that does not fit the mask shows
    // differently, and comparing with the stored text would make readCard take it for an edit.
    for (int index : {0, 1})
        if (MaskEdBoxDate[index])
            m_shownDates[static_cast<std::size_t>(index)] = MaskEdBoxDate[index]->Text();
    for (int index : Check.indices())
        m_shownChecks[static_cast<std::size_t>(index)] = Check[index]->Value();
    // Choosing a button runs its Click, as the self-propelled rule wants.
    for (std::size_t group = 0; group < Option.size(); ++group)
        for (int index : Option[group].indices())
            Option[group][index]->setValue(card.Option[group] == index);

    // The cells follow the order readCard expects: seven texts in columns 0 to 6, then the slot in
    // column 7. A change here needs the same change there.
    clearGrid(*GridEntretien, EquipmentGrid::Log);
    for (const LogLine &line : card.GridEntretien)
        putLine(*GridEntretien, {line.kind, line.date, line.object, line.contractor, line.hours,
                                 line.hectares, line.observation, slotText(line.slot)});
    // Without a pairing grid the card's pairing lines are neither shown nor read back, so they
    // stay as loaded. In this grid the slot is in column 5.
    if (GridTracteurs) {
        clearGrid(*GridTracteurs, EquipmentGrid::Pairs);
        if (m_type.pairMinutesRight)
            GridTracteurs->setColAlignment(2, platform::flexAlignRightCenter);
        for (const PairLine &line : card.GridTracteurs)
            putLine(*GridTracteurs, {line.equipment, line.hours, line.minutes, line.hourlyCost,
                                     line.hectareCost, slotText(line.slot)});
    }
}

// A date box shows only what fits its mask, a check box only its three
// values: one left as the card showed it keeps the stored value, whatever
// that was.
void EquipmentScreen::readCard()
{
    EquipmentCard &card = m_catalogue.card();
    for (int index : MatosText.indices())
        card.MatosText[static_cast<std::size_t>(index)] = MatosText[index]->Text();
    // A type without this box keeps the text that was loaded.
    if (TextObs)
        card.TextObs = TextObs->Text();
    for (int index : {0, 1}) {
        platform::MaskEdBox *box = MaskEdBoxDate[index];
        if (box && box->Text() != m_shownDates[static_cast<std::size_t>(index)])
            card.MaskEdBoxDate[static_cast<std::size_t>(index)] = box->Text();
    }
    for (int index : TextNb.indices())
        card.TextNb[static_cast<std::size_t>(index)] = TextNb[index]->Text();
    for (int index : Check.indices())
        if (Check[index]->Value() != m_shownChecks[static_cast<std::size_t>(index)])
            card.Check[static_cast<std::size_t>(index)] =
                static_cast<qint16>(Check[index]->Value());
    // A group without buttons on this screen is skipped, so its stored choice survives the save.
    for (std::size_t group = 0; group < Option.size(); ++group) {
        const QList<int> buttons = Option[group].indices();
        if (buttons.isEmpty())
            continue;
        // Button indices run from 0 without gaps, so their number separates shown choices from
        // others. With three buttons and none on, a stored 1 becomes no choice, while a stored 5
        // stays because 5 is not below 3. A button that is on wins in either case.
        std::optional<int> chosen;
        for (int index : buttons)
            if (Option[group][index]->Value())
                chosen = index;
        // A choice of a button the card does not show stays as loaded.
        if (chosen || card.Option[group].value_or(0) < buttons.size())
            card.Option[group] = chosen;
    }

    // The lines are rebuilt from the grid, so a row removed there leaves the card too. Row 0 holds
    // the headings and is skipped.
    card.GridEntretien.clear();
    for (int row = 1; row < GridEntretien->Rows(); ++row) {
        const auto cell = [&](int col) { return GridEntretien->TextMatrix(row, col); };
        card.GridEntretien.push_back(
            {cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(7).toInt()});
    }
    if (GridTracteurs) {
        card.GridTracteurs.clear();
        for (int row = 1; row < GridTracteurs->Rows(); ++row) {
            const auto cell = [&](int col) { return GridTracteurs->TextMatrix(row, col); };
            card.GridTracteurs.push_back(
                {cell(0), cell(1), cell(2), cell(3), cell(4), cell(5).toInt()});
        }
    }
}

// The shared family word is set on each click, before it is known whether the screen changes.
void EquipmentScreen::OptionMatos_Click(int index)
{
    app::state().CurrentFamily = equipmentType(index).word.toString();
    if (index != m_type.switchIndex) {
        // Unsaved edits go without a question.
        app::screens().show(equipmentType(index).screen);
        close();
        return;
    }
    // From here the click was on the screen's own type: depending on the type it does nothing, or
    // it starts again with an empty card.
    if (m_type.ownTypeChoice == OwnTypeChoice::Nothing)
        return;
    m_catalogue.chooseOwnType();
    ResetEquipmentCard();
    showList();
}

void EquipmentScreen::List1_DblClick()
{
    // Taken before the reset and kept in a local, so the row opened is the one double-clicked. A
    // negative index means no row.
    const int row = List1->ListIndex();
    if (row < 0)
        return;
    ResetEquipmentCard();
    // The row is selected after the reset, which also works on the catalogue; openSelected then
    // loads it and showCard replaces the empty card.
    m_catalogue.select(row);
    m_catalogue.openSelected();
    showCard();
    FillAssociatedEquipment();
}

void EquipmentScreen::List1_KeyDown(int keyCode, int)
{
    // Hands over the current row again, so the key applies to the row the list has now.
    m_catalogue.select(List1->ListIndex());
    if (!m_catalogue.deleteKey(keyCode))
        return;
    const bool yes = confirmed(this, matos::DeletionQuestion, matos::DeletionTitle);
    // The answer goes to the catalogue for a no as well as a yes, since deleteKey left it with an
    // open question. A false result means the deletion failed.
    if (!m_catalogue.answerDeletion(yes))
        refused(this, app::failedSaveText(matos::DeletionFailedText), matos::DeletionTitle);
    if (!yes)
        ResetEquipmentCard();
    showList();
}

// Checks the dates, reads the card, saves, then shows the outcome. A refused date stops before
// readCard, so the catalogue's card is still unchanged.
void EquipmentScreen::ImageSuiteOui_Click()
{
    for (int index : {0, 1})
        if (platform::MaskEdBox *box = MaskEdBoxDate[index]; box && !app::acceptedDate(box, matos::SaveTitle))
            return;
    readCard();
    // Saving can take two steps: when save asks about a modification, the user's answer goes back
    // to the catalogue, and that second outcome is the one shown.
    EquipmentSave outcome = m_catalogue.save(app::state().WorkingDate);
    if (outcome == EquipmentSave::AskModification)
        outcome = m_catalogue.answerModification(
            confirmed(this, matos::ModificationQuestion, matos::ModificationTitle),
            app::state().WorkingDate);
    showSaveOutcome(outcome);
}

void EquipmentScreen::showSaveOutcome(EquipmentSave outcome)
{
    switch (outcome) {
    case EquipmentSave::Saved:
    case EquipmentSave::Declined:
        ResetEquipmentCard();
        showList();
        return;
    // The question was already answered in ImageSuiteOui_Click, so there is nothing to show.
    case EquipmentSave::AskModification:
        return;
    case EquipmentSave::NoName:
    case EquipmentSave::NameWithQuote:
        // The card stays as typed, to correct the name.
        refused(this, saveMessage(outcome), matos::SaveTitle);
        MatosText[0]->setFocus();
        return;
    // Unlike a missing name, a duplicate one empties the card, and the typed values go with it.
    case EquipmentSave::DuplicateName:
        refused(this, saveMessage(outcome), matos::SaveTitle);
        ResetEquipmentCard();
        return;
    // This outcome relies on unfitValue finding the value that does not fit, whose text completes
    // the message. The card stays as typed.
    case EquipmentSave::ValueTooLong:
        refused(this, saveMessage(outcome).arg(*unfitValue(m_catalogue.card())),
                matos::SaveTitle);
        return;
    // The other outcomes show their message and leave the card as typed, so saving can be tried
    // again.
    default:
        refused(this, saveMessage(outcome), matos::SaveTitle);
        return;
    }
}

void EquipmentScreen::ImageSuiteNon_Click()
{
    ResetEquipmentCard();
}

void EquipmentScreen::ImageImpr_Click()
{
    // Row 0 becomes the fixed heading row, so the headings have to come first, and each row needs
    // at least three texts because the copy below reads three without checking.
    const QList<QStringList> rows = equipmentListingRows();
    GridInter.setCols(3);
    GridInter.setFixedCols(0);
    GridInter.setFixedRows(1);
    GridInter.setRows(static_cast<int>(rows.size()));
    for (int col = 0; col < 3; ++col) {
        GridInter.setColWidth(col, 4000);
        GridInter.setFixedAlignment(col, platform::flexAlignCenterCenter);
    }
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < 3; ++col)
            GridInter.setTextMatrix(row, col, rows[row][col]);

    app::printReportGrid(this, GridInter, EquipmentListingTitle.toString());
}

void EquipmentScreen::ImagePlus_Click(int index)
{
    if (index == 0) {
        app::screens().show(u"K7_PropMatosEntretien");
        app::state().PickListName = QStringLiteral("PropMatosEntretien");
        return;
    }
    // The category is set before the window is shown, so it is there for anything read while
    // loading.
    app::state().PickFieldName = EquipmentSupplierCategory.toString();
    app::screens().show(u"K7_ProposTiers");
    app::state().PickListName = QStringLiteral("PropTiersMatos");
}

void EquipmentScreen::ImageOKTract_Click(int index)
{
    const QString chosen = ComboTract[index]->Text();
    const QString combination = appendToCombination(MatosTextTract->Text(), chosen);
    // An unchanged combination means nothing was added; the choice then stays in the combo instead
    // of being cleared.
    if (combination == MatosTextTract->Text())
        return;
    MatosTextTract->setText(combination);
    ComboTract[index]->setText({});
}

void EquipmentScreen::ImageOKTractPlus_Click()
{
    PairingBoxes boxes = pairingBoxes();
    // The costs are settled on the local copy, with m_typedLast telling which figure was typed
    // last and has to be kept.
    if (settlePairingCosts(boxes, m_typedLast) == PairingLeave::MinutesRefused) {
        refuseMinutes(boxes);
        return;
    }
    const std::optional<PairLine> line = pairingRow(MatosTextTract->Text(), boxes);
    // Without a valid row the boxes keep what was typed and the grid is untouched.
    if (!line)
        return;
    putLine(*GridTracteurs,
            {line->equipment, line->hours, line->minutes, line->hourlyCost, line->hectareCost});
    MatosTextTract->setText({});
    showPairingBoxes({});
    m_typedLast = TypedLast::HourlyCostOrTime;
}

void EquipmentScreen::TextNbTract_LostFocus(int index)
{
    app::FocusColours(TextNbTract[index], false);
    PairingBoxes boxes = pairingBoxes();
    // Leaving one box can change others, so the whole set is passed by reference and all four are
    // shown again afterwards.
    if (leavePairingBox(boxes, index) == PairingLeave::MinutesRefused) {
        refuseMinutes(boxes);
        return;
    }
    showPairingBoxes(boxes);
}

// Boxes 0 to 3 are the hourly cost, the hours, the minutes and the cost per hectare. They exist
// only with the pairing frame, so this is for that frame's handlers.
PairingBoxes EquipmentScreen::pairingBoxes() const
{
    PairingBoxes boxes;
    for (int box = 0; box < 4; ++box)
        boxes[static_cast<std::size_t>(box)] = TextNbTract[box]->Text();
    return boxes;
}

void EquipmentScreen::showPairingBoxes(const PairingBoxes &boxes)
{
    for (int box = 0; box < 4; ++box)
        TextNbTract[box]->setText(boxes[static_cast<std::size_t>(box)]);
}

void EquipmentScreen::refuseMinutes(const PairingBoxes &boxes)
{
    showPairingBoxes(boxes);
    platform::beep();
    TextNbTract[2]->refuseLeave();
}

void EquipmentScreen::ImageOKInter_Click()
{
    if (!app::acceptedDate(MaskEdBoxDate[2], matos::SaveTitle))
        return;
    // The first button alone gives the kind: on for maintenance, off for an inspection.
    const LogEntry entry{OptionEntretien[0]->Value(), MaskEdBoxDate[2]->Text(),
                         ComboInter[0]->Text(),       ComboInter[1]->Text(),
                         TextNbInter[0]->Text(),      TextNbInter[1]->Text(),
                         TextObsInter->Text()};
    const std::optional<LogLine> line = logRow(entry);
    // A refused entry stays in its boxes to be corrected.
    if (!line) {
        platform::beep();
        return;
    }
    putLine(*GridEntretien, {line->kind, line->date, line->object, line->contractor, line->hours,
                             line->hectares, line->observation});
    // The entry boxes are emptied but the kind is kept, so several lines of one kind can follow
    // each other.
    app::emptyDateBox(MaskEdBoxDate[2]);
    for (int index : {0, 1}) {
        ComboInter[index]->setText({});
        TextNbInter[index]->setText({});
    }
    TextObsInter->setText({});
}

void EquipmentScreen::TextNb_LostFocus(int index)
{
    app::FocusColours(TextNb[index], false);
    if (!m_type.computesWaterCost)
        return;
    // Starts from the card's values and lays the shown boxes over them, so the calculation also
    // has the numbers this type does not show. Changes to those hidden numbers are dropped with
    // the local array.
    std::array<QString, 13> texts = m_catalogue.card().TextNb;
    for (int shown : TextNb.indices())
        texts[static_cast<std::size_t>(shown)] = TextNb[shown]->Text();
    leaveIrrigationBox(texts, index);
    for (int shown : TextNb.indices())
        TextNb[shown]->setText(texts[static_cast<std::size_t>(shown)]);
}

// Runs on a user's click and also while showCard sets the buttons. No value leaves the tractor
// combo alone; a returned text, even an empty one, replaces what it holds.
void EquipmentScreen::Option_Click(int group, int index)
{
    if (const std::optional<QString> tractor = tractorBoxAfterChoice(m_type, group, index);
        tractor && ComboTract[0])
        ComboTract[0]->setText(*tractor);
}

} // namespace catalogues
