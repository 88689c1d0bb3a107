/*
 * Runs the seed catalogue screen: it lists the seeds, shows one card with its purchases, and
 * passes saving and deleting to m_catalogue. Values travel in a loop: readCard copies the boxes
 * into the card, the catalogue works on that card, and showCard writes it back. ResetSeedCard
 * closes most actions by rereading the list and showing a cleared card. Two flags steer what
 * entering a box does: SkipNextEntry swallows one focus event, and NeedsFrameOpened stops the
 * family box from starting a new card. Other screens are reached through app::state(), whose
 * PickListName says on return which combos to refill.
 */
#include "catalogues/K7_ProposSem.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/GridColumns.h"
#include "catalogues/SeedReferences.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/Palette.h"
#include "storage/DataPath.h"

#include <QHash>
#include <QPixmap>

namespace catalogues {

namespace {

constexpr QStringView SeedDesignCaption = u"Verdane - Orvalandrie 3 - Semences, Plants, Occupations du sol";
// Left in PickListName before the crop screen opens, to say who is asking.
constexpr QStringView CropPickTag = u"Semences";

// The order must match the cells array in showList. A width of 0 keeps a column's text in the grid
// without showing it.
constexpr GridColumn SeedColumns[] = {
    {u"Famille", 4500, platform::flexAlignLeftCenter},
    {u"Culture", 4500, platform::flexAlignLeftCenter},
    {u"Variété", 4500, platform::flexAlignLeftCenter},
    {u"Code", 600, platform::flexAlignLeftCenter},
    {u"Couleur", 1000, platform::flexAlignLeftCenter},
    {u"CodeCouleur", 0, platform::flexAlignLeftCenter},
    {u"N° enr", 0, platform::flexAlignLeftCenter},
    {u"Stock", 0, platform::flexAlignLeftCenter},
};

// The crop colour pictures of the program folder, each read once.
QPixmap colourPicture(QStringView colour)
{
    // Keyed by picture name, so colours that lead to the same name share one picture. A file that
    // cannot be read gives a null pixmap, which is kept too and not tried again while the program
    // runs.
    static QHash<QString, QPixmap> pictures;
    const QString name = colourPictureName(colour);
    auto found = pictures.find(name);
    if (found == pictures.end())
        found = pictures.insert(name, QPixmap(storage::dataPath(name)));
    return *found;
}

} // namespace

void K7_ProposSem::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(SeedDesignCaption.toString()) + QStringLiteral("  - Aide = F1"));
    app::state().CurrentFamily = QStringLiteral("Semis");
    // Cleared so that the first entry into the family box starts a card.
    SkipNextEntry = false;
    ResetSeedCard();
    app::state().PickFieldName = SeedSupplierCategory.toString();
    fillCombos();
}

// The tag left by the editor the user comes back from says which combos to
// read again; each keeps its text.
void K7_ProposSem::Form_Activate()
{
    const QString tag = app::state().PickListName;
    // The tags are those set by ImagePlus_Click. Both third-party tags refill suppliers and
    // prescribers together, as one editor serves the two lists.
    if (tag == u"PropSemObt")
        refill(ComboSem[0], seedBreeders().texts);
    else if (tag == u"PropTiers" || tag == u"PropTiersDiv")
        fillThirdParties();
    else if (tag == u"PropExplBatPhytos")
        refillStoragePlaces(ComboSem[5]);
    // Emptied so that a later activation, with no editor behind it, reads nothing again.
    app::state().PickListName.clear();
}

void K7_ProposSem::fillCombos()
{
    refill(ComboSem[0], seedBreeders().texts);
    fillThirdParties();
    refillStoragePlaces(ComboSem[5]);
}

void K7_ProposSem::fillThirdParties()
{
    const ComboItems suppliers = thirdPartiesItems(SeedSupplierCategory);
    // The numbers go in with the texts, in the same order, so that an entry keeps its third
    // party's number.
    refill(ComboSem[3], suppliers.texts, suppliers.numbers);
    const ComboItems prescribers = thirdPartiesItems(PrescriberCategory);
    refill(ComboSem[4], prescribers.texts, prescribers.numbers);
}

// Brings the screen back to a fresh card and a reread list. Called on load, on cancel, after
// deletions, and after a save that succeeded or was declined; what was typed and not saved is
// dropped.
void K7_ProposSem::ResetSeedCard()
{
    NeedsFrameOpened = false;
    readCard(); // the hidden crop boxes and the update date stay
    m_catalogue.resetCard();
    // The list is shown whether or not it could be loaded, but the equipment combo is refilled
    // only after a successful load and otherwise stays as it is.
    const bool listed = m_catalogue.loadList();
    showList();
    showCard();
    showPurchases();
    if (listed)
        refillEquipmentPairs(ComboSem[6], u"Semis");
}

void K7_ProposSem::showList()
{
    const std::vector<SeedListRow> &rows = m_catalogue.rows();
    setUpGrid(*GridSem, SeedColumns);
    // At least the heading and one row: no seeds give 2 rows, the second blank, and 5 seeds give
    // 6.
    GridSem->setRows(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    // Grid row 0 is the heading, so grid row n shows rows[n - 1]. The double click and the
    // deletion subtract 1 to get back to the seed.
    for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
        const SeedListRow &seed = rows[static_cast<std::size_t>(row - 1)];
        // The fifth cell is empty text because that column shows the colour picture set after the
        // loop.
        const QString cells[] = {seed.family, seed.crop,   seed.variety,
                                 seed.code,   QString(),   seed.colour,
                                 QString::number(seed.recordNo), seed.stock};
        for (int col = 0; col < static_cast<int>(std::size(cells)); ++col) {
            GridSem->setTextMatrix(row, col, cells[col]);
            if (row % 2 == 0)
                GridSem->setCellBackColor(row, col, platform::palette::RowTint);
        }
        GridSem->setCellPicture(row, 4, colourPicture(seed.colour));
    }
}

// Walks the indexes that exist as boxes, so gaps in the numbering are harmless, but the card must
// have an element for each index in use.
void K7_ProposSem::showCard()
{
    const SeedCard &card = m_catalogue.card();
    for (int index : TextSem.indices())
        TextSem[index]->setText(card.TextSem[static_cast<std::size_t>(index)]);
    for (int index : ComboSem.indices())
        ComboSem[index]->setText(card.ComboSem[static_cast<std::size_t>(index)]);
    for (int index : TextStockage.indices())
        TextStockage[index]->setText(card.TextStockage[static_cast<std::size_t>(index)]);
    for (int index : TextSemNb.indices())
        TextSemNb[index]->setText(card.TextSemNb[static_cast<std::size_t>(index)]);
    for (int index : TextObs.indices())
        TextObs[index]->setText(card.TextObs[static_cast<std::size_t>(index)]);
    app::showDate(MaskEdBoxDate, card.MaskEdBoxDate);
    TextMAJ->setText(card.TextMAJ);
    CodeCult->setText(card.CodeCult);
    CoulCult->setText(card.CoulCult);
}

// The counterpart of showCard. A box handled in one must be handled in the other, or its text
// would be lost or outdated the next time the card is shown.
void K7_ProposSem::readCard()
{
    SeedCard &card = m_catalogue.card();
    for (int index : TextSem.indices())
        card.TextSem[static_cast<std::size_t>(index)] = TextSem[index]->Text();
    for (int index : ComboSem.indices())
        card.ComboSem[static_cast<std::size_t>(index)] = ComboSem[index]->Text();
    for (int index : TextStockage.indices())
        card.TextStockage[static_cast<std::size_t>(index)] = TextStockage[index]->Text();
    for (int index : TextSemNb.indices())
        card.TextSemNb[static_cast<std::size_t>(index)] = TextSemNb[index]->Text();
    for (int index : TextObs.indices())
        card.TextObs[static_cast<std::size_t>(index)] = TextObs[index]->Text();
    card.MaskEdBoxDate = MaskEdBoxDate->Text();
    card.TextMAJ = TextMAJ->Text();
    card.CodeCult = CodeCult->Text();
    card.CoulCult = CoulCult->Text();
}

void K7_ProposSem::showPurchases()
{
    Purchases.show(m_catalogue.purchases().rows());
}

// Fills the boxes alone; the crop reaches the card at the next readCard.
void K7_ProposSem::receiveCrop(const PickedCrop &crop)
{
    TextSem[0]->setText(crop.family);
    TextSem[1]->setText(crop.name);
    CoulCult->setText(crop.colourText);
    CodeCult->setText(crop.code);
}

void K7_ProposSem::GridSem_DblClick()
{
    // When the catalogue does not load the row, the current card is left untouched.
    if (!m_catalogue.loadRow(GridSem->clickedRow() - 1))
        return;
    // Makes the crop box reachable, and entering it opens the crop pick for the loaded card.
    TextSem[1]->setEnabled(true);
    showCard();
    showPurchases();
}

void K7_ProposSem::GridSem_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    if (!confirmed(this, seed::DeletionQuestion, seed::DeletionTitle))
        return;
    // The heading gives -1, and the blank row of an empty list gives 0 with no seed behind it;
    // both leave here without deleting.
    const int row = GridSem->Row() - 1;
    if (row < 0 || row >= static_cast<int>(m_catalogue.rows().size()))
        return;
    // The reset below follows a failure too, so the list is read again in either case.
    if (!m_catalogue.deleteRow(row))
        refused(this, app::failedSaveText(seed::DeletionFailedText), seed::DeletionTitle);
    ResetSeedCard();
}

void K7_ProposSem::ImageSuiteOui_Click()
{
    // Checked before anything is read, so a refused date leaves both the boxes and the card as
    // they were.
    if (!app::acceptedDate(MaskEdBoxDate, seed::SaveTitle))
        return;
    readCard();
    const QString &workingDate = app::state().WorkingDate;
    // Saving may take two steps. save can answer AskModification instead of finishing; the user's
    // yes or no then goes to answerModification, which returns the outcome that is shown.
    SeedSave outcome = m_catalogue.save(workingDate);
    if (outcome == SeedSave::AskModification)
        outcome = m_catalogue.answerModification(
            confirmed(this, seed::ModificationQuestion, seed::ModificationTitle), workingDate);
    showSaveOutcome(outcome);
}

// Saved and Declined clear the card; the other outcomes keep what was typed so that it can be
// corrected.
void K7_ProposSem::showSaveOutcome(SeedSave outcome)
{
    switch (outcome) {
    case SeedSave::Saved:
    case SeedSave::Declined:
        ResetSeedCard();
        return;
    // The question has already been put by ImageSuiteOui_Click, so there is nothing to report.
    case SeedSave::AskModification:
        return;
    case SeedSave::NoCrop:
        refused(this, saveMessage(outcome), seed::SaveTitle);
        // Back in the family box, the card stays as typed.
        SkipNextEntry = !TextSem[0]->hasFocus();
        // Giving the family box the focus would normally start a new card, so the flag above
        // swallows that one entry. It is set only when the box lacks the focus: focusing a box
        // that already has it sends no event, and the flag would then swallow a later, real entry.
        TextSem[0]->setFocus();
        return;
    case SeedSave::ValueTooLong:
        refused(this, saveMessage(outcome).arg(m_catalogue.refusedValue()), seed::SaveTitle);
        return;
    default:
        refused(this, saveMessage(outcome), seed::SaveTitle);
        return;
    }
}

void K7_ProposSem::ImageSuiteNon_Click()
{
    ResetSeedCard();
}

void K7_ProposSem::showCropPick()
{
    app::state().PickListName = CropPickTag.toString();
    // Moves the focus off the family or crop box before the other screen opens. Box 2 opens no
    // pick, so getting the focus back on return does not call this method again.
    TextSem[2]->setFocus();
    app::screens().show(u"K7_ProposCultures");
}

// StartSeedCard: entering the family box begins a new card and asks for its
// crop; entering the crop box of a stored card changes its crop.
void K7_ProposSem::TextSem_GotFocus(int index)
{
    // Good for one entry into whichever box of the array comes first; that box does not take the
    // focus colours either.
    if (SkipNextEntry) {
        SkipNextEntry = false;
        return;
    }
    app::FocusColours(TextSem[index], true);
    // Once the needs frame has been opened, going back to the family box keeps the current card
    // until ResetSeedCard clears the flag.
    if (index == 0 && !NeedsFrameOpened) {
        // The boxes are read first so that startCard works on what the screen shows, not on an
        // older card.
        readCard();
        m_catalogue.startCard();
        showCard();
        showPurchases();
        showCropPick();
    } else if (index == 1) {
        showCropPick();
    }
}

void K7_ProposSem::TextSem_KeyPress(int index, int &)
{
    // The family and the crop come from the crop pick: a key typed there
    // leaves no more than itself.
    if (index <= 1)
        TextSem[index]->setText(QString());
}

void K7_ProposSem::TextSemNb_Change(int index)
{
    // Writing the total below concerns a third box, which stops at this test, so the handler
    // cannot set itself off again.
    if (index != UnitContentBox && index != PackageCountBox)
        return;
    // Without a value from the calculation, the total already shown stays.
    if (const std::optional<QString> total = totalQuantityAfterChange(
            index, TextSemNb[UnitContentBox]->Text(), TextSemNb[PackageCountBox]->Text()))
        TextSemNb[TotalQuantityBox]->setText(*total);
}

void K7_ProposSem::TextSemNb_LostFocus(int index)
{
    app::FocusColours(TextSemNb[index], false);
    // Price and stock are rewritten with two decimals on leaving the box, so a typed 3 gains two
    // zeros.
    if (index == UnitPriceBox || index == StockBox)
        TextSemNb[index]->setText(
            basic::formatNumber(basic::parseNumber(TextSemNb[index]->Text()), u"0.00"));
}

void K7_ProposSem::ComboSem_Click(int index)
{
    if (index == 5)
        showStoragePlace(ComboSem[5], TextStockage[0], TextStockage[1]);
}

// Each editor is shown first and tagged afterwards, since showing it
// activates it: the tag tells this screen what to read again on its return.
void K7_ProposSem::ImagePlus_Click(int index)
{
    // Coming back from an editor returns the focus to a box; if that is the family box, its entry
    // must not start a new card over the one being typed.
    SkipNextEntry = true;
    // The default for editors that set no category; the two third-party cases replace it.
    app::state().PickFieldName = QStringLiteral("Fournisseurs");
    switch (index) {
    case 0:
        app::screens().show(u"K7_PropSemObt");
        app::state().PickListName = QStringLiteral("PropSemObt");
        return;
    case 3:
        app::state().PickFieldName = SeedSupplierCategory.toString();
        app::screens().show(u"K7_ProposTiers");
        app::state().PickListName = QStringLiteral("PropTiersDiv");
        return;
    case 4:
        app::state().PickFieldName = PrescriberCategory.toString();
        app::screens().show(u"K7_ProposTiers");
        app::state().PickListName = QStringLiteral("PropTiers");
        return;
    case 5:
        app::screens().show(u"K7_PropExplBatPhytos");
        app::state().PickListName = QStringLiteral("PropExplBatPhytos");
        return;
    default:
        return;
    }
}

PurchaseBoxes K7_ProposSem::purchaseBoxes() const
{
    // Hands over the controls, not their texts, so Purchases can read and write them. The order
    // has to follow the members of PurchaseBoxes.
    return {MaskEdBoxDate,       TextSemNb[UnitPriceBox],     TextSemNb[UnitContentBox],
            TextSemNb[PackageCountBox], TextSemNb[TotalQuantityBox], ComboSem[3],
            TextSem[7],          TextSemNb[StockBox]};
}

void K7_ProposSem::ImageOKAchat_Click()
{
    Purchases.addPurchase(m_catalogue.purchases(), purchaseBoxes(), seed::SaveTitle);
}

void K7_ProposSem::ImageAnnulAchat_Click()
{
    Purchases.cancelPurchase(m_catalogue.purchases(), purchaseBoxes());
}

void K7_ProposSem::GridStock_KeyDown(int keyCode, int)
{
    const int row = Purchases.confirmedLineDeletion(m_catalogue.purchases(), keyCode, this);
    // A negative row means there is no line to delete, so the card is neither read nor reset.
    if (row < 0)
        return;
    readCard();
    if (!m_catalogue.deletePurchaseLine(row, app::state().WorkingDate))
        refused(this, app::failedSaveText(seed::LineDeletionFailedText), m_catalogue.purchases().book().deletionTitle);
    ResetSeedCard();
}

void K7_ProposSem::CommandBesoins_Click()
{
    FrameBesoins->show();
    FrameBesoins->raise();
    // Stays set after the frame is closed; ResetSeedCard is what clears it.
    NeedsFrameOpened = true;
}

// Works through the card: the boxes are read in, fillBuriedExports calculates on the card's texts,
// and boxes 26 to 28 are written back before the frame closes.
void K7_ProposSem::ImageOKBesoins_Click()
{
    readCard();
    fillBuriedExports(m_catalogue.card().TextSemNb);
    for (int index : {26, 27, 28})
        TextSemNb[index]->setText(m_catalogue.card().TextSemNb[static_cast<std::size_t>(index)]);
    ImageFermerBesoins_Click();
}

void K7_ProposSem::ImageFermerBesoins_Click()
{
    FrameBesoins->hide();
    // Box 2 neither starts a card nor opens the crop pick, so closing the frame has no side effect
    // on the crop.
    TextSem[2]->setFocus();
}

// Empties the needs boxes and leaves the frame open; the card keeps its old values until the next
// readCard.
void K7_ProposSem::ImageAnnuleBesoins_Click()
{
    for (int index = FirstNeedsBox; index <= LastNeedsBox; ++index)
        TextSemNb[index]->setText(QString());
}

} // namespace catalogues
