/*
 * Builds the controls of the sowing entry screen and connects their signals to the form's
 * handlers. The constructor creates the parcel panel first, because buttonFrame() places its map
 * images and entryFrame() gives it the area box. Each frame builder returns a widget that the
 * constructor stacks in one scrolling column. Control arrays such as TextNb and ImagePlus are
 * filled by several builders, not in index order, so a new control needs an index that no other
 * builder uses. Widths and focus handling are set last, once the builders have added their boxes.
 */
#include "records/K7_EnrSemis.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/Palette.h"
#include "records/InputBoxBinding.h"
#include "records/RecordScreenParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace records {

using parts::caption;
using parts::frame;

namespace {

constexpr QStringView SowingHelpDocument = u"25-Enreg_Semis.pdf";

// The selectionChanged hook set in the constructor ignores its event argument, so whichever of
// these events reaches it reloads the seed list in the same way.
panel::PanelDescription sowingPanel()
{
    panel::PanelDescription description;
    description.headerTextWhite = true;
    description.emptyEnergyColumn = true;
    description.notifies = {panel::PanelEvent::AddedByCrop, panel::PanelEvent::AddedByGroup,
                             panel::PanelEvent::AvailableClosed, panel::PanelEvent::IsletsClosed};
    return description;
}

} // namespace

K7_EnrSemis::K7_EnrSemis()
{
    setObjectName(Name.toString());
    // Lets the form see keys while a child box has the focus; the F1 handler connected to KeyDown
    // at the end of this constructor relies on it.
    setKeyPreview(true);
    resize(1300, 720);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    panel::PanelHooks hooks;
    hooks.selectionChanged = [this](panel::PanelEvent) { LoadSeedList(); };
    Panel = new panel::ParcelSelectionPanel(sowingPanel(), hooks, content);
    auto *top = new QHBoxLayout;
    // The stretch takes the spare width, which pushes the button frame to the right edge.
    top->addStretch();
    top->addWidget(buttonFrame());
    layout->addLayout(top);
    layout->addWidget(Panel);
    // The builders make their frames children of the form; adding them to this layout reparents
    // them to content, so they scroll with it.
    layout->addWidget(seedFrame());
    layout->addWidget(entryFrame());

    setScrollingContent(content);

    // The calendar is a child of the form and not of content, so it takes no layout cell and keeps
    // its place over the scrolled controls. No layout sizes it, hence adjustSize(), and it is
    // created after the content so that it stacks above it.
    FrameCalendrier = new app::CalendarFrame(this);
    FrameCalendrier->adjustSize();
    FrameCalendrier->move(10, 60);

    limitToStoredWidths();
    connectEntryBoxes();
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, SowingHelpDocument.toString());
    });
}

// Needs Panel to be set. Adding Panel->MapImages to this layout takes the images out of their
// former parent and shows them in the button row.
QWidget *K7_EnrSemis::buttonFrame()
{
    auto *shown = new QWidget(this);
    shown->setObjectName(QStringLiteral("FrameBoutons"));
    auto *layout = new QHBoxLayout(shown);
    layout->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_EnrSemis::LabelPrecSuiv_Click);
    layout->addWidget(Panel->MapImages);
    layout->addWidget(parts::documentStrip(this, shown, SowingHelpDocument.toString()));
    return shown;
}

// Puts no rows in the grid: LoadSeedList() is run by the panel hook when the parcel selection
// changes, and a double click on the list goes to GridInter_DblClick().
QWidget *K7_EnrSemis::seedFrame()
{
    FrameInter = frame(QStringLiteral("FrameInter"), QStringLiteral("Liste des Semences et Plants"), this);
    auto *layout = new QVBoxLayout(FrameInter);
    GridInter = new platform::FlexGrid(FrameInter);
    GridInter->setObjectName(QStringLiteral("GridInter"));
    GridInter->setMinimumHeight(120);
    layout->addWidget(GridInter);
    connect(GridInter, &platform::FlexGrid::DblClick, this, &K7_EnrSemis::GridInter_DblClick);
    return FrameInter;
}

// A number box, named when it is not in a control array, holding no more
// than the 11 characters of the record field it is stored in.
platform::TextBox *K7_EnrSemis::numberBox(platform::TextBox *created, const QString &name)
{
    // An empty name leaves the object name alone, so a box made by TextNb.add() keeps the one it
    // has. The box is returned so that the call can sit inside another one, such as labelled().
    if (!name.isEmpty())
        created->setObjectName(name);
    created->setMaxLength(11);
    return created;
}

QWidget *K7_EnrSemis::entryFrame()
{
    FrameEnr = frame(QStringLiteral("FrameEnr"),
                     QStringLiteral("Semis et Plantations - Intervention à enregistrer"), this);
    auto *layout = new QGridLayout(FrameEnr);
    // A labelled control uses two grid columns, the caption in `column` and the control in the
    // next; `span` widens the control only. Observation, at column 0 with span 6, has its caption
    // in column 0 and its box in columns 1 to 6.
    const auto labelled = [&](const QString &text, QWidget *control, int row, int column,
                              int span = 1) {
        layout->addWidget(caption(text, FrameEnr), row, column);
        layout->addWidget(control, row, column + 1, 1, span);
    };

    MaskEdBoxDate = new platform::MaskEdBox(FrameEnr);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate"));
    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::NoAction);
    labelled(QStringLiteral(" Date"), MaskEdBoxDate, 0, 0);
    CommandDate = new platform::CommandButton(FrameEnr);
    CommandDate->setObjectName(QStringLiteral("CommandDate"));
    CommandDate->setCaption(QStringLiteral("..."));
    CommandDate->setToolTip(QStringLiteral("Calendrier"));
    CommandDate->setMaximumWidth(30);
    // Column 2 follows the date box in column 1, which is why the next caption of this row starts
    // at column 3.
    layout->addWidget(CommandDate, 0, 2);
    // FrameCalendrier is created after this method has run; the lambda reads the member at the
    // click, not now, so the order does no harm.
    connect(CommandDate, &platform::CommandButton::Click, this,
            [this] { FrameCalendrier->showFor(MaskEdBoxDate); });
    // The area is index 3 of TextNb; indices 0 to 2 are the cost boxes that equipmentFrame() adds
    // later.
    labelled(QStringLiteral(" Superficie"), numberBox(TextNb.add(3, FrameEnr)), 0, 3);
    // Has to follow the add of index 3, since the panel is given the box itself.
    Panel->setSurfaceBox(TextNb[3]);
    labelled(QStringLiteral(" Famille"), TextEnr.add(0, FrameEnr), 0, 5);
    labelled(QStringLiteral(" Culture"), TextEnr.add(1, FrameEnr), 0, 7);

    labelled(QStringLiteral(" Variété"), TextEnr.add(2, FrameEnr), 1, 0);
    // The pictures of ImagePlus share one Click connection, so the index tells them apart: 9 here,
    // 8 for the equipment, 0 and 1 for the two people lists.
    layout->addWidget(parts::plusImage(ImagePlus, 9, QString(), FrameEnr), 1, 2);
    TextNbPxUnit = numberBox(new platform::TextBox(FrameEnr), QStringLiteral("TextNbPxUnit"));
    labelled(QStringLiteral(" Px unit"), TextNbPxUnit, 1, 3);
    labelled(QStringLiteral(" Qté/ha"), numberBox(TextNb.add(4, FrameEnr)), 1, 5);
    labelled(QStringLiteral(" Qté totale"), numberBox(TextNb.add(5, FrameEnr)), 1, 7);

    labelled(QStringLiteral(" Densité/ml"), numberBox(TextNb.add(6, FrameEnr)), 2, 0);
    labelled(QStringLiteral(" Densité/m2"), numberBox(TextNb.add(7, FrameEnr)), 2, 3);
    labelled(QStringLiteral(" Densité/ha"), numberBox(TextNb.add(8, FrameEnr)), 2, 5);

    TextGnis = new platform::TextBox(FrameEnr);
    TextGnis->setObjectName(QStringLiteral("TextGnis"));
    labelled(QStringLiteral(" GNIS"), TextGnis, 3, 0);
    const auto tick = [&](const QString &name, const QString &text) {
        auto *check = new platform::CheckBox(FrameEnr);
        check->setObjectName(name);
        check->setCaption(text);
        check->setStyleSheet(QStringLiteral("color: white; background-color: %1;").arg(platform::palette::HeaderGreen.name()));
        return check;
    };
    CheckCipan = tick(QStringLiteral("CheckCipan"), QStringLiteral("CIPAN"));
    CheckIrrig = tick(QStringLiteral("CheckIrrig"), QStringLiteral("Irrigation"));
    layout->addWidget(CheckCipan, 3, 3);
    layout->addWidget(CheckIrrig, 3, 4);
    connect(CheckCipan, &platform::CheckBox::Click, this, &K7_EnrSemis::CheckCipan_Click);

    const QString people[] = {QStringLiteral(" Intervenant"), QStringLiteral(" Prescripteur")};
    // Each person takes four columns: index 0 has its caption in column 0, its combo in 1 and 2
    // and its picture in 3; index 1 has them in 4, 5 and 6, and 7.
    for (int index : {0, 1}) {
        labelled(people[index], ComboEnr.add(index, FrameEnr), 4, index * 4, 2);
        layout->addWidget(parts::listEditorImage(ImagePlus, index, FrameEnr), 4, index * 4 + 3);
    }
    TextObs = new platform::TextBox(FrameEnr);
    TextObs->setObjectName(QStringLiteral("TextObs"));
    labelled(QStringLiteral(" Observation"), TextObs, 5, 0, 6);

    layout->addWidget(equipmentFrame(), 6, 0, 1, 9);
    // ComboEnr already holds 0 and 1 here, and ImagePlus 0, 1, 8 and 9; what the shared conditions
    // frame adds to these arrays must keep clear of those indices.
    QWidget *conditions = parts::conditionsFrame(FrameEnr, ComboEnr, ComboHeure, ImagePlus);
    layout->addWidget(conditions, 7, 0, 1, 9);
    // Column 9 is free in all eight rows, because the equipment and conditions frames stop at
    // column 8.
    layout->addWidget(costColumn(), 0, 9, 8, 1);
    // One connection serves the whole array, made after the equipment and conditions frames have
    // been built with it.
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_EnrSemis::ImagePlus_Click);

    // Filled by the seed choice and the computations, never typed.
    for (platform::TextBox *shown : {TextEnr[0], TextEnr[1], TextEnr[2], TextGnis, TextNbPxUnit})
        shown->setEnabled(false);
    return FrameEnr;
}

// The five amounts are for display only and stay disabled; the two buttons under them save or
// cancel the entry.
QWidget *K7_EnrSemis::costColumn()
{
    auto *shown = new QWidget(FrameEnr);
    auto *layout = new QGridLayout(shown);
    TextStock = numberBox(new platform::TextBox(shown), QStringLiteral("TextStock"));
    const struct {
        QStringView caption;
        platform::TextBox *box;
    } rows[] = {
        {u" Stock", TextStock},
        {u"Semence/Ha", numberBox(TextNbTot.add(0, shown))},
        {u" Total Semence", numberBox(TextNbTot.add(1, shown))},
        {u" Global/ha", numberBox(TextNbGlob.add(0, shown))},
        {u" Global total", numberBox(TextNbGlob.add(1, shown))},
    };
    int row = 0;
    // `row` is raised only when the box is placed, so a caption and its box share a line. After
    // the five amounts it is 5, the row of the two buttons.
    for (const auto &line : rows) {
        layout->addWidget(caption(line.caption.toString(), shown), row, 0);
        layout->addWidget(line.box, row++, 1);
        line.box->setEnabled(false);
    }
    ImageSuiteNon = platform::imageButton(shown, QStringLiteral("ImageSuiteNon"),
                                          QStringLiteral("Annulation"), platform::PictureRole::Cancel);
    ImageSuiteOui = platform::imageButton(shown, QStringLiteral("ImageSuiteOui"),
                                          QStringLiteral("Enregistrement"), platform::PictureRole::Save);
    layout->addWidget(ImageSuiteNon, row, 0);
    layout->addWidget(ImageSuiteOui, row, 1);
    keepInView(ImageSuiteNon, Qt::AlignRight);
    keepInView(ImageSuiteOui, Qt::AlignRight);
    connect(ImageSuiteOui, &platform::ImageButton::Click, this, &K7_EnrSemis::ImageSuiteOui_Click);
    connect(ImageSuiteNon, &platform::ImageButton::Click, this, &K7_EnrSemis::ImageSuiteNon_Click);
    return shown;
}

QWidget *K7_EnrSemis::equipmentFrame()
{
    auto *shown = frame(QStringLiteral("FrameMatos"), QString(), FrameEnr);
    auto *rows = new QVBoxLayout(shown);
    auto *first = new QHBoxLayout;
    first->addWidget(caption(QStringLiteral(" Matériel associé"), shown));
    TextMatos = new platform::TextBox(shown);
    TextMatos->setObjectName(QStringLiteral("TextMatos"));
    first->addWidget(TextMatos, 1);
    first->addWidget(parts::plusImage(ImagePlus, 8, QStringLiteral("Modification de la liiste"), shown));
    rows->addLayout(first);

    auto *second = new QHBoxLayout;
    // Adds two neighbouring boxes of TextNbEnrTps: the even index takes 5 characters, the odd one
    // 2. Inside the lambda `first` is the lower index and hides the layout of the same name
    // outside. The calls below give 0 and 1 to the time per hectare, and 2 and 3, which can be
    // typed in, to the total.
    const auto timePair = [&](const QString &text, int first) {
        second->addWidget(caption(text, shown));
        for (int index : {first, first + 1}) {
            platform::TextBox *time = TextNbEnrTps.add(index, shown);
            time->setMaxLength(index % 2 == 0 ? 5 : 2);
            time->setMaximumWidth(50);
            time->setEnabled(index >= 2); // the time per hectare comes from the pairing
            second->addWidget(time);
        }
    };
    timePair(QStringLiteral(" Temps/ha"), 0);
    timePair(QStringLiteral(" Temps total"), 2);
    second->addStretch();
    rows->addLayout(second);

    auto *third = new QHBoxLayout;
    const QString costs[] = {QStringLiteral(" Coût horaire"), QStringLiteral(" Coût/ha"),
                             QStringLiteral(" Coût Total")};
    // These costs share TextNb with the entry boxes, so they get the same focus handling later,
    // but being disabled they cannot be clicked or tabbed into.
    for (int index = 0; index < 3; ++index) {
        platform::TextBox *cost = numberBox(TextNb.add(index, shown));
        cost->setEnabled(false);
        third->addWidget(caption(costs[index], shown));
        third->addWidget(cost);
    }
    rows->addLayout(third);
    return shown;
}

// What each box is stored in; the times are 16-bit whole numbers.
void K7_EnrSemis::limitToStoredWidths()
{
    parts::bindInputBoxes(*this, SowingFields);
    parts::bindSowingBoxes(*this);
    // Walks the indices really present, 0 to 3 here, so a time box added later is covered without
    // a change.
    for (int index : TextNbEnrTps.indices())
        TextNbEnrTps[index]->setUnbound();
}

void K7_EnrSemis::connectEntryBoxes()
{
    // TextNb holds indices 0 to 8 by now. One handler serves them all and works from the index it
    // is passed, so renumbering a box changes how it is treated.
    parts::bindNumberBoxes(TextNb, this, [this](int index) { TextNb_LostFocus(index); });
    parts::bindTimeBoxes(TextNbEnrTps, this, [this](int index) { TextNbEnrTps_LostFocus(index); });
    connect(TextMatos, &platform::TextBox::KeyPress, this, &K7_EnrSemis::TextMatos_KeyPress);
    parts::bindFocusColours(TextObs);
}

} // namespace records
