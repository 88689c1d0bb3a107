/*
 * Runs the plant-protection treatment screen: the user retains parcels, chooses a product family,
 * double-clicks a product, completes the boxes and saves. The entry itself lives in m_work, and
 * most handlers follow one cycle: readBoxes copies the form into it, a function changes it, and
 * showBoxes writes the result back. A step that skips readBoxes would overwrite typed text with
 * older values. The chosen family is held in m_family and mirrored in the shared process state,
 * while the tank mix counter lives in the form and is copied into the work at each reading.
 */
#include "records/K7_EnrPhytos.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/Trim.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/Palette.h"
#include "records/PhytoProducts.h"
#include "records/PhytoSave.h"
#include "records/RecordScreenParts.h"

namespace records {

namespace {

// The order is that of the cells rowCells gives to pickTreatmentProduct, so moving a column shifts
// what that function receives. The product number has width 0: it takes no room on screen but
// stays part of the row.
constexpr parts::GridColumn PhytoColumns[] = {{u"N° Prod", 0},
                                              {u"Produit", 4000},
                                              {u"Stock", 1000},
                                              {u"Matériel associé", 4000},
                                              {u"Observation", 10000}};

} // namespace

void K7_EnrPhytos::Form_Load()
{
    // No family is chosen at opening, so the product grid has nothing to list until an option is
    // clicked.
    m_family.clear();
    app::state().CurrentFamily.clear();
    parts::openRecordScreen(
        this, QStringLiteral("Verdane - Orvalandrie 3 - Enregistrements - Phytos"), LabelCampagne,
        MaskEdBoxDate, FrameCalendrier);
    Panel->LoadSelection();
}

// Back from the product catalogue the entry starts afresh, once, on the
// products as they now stand; any other return reads the lists again,
// keeping what each box shows.
void K7_EnrPhytos::Form_Activate()
{
    // takeTag answers for the tag ImagePlus_Click leaves when it opens the product catalogue.
    if (parts::takeTag(CatalogueTag)) {
        ResetTreatmentEntry();
        return;
    }
    parts::loadEntryLists(ComboEnr);
}

void K7_EnrPhytos::Form_Unload(int &)
{
    Panel->closeWithHost();
}

void K7_EnrPhytos::ResetTreatmentEntry()
{
    // Read first, so that whatever resetEntry keeps is what the boxes show now and not an older
    // reading.
    readBoxes();
    m_work.resetEntry();
    // Has to come before showBoxes, which puts the prescriber held by the work back into box 1.
    emptyEntryTexts();
    const auto products = [this] {
        const catalogues::PhytoFamily *family = phytoFamily(m_family);
        // An empty or unknown family gives no rows, so the grid shows its headers alone.
        return family ? phytoProductRows(*family) : std::vector<ImplementRow>();
    };
    m_products.list(*GridInter, products, [this](const auto &rows) { showProducts(rows); });
    showBoxes();
}

void K7_EnrPhytos::showProducts(const std::vector<ImplementRow> &rows)
{
    layOutProductGrid();
    parts::showRows(*GridInter, rows);
}

void K7_EnrPhytos::layOutProductGrid()
{
    parts::layOutGrid(*GridInter, PhytoColumns, platform::palette::HeaderGreen);
    for (int col = 0; col < GridInter->Cols(); ++col)
        GridInter->setFixedAlignment(col, platform::flexAlignCenterCenter);
}

// The texts the work boxes do not hold: the lists' texts, the targets and
// the risks.
void K7_EnrPhytos::emptyEntryTexts()
{
    for (int index : ComboEnr.indices())
        ComboEnr[index]->setText(QString());
    // Box 8 holds the targets of the product picked, so its list is emptied along with its text;
    // the other lists keep their items.
    ComboEnr[8]->Clear();
    ComboHeure->setText(QString());
    ListRisk->Clear();
}

void K7_EnrPhytos::OptionPhyto_Click(int index)
{
    // Without a retained parcel the click stops here, before the family, the caption or the entry
    // is changed.
    if (!Panel->model().hasParcels()) {
        parts::critical(this, phyto::NoParcelText, phyto::SaveTitle);
        return;
    }
    const QString caption = OptionPhyto[index]->text();
    FrameInter->setCaption(u"Liste Phytos : "_qs + caption);
    FrameInter->setEnabled(true);
    // The trimmed caption is the key phytoFamily looks up later, so the option captions have to
    // match the family names.
    m_family = basic::trimSpaces(caption);
    app::state().CurrentFamily = m_family;
    ResetTreatmentEntry();
}

void K7_EnrPhytos::GridInter_DblClick()
{
    const catalogues::PhytoFamily *family = phytoFamily(m_family);
    // Without a known family there is nothing to pick from, and the double click has no effect.
    if (!family)
        return;
    const QStringList row = parts::rowCells(*GridInter, GridInter->clickedRow());
    const QStringList first = Panel->model().rows().front().cells;
    std::array<QString, phyto::ZoneClassCount> classAreas;
    // Row n of the panel's grid holds zone class n, with its area in column 1.
    for (std::size_t zone = 0; zone < classAreas.size(); ++zone)
        classAreas[zone] = Panel->GridSup[1]->TextMatrix(int(zone), 1);
    // The pick works on m_work, so what has been typed so far must be in it before the call.
    readBoxes();
    const FirstParcel firstParcel{first.value(1), first.value(2), first.value(4)};
    if (!pickTreatmentProduct(m_work, *family, row, firstParcel, classAreas,
                              app::state().CurrentCampaign))
        return;
    // The entry frame opens only once a product is picked; saving and cancelling close it again.
    FrameEnr->setEnabled(true);
    // The lists of the product picked before are emptied first, or its targets and risks would
    // stay among the new ones.
    emptyEntryTexts();
    for (const QString &target : m_work.boxes.targets)
        ComboEnr[8]->AddItem(target);
    for (const QString &risk : m_work.boxes.risks)
        ListRisk->AddItem(risk);
    // Puts the current cell on the zone class that corresponds to the product's untreated width.
    Panel->GridSup[1]->setRow(untreatedZoneRow(m_work.boxes.numbers[phyto::UntreatedZoneWidth]));
    Panel->GridSup[1]->setCol(1);
    // The surface can be typed only when a single parcel is retained.
    TextNb[box::Surface]->setEnabled(Panel->model().rows().size() == 1);
    showBoxes();
}

void K7_EnrPhytos::TextNb_LostFocus(int index)
{
    // The recalculation is left to m_work and passed to m_boxes as a callback; for the time boxes
    // below, the callback also hands its result back.
    m_boxes.numberBoxLeft(TextNb[index], [&] { m_work.numberBoxLeft(index); });
}

void K7_EnrPhytos::TextNbEnrTps_LostFocus(int index)
{
    m_boxes.timeBoxLeft(TextNbEnrTps[index], [&] { return m_work.timeBoxLeft(index); });
}

void K7_EnrPhytos::TextMatos_KeyPress()
{
    // Any key typed in the equipment box makes the work drop its equipment.
    m_boxes.apply([&] { m_work.dropEquipment(); });
}

void K7_EnrPhytos::ImagePlus_Click(int index)
{
    // Below 8 are the lists shared with other record screens; 8 is the equipment list, and any
    // higher index opens the product catalogue.
    if (index < 8) {
        parts::openListEditor(index);
        return;
    }
    if (index == 8) {
        app::screens().show(u"K7_ProposMatPulvés");
        return;
    }
    app::screens().show(u"K7_ProposPhytos");
    // Marks the visit to the catalogue, so that Form_Activate restarts the entry on return instead
    // of only reading the lists again.
    app::state().PickListName = CatalogueTag.toString();
}

void K7_EnrPhytos::LabelPrecSuiv_Click(int index)
{
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    for (int option : OptionPhyto.indices())
        OptionPhyto[option]->setValue(false);
    // Loaded before the reset, because readBoxes takes the parcels from the panel's model and
    // would otherwise keep those of the campaign just left.
    Panel->LoadSelection();
    ResetTreatmentEntry();
}

void K7_EnrPhytos::CheckMelange_Click()
{
    const bool ticked = CheckMelange->Value() == platform::CheckBox::Checked;
    // The next counter value depends on the present one and on the new state of the box; readBoxes
    // later copies it into the work.
    m_mixSequence = mixAfterClick(m_mixSequence, ticked);
    CheckMelange->setForeColor(ticked ? Qt::white : Qt::black);
    CheckMelange->setBackColor(ticked ? QColor(255, 0, 0) : platform::palette::ShownOnlyGrey);
}

// The counter back to 0 and the box unticked: its Click does the rest.
void K7_EnrPhytos::endTankMix()
{
    CheckMelange->setValue(platform::CheckBox::Unchecked);
    // Set after the box is unticked, because CheckMelange_Click writes the counter too and would
    // overwrite a 0 set earlier.
    m_mixSequence = 0;
}

void K7_EnrPhytos::PanelEmptied()
{
    endTankMix();
    // Reads the emptied panel as well, so the work no longer holds the former parcels.
    readBoxes();
    m_work.emptyEntry();
    emptyEntryTexts();
    showBoxes();
}

// Taking a parcel out of the group's preview asks first; the group added
// afterwards still brings all its parcels.
void K7_EnrPhytos::ListParcGroupes_KeyDown(int keyCode)
{
    platform::ListBox *members = Panel->ListParcGroupes;
    if (!app::isDeletionKey(keyCode))
        return;
    platform::beep();
    const platform::MsgAnswer answer = platform::msgBox(
        this, QStringLiteral("Confirmation de la suppresion"), platform::MsgButtons::OkCancel,
        platform::MsgIcon::Question, QStringLiteral("Suppression d'un élément de la liste"), 0);
    // The selection is tested after the answer; with no line selected, nothing is removed.
    if (answer == platform::MsgAnswer::Ok && members->ListIndex() >= 0)
        members->RemoveItem(members->ListIndex());
}

void K7_EnrPhytos::ImageSuiteOui_Click()
{
    if (!app::acceptedDate(MaskEdBoxDate, phyto::SaveTitle))
        return;
    // Brings the boxes, the parcels and the mix counter up to date just before the save, which
    // reads them from m_work.
    readBoxes();
    const PhytoInput input{app::state().CurrentCampaign, m_family};
    const InterventionSaveOutcome outcome = saveTreatment(input, m_work, m_work.parcels);
    if (outcome == InterventionSaveOutcome::Saved) {
        // The mix counter and its box are left alone, so a tank mix goes on to the next product;
        // cancelling or emptying the panel ends it.
        FrameEnr->setEnabled(false);
        ResetTreatmentEntry();
        return;
    }
    // A refused save leaves the entry open with its values, ready to be corrected.
    parts::critical(this, phytoSaveMessage(outcome), phyto::SaveTitle);
    if (outcome == InterventionSaveOutcome::MissingDate)
        MaskEdBoxDate->setFocus();
}

void K7_EnrPhytos::ImageSuiteNon_Click()
{
    FrameEnr->setEnabled(false);
    endTankMix();
    ResetTreatmentEntry();
}

// Every box the form holds; the work's own are shown back.
std::vector<PhytoParcel> K7_EnrPhytos::treatmentParcels() const
{
    std::vector<PhytoParcel> parcels;
    const std::vector<RetainedParcel> retained = retainedParcels(Panel->model());
    // Pairs retained parcel i with panel row i, which holds only as long as retainedParcels
    // returns one parcel per row in the same order.
    for (std::size_t i = 0; i < retained.size(); ++i) {
        const QStringList &cells = Panel->model().rows()[i].cells;
        PhytoParcel parcel{retained[i], {}, cells[6]};
        // Zone areas sit in consecutive columns: zone 0 is read from FirstZoneColumn, zone 1 from
        // the next, and so on.
        for (std::size_t zone = 0; zone < parcel.zoneAreas.size(); ++zone)
            parcel.zoneAreas[zone] = cells[phyto::FirstZoneColumn + int(zone)];
        parcels.push_back(std::move(parcel));
    }
    return parcels;
}

void K7_EnrPhytos::readBoxes()
{
    m_work.parcels = treatmentParcels();
    InputForm &b = m_work.boxes;
    b.date = MaskEdBoxDate->Text();
    b.names[0] = TextEnr[0]->Text();
    b.names[1] = TextEnr[1]->Text();
    for (int index : TextNb.indices())
        b.numbers[std::size_t(index)] = TextNb[index]->Text();
    for (int index : TextNbEnrTps.indices())
        b.times[std::size_t(index)] = TextNbEnrTps[index]->Text();
    for (int index : TextNbTot.indices())
        b.productCosts[std::size_t(index)] = TextNbTot[index]->Text();
    for (int index : TextNbGlob.indices())
        b.globals[std::size_t(index)] = TextNbGlob[index]->Text();
    b.unit = TextU->Text();
    b.unitPrice = TextNbPxUnit->Text();
    b.stock = TextStock->Text();
    b.equipment = TextMatos->Text();
    b.observation = TextObs->Text();
    b.operatorName = ComboEnr[0]->Text();
    b.prescriber = ComboEnr[1]->Text();
    b.hour = ComboHeure->Text();
    // Boxes 2 to 7 become conditions 0 to 5, so box 4 fills conditions[2].
    for (int index = 2; index <= 7; ++index)
        b.conditions[std::size_t(index - 2)] = ComboEnr[index]->Text();
    b.target = ComboEnr[8]->Text();
    b.mixSequence = m_mixSequence;
}

// Not a full mirror of readBoxes: the date, the operator, the hour, the conditions and the target
// are read but not written back, so changing them in m_work alone does not show. The bee image
// goes the other way, shown from the work and never read.
void K7_EnrPhytos::showBoxes()
{
    const InputForm &b = m_work.boxes;
    parts::showText(TextEnr[0], b.names[0]);
    parts::showText(TextEnr[1], b.names[1]);
    for (int index : TextNb.indices())
        parts::showText(TextNb[index], b.numbers[std::size_t(index)]);
    for (int index : TextNbEnrTps.indices())
        parts::showText(TextNbEnrTps[index], b.times[std::size_t(index)]);
    for (int index : TextNbTot.indices())
        parts::showText(TextNbTot[index], b.productCosts[std::size_t(index)]);
    for (int index : TextNbGlob.indices())
        parts::showText(TextNbGlob[index], b.globals[std::size_t(index)]);
    parts::showText(TextU, b.unit);
    parts::showText(TextNbPxUnit, b.unitPrice);
    parts::showText(TextStock, b.stock);
    parts::showText(TextMatos, b.equipment);
    parts::showText(TextObs, b.observation);
    if (ComboEnr[1]->Text() != b.prescriber)
        ComboEnr[1]->setText(b.prescriber);
    ImageAbeille->setVisible(b.bee);
}

} // namespace records
