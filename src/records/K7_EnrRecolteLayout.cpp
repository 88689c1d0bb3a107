/*
 * Builds the harvest screen's widgets, limits them to what the record stores and connects them to
 * the screen's handlers. The constructor creates the parcel panel first, because the button row
 * takes the panel's map images and the entry frame hands it the surface box. The builders fill
 * members and control arrays that the later steps index, so naming the captions, limiting the
 * widths and connecting the boxes come after the frames. Array indices tie these steps together:
 * one number picks a box, the field it is stored in and the argument its handler receives.
 */
#include "records/K7_EnrRecolte.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/SideBySide.h"
#include "platform/TextGuard.h"
#include "records/HarvestRecord.h"
#include "records/RecordScreenParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace records {

namespace {

using parts::addCaptioned;
using parts::caption;
using parts::frame;

constexpr QStringView HarvestHelpDocument = u"29-Enreg_Recoltes.pdf";
constexpr int HarvestNumberBoxWidth = 80;

// The tool tips of the harvest's own ImagePlus(1) and ImagePlus(8) to
// ImagePlus(10); the others are the work entries'.
QString ownEditorTip(int index)
{
    // listEditorImage() sends 0 and 2 to 7 to the shared helper, so of the images built here only
    // 1, 8, 9 and 10 arrive. The default branch is the text for 10, and a new index would get it
    // too unless it is given a case.
    switch (index) {
    case 1: return QStringLiteral("Modification de la liste des Types de Récoltes");
    case 8: return QStringLiteral("Modification de la liste des Notes 1");
    case 9: return QStringLiteral("Modification de la liste des Notes 2");
    default: return QStringLiteral("Modification de la liste des Matériels de Récolte");
    }
}

panel::PanelDescription harvestPanel()
{
    panel::PanelDescription description;
    description.headerTextWhite = true;
    description.cropsFrameToFront = true;
    // These are the numbers nameEntryCaptions() leaves free. The two lists must change together,
    // or two labels would carry the same object name.
    description.totalCaptionNames = {u"LabelEnr(13)"_qs, u"LabelEnr(14)"_qs, u"LabelEnr(3)"_qs};
    description.notifies = {panel::PanelEvent::AvailableClosed};
    return description;
}

} // namespace

// RunsTheRule makes leaving a box run its rule even when its text is unchanged. A derived screen
// passes its own choice to the protected constructor, where only connectEntryBoxes() uses it.
K7_EnrRecolte::K7_EnrRecolte() : K7_EnrRecolte(platform::LeftAsItWas::RunsTheRule) {}

K7_EnrRecolte::K7_EnrRecolte(platform::LeftAsItWas unchanged)
{
    setObjectName(Name.toString());
    resize(1300, 740);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    panel::PanelHooks hooks;
    // The event is ignored: whatever change the panel reports here resets the entry in the same
    // way.
    hooks.selectionChanged = [this](panel::PanelEvent) { ResetHarvestEntry(); };
    hooks.emptied = [this] { emptyEntry(); };
    Panel = new panel::ParcelSelectionPanel(harvestPanel(), hooks, content);
    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(buttonFrame());
    layout->addLayout(top);
    layout->addWidget(Panel);
    // The frame is created as a child of the form, but adding it to the layout of content makes it
    // a child of content, as Qt layouts do.
    layout->addWidget(equipmentListFrame());
    layout->addWidget(entryFrame());
    nameEntryCaptions();

    buildComplementFrame();
    // FrameCalendrier is null until this line, after entryFrame() has already passed the member on
    // to addDateBox(). Nothing that runs while the frames are built may dereference it.
    FrameCalendrier = parts::frameScreen(this, content, HarvestHelpDocument.toString());

    // Needs the boxes to exist: it indexes TextEnr, TextNb, TextNbPxUnit and ComboEnr, which the
    // frame builders fill.
    limitToStoredWidths();
    connectEntryBoxes(unchanged);
    // Connected once for the whole array, after the entry, quality, conditions and equipment
    // builders have added their images. The handler tells them apart by index.
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_EnrRecolte::ImagePlus_Click);
}

QWidget *K7_EnrRecolte::buttonFrame()
{
    QWidget *shown = parts::buttonFrame(this, LabelPrecSuiv, LabelCampagne, Panel->MapImages,
                                        HarvestHelpDocument.toString());
    // The labels of this array come from the helper called just above, so the connection has to
    // follow it.
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_EnrRecolte::LabelPrecSuiv_Click);
    return shown;
}

QWidget *K7_EnrRecolte::equipmentListFrame()
{
    FrameInter = parts::gridFrame(this, QStringLiteral("Liste des Interventions - Récoltes"),
                                  GridInter, [this] { GridInter_DblClick(); });
    return FrameInter;
}

QWidget *K7_EnrRecolte::entryFrame()
{
    FrameEnr = frame(QStringLiteral("FrameEnr"), QStringLiteral("Récolte à enregistrer"), this);
    auto *layout = new QVBoxLayout(FrameEnr);

    // The date, the surface and the crop, then the type and the worker:
    // side by side, or one under the other where the window is too narrow
    // for the crop's name.
    auto *first = new platform::SideBySide;
    auto *crop = new QHBoxLayout;
    auto *people = new QHBoxLayout;
    first->addLayout(crop, 1);
    first->addLayout(people, 1);
    parts::addDateBox(crop, FrameEnr, MaskEdBoxDate, CommandDate, FrameCalendrier);
    platform::Label *surfaceCaption = caption(QStringLiteral(" Superficie"), FrameEnr);
    surfaceCaption->setObjectName(QStringLiteral("Label(12)"));
    crop->addWidget(surfaceCaption);
    // Indices follow the stored fields, not the place on screen: box 3 is the surface, although it
    // is the first number box created here.
    crop->addWidget(TextNb.add(3, FrameEnr));
    TextNb[3]->setMaximumWidth(HarvestNumberBoxWidth);
    // The panel writes the retained surface into this box itself. That is why connectEntryBoxes()
    // also listens to its Change.
    Panel->setSurfaceBox(TextNb[3]);
    crop->addWidget(caption(QStringLiteral(" Culture"), FrameEnr));
    crop->addWidget(TextEnr.add(0, FrameEnr), 1);
    // Disabled, so the crop's name can only be set by the program and never typed.
    TextEnr[0]->setEnabled(false);
    // The type is shown first but has index 1, and the worker has index 0. Each index serves both
    // the combo and the image that edits its list, so reordering the display means moving whole
    // pairs.
    const struct {
        int index;
        QStringView caption;
    } persons[] = {{1, u" Type"}, {0, u" Intervenant"}};
    for (const auto &person : persons) {
        people->addWidget(caption(person.caption.toString(), FrameEnr));
        people->addWidget(ComboEnr.add(person.index, FrameEnr), 1);
        people->addWidget(listEditorImage(person.index, FrameEnr));
    }
    layout->addLayout(first);
    layout->addWidget(quantitiesRow());
    layout->addWidget(valuesRow());
    layout->addWidget(parts::conditionsFrame(FrameEnr, ComboEnr, ComboHeure, ImagePlus));
    layout->addWidget(equipmentFrame());

    // ImageSuiteOui_Click() and ImageSuiteNon_Click() are virtual, and the lambdas call them at
    // the moment of the click, so a derived screen's override runs without being connected again.
    layout->addLayout(parts::observationRow(
        *this, FrameEnr, TextObs, ImageSuiteOui, ImageSuiteNon, [this] { ImageSuiteOui_Click(); },
        [this] { ImageSuiteNon_Click(); }));
    return FrameEnr;
}

// "Principal", "Paille" and "Qualité".
QWidget *K7_EnrRecolte::quantitiesRow()
{
    // The products side by side, then the quality beside them, or under
    // them where the window is too narrow.
    auto *row = new QWidget(FrameEnr);
    auto *layout = new platform::SideBySide(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *products = new QWidget(row);
    auto *productLayout = new QHBoxLayout(products);
    productLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(products);
    // One frame per product. The total must have the index right after the per-hectare quantity,
    // because only perHa is passed and perHa + 1 is derived from it. The price has its own array,
    // with 0 for the main product and 1 for the straw, the order limitToStoredWidths() relies on.
    const auto productFrame = [&](const QString &name, const QString &title, int perHa, int price) {
        platform::Frame *shown = frame(name, title, products);
        auto *grid = new QGridLayout(shown);
        addCaptioned(grid, 0, QStringLiteral(" Qté/ha"), TextNb.add(perHa, shown), shown);
        addCaptioned(grid, 1, QStringLiteral(" Qté totale"), TextNb.add(perHa + 1, shown), shown);
        addCaptioned(grid, 2, QStringLiteral(" Px unit"), TextNbPxUnit.add(price, shown), shown);
        productLayout->addWidget(shown);
    };
    productFrame(QStringLiteral("FrameGrain"), QStringLiteral("Principal"), harvest::MainPerHa, 0);
    productFrame(QStringLiteral("Frame1"), QStringLiteral("Paille"), harvest::StrawPerHa, 1);

    platform::Frame *quality = frame(QStringLiteral("Frame2"), QStringLiteral("Qualité"), row);
    auto *grid = new QGridLayout(quality);
    const QString measures[] = {QStringLiteral(" MS"), QStringLiteral(" Humid"),
                                QStringLiteral(" PS"), QStringLiteral(" Impur"),
                                QStringLiteral(" Val prot")};
    // The five measures take consecutive indices from FirstQuality, in the order of the captions.
    // The field table in limitToStoredWidths() lists dry matter, moisture, specific weight,
    // impurities and protein in that same order, so a measure moved here must be moved there.
    for (int k = 0; k < 5; ++k)
        addCaptioned(grid, k, measures[k], TextNb.add(harvest::FirstQuality + k, quality), quality);
    const QString notes[] = {QStringLiteral(" Note 1"), QStringLiteral(" Note 2")};
    // The notes follow the five measures, which fill columns 0 to 4: note 1 goes to column 5 with
    // combo and image 8, note 2 to column 6 with combo and image 9. Only these two columns
    // stretch, so extra width goes to the lists and not to the numbers.
    for (int n = 0; n < 2; ++n) {
        auto *box = new QWidget(quality);
        auto *line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(ComboEnr.add(8 + n, box), 1);
        line->addWidget(listEditorImage(8 + n, box));
        addCaptioned(grid, 5 + n, notes[n], box, quality);
        grid->setColumnStretch(5 + n, 1);
    }
    layout->addWidget(quality, 1);
    return row;
}

// What became of the residues and the values, then the complements beside
// them, or under them where the window is too narrow for the complements'
// columns.
QWidget *K7_EnrRecolte::valuesRow()
{
    auto *row = new QWidget(FrameEnr);
    auto *layout = new platform::SideBySide(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *values = new QWidget(row);
    auto *valueLayout = new QHBoxLayout(values);
    valueLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(values);
    auto *options = new QWidget(values);
    auto *optionLayout = new QVBoxLayout(options);
    const QString fates[] = {QStringLiteral("Paille enfouie"), QStringLiteral("CIPAN enfoui"),
                             QStringLiteral("CIPAN récolté")};
    // The option's index is its position in fates, so changing the order of the captions changes
    // what each index means to the code that reads OptionEnf.
    for (int i = 0; i < 3; ++i) {
        platform::OptionButton *option = OptionEnf.add(i, options);
        option->setCaption(fates[i]);
        optionLayout->addWidget(option);
    }
    valueLayout->addWidget(options);

    auto *totals = new QWidget(values);
    auto *grid = new QGridLayout(totals);
    const QString captions[] = {
        QStringLiteral("Principal/Ha"), QStringLiteral("Principal total"), QStringLiteral("Paille/Ha"),
        QStringLiteral("Paille total"), QStringLiteral("Total/Ha"),        QStringLiteral("Total"),
        QStringLiteral("Ha"),           QStringLiteral("Récolte"),         QStringLiteral("Total"),
    };
    for (int k = 0; k < 9; ++k) {
        platform::TextBox *box = TextNbTot.add(k, totals);
        // These boxes only display results; being disabled, they take no typing and no focus.
        box->setEnabled(false);
        box->setMaximumWidth(HarvestNumberBoxWidth);
        // Boxes 0 to 5 keep their own column, and from 6 on they move one to the right, which
        // leaves column 6 empty as a gap. Box 5 is in column 5, box 6 in column 7 and box 8 in
        // column 9, so the heading below spans columns 7 to 9.
        const int column = k < 6 ? k : k + 1;
        grid->addWidget(caption(captions[k], totals), 1, column);
        grid->addWidget(box, 2, column);
    }
    grid->addWidget(caption(QStringLiteral("  Compléments"), totals), 0, 7, 1, 3);
    valueLayout->addWidget(totals);

    auto *complements = new QWidget(row);
    auto *complementLayout = new QVBoxLayout(complements);
    CommandCompl = new platform::CommandButton(complements);
    CommandCompl->setObjectName(QStringLiteral("CommandCompl"));
    CommandCompl->setCaption(QStringLiteral("Compléments"));
    complementLayout->addWidget(CommandCompl);
    GridCompl2 = new platform::FlexGrid(complements);
    GridCompl2->setObjectName(QStringLiteral("GridCompl2"));
    GridCompl2->setMinimumHeight(70);
    complementLayout->addWidget(GridCompl2);
    layout->addWidget(complements, 1);
    connect(CommandCompl, &platform::CommandButton::Click, this, &K7_EnrRecolte::CommandCompl_Click);
    connect(GridCompl2, &platform::FlexGrid::KeyDown, this, &K7_EnrRecolte::GridCompl2_KeyDown);
    return row;
}

QWidget *K7_EnrRecolte::equipmentFrame()
{
    auto *shown = frame(QStringLiteral("FrameMatos"), QString(), FrameEnr);
    TextMatos = new platform::TextBox(shown);
    TextMatos->setObjectName(QStringLiteral("TextMatos"));
    // TextNb goes along for the cost boxes, indices 0 to 2 in the table of limitToStoredWidths(),
    // which no other builder adds.
    parts::addEquipmentRow(shown, QStringLiteral(" Matériel"), TextMatos, listEditorImage(10, shown), TextNbEnrTps, TextNb);
    return shown;
}

void K7_EnrRecolte::buildComplementFrame()
{
    FrameCompl = frame(QStringLiteral("FrameCompl"), QStringLiteral("Compléments de récolte"), this);
    platform::Frame *shown = FrameCompl;
    auto *layout = new QVBoxLayout(shown);
    Image1 = platform::imageButton(shown, QStringLiteral("Image1"), QStringLiteral("Fermer"),
                                   platform::PictureRole::Cancel);
    layout->addWidget(Image1, 0, Qt::AlignRight);
    GridCompl = new platform::FlexGrid(shown);
    GridCompl->setObjectName(QStringLiteral("GridCompl"));
    layout->addWidget(GridCompl);
    // This frame belongs to no layout, so its size and place are set by hand. It floats over the
    // form and stays hidden until it is shown.
    shown->resize(900, 300);
    shown->move(60, 200);
    shown->hide();
    // Closing only hides the frame: the grid keeps its contents for the next time it is shown.
    connect(Image1, &platform::ImageButton::Click, shown, &QWidget::hide);
    connect(GridCompl, &platform::FlexGrid::DblClick, this, &K7_EnrRecolte::GridCompl_DblClick);
}

// The entry's other captions are the label array LabelEnr, numbered in the
// order they are laid out; LabelEnr(3), (13) and (14) are the captions of
// the panel's totals.
void K7_EnrRecolte::nameEntryCaptions()
{
    // Example: the first three unnamed labels get 0, 1 and 2, the fourth gets 4, and the one after
    // 12 gets 15.
    int index = 0;
    for (platform::Label *label : FrameEnr->findChildren<platform::Label *>()) {
        // A label that already has a name, such as the surface caption "Label(12)", keeps it and
        // uses up no number.
        if (!label->objectName().isEmpty())
            continue;
        // A loop and not a single test, because 13 and 14 follow each other: stepping past 13
        // lands on 14, which must be skipped as well.
        while (index == 3 || index == 13 || index == 14)
            ++index;
        label->setObjectName(QStringLiteral("LabelEnr(%1)").arg(index++));
    }
}

platform::ImageButton *K7_EnrRecolte::listEditorImage(int index, QWidget *parent)
{
    // The lists shared with the work entries get their tip from the common helper; the harvest's
    // own, 1 and 8 to 10, get theirs from ownEditorTip().
    if (index == 0 || (index >= 2 && index <= 7))
        return parts::listEditorImage(ImagePlus, index, parent);
    return parts::plusImage(ImagePlus, index, ownEditorTip(index), parent);
}

// What each box is stored in; the time boxes are 16-bit whole numbers.
void K7_EnrRecolte::limitToStoredWidths()
{
    using R = HarvestRecord;
    using platform::storedIn;
    const WorkBlock &work = R::Work;
    TextEnr[0]->setStored(storedIn(R::Crop));
    TextMatos->setStored(storedIn(R::Equipment));
    // Read by TextNb index: 3 gives the surface, 4 the main quantity per hectare, 12 the protein
    // value. The subscript below is not checked, so a box added with a new index needs its field
    // at that position here.
    const storage::TextField numbers[] = {
        work.HourlyCost,   work.CostPerHa,    work.Cost,       work.Surface,
        R::MainQtyPerHa,   R::MainQtyTotal,   R::StrawQtyPerHa, R::StrawQtyTotal,
        R::DryMatter,      R::Moisture,       R::SpecificWeight, R::Impurities,
        R::ProteinValue};
    for (int index : TextNb.indices())
        TextNb[index]->setStored(storedIn(numbers[index]));
    TextNbPxUnit[0]->setStored(storedIn(R::MainUnitPrice));
    TextNbPxUnit[1]->setStored(storedIn(R::StrawUnitPrice));
    parts::limitWorkEntryLists(ComboEnr, ComboHeure, TextObs, work, R::Worker, R::HarvestType);
    ComboEnr[8]->setStored(storedIn(R::QualityNote1));
    ComboEnr[9]->setStored(storedIn(R::QualityNote2));
}

void K7_EnrRecolte::connectEntryBoxes(platform::LeftAsItWas unchanged)
{
    // The mode matters for the number and time boxes alone; the other connections below are the
    // same for both kinds of screen.
    parts::bindNumberBoxes(TextNb, this, [this](int index) { TextNb_LostFocus(index); }, unchanged);
    // Box 3 is watched on Change as well as on leaving, since a text written by the panel moves no
    // focus.
    connect(TextNb[3], &platform::TextBox::Change, this, &K7_EnrRecolte::TextNb3_Change);
    const auto timeLeft = [this](int index) { TextNbEnrTps_LostFocus(index); };
    // The correction's binding also receives the remembered state kept in m_work.equipment; the
    // plain binding has no need of it.
    if (unchanged == platform::LeftAsItWas::ChangesNothing)
        parts::bindCorrectionTimeBoxes(TextNbEnrTps, this, timeLeft, m_work.equipment.remembered);
    else
        parts::bindTimeBoxes(TextNbEnrTps, this, timeLeft);
    // The key travels by reference, so the handler can alter it, and the virtual call lets a
    // derived screen replace the rule.
    connect(TextMatos, &platform::TextBox::KeyPress, this, [this](int &key) { TextMatos_KeyPress(key); });
    parts::bindFocusColours(TextObs);
}

} // namespace records
