/*
 * Records one catalogue charge on the parcels retained in the panel. A family button fills the
 * grid with that family's charges, a double-click puts one of them into m_work, and the confirm
 * image saves it. The title and the three figures live both in the boxes and in m_work, so
 * handlers read the boxes before a rule runs and show them again after it. Supplier, observation
 * and date stay outside that exchange and are read from their controls at the save. The campaign
 * and the picking context are shared with other screens through app::state().
 */
#include "records/K7_EnrDivers.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/ChargeRecord.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/Palette.h"
#include "platform/TextGuard.h"
#include "records/ChargeEntry.h"
#include "records/InterventionRecord.h"
#include "records/RecordScreenParts.h"
#include "storage/DateText.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace records {

namespace {

using parts::caption;
using parts::frame;

constexpr QStringView ChargeHelpDocument = u"28-Enreg_Charges.pdf";
// Serves twice: as the category that fills the supplier combo and as the field name given to the
// third-party list editor, so both work on the same list.
constexpr QStringView SupplierCategory = u"FournDiv";
constexpr int ChargeNumberBoxWidth = 90;
constexpr int ChargeCatalogueOpener = 8;

// Columns of width 0 still take their place in a row, so the cells of chargeRows, and those
// pickCharge gets back from the grid, keep their positions.
constexpr parts::GridColumn ChargeColumns[charge::ColumnCount] = {
    {u"N° Inter", 0}, {u"Intitulé", 4000}, {u"Fournisseur", 4000}, {u"", 0},
    {u"", 0},         {u"", 0},            {u"Coût/Ha", 1000},     {u"Observation", 10000},
};

// No notifications are asked for, and the constructor passes no hooks either: the screen is not
// called back and reads Panel->model() at the moment it needs the selection.
panel::PanelDescription chargePanel()
{
    panel::PanelDescription description;
    description.surfaceTracksCultivatedTotal = true;
    description.areaTotalsToSurface = true;
    description.notifies = {};
    return description;
}

} // namespace

// The panel has to be created first: the button frame takes its map images and entryFrame() hands
// it the surface box. The number and observation boxes are bound last, once entryFrame() has made
// them.
K7_EnrDivers::K7_EnrDivers()
{
    setObjectName(Name.toString());
    resize(1300, 720);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    Panel = new panel::ParcelSelectionPanel(chargePanel(), {}, content);
    auto *top = new QHBoxLayout;
    top->addWidget(familyFrame());
    top->addStretch();
    top->addWidget(parts::buttonFrame(this, LabelPrecSuiv, LabelCampagne, Panel->MapImages,
                                      ChargeHelpDocument.toString()));
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_EnrDivers::LabelPrecSuiv_Click);
    layout->addLayout(top);
    layout->addWidget(Panel);
    layout->addWidget(chargeListFrame());
    layout->addWidget(entryFrame());

    FrameCalendrier = parts::frameScreen(this, content, ChargeHelpDocument.toString());

    parts::bindNumberBoxes(TextNb, this, [this](int index) { TextNb_LostFocus(index); });
    parts::bindFocusColours(TextObs);
}

QWidget *K7_EnrDivers::familyFrame()
{
    auto *shown = frame(QStringLiteral("FrameMatosType"), QString(), this);
    auto *layout = new QHBoxLayout(shown);
    // The button's index is the family's position in catalogues::ChargeFamily; OptionMatos_Click
    // uses it to look the family up again.
    for (int index = 0; index < int(catalogues::ChargeFamily.size()); ++index) {
        platform::OptionButton *button = OptionMatos.add(index, shown);
        button->setCaption(catalogues::ChargeFamily[std::size_t(index)].toString());
        layout->addWidget(button);
    }
    OptionMatos.connect(&platform::OptionButton::Click, this, &K7_EnrDivers::OptionMatos_Click);
    return shown;
}

QWidget *K7_EnrDivers::chargeListFrame()
{
    FrameInter = parts::gridFrame(this, QStringLiteral("Liste des Charges"), GridInter,
                                  [this] { GridInter_DblClick(); });
    // Stays disabled until showCharges() has at least one row to show.
    FrameInter->setEnabled(false);
    parts::layOutGrid(*GridInter, ChargeColumns, platform::palette::HeaderGreen);
    return FrameInter;
}

QWidget *K7_EnrDivers::entryFrame()
{
    FrameEnr = frame(QStringLiteral("FrameEnr"), QStringLiteral("Charge à enregistrer"), this);
    auto *layout = new QVBoxLayout(FrameEnr);
    auto *first = new QHBoxLayout;
    parts::addDateBox(first, FrameEnr, MaskEdBoxDate, CommandDate, FrameCalendrier);
    first->addWidget(caption(QStringLiteral(" Intitulé"), FrameEnr));
    first->addWidget(TextEnr.add(0, FrameEnr), 1);
    // Not open to typing: the title arrives through m_work, from a picked charge.
    TextEnr[0]->setEnabled(false);
    TextEnr[0]->setStored(platform::storedIn(InterventionRecord::Title));
    first->addWidget(parts::plusImage(ImagePlus, ChargeCatalogueOpener,
                                      QStringLiteral("Catalogue des Charges"), FrameEnr));
    first->addWidget(caption(QStringLiteral(" Fournisseur"), FrameEnr));
    first->addWidget(ComboEnr.add(0, FrameEnr), 1);
    first->addWidget(parts::plusImage(ImagePlus, 0,
                                      QStringLiteral("Modification de la liste des Fournisseurs"),
                                      FrameEnr));
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_EnrDivers::ImagePlus_Click);
    layout->addLayout(first);

    auto *second = new QHBoxLayout;
    const WorkBlock &work = InterventionRecord::Work;
    const struct {
        int index;
        QStringView caption;
        storage::TextField field;
    } numbers[] = {{3, u" Superficie", work.Surface},
                   {1, u" Coût hectare", work.CostPerHa},
                   {2, u" Coût Total", work.Cost}};
    // The index is the slot in m_work.boxes.numbers, not the place on the row: surface comes first
    // on screen but is box 3, cost per hectare is 1 and total cost 2. Changing an index here moves
    // the figure to another slot.
    for (const auto &number : numbers) {
        second->addWidget(caption(number.caption.toString(), FrameEnr));
        platform::TextBox *box = TextNb.add(number.index, FrameEnr);
        box->setStored(platform::storedIn(number.field));
        box->setMaximumWidth(ChargeNumberBoxWidth);
        box->setEnabled(false); // the surface becomes editable with one parcel retained
        second->addWidget(box);
    }
    // From here on the panel can write the surface into this box itself, without passing through
    // m_work.
    Panel->setSurfaceBox(TextNb[3]);
    second->addStretch();
    layout->addLayout(second);
    layout->addLayout(parts::observationRow(
        *this, FrameEnr, TextObs, ImageSuiteOui, ImageSuiteNon, [this] { ImageSuiteOui_Click(); },
        [this] { ImageSuiteNon_Click(); }));
    TextObs->setStored(platform::storedIn(InterventionRecord::Work.Observation));
    ComboEnr[0]->setStored(platform::storedIn(InterventionRecord::Operator));
    return FrameEnr;
}

void K7_EnrDivers::Form_Load()
{
    // No family button counts as chosen after a load, so the family is empty until one is clicked.
    m_family.clear();
    parts::openRecordScreen(this, QStringLiteral("Verdane - Orvalandrie 3 - Charges diverses"),
                            LabelCampagne, MaskEdBoxDate, FrameCalendrier);
    ClearChargeEntry();
    Panel->LoadSelection();
}

// The tag of an equipment catalogue clears the entry, once; otherwise the
// suppliers are read again and everything typed stays.
void K7_EnrDivers::Form_Activate()
{
    // ClearChargeEntry() reads the suppliers again itself, so returning early does not leave the
    // combo out of date.
    if (parts::takeCatalogueTag()) {
        ClearChargeEntry();
        return;
    }
    loadSuppliers();
}

void K7_EnrDivers::Form_Unload(int &)
{
    Panel->closeWithHost();
}

void K7_EnrDivers::loadSuppliers()
{
    parts::refillThirdParties(ComboEnr[0], SupplierCategory);
}

// Empties the title, the costs, the supplier and the observation, but keeps the surface, the date
// and the family, so another charge can follow on the same parcels. With surface 12.50, cost per
// hectare 40 and total 500 on show, only 12.50 remains.
void K7_EnrDivers::ClearChargeEntry()
{
    // The surface may have been written straight into its box by the panel; without this read the
    // older one in m_work would come back.
    readBoxes();
    const QString surface = m_work.boxes.numbers[box::Surface];
    m_work.boxes = {};
    m_work.boxes.numbers[box::Surface] = surface;
    showBoxes();
    ComboEnr[0]->setText(QString());
    TextObs->setText(QString());
    loadSuppliers();
}

void K7_EnrDivers::OptionMatos_Click(int index)
{
    // Set before the list is asked for, because the lambda that reads the charges and the message
    // for an empty family both use it.
    m_family = catalogues::ChargeFamily[std::size_t(index)].toString();
    ClearChargeEntry();
    Panel->FrameAssol->hide();
    FrameInter->setCaption(QStringLiteral("Liste des Charges - ") + m_family);
    const auto charges = [this] {
        std::vector<ImplementRow> rows;
        for (QStringList &cells : chargeRows(m_family))
            rows.push_back({std::move(cells), false});
        return rows;
    };
    if (m_charges.list(*GridInter, charges, [this](const auto &rows) { showCharges(rows); }).empty())
        parts::critical(this, QStringLiteral("Rien dans le fichier ") + m_family, charge::SaveTitle);
}

void K7_EnrDivers::showCharges(const std::vector<ImplementRow> &rows)
{
    // The grid is laid out even for an empty family, so the charges of the family shown before do
    // not stay under the new caption.
    parts::layOutGrid(*GridInter, ChargeColumns, platform::palette::HeaderGreen);
    if (rows.empty())
        return;
    FrameInter->setEnabled(true);
    parts::showRows(*GridInter, rows);
}

void K7_EnrDivers::GridInter_DblClick()
{
    // Decided afresh at each double-click, even one on the header: the surface can be typed only
    // when exactly one parcel is retained.
    TextNb[box::Surface]->setEnabled(Panel->model().hasParcels() && Panel->model().rows().size() == 1);
    const int row = GridInter->clickedRow();
    if (row < 1)
        return;
    // pickCharge fills m_work and returns the supplier's text, which is put in the combo by hand
    // because showBoxes() does not cover it.
    m_boxes.apply(
        [&] { ComboEnr[0]->setText(pickCharge(m_work, parts::rowCells(*GridInter, row))); });
}

void K7_EnrDivers::TextNb_LostFocus(int index)
{
    m_boxes.numberBoxLeft(TextNb[index], [&] {
        // The panel's first total is read at the moment the box is left, so a selection changed
        // since the pick is taken into account.
        m_work.numberBoxLeft(index, Panel->model().totals()[0]);
    });
}

// Image 8 opens the charge catalogue, the other one the third-party list. Both end by clearing the
// entry, so whatever was typed apart from the surface and the date is lost.
void K7_EnrDivers::ImagePlus_Click(int index)
{
    if (index == ChargeCatalogueOpener) {
        app::screens().show(u"K7_ProposChargesDiv");
    } else {
        app::state().PickFieldName = SupplierCategory.toString();
        app::screens().show(u"K7_ProposTiers");
        app::state().PickListName = QStringLiteral("EnrChargesDiv");
    }
    ClearChargeEntry();
}

void K7_EnrDivers::LabelPrecSuiv_Click(int index)
{
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    ClearChargeEntry();
    Panel->LoadSelection();
}

void K7_EnrDivers::ImageSuiteOui_Click()
{
    if (!app::acceptedDate(MaskEdBoxDate, charge::SaveTitle))
        return;
    // saveCharge takes the title and figures from m_work, so the boxes are read once more just
    // before it.
    readBoxes();
    InterventionInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = MaskEdBoxDate->Text();
    input.family = m_family;
    input.operatorName = ComboEnr[0]->Text();
    input.observation = TextObs->Text();
    const InterventionSaveOutcome outcome =
        saveCharge(input, m_work, retainedParcels(Panel->model()));
    // Only a successful save clears the entry; after a refusal everything typed stays for
    // correction, and a missing date also gets the focus.
    if (outcome == InterventionSaveOutcome::Saved) {
        ClearChargeEntry();
        return;
    }
    parts::critical(this, chargeSaveMessage(outcome), charge::SaveTitle);
    if (outcome == InterventionSaveOutcome::MissingDate)
        MaskEdBoxDate->setFocus();
}

void K7_EnrDivers::ImageSuiteNon_Click()
{
    ClearChargeEntry();
}

void K7_EnrDivers::readBoxes()
{
    m_work.boxes.title = TextEnr[0]->Text();
    // Box index and slot number are the same, so slots without a box, such as 0, are left as they
    // are.
    for (int index : TextNb.indices())
        m_work.boxes.numbers[std::size_t(index)] = TextNb[index]->Text();
}

void K7_EnrDivers::showBoxes()
{
    TextEnr[0]->setText(m_work.boxes.title);
    for (int index : TextNb.indices())
        TextNb[index]->setText(m_work.boxes.numbers[std::size_t(index)]);
}

} // namespace records
