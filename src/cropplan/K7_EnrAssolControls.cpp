/*
 * Builds the widgets of the crop plan screen and ties their signals to the screen's handlers. The
 * constructor calls one method per area; each creates a container, fills the member pointers and
 * control arrays declared in the class, and returns the container for the constructor to place.
 * The declaration part is the exception: the entry part calls it and places it inside its own
 * frame. The signals are connected last, because that step uses the pointers and arrays the other
 * methods have filled. Widgets are created under Qt parents, which own them, so the raw member
 * pointers are never deleted here.
 */
#include "cropplan/K7_EnrAssol.h"

#include "app/CampaignSelector.h"
#include "app/DocumentImages.h"
#include "app/DateBox.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "cropplan/CropPlanGrids.h"
#include "cropplan/CropPlanLinks.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ScreenParts.h"
#include "platform/TextGuard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The controls of the crop plan screen and the handlers they run.

namespace cropplan {

namespace {

// The fields the four declaration code boxes are stored in.
constexpr storage::TextField DeclarationCodeFields[] = {
    CropPlanParcelRecord::AfgnCode, CropPlanParcelRecord::PhaeCode, CropPlanParcelRecord::CadCode,
    CropPlanParcelRecord::BioCode};

// Row captions of GridSup(0), from top to bottom. The list has nine entries, the same number as
// the rows campaignPart gives that grid.
const QStringList SpreadingLabels = {u" Minéraux"_qs, u" F F NEnf"_qs, u" F F Enf"_qs,
                                     u" Boues"_qs,    u" L P NEnf"_qs, u" L P Enf"_qs,
                                     u" Eaux"_qs,     u" Autres 1"_qs, u" Autres 2"_qs};
// Row captions of GridSup(1); five entries for its five rows.
const QStringList ZntLabels = {u"HZNT"_qs, u"HZNT 5"_qs, u"HZNT 20"_qs, u"HZNT 50"_qs,
                               u"HZNT 100"_qs};

} // namespace

// Lays the form out as a grid: campaign parcels above register parcels on the left, the stacked
// entry frames on the right, and the tool strip below both. Each part method must run exactly once
// and before connectHandlers, since until then its members are null pointers or empty arrays.
K7_EnrAssol::K7_EnrAssol()
{
    setObjectName(Name.toString());
    // The F1 handler set in connectHandlers listens to the form's own KeyDown, so the form has to
    // receive keys typed while one of its controls has the focus.
    setKeyPreview(true);
    auto *layout = new QGridLayout(this);
    layout->addWidget(campaignPart(), 0, 0);
    layout->addWidget(registerPart(), 1, 0);
    auto *side = new QVBoxLayout;
    side->addWidget(choicePart());
    side->addWidget(entryPart());
    side->addWidget(removalPart());
    FrameCalendrier = new app::CalendarFrame(this);
    side->addWidget(FrameCalendrier);
    // The stretch takes the spare height under the calendar, so the frames above it stay packed at
    // the top of the column.
    side->addStretch();
    // Row 0, column 1, two rows high and one column wide: the side column runs beside both parcel
    // lists, and the tool strip in row 2 then spans the two columns.
    layout->addLayout(side, 0, 1, 2, 1);
    layout->addWidget(toolPart(), 2, 0, 1, 2);
    connectHandlers();
}

// Fills Frame4 in three rows: the campaign selector with the column mode label, the campaign grid,
// then the area totals. The grids get their shape and captions here, but no parcel data.
QWidget *K7_EnrAssol::campaignPart()
{
    Frame4 = new platform::Frame(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setCaption(QStringLiteral("Liste des Parcelles en campagne"));
    auto *layout = new QGridLayout(Frame4);
    // LabelPrecSuiv and LabelCampagne are handed over to be filled by this call. connectHandlers
    // later connects the LabelPrecSuiv array, so the selector has to be built first.
    layout->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne), 0, 0);
    LabelGridParcCamp = new platform::Label(Frame4);
    LabelGridParcCamp->setObjectName(QStringLiteral("LabelGridParcCamp"));
    LabelGridParcCamp->setToolTip(QStringLiteral("Toutes les colonnes / colonnes cochées"));
    LabelGridParcCamp->setFixedSize(24, 16);
    layout->addWidget(LabelGridParcCamp, 0, 1, Qt::AlignRight);
    GridParcCamp = new platform::FlexGrid(Frame4);
    GridParcCamp->setObjectName(QStringLiteral("GridParcCamp"));
    GridParcCamp->setCols(CampaignColumnCount);
    layout->addWidget(GridParcCamp, 1, 0, 1, 2);

    auto *totals = new QHBoxLayout;
    const QString labels[] = {QStringLiteral(" Cultivé"), QStringLiteral(" SPE"), QStringLiteral(" P HSPE")};
    // The box index follows the caption order: TextSupTot(0) stands beside " Cultivé", (1) beside
    // " SPE" and (2) beside " P HSPE". They show computed totals, hence the lock against typing.
    for (int k = 0; k < 3; ++k) {
        auto *label = new platform::Label(Frame4);
        label->setCaption(labels[k]);
        platform::TextBox *box = TextSupTot.add(k, Frame4);
        box->setLocked(true);
        totals->addWidget(label);
        totals->addWidget(box);
    }
    // Two small caption and value tables. There is no heading row, so data starts at row 0; the
    // fixed column 0 holds the captions and column 1 is left for the values.
    for (int k = 0; k < 2; ++k) {
        platform::FlexGrid *grid = GridSup.add(k, Frame4);
        grid->setCols(2);
        grid->setFixedRows(0);
        grid->setFixedCols(1);
        // The row count must cover the caption list, because the loop below writes one caption per
        // entry: 9 rows for SpreadingLabels, 5 for ZntLabels. A caption added to a list needs its
        // row added here too.
        grid->setRows(k == 0 ? 9 : 5);
        grid->setBackColorFixed(QColor(0, 192, 0));
        grid->setForeColorFixed(Qt::white);
        grid->setColWidth(0, 1000);
        grid->setColWidth(1, 700);
        const QStringList &rowLabels = k == 0 ? SpreadingLabels : ZntLabels;
        for (int r = 0; r < rowLabels.size(); ++r)
            grid->setTextMatrix(r, 0, rowLabels[r]);
        // The grid is sized to its content just below, so scroll bars would merely take room from
        // the cells. Rows and column widths are set before that sizing.
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->keepContentSize();
        totals->addWidget(grid, 0, Qt::AlignTop);
    }
    totals->addStretch();
    layout->addLayout(totals, 2, 0, 1, 2);
    // Spare height goes to row 1, the campaign grid, while the selector and the totals keep their
    // natural height.
    layout->setRowStretch(1, 1);
    return Frame4;
}

// The frame stays a local variable because the class has no member for it; its children are
// reached through ImagePlus and GridParc.
QWidget *K7_EnrAssol::registerPart()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame3"));
    frame->setCaption(QStringLiteral("Liste des Parcelles non enregistrées en campagne"));
    auto *layout = new QGridLayout(frame);
    ImagePlus = platform::imageButton(frame, QStringLiteral("ImagePlus"), QStringLiteral("Registre parcellaire"),
                          platform::PictureRole::Add);
    layout->addWidget(ImagePlus, 0, 0, Qt::AlignLeft);
    GridParc = new platform::FlexGrid(frame);
    GridParc->setObjectName(QStringLiteral("GridParc"));
    GridParc->setCols(RegisterColumnCount);
    GridParc->setToolTip(QStringLiteral("Clic droit : retenir les parcelles sélectionnées"));
    layout->addWidget(GridParc, 1, 0);
    return frame;
}

// Holds the parcels picked from the register until the user goes on to choose a crop or gives up.
// The two lists stand side by side and share one key handler, which receives the index of the list
// concerned.
QWidget *K7_EnrAssol::choicePart()
{
    FrameChoix = new platform::Frame(this);
    FrameChoix->setObjectName(QStringLiteral("FrameChoix"));
    FrameChoix->setCaption(QStringLiteral("Parcelles retenues"));
    auto *layout = new QGridLayout(FrameChoix);
    for (int k = 0; k < 2; ++k)
        layout->addWidget(ListParcChoix.add(k, FrameChoix), 0, k);
    auto *label = new platform::Label(FrameChoix);
    label->setCaption(QStringLiteral("Superficie totale"));
    layout->addWidget(label, 1, 0);
    // Index 4 of TextEnr lives in this frame, whereas the array's other boxes (0, 1, 2, 3 and 5)
    // are created by entryPart. Code that runs through the whole array therefore touches both
    // frames.
    platform::TextBox *total = TextEnr.add(4, FrameChoix);
    total->setLocked(true);
    layout->addWidget(total, 1, 1);
    ImageParcOui = platform::imageButton(FrameChoix, QStringLiteral("ImageParcOui"), QStringLiteral("Choisir la culture"),
                             platform::PictureRole::Validate);
    ImageParcNon = platform::imageButton(FrameChoix, QStringLiteral("ImageParcNon"), QStringLiteral("Abandonner"),
                             platform::PictureRole::Cancel);
    layout->addWidget(ImageParcOui, 2, 0);
    layout->addWidget(ImageParcNon, 2, 1);
    return FrameChoix;
}

// Frame2 has to be assigned before anything else here: the label helper and declarationPart both
// use it as the parent of what they create.
QWidget *K7_EnrAssol::entryPart()
{
    Frame2 = new platform::Frame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setCaption(QStringLiteral("Nouvelles parcelles en campagne"));
    auto *layout = new QGridLayout(Frame2);
    // Captures this, not the frame pointer, so Frame2 is read at each call.
    const auto label = [this](const QString &caption) {
        auto *l = new platform::Label(Frame2);
        l->setCaption(caption);
        return l;
    };
    platform::TextBox *colour = TextEnr.add(2, Frame2);
    colour->setLocked(true);
    colour->setMaximumWidth(40);
    layout->addWidget(colour, 0, 3, Qt::AlignRight);
    layout->addWidget(label(QStringLiteral(" Culture")), 1, 0);
    // Index 2 is skipped because it was added above. Boxes 0 and 1 go to columns 1 and 2; box 3 is
    // a special case, since k + 1 would put it in column 4, beyond the four columns the frame
    // uses.
    for (int k : {0, 1, 3}) {
        platform::TextBox *box = TextEnr.add(k, Frame2);
        box->setLocked(true);
        layout->addWidget(box, 1, k == 3 ? 3 : k + 1);
    }
    layout->addWidget(label(QStringLiteral(" Groupe cultural")), 2, 0);
    platform::TextBox *group = TextEnr.add(5, Frame2);
    group->setLocked(true);
    layout->addWidget(group, 2, 1, 1, 2);
    CommandGroupe = new platform::CommandButton(Frame2);
    CommandGroupe->setObjectName(QStringLiteral("CommandGroupe"));
    CommandGroupe->setCaption(QStringLiteral("Groupes culturaux"));
    layout->addWidget(CommandGroupe, 2, 3);
    layout->addWidget(label(QStringLiteral(" Date d'entrée")), 3, 0);
    MaskEdBoxDate = new platform::MaskEdBox(Frame2);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate"));
    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::NoAction);
    layout->addWidget(MaskEdBoxDate, 3, 1);
    CommandDate = new platform::CommandButton(Frame2);
    CommandDate->setObjectName(QStringLiteral("CommandDate"));
    CommandDate->setCaption(QStringLiteral("..."));
    layout->addWidget(CommandDate, 3, 2, Qt::AlignLeft);
    layout->addWidget(label(QStringLiteral(" Observation")), 4, 0);
    TextObs = new platform::TextBox(Frame2);
    TextObs->setObjectName(QStringLiteral("TextObs"));
    TextObs->setStored(platform::storedIn(CropPlanParcelRecord::Observation));
    layout->addWidget(TextObs, 4, 1, 1, 3);
    // Row 5, across all four columns. The call creates FrameDeclar as a child of Frame2, so it
    // cannot be moved to the constructor ahead of entryPart.
    layout->addWidget(declarationPart(), 5, 0, 1, 4);
    ImageSuiteOui = platform::imageButton(Frame2, QStringLiteral("ImageSuiteOui"), QStringLiteral("Enregistrer"),
                              platform::PictureRole::Save);
    ImageSuiteNon = platform::imageButton(Frame2, QStringLiteral("ImageSuiteNon"), QStringLiteral("Annuler"),
                              platform::PictureRole::Cancel);
    layout->addWidget(ImageSuiteOui, 6, 2);
    layout->addWidget(ImageSuiteNon, 6, 3);
    return Frame2;
}

// Rows 0 to 3 hold the code lists, 4 and 5 the two text boxes, 6 and 7 the check boxes. Requires
// Frame2 to exist already.
QWidget *K7_EnrAssol::declarationPart()
{
    FrameDeclar = new platform::Frame(Frame2);
    FrameDeclar->setObjectName(QStringLiteral("FrameDeclar"));
    FrameDeclar->setCaption(QStringLiteral("Infos pour Déclaration de Surfaces"));
    auto *layout = new QGridLayout(FrameDeclar);
    const QString captions[] = {QStringLiteral(" A F G N"), QStringLiteral(" PHAE..."),
                                QStringLiteral(" CAD"), QStringLiteral(" BIO")};
    // One index serves the caption, the combo box, its storage field and its edit button: k = 2
    // gives " CAD", ComboDeclar(2), CadCode and ImagePlusDeclar(2). DeclarationListCount must not
    // exceed the four entries of captions and DeclarationCodeFields, and a fifth row would also
    // collide with the text boxes at row 4.
    for (int k = 0; k < DeclarationListCount; ++k) {
        auto *caption = new platform::Label(FrameDeclar);
        caption->setCaption(captions[k]);
        layout->addWidget(caption, k, 0);
        platform::ComboBox *codes = ComboDeclar.add(k, FrameDeclar);
        codes->setStored(platform::storedIn(DeclarationCodeFields[k]));
        layout->addWidget(codes, k, 1);
        layout->addWidget(platform::withPicture(ImagePlusDeclar.add(k, FrameDeclar), QStringLiteral("Modifier la liste"),
                                     platform::PictureRole::Add),
                          k, 2);
    }
    const QString boxes[] = {QStringLiteral(" Code  Variété Riz, Tabac, Chanvre, Blé dur, Semences"),
                             QStringLiteral(" Arbres Fruits à coques")};
    for (int k = 0; k < 2; ++k) {
        auto *caption = new platform::Label(FrameDeclar);
        caption->setCaption(boxes[k]);
        layout->addWidget(caption, 4 + k, 0);
        layout->addWidget(TextNbDeclar.add(k, FrameDeclar), 4 + k, 1);
    }
    // The two boxes differ in how they are bound, so this is done after the loop has created them.
    TextNbDeclar[0]->setStored(platform::storedIn(CropPlanParcelRecord::VarietyCode));
    TextNbDeclar[1]->setUnbound(); // the nut trees, a whole number
    CheckIrrig = new platform::CheckBox(FrameDeclar);
    CheckIrrig->setObjectName(QStringLiteral("CheckIrrig"));
    CheckIrrig->setCaption(QStringLiteral("Aide aux Surfaces Irriguées"));
    CheckEnerg = new platform::CheckBox(FrameDeclar);
    CheckEnerg->setObjectName(QStringLiteral("CheckEnerg"));
    CheckEnerg->setCaption(QStringLiteral("Aide aux Cultures énergétiques"));
    layout->addWidget(CheckIrrig, 6, 0, 1, 2);
    layout->addWidget(CheckEnerg, 7, 0, 1, 2);
    return FrameDeclar;
}

// The warning text and the confirm button share row 0, the list of parcels to remove spans both
// columns below, and the close button comes last.
QWidget *K7_EnrAssol::removalPart()
{
    FrameRetrait = new platform::Frame(this);
    FrameRetrait->setObjectName(QStringLiteral("FrameRetrait"));
    FrameRetrait->setCaption(QStringLiteral("Retrait de l'assolement "));
    auto *layout = new QGridLayout(FrameRetrait);
    TextRetrait = new platform::MultiLineTextBox(FrameRetrait);
    TextRetrait->setObjectName(QStringLiteral("TextRetrait"));
    TextRetrait->setText(removalWarning());
    TextRetrait->setReadOnly(true);
    layout->addWidget(TextRetrait, 0, 0);
    ListRetrait = new platform::ListBox(FrameRetrait);
    ListRetrait->setObjectName(QStringLiteral("ListRetrait"));
    layout->addWidget(ListRetrait, 1, 0, 1, 2);
    // A control array with the single element 0, which is why its connection drops the index
    // before calling the handler.
    layout->addWidget(platform::withPicture(ImageOkRetrait.add(0, FrameRetrait), QStringLiteral("Confirmer le retrait"),
                                 platform::PictureRole::Validate),
                      0, 1);
    ImageFermerRetrait = platform::imageButton(FrameRetrait, QStringLiteral("ImageFermerRetrait"), QStringLiteral("Fermer"),
                                   platform::PictureRole::Cancel);
    layout->addWidget(ImageFermerRetrait, 2, 1);
    return FrameRetrait;
}

QWidget *K7_EnrAssol::toolPart()
{
    auto *strip = new QWidget(this);
    auto *layout = new QHBoxLayout(strip);
    const QString commands[] = {QStringLiteral("Cultures en Assolement"),
                                QStringLiteral("Reprise de l'assolement pour la Campagne suivante")};
    // The index reaches Command_Click: 0 is the crops button, 1 the carry-over to the next
    // campaign. Reordering the captions without changing that handler would swap the actions.
    for (int k = 0; k < 2; ++k) {
        platform::CommandButton *button = Command.add(k, strip);
        button->setCaption(commands[k]);
        layout->addWidget(button);
    }
    layout->addStretch();
    ImageImpr = platform::imageButton(strip, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"), platform::PictureRole::Print);
    using app::DocumentImage;
    // The help image receives the same document name that the F1 handler opens; the two should be
    // changed together.
    ImageAide = app::documentImage(this, strip, DocumentImage::ImageAide, CropPlanHelp.toString());
    ImageAcrobat = app::documentImage(this, strip, DocumentImage::ImageAcrobat);
    ImageRtf = app::documentImage(this, strip, DocumentImage::ImageRtf);
    ImageWeb = app::documentImage(this, strip, DocumentImage::ImageWeb);
    for (QWidget *image : {ImageImpr, ImageAide, ImageAcrobat, ImageRtf, ImageWeb})
        layout->addWidget(image);
    return strip;
}

// Runs once, after all the parts are built. A control array puts the element index first in the
// arguments, and the lambdas drop signal arguments the handlers don't take. Passing this as
// context ends the connections with the form.
void K7_EnrAssol::connectHandlers()
{
    using platform::ImageButton;
    // The press position and the other arguments are dropped; the handler decides from the button
    // alone, and the grid's tooltip announces the right button for retaining the selected parcels.
    connect(GridParc, &platform::FlexGrid::MouseDown, this,
            [this](int button, int, int, int) { GridParc_MouseDown(button); });
    ListParcChoix.connect(&platform::ListBox::KeyDown, this,
                          [this](int index, int keyCode, int) { ListParcChoix_KeyDown(index, keyCode); });
    connect(ImageParcNon, &ImageButton::Click, this, &K7_EnrAssol::ImageParcNon_Click);
    connect(ImageParcOui, &ImageButton::Click, this, &K7_EnrAssol::ImageParcOui_Click);
    connect(CommandGroupe, &platform::CommandButton::Click, this, &K7_EnrAssol::CommandGroupe_Click);
    connect(CommandDate, &platform::CommandButton::Click, this, &K7_EnrAssol::CommandDate_Click);
    connect(ImageSuiteOui, &ImageButton::Click, this, &K7_EnrAssol::ImageSuiteOui_Click);
    connect(ImageSuiteNon, &ImageButton::Click, this, &K7_EnrAssol::ImageSuiteNon_Click);
    connect(GridParcCamp, &platform::FlexGrid::KeyDown, this,
            [this](int keyCode, int) { GridParcCamp_KeyDown(keyCode); });
    ImageOkRetrait.connect(&ImageButton::Click, this, [this](int) { ImageOkRetrait_Click(); });
    connect(ImageFermerRetrait, &ImageButton::Click, this, &K7_EnrAssol::ImageFermerRetrait_Click);
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_EnrAssol::LabelPrecSuiv_Click);
    connect(LabelGridParcCamp, &platform::Label::Click, this, &K7_EnrAssol::LabelGridParcCamp_Click);
    connect(Frame4, &platform::Frame::DblClick, this, &K7_EnrAssol::Frame4_DblClick);
    ImagePlusDeclar.connect(&ImageButton::Click, this, &K7_EnrAssol::ImagePlusDeclar_Click);
    connect(ImagePlus, &ImageButton::Click, this, &K7_EnrAssol::ImagePlus_Click);
    Command.connect(&platform::CommandButton::Click, this, &K7_EnrAssol::Command_Click);
    connect(ImageImpr, &ImageButton::Click, this, &K7_EnrAssol::ImageImpr_Click);
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, CropPlanHelp.toString());
    });
}


} // namespace cropplan
