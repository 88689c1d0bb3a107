/*
 * Builds the treatment screen's widgets and connects their signals to the class's handlers. The
 * constructor makes the parcel panel first, then the family, product and entry frames, and it
 * binds the boxes last, because the bindings walk the control arrays those frames fill. The frame
 * functions return a widget for the layout and also set the class's public pointers and arrays, so
 * each is meant to run once. The index a box is added under is the one its handler later receives.
 */
#include "records/K7_EnrPhytos.h"

#include "app/DateBox.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/Palette.h"
#include "platform/ShownText.h"
#include "platform/SideBySide.h"
#include "platform/TextGuard.h"
#include "records/InputBoxBinding.h"
#include "records/PhytoRecord.h"
#include "records/RecordScreenParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace records {

namespace {

using parts::addCaptioned;
using parts::caption;
using parts::frame;

// Handed over twice in the constructor: to the button frame and to the frame around the whole
// screen.
constexpr QStringView PhytoHelpDocument = u"27-Enreg_Phytos.pdf";
// The widest a number box may grow, so that the ten boxes of the quantity row fit beside one
// another.
constexpr int PhytoNumberBoxWidth = 80;
constexpr int NumberLength = 11;

// A box the pick and the computations fill: disabled, on light grey.
platform::TextBox *shownOnly(platform::TextBox *box)
{
    // The box is returned so that the call can wrap a creation inside an add, as in
    // shownOnly(TextNbTot.add(0, row)).
    box->setEnabled(false);
    box->setBackColor(platform::palette::ShownOnlyGrey);
    return box;
}

// For boxes that stand alone, outside a control array: the object name is set here by hand.
platform::TextBox *namedBox(const QString &name, QWidget *parent)
{
    auto *box = new platform::TextBox(parent);
    box->setObjectName(name);
    return box;
}

// A row of captioned boxes, left-aligned.
QGridLayout *captionedRow(QWidget *row)
{
    // Without margins of its own, the row lines up with the frame that holds it.
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

} // namespace

// The order of the steps matters: frames use the panel, and the bindings at the end use the boxes
// of every frame.
K7_EnrPhytos::K7_EnrPhytos()
{
    setObjectName(Name.toString());
    resize(1300, 740);

    panel::PanelDescription description;
    description.groupPreviewOnClick = true;
    description.notifies = {panel::PanelEvent::AvailableClosed};
    panel::PanelHooks hooks;
    // Whichever event the panel reports, the entry starts afresh. The hooks look their boxes up
    // when they run, and TextEnr[1] is added only in entryFrame() further down, so nothing may
    // load a selection before the constructor is through.
    hooks.selectionChanged = [this](panel::PanelEvent) { ResetTreatmentEntry(); };
    // The crop box follows the crops the load writes: the last parcel's shows.
    hooks.rowLoaded = [this](const QStringList &cells) { TextEnr[1]->setText(cells.value(4)); };
    hooks.emptied = [this] { PanelEmptied(); };

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    // Made before the frames because two of them need it: the button frame takes its MapImages and
    // entryFrame() gives it the surface box.
    Panel = new panel::ParcelSelectionPanel(description, hooks, content);
    Panel->setObjectName(QStringLiteral("Frame4"));
    // The stretch between the two pushes the families to the left and the buttons to the right.
    auto *top = new QHBoxLayout;
    top->addWidget(familyFrame());
    top->addStretch();
    top->addWidget(parts::buttonFrame(this, LabelPrecSuiv, LabelCampagne, Panel->MapImages,
                                      PhytoHelpDocument.toString()));
    layout->addLayout(top);
    layout->addWidget(Panel);
    layout->addWidget(productFrame());
    layout->addWidget(entryFrame());

    FrameCalendrier = parts::frameScreen(this, content, PhytoHelpDocument.toString());

    // Comes after entryFrame(), since it walks the boxes that the quantity, authorised use and
    // equipment rows have added to TextNb.
    limitToStoredWidths();
    connectEntryBoxes();
    // The labels and the "+" images come from several helpers, so they are connected here, once
    // the last of them has been added. The handler gets the index: 9 is the product list's image,
    // 8 the equipment's.
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_EnrPhytos::LabelPrecSuiv_Click);
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_EnrPhytos::ImagePlus_Click);
    connect(Panel->ListParcGroupes, &platform::ListBox::KeyDown, this,
            [this](int keyCode, int) { ListParcGroupes_KeyDown(keyCode); });
}

// Frame0: the four family options.
QWidget *K7_EnrPhytos::familyFrame()
{
    // A caption's place in the list is its option's index, which OptionPhyto_Click() receives: 0
    // is Herbicides, 2 is Fongicides. Reordering the captions changes what an index means to that
    // handler.
    auto *shown = frame(QStringLiteral("Frame0"), QString(), this);
    auto *layout = new QHBoxLayout(shown);
    const QStringView families[] = {u"Herbicides", u"Insecticides", u"Fongicides", u"Divers"};
    for (int index = 0; index < 4; ++index) {
        platform::OptionButton *option = OptionPhyto.add(index, shown);
        option->setCaption(families[index].toString());
        layout->addWidget(option);
    }
    OptionPhyto.connect(&platform::OptionButton::Click, this, &K7_EnrPhytos::OptionPhyto_Click);
    return shown;
}

// FrameInter: the family's products and the catalogue's "+" image.
QWidget *K7_EnrPhytos::productFrame()
{
    // gridFrame() sets GridInter, so the grid exists by the time layOutProductGrid() is called
    // below.
    FrameInter = parts::gridFrame(this, QStringLiteral("Liste Phytos : "), GridInter,
                                  [this] { GridInter_DblClick(); });
    FrameInter->layout()->addWidget(parts::plusImage(
        ImagePlus, 9, QStringLiteral("Modification de la liiste des Prescripteurs"), FrameInter));
    // Starts disabled, like FrameEnr: no product can be picked until other code enables the frame.
    FrameInter->setEnabled(false);
    // Gives the empty grid its columns before a family has been chosen.
    layOutProductGrid();
    return FrameInter;
}

// FrameEnr has to be set before the rows are built, since quantityRow(), authorisedUseRow() and
// equipmentFrame() make it the parent of their widgets.
QWidget *K7_EnrPhytos::entryFrame()
{
    FrameEnr = frame(QStringLiteral("FrameEnr"),
                     QStringLiteral("Apport - Intervention à enregistrer"), this);
    FrameEnr->setEnabled(false);
    auto *layout = new QVBoxLayout(FrameEnr);

    // The date, the surface and the product, then the crop, the target and
    // the mixture: side by side, or one under the other where the window
    // is too narrow for the product's and the crop's names.
    auto *first = new platform::SideBySide;
    // Adds one half of the first row and returns the line its boxes go into. Both halves get the
    // same stretch, so they share the width evenly when side by side.
    const auto part = [this, first] {
        auto *shown = new QWidget(FrameEnr);
        auto *line = new QHBoxLayout(shown);
        line->setContentsMargins(0, 0, 0, 0);
        first->addWidget(shown, 1);
        return line;
    };
    QHBoxLayout *product = part();
    // FrameCalendrier is still null at this point: the constructor assigns it after this frame is
    // built.
    parts::addDateBox(product, FrameEnr, MaskEdBoxDate, CommandDate, FrameCalendrier);
    product->addWidget(caption(QStringLiteral(" Ha HZNT"), FrameEnr));
    // The surface sits next to the date, yet it belongs to TextNb like the quantities below, so it
    // shares their length limit and their lost-focus handler.
    platform::TextBox *surface = TextNb.add(box::Surface, FrameEnr);
    surface->setMaximumWidth(PhytoNumberBoxWidth);
    product->addWidget(surface);
    // Tells the panel which box holds the surface of the entry.
    Panel->setSurfaceBox(surface);
    QHBoxLayout *crop = part();
    const QStringView names[] = {u" Produit", u" Culture"};
    // Index 0, the product, goes into the first half and index 1, the crop, into the second,
    // though both boxes belong to TextEnr.
    for (int index = 0; index < 2; ++index) {
        QHBoxLayout *line = index == 0 ? product : crop;
        line->addWidget(caption(names[index].toString(), FrameEnr));
        line->addWidget(TextEnr.add(index, FrameEnr), 1);
    }
    // The product comes from a pick in the grid and can't be typed. The crop box stays open to
    // typing, but the next parcel loaded overwrites it.
    shownOnly(TextEnr[0]);
    // The product and the crop the picks fill show whole, the target's list
    // taking the room left.
    for (int index = 0; index < 2; ++index)
        platform::keepShownTextWhole(TextEnr[index]);
    crop->addWidget(caption(QStringLiteral(" Cible"), FrameEnr));
    // The target takes index 8 of ComboEnr. peopleRow() and conditionsFrame() below are given the
    // same array, so their indexes must not include 8.
    crop->addWidget(ComboEnr.add(8, FrameEnr), 1);
    CheckMelange = new platform::CheckBox(FrameEnr);
    CheckMelange->setObjectName(QStringLiteral("CheckMelange"));
    CheckMelange->setCaption(QStringLiteral("Mélange"));
    CheckMelange->setBackColor(platform::palette::ShownOnlyGrey);
    connect(CheckMelange, &platform::CheckBox::Click, this, &K7_EnrPhytos::CheckMelange_Click);
    crop->addWidget(CheckMelange);
    layout->addLayout(first);

    layout->addWidget(quantityRow());
    layout->addWidget(authorisedUseRow());

    // These helpers are handed the class's own arrays and pointers, so that the handlers reach the
    // people, conditions and observation boxes through the members.
    layout->addLayout(parts::peopleRow(FrameEnr, ComboEnr, ImagePlus));
    layout->addWidget(parts::conditionsFrame(FrameEnr, ComboEnr, ComboHeure, ImagePlus));
    layout->addWidget(equipmentFrame());
    layout->addLayout(parts::observationRow(
        *this, FrameEnr, TextObs, ImageSuiteOui, ImageSuiteNon, [this] { ImageSuiteOui_Click(); },
        [this] { ImageSuiteNon_Click(); }));
    return FrameEnr;
}

// Price, quantities, stock, product and global costs, spray volume.
QWidget *K7_EnrPhytos::quantityRow()
{
    // The two quantities and the spray volume are typed; the other seven boxes are disabled and
    // filled by the pick or the computations.
    auto *row = new QWidget(FrameEnr);
    QGridLayout *grid = captionedRow(row);
    int column = 0;
    // Each call takes the next column, so the order of the calls is the order on screen.
    const auto add = [&](const QString &text, QWidget *box) {
        box->setMaximumWidth(PhytoNumberBoxWidth);
        addCaptioned(grid, column++, text, box, row);
    };
    TextNbPxUnit = namedBox(QStringLiteral("TextNbPxUnit"), row);
    add(QStringLiteral(" Px unit"), shownOnly(TextNbPxUnit));
    add(QStringLiteral(" Qté/ha"), TextNb.add(box::QuantityPerHa, row));
    // The dose's unit has no caption of its own: it reads as the continuation of the quantity per
    // hectare to its left.
    TextU = shownOnly(namedBox(QStringLiteral("TextU"), row));
    add(QString(), TextU);
    add(QStringLiteral(" Qté totale"), TextNb.add(box::Quantity, row));
    TextStock = namedBox(QStringLiteral("TextStock"), row);
    add(QStringLiteral(" Stock"), shownOnly(TextStock));
    add(QStringLiteral(" Produit/ha"), shownOnly(TextNbTot.add(0, row)));
    add(QStringLiteral(" Produit Total"), shownOnly(TextNbTot.add(1, row)));
    add(QStringLiteral(" Global/ha"), shownOnly(TextNbGlob.add(0, row)));
    add(QStringLiteral(" Global total"), shownOnly(TextNbGlob.add(1, row)));
    add(QStringLiteral(" Bouillie/ha"), TextNb.add(phyto::SprayVolume, row));
    // After ten boxes in columns 0 to 9, column is 10: that empty column takes the spare width and
    // keeps the boxes packed to the left.
    grid->setColumnStretch(column, 1);
    return row;
}

// The authorised use's limits and delays, the application number, the
// toxicity, the bee hazard and the risk phrases.
QWidget *K7_EnrPhytos::authorisedUseRow()
{
    auto *row = new QWidget(FrameEnr);
    QGridLayout *grid = captionedRow(row);
    int column = 0;
    // The order here is the order on screen; the index decides which TextNb box it is, so rows can
    // be moved without touching the computations.
    const struct {
        int index;
        QStringView caption;
    } boxes[] = {{phyto::MaxApplications, u" Nb maxi"},
                 {phyto::ApplicationNo, u" No Inter"},
                 {phyto::PreHarvestDelay, u" DAR"},
                 {phyto::UntreatedZoneWidth, u" ZNT Produit"},
                 {phyto::Toxicity, u" Toxi"},
                 {phyto::DrbDelay, u" DRB"},
                 {phyto::ReentryDelay, u" Rentrée"}};
    for (const auto &shown : boxes) {
        platform::TextBox *box = TextNb.add(shown.index, row);
        box->setMaximumWidth(PhytoNumberBoxWidth);
        // The application number is the one box of this row the user may correct; the others show
        // what the authorised use says.
        if (shown.index != phyto::ApplicationNo)
            shownOnly(box);
        addCaptioned(grid, column++, shown.caption.toString(), box, row);
    }
    // No bee picture in the icon theme: the hazard is written out.
    ImageAbeille = new platform::Label(row);
    ImageAbeille->setObjectName(QStringLiteral("ImageAbeille"));
    ImageAbeille->setCaption(QStringLiteral("Abeilles"));
    ImageAbeille->setStyleSheet(QStringLiteral("background: rgb(255,215,0); font-weight: bold;"));
    // Hidden from the start, so that the warning doesn't show before a product calls for it.
    ImageAbeille->hide();
    // Placed straight into the grid because the label carries its own text and needs no caption.
    grid->addWidget(ImageAbeille, 1, column++);
    ListRisk = new platform::ListBox(row);
    ListRisk->setObjectName(QStringLiteral("ListRisk"));
    ListRisk->setEnabled(false);
    // Keeps a long list of phrases from making the whole row taller.
    ListRisk->setMaximumHeight(48);
    addCaptioned(grid, column++, QStringLiteral(" Risques"), ListRisk, row);
    grid->setColumnStretch(column, 1);
    return row;
}

// FrameMatos: the equipment with its times and costs.
QWidget *K7_EnrPhytos::equipmentFrame()
{
    auto *shown = frame(QStringLiteral("FrameMatos"), QString(), FrameEnr);
    // TextMatos stays open to typing, and connectEntryBoxes() reacts to its keys. The two times
    // and three numbers in the loop below are locked, and they must already have been added by
    // addEquipmentRow().
    TextMatos = namedBox(QStringLiteral("TextMatos"), shown);
    parts::addEquipmentRow(shown, QStringLiteral(" Matériel associé"), TextMatos,
                           parts::plusImage(ImagePlus, 8, QStringLiteral("Modification de la liiste"), shown),
                           TextNbEnrTps, TextNb);
    for (platform::TextBox *box :
         {TextNbEnrTps[0], TextNbEnrTps[1], TextNb[0], TextNb[1], TextNb[2]})
        shownOnly(box);
    return shown;
}

// What each box is stored in; the product's limits and counts are 16-bit
// whole numbers of 11 characters at most, and the dose's unit is shown only.
void K7_EnrPhytos::limitToStoredWidths()
{
    // The common length is set before the field bindings; run after them, the loop would overwrite
    // any length they had given a number box.
    for (int index : TextNb.indices())
        TextNb[index]->setMaxLength(NumberLength);
    parts::bindInputBoxes(*this, TreatmentFields);
    parts::bindTreatmentBoxes(*this);
    TextU->setUnbound();
}

// Number and time boxes report their index on losing focus, which is when their dependent values
// are worked out, not at each key.
void K7_EnrPhytos::connectEntryBoxes()
{
    parts::bindNumberBoxes(TextNb, this, [this](int index) { TextNb_LostFocus(index); });
    parts::bindTimeBoxes(TextNbEnrTps, this, [this](int index) { TextNbEnrTps_LostFocus(index); });
    // The handler is told that a key was pressed but not which one: the key itself is left
    // untouched.
    connect(TextMatos, &platform::TextBox::KeyPress, this, [this](int &) { TextMatos_KeyPress(); });
    // The product and crop boxes get the focus colours alone, with no handler on leaving them.
    for (int index : TextEnr.indices())
        parts::bindFocusColours(TextEnr[index]);
    parts::bindFocusColours(TextObs);
}

} // namespace records
