/*
 * Builds one correction window for sowings, treatments and fertilisations, driven by an
 * InputCorrectionKind that supplies the captions, the rows and the functions to load, recompute,
 * modify and delete. The boxes are created first, then bound to their record fields, then
 * connected. Most handlers follow one cycle: form() copies the boxes into an InputForm, a function
 * outside the screen changes that copy, and show() puts it back. Between those cycles m_values
 * keeps what the loading found, m_lastTotal the last total time and m_mixSequence the mix number,
 * which no box shows in full.
 */
#include "records/InputCorrectionScreen.h"

#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/NumberText.h"
#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/Palette.h"
#include "platform/ShownText.h"
#include "platform/TextGuard.h"
#include "records/CorrectionFlow.h"
#include "records/FertilisationCorrection.h"
#include "records/FertilisationRecord.h"
#include "records/InputBoxBinding.h"
#include "records/InterventionEntry.h"
#include "records/SowingEntry.h"
#include "records/RecordScreenParts.h"
#include "records/SowingCorrection.h"
#include "records/TreatmentCorrection.h"
#include "records/PhytoEntry.h"
#include "records/PhytoSave.h"
#include "platform/ListBox.h"
#include "platform/SideBySide.h"
#include "records/SowingSave.h"
#include "records/FertilisationSave.h"
#include "storage/DateText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace records {

namespace {

using parts::caption;
using parts::EquipmentCatalogueOpener;
using parts::SeedCatalogueOpener;

// The columns of the entry frame's rows left of the stock and the totals.
constexpr int EntryColumns = 8;

// A block of the entry frame's rows from `row` on, with columns of its own:
// its frames do not widen the columns of the rows above, where a product's
// name shows whole, so that the stock and the totals stay in view beside it
// on a laptop's screen.
QGridLayout *blockOfRows(QGridLayout *grid, int row, int rows)
{
    // The nested grid fills the given rows over the eight entry columns, so nothing else may be
    // placed in those cells of the outer grid.
    auto *block = new QGridLayout;
    block->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(block, row, 0, rows, EntryColumns);
    return block;
}

// The first two names over the quantities, in two pairs of columns of
// their own, which a window too narrow for both lays one under the other.
std::array<QGridLayout *, 2> namePairs(QGridLayout *grid)
{
    auto *pairs = new platform::SideBySide;
    pairs->setContentsMargins(0, 0, 0, 0);
    std::array<QGridLayout *, 2> pair{new QGridLayout, new QGridLayout};
    for (QGridLayout *columns : pair) {
        columns->setContentsMargins(0, 0, 0, 0);
        pairs->addLayout(columns);
    }
    // Takes columns 4 to 7 of rows 0 and 1, the right half of the entry columns; the date, surface
    // and unit price stay in columns 0 to 3.
    grid->addLayout(pairs, 0, 4, 2, EntryColumns - 4);
    return pair;
}

// The order is that of TextCompo, of InputForm::units and of FertilisationRecord::UnitsPerHa: the
// same index k is used in all four, so an element moved here alone would show under the wrong
// caption.
const QString ElementCaptions[12] = {
    QStringLiteral(" N/ha"),  QStringLiteral(" P/ha"),  QStringLiteral(" K/ha"),  QStringLiteral(" CaO/ha"),
    QStringLiteral(" So/ha"), QStringLiteral(" Mg/ha"), QStringLiteral(" Bo/ha"), QStringLiteral(" Mn/ha"),
    QStringLiteral(" Zn/ha"), QStringLiteral(" Cu/ha"), QStringLiteral(" Mo/ha"), QStringLiteral(" Fe/ha")};

} // namespace

// The values are positional and must follow the member order of InputCorrectionKind. The number
// after the three name captions is the index of the name that stays open to typing, here 2, the
// variety; the other two are greyed.
InputCorrectionKind sowingCorrection()
{
    return {u"K7_ConsSemis",
            QStringLiteral(" 3Verdane - Orvalandrie - Consultation Semis - Plantation"),
            InputRows::Sowing,
            &SowingFields,
            QStringLiteral(" Sup."),
            {QStringLiteral(" Famille"), QStringLiteral(" Culture"), QStringLiteral(" Variété")},
            2,
            {QStringLiteral(" Semence/ha"), QStringLiteral(" Total Semence")},
            sowing::SaveTitle,
            sowing::WriteFailedText,
            u"K7_ProposMatTract",
            parts::CatalogueTag,
            false,
            true,
            sowingCorrectedFile,
            loadSowing,
            sowingBoxLeft,
            modifySowing,
            deleteSowing};
}

// The third name has no caption, so the screen creates no TextEnr[2]; the crop, index 1, is the
// name open to typing. The equipment tag is left empty, and the equipment picture then opens its
// catalogue without touching PickListName.
InputCorrectionKind treatmentCorrection()
{
    return {u"K7_ConsPhytos",
            QStringLiteral("Verdane - Orvalandrie 3 - Consultation Phytos"),
            InputRows::Treatment,
            &TreatmentFields,
            QStringLiteral(" Ha HZNT"),
            {QStringLiteral(" Produit"), QStringLiteral(" Culture"), QString()},
            1,
            {QStringLiteral(" Produit/ha"), QStringLiteral(" Produit Total")},
            phyto::SaveTitle,
            phyto::WriteFailedText,
            u"K7_ProposMatPulvés",
            {},
            false,
            true,
            treatmentCorrectedFile,
            loadTreatment,
            treatmentBoxLeft,
            modifyTreatment,
            deleteTreatment};
}

// The index -1 matches none of the three names, so each of them is shown greyed. The third
// caption, the period, is placed by fertilisationRows and not with the first two.
InputCorrectionKind fertilisationCorrection()
{
    return {u"K7_ConsEngrais",
            QStringLiteral("Verdane - Orvalandrie 3 - Consultation Fertilisation"),
            InputRows::Fertilisation,
            &FertilisationFields,
            QStringLiteral(" Sup."),
            {QStringLiteral(" Engrais"), QStringLiteral(" Sup/Form"), QStringLiteral(" Période")},
            -1,
            {QStringLiteral(" Engrais/Ha"), QStringLiteral(" Total Engrais")},
            fert::SaveTitle,
            fert::WriteFailedText,
            u"K7_ProposMatTract",
            parts::CatalogueTag,
            true,
            false,
            fertilisationCorrectedFile,
            loadFertilisation,
            fertilisationBoxLeft,
            modifyFertilisation,
            deleteFertilisation};
}

// The order matters: entryFrame creates the boxes, and declareStoredTexts and connectBoxes then
// work on them, so neither can move above it. Nothing is read from the files here; that waits for
// Form_Load.
InputCorrectionScreen::InputCorrectionScreen(InputCorrectionKind kind)
    : m_kind(std::move(kind))
{
    setObjectName(m_kind.name.toString());
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(app::documentImage(this, content, app::DocumentImage::ImageImprEcran));
    layout->addLayout(bar);
    layout->addWidget(entryFrame());
    layout->addStretch();
    setScrollingContent(content);
    // The window as large as its controls need; opening bounds it to the free area.
    resize(content->sizeHint());
    // In no layout, so it has to be given its size and place by hand and floats over the entry
    // rows.
    FrameCalendrier = new app::CalendarFrame(this);
    FrameCalendrier->adjustSize();
    FrameCalendrier->move(10, 60);
    declareStoredTexts();
    connectBoxes();
}

// At most 11 characters, or as many as the field the box is then bound to.
platform::TextBox *InputCorrectionScreen::numberBox(platform::TextBox *box)
{
    // Set before any binding, since setStored or setUnbound may later put the field's own limit in
    // its place; calling this on a box already bound would bring the 11 back.
    box->setMaxLength(11);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(90);
    return box;
}

// Filled by the loading and the computations, never typed.
void InputCorrectionScreen::shownOnly(platform::TextBox *box)
{
    // A disabled box takes no focus and no key, so its LostFocus never starts a computation; the
    // grey base marks it as computed.
    box->setEnabled(false);
    platform::keepShownTextWhole(box);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, platform::palette::ShownOnlyGrey);
    box->setPalette(palette);
}

// Builds the whole frame for each of the three kinds. The common boxes come first, because the
// kind's own rows pick up TextEnr[2], the name pairs' grid and the totals' grid made before them,
// and the pictures to modify and delete are attached at the end.
QWidget *InputCorrectionScreen::entryFrame()
{
    FrameEnr = parts::frame(QStringLiteral("FrameEnr"), QString(), this);
    // The operation's rows beside the stock and the totals, over the people
    // beside the conditions; a window too narrow for them lays each under
    // the other.
    auto *layout = new QVBoxLayout(FrameEnr);
    auto *upper = new platform::SideBySide;
    layout->addLayout(upper);
    auto *grid = new QGridLayout;
    // Only the operation's rows stretch, with a factor of 1; the totals keep their natural width
    // at the top left of their part.
    upper->addLayout(grid, 1);
    auto *totalsPart = new QWidget(FrameEnr);
    auto *totals = new QGridLayout(totalsPart);
    totals->setContentsMargins(0, 0, 0, 0);
    upper->addWidget(totalsPart, 0, Qt::AlignLeft | Qt::AlignTop);

    auto *dateRow = new QHBoxLayout;
    MaskEdBoxDate = new platform::MaskEdBox(FrameEnr);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate"));
    MaskEdBoxDate->setFixedWidth(100);
    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::NoAction);
    CommandDate = new platform::CommandButton(FrameEnr);
    CommandDate->setObjectName(QStringLiteral("CommandDate"));
    CommandDate->setCaption(QStringLiteral("..."));
    CommandDate->setMaximumWidth(30);
    // FrameCalendrier is read at the click and not now: the constructor creates the calendar only
    // after this frame is built.
    connect(CommandDate, &platform::CommandButton::Click, this, [this] { FrameCalendrier->showFor(MaskEdBoxDate); });
    TextCampagne = new platform::TextBox(FrameEnr);
    TextCampagne->setObjectName(QStringLiteral("TextCampagne"));
    TextCampagne->setFixedWidth(60);
    TextCampagne->setAlignment(Qt::AlignCenter);
    TextCampagne->setMaxLength(11);
    dateRow->addWidget(MaskEdBoxDate);
    dateRow->addWidget(CommandDate);
    dateRow->addWidget(TextCampagne);
    grid->addWidget(caption(QStringLiteral(" Date"), FrameEnr), 0, 0);
    grid->addLayout(dateRow, 0, 1);
    grid->addWidget(caption(m_kind.surfaceCaption, FrameEnr), 0, 2);
    grid->addWidget(numberBox(TextNb.add(box::Surface, FrameEnr)), 0, 3);
    // A name without a caption gets no box at all. form(), show() and connectBoxes() go through
    // TextEnr.indices(), so they pass over the gap without a test of their own.
    for (int i = 0; i < 3; ++i) {
        if (m_kind.nameCaptions[i].isEmpty())
            continue;
        TextEnr.add(i, FrameEnr)->setMaxLength(40);
        TextEnr[i]->setMaximumWidth(260);
        if (i != m_kind.editableName)
            shownOnly(TextEnr[i]);
    }
    const std::array<QGridLayout *, 2> pairs = namePairs(grid);
    // Names 0 and 1 are used without a test, so every kind must give both a caption; the third is
    // placed by the rows of the kinds that have it.
    for (int i : {0, 1}) {
        pairs[i]->addWidget(caption(m_kind.nameCaptions[i], FrameEnr), 0, 0);
        pairs[i]->addWidget(TextEnr[i], 0, 1);
    }
    TextStock = numberBox(new platform::TextBox(FrameEnr));
    TextStock->setObjectName(QStringLiteral("TextStock"));
    shownOnly(TextStock);
    totals->addWidget(caption(QStringLiteral(" Stock"), FrameEnr), 0, 0);
    totals->addWidget(TextStock, 0, 1);

    productRows(grid, pairs, totals);
    // Only the chosen kind's controls are created. form() and show() test the pointers of the
    // others, and a control added to one kind's rows needs the same test there.
    switch (m_kind.rows) {
    case InputRows::Sowing: sowingRows(grid); break;
    case InputRows::Treatment: treatmentRows(grid, totals); break;
    case InputRows::Fertilisation: fertilisationRows(grid); break;
    }

    auto *lower = new platform::SideBySide;
    layout->addLayout(lower);
    auto *people = new QGridLayout;
    lower->addLayout(people);
    const QString names[] = {QStringLiteral(" Intervenant"), QStringLiteral(" Prescripteur")};
    // The combo and its picture share an index, which ImagePlus_Click passes on to openListEditor
    // to tell which list to edit.
    for (int index : {0, 1}) {
        ComboEnr.add(index, FrameEnr)->setEditable(true);
        people->addWidget(caption(names[index], FrameEnr), index, 0);
        auto *row = new QHBoxLayout;
        row->addWidget(ComboEnr[index], 1);
        row->addWidget(parts::listEditorImage(ImagePlus, index, FrameEnr));
        people->addLayout(row, index, 1);
    }
    TextObs = new platform::TextBox(FrameEnr);
    TextObs->setObjectName(QStringLiteral("TextObs"));
    TextObs->setMaxLength(150);
    people->addWidget(caption(QStringLiteral(" Observation"), FrameEnr), 2, 0);
    people->addWidget(TextObs, 2, 1);
    // The conditions take the rest of the frame's width: the pictures stand
    // under the content, kept in view.
    lower->addWidget(parts::conditionsFrame(FrameEnr, ComboEnr, ComboHeure, ImagePlus), 1);
    ImageSuiteNon = platform::imageButton(FrameEnr, QStringLiteral("ImageSuiteNon"), QStringLiteral("Supprimer"),
                                          platform::PictureRole::Delete);
    ImageSuiteOui = platform::imageButton(FrameEnr, QStringLiteral("ImageSuiteOui"), QStringLiteral("Modifier"),
                                          platform::PictureRole::Save);
    keepInView(ImageSuiteNon, Qt::AlignRight);
    keepInView(ImageSuiteOui, Qt::AlignRight);
    connect(ImageSuiteOui, &platform::ImageButton::Click, this, &InputCorrectionScreen::ImageSuiteOui_Click);
    connect(ImageSuiteNon, &platform::ImageButton::Click, this, &InputCorrectionScreen::ImageSuiteNon_Click);
    // One handler serves the array; the index it gets decides between the two catalogues and a
    // list editor.
    ImagePlus.connect(&platform::ImageButton::Click, this, [this](int index) { ImagePlus_Click(index); });
    return FrameEnr;
}

// Unit price, quantities, the product and global costs.
void InputCorrectionScreen::productRows(QGridLayout *grid, const std::array<QGridLayout *, 2> &pairs,
                                        QGridLayout *totals)
{
    // Fills the second row of the name pairs and rows 1 to 4 of the totals, under the stock in row
    // 0. The two quantities are typed, and each is recomputed from the other when it is left.
    TextNbPxUnit = numberBox(new platform::TextBox(FrameEnr));
    TextNbPxUnit->setObjectName(QStringLiteral("TextNbPxUnit"));
    grid->addWidget(caption(QStringLiteral(" Px unit"), FrameEnr), 1, 2);
    grid->addWidget(TextNbPxUnit, 1, 3);
    pairs[0]->addWidget(caption(QStringLiteral(" Qté/ha"), FrameEnr), 1, 0);
    auto *dose = new QHBoxLayout;
    dose->addWidget(numberBox(TextNb.add(box::QuantityPerHa, FrameEnr)));
    if (m_kind.rows == InputRows::Treatment) {
        // The dose's unit: the record keeps none, so it stays empty.
        TextU = new platform::TextBox(FrameEnr);
        TextU->setObjectName(QStringLiteral("TextU"));
        TextU->setFixedWidth(40);
        shownOnly(TextU);
        dose->addWidget(TextU);
    }
    dose->addStretch();
    pairs[0]->addLayout(dose, 1, 1);
    pairs[1]->addWidget(caption(QStringLiteral(" Qté totale"), FrameEnr), 1, 0);
    pairs[1]->addWidget(numberBox(TextNb.add(box::Quantity, FrameEnr)), 1, 1);
    const QString costCaptions[] = {m_kind.productCostCaptions[0], m_kind.productCostCaptions[1],
                                    QStringLiteral(" Global/ha"), QStringLiteral(" Global total")};
    // Boxes 0 and 1 are the product's costs in TextNbTot, 2 and 3 the global costs in TextNbGlob:
    // i = 3 becomes TextNbGlob[1] on row 4. A control added to the totals has to start at row 5,
    // as the mix box does.
    for (int i = 0; i < 4; ++i) {
        platform::TextBox *cost = numberBox(i < 2 ? TextNbTot.add(i, FrameEnr) : TextNbGlob.add(i - 2, FrameEnr));
        shownOnly(cost);
        totals->addWidget(caption(costCaptions[i], FrameEnr), 1 + i, 0);
        totals->addWidget(cost, 1 + i, 1);
    }
}

// Expects TextEnr[2], the variety, to exist already and only gives it its place, beside the
// picture that opens the seed catalogue.
void InputCorrectionScreen::sowingRows(QGridLayout *grid)
{
    auto *variety = new QHBoxLayout;
    variety->addWidget(TextEnr[2], 1);
    variety->addWidget(parts::plusImage(ImagePlus, SeedCatalogueOpener, QString(), FrameEnr));
    grid->addWidget(caption(m_kind.nameCaptions[2], FrameEnr), 1, 0);
    grid->addLayout(variety, 1, 1);
    const QString densities[] = {QStringLiteral(" Densité/ml"), QStringLiteral(" Densité/m2"),
                                 QStringLiteral(" Densité/ha")};
    // Counts on the three density indexes following each other in the order of the captions, as
    // bindSowingBoxes binds each by its own name. The last one, i = 2, lands in columns 4 and 5.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(caption(densities[i], FrameEnr), 2, 2 * i);
        grid->addWidget(numberBox(TextNb.add(box::DensityPerMetre + i, FrameEnr)), 2, 2 * i + 1);
    }
    TextGnis = new platform::TextBox(FrameEnr);
    TextGnis->setObjectName(QStringLiteral("TextGnis"));
    grid->addWidget(caption(QStringLiteral(" GNIS"), FrameEnr), 3, 0);
    grid->addWidget(TextGnis, 3, 1);
    CheckCipan = new platform::CheckBox(FrameEnr);
    CheckCipan->setObjectName(QStringLiteral("CheckCipan"));
    CheckCipan->setCaption(QStringLiteral("CIPAN"));
    CheckIrrig = new platform::CheckBox(FrameEnr);
    CheckIrrig->setObjectName(QStringLiteral("CheckIrrig"));
    CheckIrrig->setCaption(QStringLiteral("Irrigation"));
    grid->addWidget(CheckCipan, 3, 2);
    grid->addWidget(CheckIrrig, 3, 3);
    // Starts beside the GNIS row and spans two rows and columns 4 to 7, to the edge of the entry
    // columns.
    grid->addWidget(equipmentFrame(FrameEnr), 3, 4, 2, 4);
}

// Adds the target, the spray volume, the product's limits and risks and the mix box. ListRisk,
// created here only, also serves form() and show() as the sign that the screen is a treatment.
void InputCorrectionScreen::treatmentRows(QGridLayout *grid, QGridLayout *totals)
{
    // Index 8 comes after the two people, 0 and 1, and the six conditions, 2 to 7, so the loops
    // over those never touch the target.
    ComboEnr.add(8, FrameEnr)->setEditable(true);
    ImageAbeille = caption(QString(), FrameEnr);
    ImageAbeille->setObjectName(QStringLiteral("ImageAbeille"));
    ImageAbeille->setVisible(false);
    auto *target = new QHBoxLayout;
    target->addWidget(ComboEnr[8], 1);
    target->addWidget(ImageAbeille);
    grid->addWidget(caption(QStringLiteral(" Cible"), FrameEnr), 1, 0);
    grid->addLayout(target, 1, 1);
    // The spray volume and the application number take the focus; the
    // product's limits are shown.
    const struct {
        QStringView caption;
        int box;
        int row;
        int column;
    } limits[] = {{u" Bouillie/ha", 6, 2, 0},  {u" Nb maxi", 7, 2, 2}, {u" No Inter", 8, 2, 4},
                  {u" DAR", 9, 2, 6},          {u" ZNT Produit", 10, 3, 0}, {u" Toxi", 11, 3, 2},
                  {u" DRB", 12, 4, 0},         {u" Rentrée", 13, 4, 2}};
    // Rows below 3 go to the main grid, the others to the block with their number reduced by 3:
    // row 4, with DRB and Rentrée, becomes row 1 of the block.
    constexpr int LowerRows = 3;
    QGridLayout *lower = blockOfRows(grid, LowerRows, 3);
    for (const auto &limit : limits) {
        platform::TextBox *box = numberBox(TextNb.add(limit.box, FrameEnr));
        if (limit.box != phyto::SprayVolume && limit.box != phyto::ApplicationNo)
            shownOnly(box);
        QGridLayout *rows = limit.row < LowerRows ? grid : lower;
        const int row = limit.row < LowerRows ? limit.row : limit.row - LowerRows;
        rows->addWidget(caption(limit.caption.toString(), FrameEnr), row, limit.column);
        rows->addWidget(box, row, limit.column + 1);
    }
    ListRisk = new platform::ListBox(FrameEnr);
    ListRisk->setObjectName(QStringLiteral("ListRisk"));
    ListRisk->setMaximumHeight(50);
    lower->addWidget(caption(QStringLiteral(" Risques"), FrameEnr), 0, 4);
    lower->addWidget(ListRisk, 0, 5, 2, 1);
    CheckMelange = new platform::CheckBox(FrameEnr);
    CheckMelange->setObjectName(QStringLiteral("CheckMelange"));
    CheckMelange->setCaption(QStringLiteral("Mélange"));
    totals->addWidget(CheckMelange, 5, 0, 1, 2);
    lower->addWidget(equipmentFrame(FrameEnr), 0, 6, 3, 2);
    connect(CheckMelange, &platform::CheckBox::Click, this, &InputCorrectionScreen::CheckMelange_Click);
    // A click on the crop box replaces its text with the consulted crop of the shared state,
    // whatever was typed there.
    connect(TextEnr[1], &platform::TextBox::Click, this,
            [this] { TextEnr[1]->setText(app::state().ConsultedCrop); });
}

// Places the period and the buried box, then the twelve element contents beside the equipment. The
// contents are computed figures and cannot be typed.
void InputCorrectionScreen::fertilisationRows(QGridLayout *grid)
{
    grid->addWidget(caption(m_kind.nameCaptions[2], FrameEnr), 1, 0);
    auto *period = new QHBoxLayout;
    period->addWidget(TextEnr[2], 1);
    // The spreading periods' picture: no action here.
    period->addWidget(platform::imageButton(FrameEnr, QStringLiteral("ImageInterdit"),
                                            QStringLiteral("Périodes d'épandages"), platform::PictureRole::Agenda));
    CheckEnfoui = new platform::CheckBox(FrameEnr);
    CheckEnfoui->setObjectName(QStringLiteral("CheckEnfoui"));
    CheckEnfoui->setCaption(QStringLiteral("Enfoui"));
    period->addWidget(CheckEnfoui);
    grid->addLayout(period, 1, 1);
    auto *composition = parts::frame(QStringLiteral("Frame3"), QString(), FrameEnr);
    auto *elements = new QGridLayout(composition);
    // Three elements to a column, each with its caption on the left: k = 7, Mn, goes to row 1,
    // with its caption in column 4 and its box in column 5.
    for (int k = 0; k < 12; ++k) {
        platform::TextBox *units = numberBox(TextCompo.add(k, composition));
        // Bound here with its creation, which is why the fertilisation case of declareStoredTexts
        // has nothing left to bind. It follows numberBox, so the field's limit replaces the
        // general one.
        units->setStored(platform::storedIn(FertilisationRecord::UnitsPerHa[std::size_t(k)]));
        units->setFixedWidth(50);
        shownOnly(units);
        elements->addWidget(caption(ElementCaptions[k], composition), k % 3, 2 * (k / 3));
        elements->addWidget(units, k % 3, 2 * (k / 3) + 1);
    }
    // Under the product's rows, on their own columns; a window too narrow
    // for both lays the equipment under the contents.
    auto *lower = new platform::SideBySide;
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(composition);
    lower->addWidget(equipmentFrame(FrameEnr));
    // Covers rows 2 to 4 across the eight entry columns, leaving rows 0 and 1 to the names and
    // quantities.
    grid->addLayout(lower, 2, 0, 3, EntryColumns);
}

// Called by the rows of each kind, which choose where the frame stands. It creates the boxes for
// the equipment, times and work costs that the common binding and handlers rely on, so a new kind
// must call it too.
QWidget *InputCorrectionScreen::equipmentFrame(QWidget *parent)
{
    auto *frame = parts::frame(QStringLiteral("FrameMatos"), QString(), parent);
    auto *grid = new QGridLayout(frame);
    TextMatos = new platform::TextBox(frame);
    TextMatos->setObjectName(QStringLiteral("TextMatos"));
    TextMatos->setMaxLength(40);
    // Grey like the computed boxes but left enabled: a key pressed in it has to reach
    // TextMatos_KeyPress, which drops the equipment.
    QPalette palette = TextMatos->palette();
    palette.setColor(QPalette::Base, platform::palette::ShownOnlyGrey);
    TextMatos->setPalette(palette);
    auto *equipment = new QHBoxLayout;
    equipment->addWidget(TextMatos, 1);
    equipment->addWidget(parts::plusImage(ImagePlus, EquipmentCatalogueOpener, QString(), frame));
    grid->addWidget(caption(QStringLiteral(" Matériel associé"), frame), 0, 0);
    grid->addLayout(equipment, 0, 1, 1, 3);
    // Boxes 0 and 1 are the hours and minutes per hectare, 2 and 3 those of the total. Odd indexes
    // are minutes, held to two characters; the first pair is computed, so only the total can be
    // typed.
    for (int k = 0; k < 4; ++k) {
        TextNbEnrTps.add(k, frame)->setAlignment(Qt::AlignRight);
        TextNbEnrTps[k]->setFixedWidth(40);
        if (k % 2 == 1)
            TextNbEnrTps[k]->setMaxLength(2);
        if (k < 2)
            shownOnly(TextNbEnrTps[k]);
    }
    const QString times[] = {QStringLiteral(" Temps/ha"), QStringLiteral(" Temps total")};
    for (int row : {0, 1}) {
        auto *pair = new QHBoxLayout;
        pair->addWidget(TextNbEnrTps[2 * row]);
        pair->addWidget(TextNbEnrTps[2 * row + 1]);
        pair->addStretch();
        grid->addWidget(caption(times[row], frame), 1 + row, 0);
        grid->addLayout(pair, 1 + row, 1);
    }
    const QString costs[] = {QStringLiteral(" Coût horaire"), QStringLiteral(" Coût/ha"), QStringLiteral(" Coût Total")};
    // TextNb 0 to 2 are the hourly, per hectare and total costs, so the box constants must keep
    // these numbers and this order. All three are computed.
    for (int k = 0; k < 3; ++k) {
        shownOnly(numberBox(TextNb.add(k, frame)));
        grid->addWidget(caption(costs[k], frame), 1 + k, 2);
        grid->addWidget(TextNb[k], 1 + k, 3);
    }
    return frame;
}

// The texts take the guards of their fields; the campaign and the times are
// whole numbers. The boxes of one kind only are declared with their rows.
void InputCorrectionScreen::declareStoredTexts()
{
    // Runs once the whole frame is built, since bindInputBoxes reaches boxes created by
    // entryFrame, productRows and equipmentFrame alike. The kind's own binding comes after the
    // common one.
    TextCampagne->setUnbound();
    for (int k : TextNbEnrTps.indices())
        TextNbEnrTps[k]->setUnbound();
    parts::bindInputBoxes(*this, *m_kind.fields);
    switch (m_kind.rows) {
    case InputRows::Sowing: parts::bindSowingBoxes(*this); break;
    case InputRows::Treatment: parts::bindTreatmentBoxes(*this); break;
    case InputRows::Fertilisation: break;
    }
}

// Leaving a number, a time or the unit price starts a recomputation; the names and the observation
// only change colour. The handlers are named by box index, so one function serves a whole array.
void InputCorrectionScreen::connectBoxes()
{
    using platform::LeftAsItWas;
    parts::bindNumberBoxes(TextNb, this, [this](int index) { TextNb_LostFocus(index); },
                           LeftAsItWas::ChangesNothing);
    // m_lastTotal is handed over as well as the handler, because the total time is remembered
    // between two exits and not just read from the boxes.
    parts::bindCorrectionTimeBoxes(TextNbEnrTps, this, [this](int index) { TextNbEnrTps_LostFocus(index); },
                                   m_lastTotal);
    parts::bindNumberBox(TextNbPxUnit, this, [this] { TextNbPxUnit_LostFocus(); }, LeftAsItWas::ChangesNothing);
    connect(TextCampagne, &platform::TextBox::KeyPress, this,
            [this](int &keyAscii) { app::FilterDigitKey(TextCampagne, keyAscii); });
    connect(TextCampagne, &platform::TextBox::LostFocus, this, &InputCorrectionScreen::TextCampagne_LostFocus);
    connect(TextMatos, &platform::TextBox::KeyPress, this, &InputCorrectionScreen::TextMatos_KeyPress);
    for (int i : TextEnr.indices())
        parts::bindFocusColours(TextEnr[i]);
    parts::bindFocusColours(TextObs);
}

// Fills the lists before loading the operation, whose recorded texts then go into the combos. The
// calendar starts on the working date, not on the date of the operation.
void InputCorrectionScreen::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(m_kind.caption));
    FrameCalendrier->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    parts::loadEntryLists(ComboEnr);
    LoadOperation();
}

// Also given to runModification and runDeletion as their reload callback, so it must be able to
// run again on a filled screen: it replaces the loaded values, the remembered time and the boxes
// together.
void InputCorrectionScreen::LoadOperation()
{
    // Without a journal number there is nothing to load, and the boxes stay as they are; the same
    // holds when the load finds no operation.
    if (app::state().JournalRecordNo == 0)
        return;
    if (const std::optional<LoadedOperation> loaded = m_kind.load(app::state().JournalRecordNo)) {
        // Replaced as a whole, since later recomputations, the modify and the deletion measure
        // from these values and would move the stock by a wrong difference if they came from
        // another loading.
        m_values = loaded->values;
        // The stored costs follow the stored total.
        m_lastTotal = totalShown(loaded->form.times[box::TotalHours], loaded->form.times[box::TotalMinutes]);
        // The screen keeps its own family word; others read CurrentFamily.
        if (!m_values.family.isEmpty())
            app::state().CurrentFamily = m_values.family;
        show(loaded->form);
    }
}

// Copies the boxes as they stand, formatted or not. It has to carry everything show() writes back:
// a field missing here would be blanked on screen the next time any box is left.
InputForm InputCorrectionScreen::form() const
{
    InputForm f;
    f.frameCaption = FrameEnr->Caption();
    f.campaign = TextCampagne->Text();
    f.date = MaskEdBoxDate->Text();
    for (int i : TextEnr.indices())
        f.names[i] = TextEnr[i]->Text();
    for (int i : TextNb.indices())
        f.numbers[i] = TextNb[i]->Text();
    for (int k = 0; k < 4; ++k)
        f.times[k] = TextNbEnrTps[k]->Text();
    f.unitPrice = TextNbPxUnit->Text();
    for (int i = 0; i < 2; ++i) {
        f.productCosts[i] = TextNbTot[i]->Text();
        f.globals[i] = TextNbGlob[i]->Text();
    }
    f.stock = TextStock->Text();
    f.equipment = TextMatos->Text();
    f.operatorName = ComboEnr[0]->Text();
    f.prescriber = ComboEnr[1]->Text();
    f.hour = ComboHeure->Text();
    // The six conditions sit in combos 2 to 7, after the two people: conditions[0] is ComboEnr[2].
    for (int i = 0; i < 6; ++i)
        f.conditions[i] = ComboEnr[2 + i]->Text();
    f.observation = TextObs->Text();
    if (TextGnis)
        f.gnis = TextGnis->Text();
    // A kind without this check box gives false, as the pointer is tested before its value is
    // read.
    f.catchCrop = CheckCipan && CheckCipan->Value() == platform::CheckBox::Checked;
    f.irrigation = CheckIrrig && CheckIrrig->Value() == platform::CheckBox::Checked;
    for (int k : TextCompo.indices())
        f.units[k] = TextCompo[k]->Text();
    f.buried = CheckEnfoui && CheckEnfoui->Value() == platform::CheckBox::Checked;
    // The lists are copied as well as the chosen target, because show() replaces the items of both
    // and would otherwise empty them.
    if (ListRisk) {
        f.target = ComboEnr[8]->Text();
        for (int i = 0; i < ComboEnr[8]->ListCount(); ++i)
            f.targets << ComboEnr[8]->List(i);
        for (int i = 0; i < ListRisk->ListCount(); ++i)
            f.risks << ListRisk->List(i);
    }
    // Taken from the member, as the check box tells only whether there is a mix and not its
    // number.
    f.mixSequence = m_mixSequence;
    return f;
}

// The reverse of form(), writing the same boxes. Controls of other kinds are skipped, by their
// indices or by a test of the pointer.
void InputCorrectionScreen::show(const InputForm &f)
{
    FrameEnr->setCaption(f.frameCaption);
    TextCampagne->setText(f.campaign);
    app::showDate(MaskEdBoxDate, f.date);
    for (int i : TextEnr.indices())
        TextEnr[i]->setText(f.names[i]);
    for (int i : TextNb.indices())
        parts::showText(TextNb[i], f.numbers[i]);
    for (int k = 0; k < 4; ++k)
        parts::showText(TextNbEnrTps[k], f.times[k]);
    TextNbPxUnit->setText(f.unitPrice);
    for (int i = 0; i < 2; ++i) {
        TextNbTot[i]->setText(f.productCosts[i]);
        TextNbGlob[i]->setText(f.globals[i]);
    }
    TextStock->setText(f.stock);
    TextMatos->setText(f.equipment);
    ComboEnr[0]->setText(f.operatorName);
    ComboEnr[1]->setText(f.prescriber);
    ComboHeure->setText(f.hour);
    for (int i = 0; i < 6; ++i)
        ComboEnr[2 + i]->setText(f.conditions[i]);
    TextObs->setText(f.observation);
    if (TextGnis)
        TextGnis->setText(f.gnis);
    // Does nothing for a check box this kind does not have, so the three calls below need no
    // switch on the kind.
    const auto tick = [](platform::CheckBox *check, bool ticked) {
        if (check)
            check->setValue(ticked ? platform::CheckBox::Checked : platform::CheckBox::Unchecked);
    };
    tick(CheckCipan, f.catchCrop);
    tick(CheckIrrig, f.irrigation);
    tick(CheckEnfoui, f.buried);
    for (int k : TextCompo.indices())
        TextCompo[k]->setText(f.units[k]);
    if (ListRisk) {
        // A reload lists the product's targets and risks once, not again.
        ComboEnr[8]->replaceItems(f.targets);
        ComboEnr[8]->setText(f.target);
        ListRisk->Clear();
        for (const QString &risk : f.risks)
            ListRisk->AddItem(risk);
        showMix(f.mixSequence);
    }
}

// The box shows the number without running its Click.
void InputCorrectionScreen::showMix(int mixSequence)
{
    m_mixSequence = mixSequence;
    // Holds until the end of the function; without it, setting the value could run
    // CheckMelange_Click, which calls this function again.
    const QSignalBlocker quiet(CheckMelange);
    // A number above 0 means the operation belongs to a mix: 0 gives an unticked grey box, 3 a
    // ticked red one.
    const bool ticked = mixSequence > 0;
    CheckMelange->setValue(ticked ? platform::CheckBox::Checked : platform::CheckBox::Unchecked);
    CheckMelange->setStyleSheet(ticked ? QStringLiteral("color: white; background-color: rgb(255, 0, 0);")
                                       : QStringLiteral("color: black; background-color: %1;").arg(platform::palette::ShownOnlyGrey.name()));
}

void InputCorrectionScreen::CheckMelange_Click()
{
    // The box already holds its new state when this runs, so the new number comes from that state
    // and the number kept before the click.
    showMix(mixAfterClick(m_mixSequence, CheckMelange->Value() == platform::CheckBox::Checked));
}

// One cycle of copy, recompute and show. The kind's function gets the loaded values for the stock
// and m_lastTotal by reference, so a changed surface can update the remembered time.
void InputCorrectionScreen::TextNb_LostFocus(int index)
{
    InputForm f = form();
    m_kind.numberLeft(f, index, m_values, m_lastTotal);
    show(f);
    app::FocusColours(TextNb[index], false);
}

void InputCorrectionScreen::TextNbEnrTps_LostFocus(int index)
{
    InputForm f = form();
    const bool accepted = inputTimeBoxLeft(f, index, m_lastTotal);
    // Shown even when the time was refused, so the boxes match the form before the refusal is
    // dealt with.
    show(f);
    if (!accepted) {
        parts::refuseTimeBox(TextNbEnrTps[index]);
        // Leaves before the colours of an unfocused box are set, so those do not override what
        // refuseTimeBox did to it.
        return;
    }
    app::FocusColours(TextNbEnrTps[index], false);
}

// The price affects neither the quantities nor the time, so only the product and global costs are
// recomputed and the loaded values are not needed.
void InputCorrectionScreen::TextNbPxUnit_LostFocus()
{
    app::FocusColours(TextNbPxUnit, false);
    InputForm f = form();
    refreshProductTotals(f);
    show(f);
}

void InputCorrectionScreen::TextCampagne_LostFocus()
{
    const double year = basic::parseNumber(TextCampagne->Text());
    // Both ends are accepted: 2000 and 2050 stay, 1999 and 2051 empty the box. The emptied text
    // goes on with the form, and the save settles the campaign.
    if (year < 2000 || year > 2050)
        TextCampagne->setText(QString());
}

// Any key is enough, whatever it is: the equipment goes together with its costs and times, so no
// figure is left that belongs to a name no longer there.
void InputCorrectionScreen::TextMatos_KeyPress(int &)
{
    InputForm f = form();
    dropInputEquipment(f);
    show(f);
}

// The name of the pick list is put in the shared state before the catalogue opens, so the two
// steps must keep this order. An index that is neither catalogue is that of a combo, whose list is
// then edited.
void InputCorrectionScreen::ImagePlus_Click(int index)
{
    app::ProcessState &state = app::state();
    if (index == EquipmentCatalogueOpener) {
        if (!m_kind.equipmentTag.isEmpty())
            state.PickListName = m_kind.equipmentTag.toString();
        app::screens().show(m_kind.equipmentCatalogue);
    } else if (index == SeedCatalogueOpener) {
        state.PickListName = QStringLiteral("ProposSem");
        app::screens().show(u"K7_ProposSem");
    } else {
        parts::openListEditor(index);
    }
}

void InputCorrectionScreen::refuse(const CorrectionResult &result)
{
    // Passes on the date box and the time boxes along with the kind's title and failure text, so
    // the common code can deal with a refusal on this screen's own controls.
    refuseCorrection(this, result, {m_kind.saveTitle, m_kind.writeFailed}, MaskEdBoxDate, TextNbEnrTps);
}

// Stops at a date that is not accepted, before the boxes are read. The screen itself writes
// nothing: the check, the reload, the writing and the refusal are handed to runModification as
// functions.
void InputCorrectionScreen::ImageSuiteOui_Click()
{
    if (!app::acceptedDate(MaskEdBoxDate, m_kind.saveTitle))
        return;
    // Read once, so the check and the modify work on the same figures even if a reload fills the
    // boxes in between. The functions below hold it by reference and must be called before this
    // handler returns.
    const InputForm typed = form();
    runModification(
        this, m_kind.name, m_kind.file(),
        [&](int journalNo) { return checkInputForm(m_kind.file(), journalNo, typed); },
        m_kind.asksModify ? std::function<void()>([this] { LoadOperation(); }) : nullptr,
        [&](int journalNo) { return m_kind.modify(journalNo, typed, m_values); },
        [this](const CorrectionResult &result) { refuse(result); });
}

// The deletion gets m_values and not the boxes, so a quantity typed but not saved has no effect on
// what is given back to the stock. A kind that does not reload passes an empty callback.
void InputCorrectionScreen::ImageSuiteNon_Click()
{
    runDeletion(this, m_kind.name, m_kind.file(), {m_kind.saveTitle, m_kind.writeFailed},
                m_kind.declinedDeletionReloads ? std::function<void()>([this] { LoadOperation(); }) : nullptr,
                [this](int journalNo) { return m_kind.remove(journalNo, m_values); });
}

} // namespace records
