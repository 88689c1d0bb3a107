/*
 * Lays the manure catalogue screen out in three columns: the species options above the products,
 * the card of one product, and its analysis, storage and stock. The constructor has each builder
 * function create a frame and fill the control arrays, under index numbers that the rest of the
 * screen uses to reach a box. Stored fields are declared and clicks bound only once the columns
 * stand, since both steps work on the controls created there. The card and supply frames start
 * disabled, so nothing can be typed until other code enables them.
 */
#include "catalogues/K7_ProposAmendOrg.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PickListWindow.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/SideBySide.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The controls of the organic manure catalogue screen and where they stand.

namespace catalogues {

namespace {

using M = ManureProductRecord;

constexpr QStringView ManureHelpDocument = u"04-Propos_MO.pdf";

// The position of a caption is the index of its TextCompo box, so moving one here would relabel a
// box without moving its value.
constexpr const char *ManureContentCaptions[14] = {
    " N",    " P2O5",   " K2O",      " CaO",      " Soufre", " Magnésie", " Bore",
    " Manganèse", " Zinc", " Cuivre", " Molybdène", " Fer", " pH", " % MS"};

// The items are UTF-8 literals with accents, such as "Acidité forte", hence fromUtf8. They keep
// the order of the call.
void addItems(platform::ComboBox *combo, std::initializer_list<const char *> items)
{
    for (const char *item : items)
        combo->AddItem(QString::fromUtf8(item));
}

} // namespace

// The three columns must be added before the last two calls: ImageInterdit, for one, is set only
// in cardFrame, and bindBoxes connects to it.
K7_ProposAmendOrg::K7_ProposAmendOrg()
    : ProductScreen(manure::DeletionQuestion, manure::DeletionTitle),
      m_catalogue(listSortsBefore)
{
    setObjectName(Name.toString());
    auto *columns = new platform::SideBySide(this);
    columns->addWidget(productColumn(ManureHelpDocument.toString(), speciesFrame()));
    // The stretch of 1 gives the card the spare width; the columns on either side have none.
    columns->addWidget(cardFrame(), 1);
    columns->addWidget(supplyFrame());
    declareStoredFields(manureBoxedFields(), M::Content, {M::CompositionElement[0], M::CompositionPercent[0]});
    bindBoxes();
}

QWidget *K7_ProposAmendOrg::speciesFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameEspeces"));
    auto *line = new QVBoxLayout(frame);
    // The option's index is its place in ManureSpeciesGroups, so the number OptionAmend_Click
    // receives also finds the group.
    for (int index = 0; index < int(ManureSpeciesGroups.size()); ++index) {
        platform::OptionButton *option = OptionAmend.add(index, frame);
        option->setText(ManureSpeciesGroups[std::size_t(index)].caption.toString());
        line->addWidget(option);
    }
    return frame;
}

QWidget *K7_ProposAmendOrg::cardFrame()
{
    FrameEngr = new platform::Frame(this);
    FrameEngr->setObjectName(QStringLiteral("FrameEngr"));
    // Disabling a frame disables the controls inside it as well, so this one call locks the whole
    // card.
    FrameEngr->setEnabled(false);
    auto *grid = new QGridLayout(FrameEngr);
    // TextEngr is numbered across several frames: 0 is the name, 1 the authorisation type, 3 to 6
    // the notes. Number 2 is created in hiddenPurchaseBoxes.
    const auto textBox = [&](int index, QWidget *parent) { return TextEngr.add(index, parent); };
    addPair(grid, QStringLiteral(" Nom"), textBox(0, FrameEngr), 0, 0, 3);
    TextMAJ = new platform::TextBox(FrameEngr);
    TextMAJ->setObjectName(QStringLiteral("TextMAJ"));
    // Disabled in its own right, so the update date stays closed to typing even when FrameEngr is
    // enabled.
    TextMAJ->setEnabled(false);
    TextMAJ->setMaximumWidth(80);
    addPair(grid, QStringLiteral(" Mise à jour "), TextMAJ, 0, 4);
    // The plus image has the same number as the combo beside it, as 10, 11 and 12 do in
    // supplyFrame, so the index that ImagePlus_Click gets tells which list is meant.
    addPair(grid, QStringLiteral(" Fabricant"),
            withImage(combo(0, FrameEngr, true), plus(0, FrameEngr, "Modification de la liste"), FrameEngr),
            1, 0, 3);
    addPair(grid, QStringLiteral(" N° Autorisation"), numberBox(0, FrameEngr), 1, 4);
    platform::ComboBox *surface = combo(1, FrameEngr, false);
    addItems(surface, {"Fumier et fientes", "Boues", "Lisier et purin", "Eaux blanches et vertes",
                       "Autres 1", "Autres 2"});
    addPair(grid, QStringLiteral(" Type (superficies)"), surface, 2, 0, 3);
    addPair(grid, QStringLiteral(" Type Autorisation"), textBox(1, FrameEngr), 2, 4);

    auto *contents = new platform::Frame(FrameEngr);
    contents->setObjectName(QStringLiteral("Frame3"));
    auto *contentGrid = new QGridLayout(contents);
    for (int element = 0; element < 14; ++element) {
        platform::TextBox *box = TextCompo.add(element, contents);
        box->setMaximumWidth(72);
        // Five elements go on a row and each takes two grid columns, for the caption and the box.
        // Element 7 (zinc is 8) lands on row 1, column 4, and the last, 13, on row 2, column 6.
        addPair(contentGrid, QString::fromUtf8(ManureContentCaptions[element]), box, element / 5,
                (element % 5) * 2);
    }
    // Six columns are the full width of the card, because a pair placed at column 4 ends in column
    // 5.
    grid->addWidget(contents, 3, 0, 1, 6);

    platform::ComboBox *periodType = combo(3, FrameEngr, true);
    addItems(periodType, {"Type 1A Compost", "Type 1A Fumier",
                          "Type 1B Boues de stations d'épuration C/N > 8", "Type 1B Lisier de bovins",
                          "Type 2 Boues de stations d'épuration C/N < 8",
                          "Type 2 Fientes de volailles", "Type 2 Lisier de porcs", "Type 2 Purin"});
    addPair(grid, QStringLiteral(" Type (périodes)"), periodType, 4, 0, 3);
    ImageInterdit = platform::imageButton(FrameEngr, QStringLiteral("ImageInterdit"),
                                          QStringLiteral("Périodes d'épandages"),
                                          platform::PictureRole::Agenda);
    addPair(grid, QStringLiteral("  Périodes d'épandages"), ImageInterdit, 4, 4);
    platform::ComboBox *acidification = combo(2, FrameEngr, false);
    addItems(acidification, {"Acidité forte", "Acidité moyenne", "Neutre", "Alcalin"});
    addPair(grid, QStringLiteral("  Acidification"), acidification, 5, 0, 3);
    platform::ComboBox *unit = combo(8, FrameEngr, false);
    addItems(unit, {"T", "M3", "100 Kg"});
    addPair(grid, QStringLiteral(" Unité"), unit, 5, 4);

    grid->addWidget(compositionBoxes(FrameEngr, "Modification de la liste"), 6, 0, 1, 6);
    grid->addWidget(coefficientFrame(FrameEngr), 7, 0, 1, 6);

    auto *notes = new platform::Frame(FrameEngr);
    notes->setObjectName(QStringLiteral("FrameNotes"));
    auto *noteGrid = new QGridLayout(notes);
    // Notes go two to a row. The fourth has note = 3, so it is TextEngr 6 at row 1, column 2.
    for (int note = 0; note < 4; ++note)
        addPair(noteGrid, QStringLiteral(" Note %1").arg(note + 1), textBox(3 + note, notes),
                note / 2, (note % 2) * 2);
    // TextObs 0 is the card's remark; TextObs 1, created in supplyFrame, is a separate one.
    addPair(noteGrid, QStringLiteral(" Observation"), TextObs.add(0, notes), 2, 0, 3);
    grid->addWidget(notes, 8, 0, 1, 6);
    grid->addWidget(hiddenPurchaseBoxes(FrameEngr), 9, 0);
    return FrameEngr;
}

// The crops are rows and the seasons columns, with box numbers running down each column: 14 to 16
// for autumn, then 17 to 19 for spring. The spring crops, crop = 1, therefore have boxes 15 and 18
// on row 2.
QWidget *K7_ProposAmendOrg::coefficientFrame(QWidget *parent)
{
    auto *frame = new platform::Frame(parent);
    frame->setObjectName(QStringLiteral("FrameCoeff"));
    frame->setCaption(QStringLiteral("Equivalence engrais N"));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(label(QStringLiteral(" Automne"), frame), 0, 1);
    grid->addWidget(label(QStringLiteral("Printemps"), frame), 0, 2);
    grid->addWidget(label(QStringLiteral("Autre"), frame), 0, 3);
    const char *crops[3] = {"Cultures d'automne", "Cultures de printemps", "Prairies"};
    for (int crop = 0; crop < 3; ++crop) {
        grid->addWidget(label(QString::fromUtf8(crops[crop]), frame), 1 + crop, 0);
        grid->addWidget(numberBox(14 + crop, frame), 1 + crop, 1);
        grid->addWidget(numberBox(17 + crop, frame), 1 + crop, 2);
    }
    // The "Autre" column has this single box, on the first crop's row, and not one for each crop.
    grid->addWidget(numberBox(OtherEquivalenceBox, frame), 1, 3);
    addPair(grid, QStringLiteral("Qté / animal - bande - m2 / an"), numberBox(23, frame), 1, 4);
    addPair(grid, QStringLiteral("Coeff  UGB"), numberBox(24, frame), 2, 4);
    return frame;
}

// The purchase fields the card carries from a load to the next save.
QWidget *K7_ProposAmendOrg::hiddenPurchaseBoxes(QWidget *parent)
{
    // The boxes are real controls in the same arrays as the visible ones, so they keep their index
    // and their text although nobody sees them. Dropping one would leave no place for its value.
    auto *hidden = new QWidget(parent);
    auto *line = new QHBoxLayout(hidden);
    for (int index : {8, 10, 11, 12, 20, 21})
        line->addWidget(numberBox(index, hidden));
    line->addWidget(TextEngr.add(2, hidden));
    // Hiding the parent hides all the boxes in it, so none needs a call of its own.
    hidden->hide();
    return hidden;
}

QWidget *K7_ProposAmendOrg::supplyFrame()
{
    FrameFournisseur = new platform::Frame(this);
    FrameFournisseur->setObjectName(QStringLiteral("FrameFournisseur"));
    // This frame stands beside FrameEngr, not inside it, so it has to be enabled separately. The
    // save and cancel images are its children and are blocked along with it.
    FrameFournisseur->setEnabled(false);
    auto *grid = new QGridLayout(FrameFournisseur);

    auto *analysis = new platform::Frame(FrameFournisseur);
    analysis->setObjectName(QStringLiteral("FrameAnalyse"));
    analysis->setCaption(QStringLiteral("Analyse labo"));
    auto *analysisGrid = new QGridLayout(analysis);
    addPair(analysisGrid, QStringLiteral(" Date"), dateBox(analysis), 0, 0);
    addPair(analysisGrid, QStringLiteral(" Laboratoire"),
            withImage(combo(10, analysis, true), plus(10, analysis, "Modification de la liste"), analysis),
            1, 0);
    grid->addWidget(analysis, 0, 0, 1, 2);

    addPair(grid, QStringLiteral(" Prescripteur"),
            withImage(combo(11, FrameFournisseur, true),
                      plus(11, FrameFournisseur, "Modification de la liste"), FrameFournisseur),
            1, 0);
    addPair(grid, QStringLiteral(" Matériel"), combo(13, FrameFournisseur, false), 2, 0);
    // The storage controls are created here, under this screen's own numbers, and handed over
    // ready made; storagePlaceFrame gets only the wording that belongs to this screen.
    grid->addWidget(storagePlaceFrame(FrameFournisseur, ComboEngr.add(12, FrameFournisseur),
                                      plus(12, FrameFournisseur, "Modification de la liste"),
                                      TextStockage.add(0, FrameFournisseur),
                                      TextStockage.add(1, FrameFournisseur),
                                      QStringLiteral(" N° Emplacement")),
                    3, 0, 1, 2);
    addPair(grid, QStringLiteral("STOCK"), numberBox(ManureStockBox, FrameFournisseur), 4, 0);
    addPair(grid, QStringLiteral(" Observation"), TextObs.add(1, FrameFournisseur), 5, 0);

    auto *images = new QHBoxLayout;
    images->addStretch();
    for (const auto &[name, tip, picture] :
         {std::tuple{"ImageSuiteOui", "Enregistrement", platform::PictureRole::Save},
          std::tuple{"ImageSuiteNon", "Annulation", platform::PictureRole::Cancel}}) {
        platform::ImageButton *image =
            platform::imageButton(FrameFournisseur, QString::fromUtf8(name), QString::fromUtf8(tip), picture);
        images->addWidget(image);
        keepInView(image, Qt::AlignRight);
    }
    grid->addLayout(images, 6, 0, 1, 2);
    // Row 7 holds nothing and takes the spare height, which keeps rows 0 to 6 together at the top.
    grid->setRowStretch(7, 1);
    return FrameFournisseur;
}

// Must run after the frames are built. A control array passes the index of the clicked control to
// its handler, while ImageInterdit is a single control and is connected directly.
void K7_ProposAmendOrg::bindBoxes()
{
    bindProductControls(M::Equipment);
    OptionAmend.connect(&platform::OptionButton::Click, this, &K7_ProposAmendOrg::OptionAmend_Click);
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_ProposAmendOrg::ImagePlus_Click);
    connect(ImageInterdit, &platform::ImageButton::Click, this,
            &K7_ProposAmendOrg::ImageInterdit_Click);
}

} // namespace catalogues
