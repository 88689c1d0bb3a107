/*
 * Builds the widgets of the fertilisation entry screen and ties their signals to its handlers. The
 * constructor makes the parcel panel first, because the button row, the parcels area and the
 * surface box all need it, then stacks the frames from top to bottom. The frame methods fill the
 * control arrays and member pointers that later steps read, so field limits and focus handlers are
 * set only once the frames exist. At run time the panel drives the screen through its hooks: a
 * load settles a plan number, and the event that follows either shows that plan's coefficient or
 * resets the entry.
 */
#include "records/K7_EnrEngrais.h"

#include "app/DateBox.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/ShownText.h"
#include "platform/SideBySide.h"
#include "platform/TabStrip.h"
#include "platform/TextGuard.h"
#include "records/FertilisationRecord.h"
#include "records/InputBoxBinding.h"
#include "records/RecordScreenParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace records {

namespace {

using parts::addCaptioned;
using parts::caption;
using parts::frame;

constexpr QStringView FertilisationHelpDocument = u"26-Enreg_Engrais.pdf";
constexpr int FertilisationNumberBoxWidth = 80;
constexpr int UnitBoxWidth = 45;

// The options here and the callbacks in panelHooks belong together: planButton asks for the button
// that hooks.planButton answers, and the events in notifies are those that hooks.selectionChanged
// tells apart.
panel::PanelDescription fertilisationPanel()
{
    panel::PanelDescription description;
    description.columns = panel::PanelColumns::Fertilisation;
    description.untreatedZoneTotals = false;
    description.notifies = {panel::PanelEvent::Loaded, panel::PanelEvent::AvailableClosed};
    description.planButton = true;
    description.surfaceFollowsColumn = true;
    description.addersInRecordOrder = true;
    return description;
}

// Disabling the box stops typing but not setText, so code can still fill it. The box is handed
// back so that the call can be nested inside the one that adds it to a layout.
platform::TextBox *shownOnlyOfWidth(platform::TextBox *box, int width)
{
    box->setEnabled(false);
    box->setMaximumWidth(width);
    return box;
}

} // namespace

K7_EnrEngrais::K7_EnrEngrais()
{
    setObjectName(Name.toString());
    resize(1300, 740);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    // The hooks only capture this screen, so they can be handed over before the boxes they write
    // to exist. They reach those boxes when they run, not here.
    Panel = new panel::ParcelSelectionPanel(fertilisationPanel(), panelHooks(), content);
    // This row has no parent widget while it is being filled. Adding it to the main layout is what
    // moves its widgets under content.
    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(buttonFrame());
    layout->addLayout(top);
    layout->addWidget(parcelsArea(content));
    layout->addWidget(familyFrame());
    layout->addWidget(entryFrame());

    // FrameCalendrier gets its value only here, after entryFrame has already passed the member to
    // addDateBox, so nothing that runs while the frames are being built can use the calendar.
    FrameCalendrier = parts::frameScreen(this, content, FertilisationHelpDocument.toString());

    // Both calls look boxes up by index, so they have to follow the frame methods that add those
    // boxes.
    limitToStoredWidths();
    connectEntryBoxes();
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_EnrEngrais::ImagePlus_Click);
}

// Each load takes the plan number afresh from its rows, then shows that
// plan's N coefficient (a load that finds no crop plan calls neither);
// closing the available parcels lists the products again.
panel::PanelHooks K7_EnrEngrais::panelHooks()
{
    panel::PanelHooks hooks;
    hooks.beforeLoad = [this] { m_planNoOfSelection = 0; };
    // The first row with a positive plan number decides and later rows are ignored. Cells "",
    // "-3", "12", "15" give 0, 0, 12 and 12: text that is no whole number converts to 0, and a
    // negative number is raised to 0, so both leave the search open.
    hooks.rowLoaded = [this](const QStringList &cells) {
        if (m_planNoOfSelection == 0)
            m_planNoOfSelection = std::max(cells[PlanNoColumn].toInt(), 0);
    };
    // Whatever is not Loaded resets the entry. An event added to notifies would fall into that
    // branch too unless it is given one of its own.
    hooks.selectionChanged = [this](panel::PanelEvent event) {
        if (event == panel::PanelEvent::Loaded)
            LoadPlanNCoefficient();
        else
            ResetFertilisationEntry();
    };
    hooks.planButton = [this] { CommandParcPlan_Click(); };
    return hooks;
}

QWidget *K7_EnrEngrais::buttonFrame()
{
    QWidget *shown = parts::buttonFrame(this, LabelPrecSuiv, LabelCampagne, Panel->MapImages,
                                        FertilisationHelpDocument.toString());
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_EnrEngrais::LabelPrecSuiv_Click);
    return shown;
}

// The family tabs over the list of their products.
QWidget *K7_EnrEngrais::familyFrame()
{
    auto *shown = new QWidget(this);
    auto *layout = new QVBoxLayout(shown);
    layout->setContentsMargins(0, 0, 0, 0);
    Onglets = new platform::TabStrip(shown);
    Onglets->setObjectName(QStringLiteral("Onglets"));
    // The tabs' own captions, in the families' order.
    constexpr QStringView TabCaptions[] = {u"Engrais et amendements minéraux",
                                           u"MO Bovins",
                                           u"MO Ovins, Caprins",
                                           u"MO Equins",
                                           u"MO Porcins",
                                           u"MO Volailles",
                                           u"MO Autres Animaux",
                                           u"MO Autres Amendements organiques"};
    // Captions are matched to families by position alone, so the two lists must keep the same
    // order and a new family needs a caption at the same index. The family's word goes in as the
    // first argument, the caption as the second.
    const std::vector<FertilisationFamily> families = fertilisationFamilies();
    for (std::size_t k = 0; k < families.size(); ++k)
        Onglets->AddTab(families[k].word.toString(), TabCaptions[k].toString());
    layout->addWidget(Onglets);
    FrameInter = parts::gridFrame(this, QStringLiteral("Liste des Produits"), GridEngrais,
                                  [this] { GridEngrais_DblClick(); }, QStringLiteral("GridEngrais"));
    layout->addWidget(FrameInter);
    // Connected after the tabs have been added, so a Click raised while they are being added would
    // not reach the handler.
    connect(Onglets, &platform::TabStrip::Click, this, &K7_EnrEngrais::Onglets_Click);
    return shown;
}

QWidget *K7_EnrEngrais::entryFrame()
{
    // FrameEnr must be set before the rows are built: productRow, unitsRow and equipmentFrame all
    // use the member as their parent.
    FrameEnr = frame(QStringLiteral("FrameEnr"), QStringLiteral("Apport  à enregistrer"), this);
    auto *layout = new QVBoxLayout(FrameEnr);

    // The date and the product's name, its formulation or spreading
    // category, its period type: side by side, or one under the other where
    // the window is too narrow for the three names, which the pick fills and
    // which show whole.
    auto *first = new platform::SideBySide;
    const QStringView productCaptions[] = {u" Engrais", u" Sup/Form", u" Période"};
    // Declared outside the loop because it is used after it: it then points to the last line made,
    // the one of index 2, which takes the picture and the check box.
    QHBoxLayout *line = nullptr;
    for (int index = 0; index < 3; ++index) {
        line = new QHBoxLayout;
        first->addLayout(line, 1);
        if (index == 0)
            parts::addDateBox(line, FrameEnr, MaskEdBoxDate, CommandDate, FrameCalendrier);
        line->addWidget(caption(productCaptions[index].toString(), FrameEnr));
        // QWIDGETSIZE_MAX is Qt's value for no maximum, so unlike the number boxes these names can
        // grow with the window.
        platform::TextBox *name = shownOnlyOfWidth(TextEnr.add(index, FrameEnr), QWIDGETSIZE_MAX);
        platform::keepShownTextWhole(name);
        line->addWidget(name, 1);
    }
    // The period's line ends with the authorised periods' picture and the
    // burial box.
    ImageInterdit = platform::imageButton(FrameEnr, QStringLiteral("ImageInterdit"),
                                          QStringLiteral("Périodes d'épandages autorisées"),
                                          platform::PictureRole::Agenda, 16);
    line->addWidget(ImageInterdit);
    connect(ImageInterdit, &platform::ImageButton::Click, this, &K7_EnrEngrais::ImageInterdit_Click);
    CheckEnfoui = new platform::CheckBox(FrameEnr);
    CheckEnfoui->setObjectName(QStringLiteral("CheckEnfoui"));
    CheckEnfoui->setCaption(QStringLiteral("Enfoui"));
    line->addWidget(CheckEnfoui);
    connect(CheckEnfoui, &platform::CheckBox::Click, this, &K7_EnrEngrais::CheckEnfoui_Click);
    layout->addLayout(first);
    layout->addLayout(parts::peopleRow(FrameEnr, ComboEnr, ImagePlus));
    layout->addWidget(productRow());
    layout->addWidget(unitsRow());
    layout->addWidget(parts::conditionsFrame(FrameEnr, ComboEnr, ComboHeure, ImagePlus));
    layout->addWidget(equipmentFrame());
    layout->addLayout(parts::observationRow(
        *this, FrameEnr, TextObs, ImageSuiteOui, ImageSuiteNon, [this] { ImageSuiteOui_Click(); },
        [this] { ImageSuiteNon_Click(); }));
    return FrameEnr;
}

// Surface, quantities, price, costs, stock and the N coefficient.
QWidget *K7_EnrEngrais::productRow()
{
    auto *row = new QWidget(FrameEnr);
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    int column = 0;
    // Takes the next free grid column on each call, so the order of the calls is the order on
    // screen.
    const auto add = [&](const QString &text, platform::TextBox *box) {
        box->setMaximumWidth(FertilisationNumberBoxWidth);
        addCaptioned(grid, column++, text, box, row);
    };
    add(QStringLiteral(" Superficie"), TextNb.add(box::Surface, row));
    // The panel is given the very box the user sees, so it has to be added to TextNb on the line
    // before.
    Panel->setSurfaceBox(TextNb[box::Surface]);
    add(QStringLiteral(" Qté/ha"), TextNb.add(box::QuantityPerHa, row));
    add(QStringLiteral(" Qté totale"), TextNb.add(box::Quantity, row));
    TextNbPxUnit = new platform::TextBox(row);
    TextNbPxUnit->setObjectName(QStringLiteral("TextNbPxUnit"));
    add(QStringLiteral(" Px unit"), shownOnlyOfWidth(TextNbPxUnit, FertilisationNumberBoxWidth));
    add(QStringLiteral(" Coût/ha"), shownOnlyOfWidth(TextNbTot.add(0, row), FertilisationNumberBoxWidth));
    add(QStringLiteral(" Coût total"), shownOnlyOfWidth(TextNbTot.add(1, row), FertilisationNumberBoxWidth));
    add(QStringLiteral(" Global/ha"), shownOnlyOfWidth(TextNbGlob.add(0, row), FertilisationNumberBoxWidth));
    add(QStringLiteral(" Global"), shownOnlyOfWidth(TextNbGlob.add(1, row), FertilisationNumberBoxWidth));
    TextStock = new platform::TextBox(row);
    TextStock->setObjectName(QStringLiteral("TextStock"));
    add(QStringLiteral(" Stock"), shownOnlyOfWidth(TextStock, FertilisationNumberBoxWidth));
    add(QStringLiteral(" Coeff N"), TextNb.add(fert::CoeffN, row));
    // As designed, for a load that finds no crop plan and so no coefficient.
    TextNb[fert::CoeffN]->setText(QStringLiteral("1.00"));
    // After ten boxes in columns 0 to 9, column is 10: an empty column that takes up the spare
    // width and keeps the boxes packed to the left.
    grid->setColumnStretch(column, 1);
    return row;
}

// The units per hectare of the twelve elements, then the campaign's organic
// and total N, P, K.
QWidget *K7_EnrEngrais::unitsRow()
{
    auto *row = new QWidget(FrameEnr);
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringView captions[] = {u"N",  u"P",  u"K",  u"CaO", u"So", u"Mg",
                                    u"Bo", u"Mn", u"Zn", u"Cu",  u"Mo", u"Fe",
                                    u"N Mo", u"P Mo", u"K Mo", u"N Total", u"P Total",
                                    u"K Total"};
    // The index of a box in TextCompo is also its caption's index and its grid column. Indexes 0
    // to 11 get the narrow width and 12 to 17 the wider one, so a new element shifts the limit of
    // 12, the total of 18 and the stretch column below.
    for (int k = 0; k < 18; ++k)
        addCaptioned(grid, k, captions[k].toString(),
                     shownOnlyOfWidth(TextCompo.add(k, row), k < 12 ? UnitBoxWidth : FertilisationNumberBoxWidth),
                     row);
    grid->setColumnStretch(18, 1);
    return row;
}

QWidget *K7_EnrEngrais::equipmentFrame()
{
    auto *shown = frame(QStringLiteral("FrameMatos"), QString(), FrameEnr);
    TextMatos = new platform::TextBox(shown);
    TextMatos->setObjectName(QStringLiteral("TextMatos"));
    parts::addEquipmentRow(shown, QStringLiteral(" Matériel"), TextMatos, parts::plusImage(ImagePlus, 8, QStringLiteral("Catalogue des épandeurs"), shown), TextNbEnrTps, TextNb);
    // Here the time per hectare and the hourly and per-hectare costs stay
    // open to typing.
    for (platform::TextBox *box : {TextNbEnrTps[0], TextNbEnrTps[1], TextNb[0], TextNb[1]})
        box->setEnabled(true);
    return shown;
}

// What each box is stored in; the N coefficient besides the boxes every
// input screen has.
void K7_EnrEngrais::limitToStoredWidths()
{
    parts::bindInputBoxes(*this, FertilisationFields);
    TextNb[6]->setStored(platform::storedIn(FertilisationRecord::CoeffN));
}

void K7_EnrEngrais::connectEntryBoxes()
{
    parts::bindNumberBoxes(TextNb, this, [this](int index) { TextNb_LostFocus(index); });
    parts::bindTimeBoxes(TextNbEnrTps, this, [this](int index) { TextNbEnrTps_LostFocus(index); });
    // The key is dropped on purpose of the signature: the handler takes no argument, so it learns
    // that a key was pressed but can neither read nor change which one.
    connect(TextMatos, &platform::TextBox::KeyPress, this, [this](int &) { TextMatos_KeyPress(); });
    parts::bindFocusColours(TextObs);
}

} // namespace records
