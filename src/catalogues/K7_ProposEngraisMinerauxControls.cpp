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

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The controls of the mineral fertiliser catalogue screen and where they stand.

namespace catalogues {

namespace {

using F = FertiliserProductRecord;

constexpr int NumberBoxWidth = 80;
constexpr QStringView HelpDocument = u"05-Propos_Engrais.pdf";

constexpr const char *ContentCaptions[12] = {
    " N/100 kg",    " P2O5/100 kg",      " K2O/100 kg",   " CaO/100 kg",
    " Soufre/100 kg", " Magnésie/100 kg", " Bore/100 kg",  " Manganèse/100 kg",
    " Zinc/100 kg", " Cuivre/100 kg",    " Molybdène/100 kg", " Fer/100 kg"};

} // namespace

K7_ProposEngraisMineraux::K7_ProposEngraisMineraux() : m_catalogue(listSortsBefore)
{
    setObjectName(Name.toString());
    setKeyPreview(true);

    auto *columns = new QHBoxLayout(this);
    auto *products = new QVBoxLayout;
    ImageImpr = platform::imageButton(this, QStringLiteral("ImageImpr"),
                                      QStringLiteral("Impression"), QStyle::SP_FileIcon);
    products->addWidget(toolImageStrip(this, HelpDocument.toString(), ImageImpr));
    List1 = new platform::ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(200);
    products->addWidget(List1, 1);
    columns->addLayout(products);
    auto *card = new QVBoxLayout;
    card->addWidget(cardFrame());
    card->addWidget(purchaseFrame());
    columns->addLayout(card, 1);

    FrameCalendrier = new app::CalendarFrame(this);
    FrameCalendrier->move(10, 40);
    FrameCalendrier->adjustSize();
    bindBoxes();
}

platform::TextBox *K7_ProposEngraisMineraux::numberBox(int index, QWidget *parent)
{
    platform::TextBox *box = TextEngrNb.add(index, parent);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(index == AuthorisationNoBox ? 2 * NumberBoxWidth : NumberBoxWidth);
    return box;
}

platform::ComboBox *K7_ProposEngraisMineraux::combo(int index, QWidget *parent, bool sorted)
{
    platform::ComboBox *box = ComboEngr.add(index, parent);
    box->setSorted(sorted);
    box->setMinimumWidth(150);
    return box;
}

platform::ImageButton *K7_ProposEngraisMineraux::plus(int index, QWidget *parent,
                                                      const char *toolTip)
{
    return platform::withPicture(ImagePlus.add(index, parent), QString::fromUtf8(toolTip),
                                 QStyle::SP_FileDialogNewFolder);
}

QWidget *K7_ProposEngraisMineraux::cardFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameEngr"));
    auto *grid = new QGridLayout(frame);
    const auto textBox = [&](int index, QWidget *parent) {
        platform::TextBox *box = TextEngr.add(index, parent);
        box->setMaxLength(40);
        return box;
    };
    addPair(grid, QStringLiteral(" Nom commercial"), textBox(0, frame), 0, 0, 3);
    TextMAJ = new platform::TextBox(frame);
    TextMAJ->setObjectName(QStringLiteral("TextMAJ"));
    TextMAJ->setEnabled(false);
    TextMAJ->setMaximumWidth(NumberBoxWidth);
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
    for (int element = 0; element < 12; ++element) {
        platform::TextBox *box = TextCompo.add(element, contents);
        box->setMaxLength(F::Content[0].width);
        box->setMaximumWidth(NumberBoxWidth);
        addPair(contentGrid, QString::fromUtf8(ContentCaptions[element]), box, element / 4,
                (element % 4) * 2);
    }
    grid->addWidget(contents, 3, 0, 1, 6);

    platform::ComboBox *periodType = combo(3, frame, true);
    periodType->AddItem(QStringLiteral("Type 3 Engrais azotés minéraux et uréiques de synthèse"));
    addPair(grid, QStringLiteral(" Type (Périodes)"), periodType, 4, 0, 3);
    ImageInterdit = platform::imageButton(frame, QStringLiteral("ImageInterdit"),
                                          QStringLiteral("Périodes d'épandages"),
                                          QStyle::SP_MessageBoxWarning);
    addPair(grid, QStringLiteral("  Périodes d'épandages"), ImageInterdit, 4, 4);
    platform::ComboBox *acidification = combo(2, frame, false);
    for (const char *item : {"Acidité forte", "Acidité moyenne", "Neutre", "Alcalin"})
        acidification->AddItem(QString::fromUtf8(item));
    addPair(grid, QStringLiteral("  Acidification"), acidification, 5, 0, 3);
    grid->addWidget(compositionFrame(), 0, 6, 4, 4);

    auto *notes = new platform::Frame(frame);
    notes->setObjectName(QStringLiteral("FrameNotes"));
    auto *noteGrid = new QGridLayout(notes);
    for (int note = 0; note < 4; ++note)
        addPair(noteGrid, QStringLiteral(" Note %1").arg(note + 1), textBox(3 + note, notes),
                note, 0);
    platform::TextBox *observation = TextObs.add(0, notes);
    observation->setMaxLength(F::Observation.width);
    addPair(noteGrid, QStringLiteral(" Observation"), observation, 4, 0);
    grid->addWidget(notes, 4, 6, 2, 4);
    return frame;
}

QWidget *K7_ProposEngraisMineraux::compositionFrame()
{
    auto *frame = new QWidget(this);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    addPair(grid, QStringLiteral(" Composition"),
            withImage(combo(5, frame, true), plus(5, frame, "Modification de la liiste"), frame),
            0, 0);
    ImageOKMA = platform::imageButton(frame, QStringLiteral("ImageOKMA"), QStringLiteral("Validation"),
                                      QStyle::SP_DialogApplyButton);
    addPair(grid, QStringLiteral(" %"), withImage(numberBox(PercentBox, frame), ImageOKMA, frame),
            0, 2);
    GridMA = new platform::FlexGrid(frame);
    GridMA->setObjectName(QStringLiteral("GridMA"));
    GridMA->setBackColorFixed(QColor(0, 128, 0));
    GridMA->setForeColorFixed(Qt::white);
    GridMA->setMinimumHeight(70);
    grid->addWidget(GridMA, 1, 0, 1, 4);
    return frame;
}

QWidget *K7_ProposEngraisMineraux::purchaseFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameFournisseur"));
    auto *grid = new QGridLayout(frame);
    const std::pair<int, const char *> purchaseBoxes[] = {
        {FertiliserUnitPriceBox, " Prix unitaire HT"},
        {FertiliserContentBox, " Contenance unit."},
        {FertiliserCountBox, " Nb emballages"},
        {FertiliserTotalBox, " Qté totale"}};
    int place = 0;
    for (const auto &[index, caption] : purchaseBoxes) {
        addPair(grid, QString::fromUtf8(caption), numberBox(index, frame), 0, place * 2);
        ++place;
    }
    platform::ComboBox *unit = combo(8, frame, false);
    for (const char *item : {"L", "Kg", "T", "Gr"})
        unit->AddItem(QString::fromUtf8(item));
    addPair(grid, QStringLiteral(" Unité"), withImage(unit, Purchases.ImageEuro, frame), 0, 8);

    MaskEdBoxDate = new platform::MaskEdBox(frame);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate(0)"));
    MaskEdBoxDate->setMaximumWidth(NumberBoxWidth);
    app::emptyDateBox(MaskEdBoxDate);
    platform::CommandButton *calendar = CommandDate.add(0, frame);
    calendar->setCaption(QStringLiteral("..."));
    calendar->setFixedWidth(24);
    addPair(grid, QStringLiteral(" Date achat"), withImage(MaskEdBoxDate, calendar, frame), 1, 0);
    addPair(grid, QStringLiteral(" Fournisseur"),
            withImage(combo(10, frame, true),
                      plus(10, frame, "Modification de la liiste des Fournisseurs"), frame),
            1, 2, 3);
    platform::TextBox *invoice = TextEngr.add(2, frame);
    invoice->setMaxLength(40);
    addPair(grid, QStringLiteral(" Facture"), invoice, 1, 6);
    addPair(grid, QStringLiteral(" Prescripteur"),
            withImage(combo(11, frame, true),
                      plus(11, frame, "Modification de la liiste des Prescripteurs"), frame),
            2, 2, 3);
    addPair(grid, QStringLiteral(" Matériel"), combo(13, frame, false), 2, 6, 3);

    grid->addWidget(storagePlaceFrame(frame, ComboEngr.add(12, frame),
                                      plus(12, frame,
                                           "Modification de la liiste des Lieux de Stockage des "
                                           "Produits phytosanitaires"),
                                      TextStockage.add(0, frame), TextStockage.add(1, frame)),
                    3, 0, 2, 4);
    grid->addWidget(Purchases.stockFrame(frame, numberBox(FertiliserStockBox, frame)), 3, 4, 2, 6);

    platform::TextBox *observation = TextObs.add(1, frame);
    observation->setMaxLength(150);
    addPair(grid, QStringLiteral(" Observation"), observation, 5, 0, 5);

    grid->addWidget(Purchases.cardImages(frame), 6, 0, 1, 10);
    return frame;
}

void K7_ProposEngraisMineraux::bindBoxes()
{
    for (auto *boxes : {&TextEngr, &TextEngrNb, &TextCompo, &TextObs, &TextStockage}) {
        boxes->connect(&platform::TextBox::GotFocus, this,
                       [boxes](int index) { app::FocusColours((*boxes)[index], true); });
        boxes->connect(&platform::TextBox::LostFocus, this,
                       [boxes](int index) { app::FocusColours((*boxes)[index], false); });
    }
    for (auto *boxes : {&TextEngrNb, &TextCompo})
        boxes->connect(&platform::TextBox::KeyPress, this, [boxes](int index, int &keyAscii) {
            app::FilterNumberKey((*boxes)[index], keyAscii);
        });
    TextEngrNb.connect(&platform::TextBox::Change, this, &K7_ProposEngraisMineraux::TextEngrNb_Change);
    ComboEngr.connect(&platform::ComboBox::Click, this, &K7_ProposEngraisMineraux::ComboEngr_Click);
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_ProposEngraisMineraux::ImagePlus_Click);
    connect(ImageImpr, &platform::ImageButton::Click, this, &K7_ProposEngraisMineraux::ImageImpr_Click);
    connect(ImageInterdit, &platform::ImageButton::Click, this,
            &K7_ProposEngraisMineraux::ImageInterdit_Click);
    connect(List1, &platform::ListBox::DblClick, this, &K7_ProposEngraisMineraux::List1_DblClick);
    connect(List1, &platform::ListBox::KeyDown, this, &K7_ProposEngraisMineraux::List1_KeyDown);
    connect(GridMA, &platform::FlexGrid::KeyDown, this, &K7_ProposEngraisMineraux::GridMA_KeyDown);
    connect(ImageOKMA, &platform::ImageButton::Click, this, &K7_ProposEngraisMineraux::ImageOKMA_Click);

    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::MovesOn);
    CommandDate.connect(&platform::CommandButton::Click, this,
                        [this](int) { FrameCalendrier->showFor(MaskEdBoxDate); });
    connect(Purchases.ImageOKAchat, &platform::ImageButton::Click, this,
            &K7_ProposEngraisMineraux::ImageOKAchat_Click);
    connect(Purchases.ImageAnnulAchat, &platform::ImageButton::Click, this,
            &K7_ProposEngraisMineraux::ImageAnnulAchat_Click);
    connect(Purchases.GridStock, &platform::FlexGrid::KeyDown, this,
            &K7_ProposEngraisMineraux::GridStock_KeyDown);
    connect(findChild<platform::ImageButton *>(QStringLiteral("ImageSuiteOui")),
            &platform::ImageButton::Click, this, &K7_ProposEngraisMineraux::ImageSuiteOui_Click);
    connect(findChild<platform::ImageButton *>(QStringLiteral("ImageSuiteNon")),
            &platform::ImageButton::Click, this, &K7_ProposEngraisMineraux::ImageSuiteNon_Click);
}

} // namespace catalogues
