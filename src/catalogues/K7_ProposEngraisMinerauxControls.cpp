/*
 * Builds the screen in two columns, the product list on one side and the card with its purchases
 * on the other, then connects the controls to their handlers. The indices given here to the
 * control arrays are the ones the handlers and pick list tables use, so a control may be moved
 * freely in the grid but not renumbered alone. The constructor creates the frames first and calls
 * bindBoxes last, because the connections need controls that exist.
 */
#include "catalogues/K7_ProposEngraisMineraux.h"

#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/PickListWindow.h"
#include "platform/Label.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/Twips.h"
#include "platform/SideBySide.h"

#include <QGridLayout>
#include <QVBoxLayout>

// The controls of the mineral fertiliser catalogue screen and where they stand.

namespace catalogues {

namespace {

using F = FertiliserProductRecord;

constexpr int FertiliserNumberBoxWidth = 80;
constexpr QStringView FertiliserHelpDocument = u"05-Propos_Engrais.pdf";

// Caption n belongs to TextCompo box n, so the order here decides which content each box is
// labelled with. The accented letters are the reason for the fromUtf8 conversion where the
// captions are used.
constexpr const char *FertiliserContentCaptions[12] = {
    " N/100 kg",    " P2O5/100 kg",      " K2O/100 kg",   " CaO/100 kg",
    " Soufre/100 kg", " Magnésie/100 kg", " Bore/100 kg",  " Manganèse/100 kg",
    " Zinc/100 kg", " Cuivre/100 kg",    " Molybdène/100 kg", " Fer/100 kg"};

} // namespace

// The catalogue receives listSortsBefore as its sorting rule, the same one printCatalogue uses.
K7_ProposEngraisMineraux::K7_ProposEngraisMineraux()
    : ProductScreen(fertiliser::DeletionQuestion, fertiliser::DeletionTitle),
      m_catalogue(listSortsBefore)
{
    setObjectName(Name.toString());
    auto *columns = new platform::SideBySide(this);
    // The list column is made before the card, since purchaseFrame later places the storage place
    // under the list.
    columns->addWidget(productColumn(FertiliserHelpDocument.toString(), nullptr));
    auto *card = new QVBoxLayout;
    card->addWidget(cardFrame());
    card->addWidget(purchaseFrame());
    columns->addLayout(card, 1);
    // The composition is given by its first element field and its first percent field alone.
    declareStoredFields(fertiliserBoxedFields(), F::Content,
                        {F::CompositionElements[0], F::CompositionPercents[0]});
    // Stays after both frames: a Qt connection from a control not yet created would connect
    // nothing.
    bindBoxes();
}

// Builds the upper part of the card on a grid of six columns. A pair is a caption followed by its
// control: the trade name starts at column 0 with a span of 3 and so reaches column 3, which
// leaves columns 4 and 5 to the next pair on the row.
QWidget *K7_ProposEngraisMineraux::cardFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameEngr"));
    // The product and its contents, then its composition and notes: side by
    // side, or under them where the window is too narrow for the notes.
    auto *sides = new platform::SideBySide(frame);
    auto *grid = new QGridLayout;
    sides->addLayout(grid, 1);
    // The index chosen here is the one the other methods use: 0 and 1 are in this frame, 2 is the
    // invoice in purchaseFrame, and 3 to 6 are the notes.
    const auto textBox = [&](int index, QWidget *parent) { return TextEngr.add(index, parent); };
    addPair(grid, QStringLiteral(" Nom commercial"), textBox(0, frame), 0, 0, 3);
    TextMAJ = new platform::TextBox(frame);
    TextMAJ->setObjectName(QStringLiteral("TextMAJ"));
    // Disabled, so the user cannot type in it; ClearFertiliserCard carries its text over from one
    // card to the next.
    TextMAJ->setEnabled(false);
    TextMAJ->setMaximumWidth(FertiliserNumberBoxWidth);
    addPair(grid, QStringLiteral(" Mise à jour "), TextMAJ, 0, 4);
    addPair(grid, QStringLiteral(" Fabricant"),
            withImage(combo(0, frame, true), plus(0, frame, "Modification de la liiste"), frame), 1,
            0, 3);
    addPair(grid, QStringLiteral(" N° Autorisation"), numberBox(AuthorisationNoBox, frame), 1, 4);
    addPair(grid, QStringLiteral("  Formulation"),
            withImage(combo(1, frame, true),
                      plus(1, frame, "Modification de la liiste des Formulations"), frame),
            2, 0, 3);
    addPair(grid, QStringLiteral(" Type Autorisation"), textBox(1, frame), 2, 4);

    auto *contents = new platform::Frame(frame);
    contents->setObjectName(QStringLiteral("Frame3"));
    auto *contentGrid = new QGridLayout(contents);
    // Four pairs to a row, two columns to a pair. Element 6, Bore, goes to row 6 / 4 = 1 and
    // column (6 % 4) * 2 = 4. The bound must stay equal to the number of captions.
    for (int element = 0; element < 12; ++element) {
        platform::TextBox *box = TextCompo.add(element, contents);
        box->setMaximumWidth(FertiliserNumberBoxWidth);
        addPair(contentGrid, QString::fromUtf8(FertiliserContentCaptions[element]), box, element / 4,
                (element % 4) * 2);
    }
    grid->addWidget(contents, 3, 0, 1, 6);

    // This combo and the acidification one get their items here; fillCombos does not touch them.
    platform::ComboBox *periodType = combo(3, frame, true);
    periodType->AddItem(QStringLiteral("Type 3 Engrais azotés minéraux et uréiques de synthèse"));
    addPair(grid, QStringLiteral(" Type (Périodes)"), periodType, 4, 0, 3);
    ImageInterdit = platform::imageButton(frame, QStringLiteral("ImageInterdit"),
                                          QStringLiteral("Périodes d'épandages"),
                                          platform::PictureRole::Agenda);
    addPair(grid, QStringLiteral("  Périodes d'épandages"), ImageInterdit, 4, 4);
    platform::ComboBox *acidification = combo(2, frame, false);
    for (const char *item : {"Acidité forte", "Acidité moyenne", "Neutre", "Alcalin"})
        acidification->AddItem(QString::fromUtf8(item));
    addPair(grid, QStringLiteral("  Acidification"), acidification, 5, 0, 3);
    auto *composition = new QVBoxLayout;
    // The stretch of 1 gives the spare height to the composition, while the notes under it have
    // none.
    composition->addWidget(compositionBoxes(frame, "Modification de la liiste"), 1);
    sides->addLayout(composition);

    auto *notes = new platform::Frame(frame);
    notes->setObjectName(QStringLiteral("FrameNotes"));
    auto *noteGrid = new QGridLayout(notes);
    // Note n is captioned n + 1 and held by TextEngr box 3 + n: the second one, n = 1, shows "Note
    // 2", uses box 4 and stands in row 1.
    for (int note = 0; note < 4; ++note)
        addPair(noteGrid, QStringLiteral(" Note %1").arg(note + 1), textBox(3 + note, notes),
                note, 0);
    // TextObs 0 is the product's observation; TextObs 1, in purchaseFrame, stands with the
    // purchases.
    addPair(noteGrid, QStringLiteral(" Observation"), TextObs.add(0, notes), 4, 0);
    composition->addWidget(notes);
    return frame;
}

// Builds the lower part of the card on ten columns: purchase figures, third parties, stock and
// buttons. The boxes made here are those that purchaseBoxes() later hands to Purchases.
QWidget *K7_ProposEngraisMineraux::purchaseFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameFournisseur"));
    auto *grid = new QGridLayout(frame);
    // Within this method the array hides the member function purchaseBoxes().
    const std::pair<int, const char *> purchaseBoxes[] = {
        {FertiliserUnitPriceBox, " Prix unitaire HT"},
        {FertiliserContentBox, " Contenance unit."},
        {FertiliserCountBox, " Nb emballages"},
        {FertiliserTotalBox, " Qté totale"}};
    int place = 0;
    for (const auto &[index, caption] : purchaseBoxes) {
        // Places 0 to 3 start at columns 0, 2, 4 and 6, so the unit that follows starts at column
        // 8 and the row fills the ten columns that the stock spans below.
        addPair(grid, QString::fromUtf8(caption), numberBox(index, frame), 0, place * 2);
        ++place;
    }
    // The total, which the content and the count compute, keeps the room of
    // its widest figure, so that its figures move nothing beside it.
    platform::TextBox *total = TextEngrNb[FertiliserTotalBox];
    // Has to come after the loop, which creates the box.
    total->setMinimumWidth(total->maximumWidth());
    platform::ComboBox *unit = combo(8, frame, false);
    for (const char *item : {"L", "Kg", "T", "Gr"})
        unit->AddItem(QString::fromUtf8(item));
    addPair(grid, QStringLiteral(" Unité"), withImage(unit, Purchases.ImageEuro, frame), 0, 8);

    addPair(grid, QStringLiteral(" Date achat"), dateBox(frame), 1, 0);
    addPair(grid, QStringLiteral(" Fournisseur"),
            withImage(combo(10, frame, true),
                      plus(10, frame, "Modification de la liiste des Fournisseurs"), frame),
            1, 2, 3);
    // The invoice number is box 2 of TextEngr, the one purchaseBoxes() reads; changing the index
    // here means changing it there.
    addPair(grid, QStringLiteral(" Facture"), TextEngr.add(2, frame), 1, 6, 3);
    addPair(grid, QStringLiteral(" Prescripteur"),
            withImage(combo(11, frame, true),
                      plus(11, frame, "Modification de la liiste des Prescripteurs"), frame),
            2, 2, 3);
    // Left empty here: ClearFertiliserCard fills it with the equipment.
    addPair(grid, QStringLiteral(" Matériel"), combo(13, frame, false), 2, 6, 3);

    // The storage place stands under the list, so that the stock and its
    // purchases show whole across the card on a laptop's screen.
    placeUnderList(storagePlaceFrame(frame, ComboEngr.add(12, frame),
                                     plus(12, frame,
                                          "Modification de la liiste des Lieux de Stockage des "
                                          "Produits phytosanitaires"),
                                     TextStockage.add(0, frame), TextStockage.add(1, frame)));
    // The stock box is created here, within the frame of the stock grid, and not with the other
    // figures above.
    grid->addWidget(Purchases.stockFrame(frame, numberBox(FertiliserStockBox, frame)), 3, 0, 1, 10);

    addPair(grid, QStringLiteral(" Observation"), TextObs.add(1, frame), 4, 0, 5);

    grid->addWidget(Purchases.cardImages(frame, *this), 5, 0, 1, 10);
    return frame;
}

// The connections made on a control array give the handler the index of the control, which is how
// one method serves a whole array. Those on single controls pass no index.
void K7_ProposEngraisMineraux::bindBoxes()
{
    bindProductControls(F::Equipment);
    TextEngrNb.connect(&platform::TextBox::Change, this, &K7_ProposEngraisMineraux::TextEngrNb_Change);
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_ProposEngraisMineraux::ImagePlus_Click);
    connect(ImageInterdit, &platform::ImageButton::Click, this,
            &K7_ProposEngraisMineraux::ImageInterdit_Click);
    connect(Purchases.ImageOKAchat, &platform::ImageButton::Click, this,
            &K7_ProposEngraisMineraux::ImageOKAchat_Click);
    connect(Purchases.ImageAnnulAchat, &platform::ImageButton::Click, this,
            &K7_ProposEngraisMineraux::ImageAnnulAchat_Click);
    connect(Purchases.GridStock, &platform::FlexGrid::KeyDown, this,
            &K7_ProposEngraisMineraux::GridStock_KeyDown);
}

} // namespace catalogues
