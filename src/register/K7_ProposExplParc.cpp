#include "register/K7_ProposExplParc.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "register/BoxValues.h"
#include "register/DrawingHandOff.h"
#include "register/Islets.h"
#include "register/K7_CalculParc.h"
#include "register/ParcelSave.h"
#include "register/ParcelSheets.h"
#include "register/ScreenParts.h"
#include "register/SoilAnalysis.h"
#include "register/SurfaceCalculator.h"
#include "register/SurfaceRules.h"
#include "storage/SubPaths.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace parcels {

namespace {

// Captions of the area boxes, by index.
constexpr std::array<QStringView, ParcelCard::AreaCount> AreaCaptions = {
    u" Brute",
    u"Non cultivé",
    u" Cultivable",
    u"Auto.",
    u" SPE",
    u" Pâture hors SPE",
    u" Engrais minéraux",
    u" Fumier et fientes non enfouis",
    u" Fumier et fientes enfouis",
    u" Boues",
    u" Lisier et purin non enfoui",
    u" Lisier et purin enfoui",
    u" Eaux blanches et vertes",
    u" Autres 1",
    u" Autres 2",
    u" ZNT 5",
    u" ZNT 20",
    u" ZNT 50",
    u" ZNT 100",
};

constexpr std::array<QStringView, SoilAnalysisCard::ValueCount> AnalysisCaptions = {
    u"pH",   u"% Mo",      u"% Argile", u"% Cailloux", u"Profondeur", u"CaO",
    u"P2O5", u"K2O",       u"Soufre",   u"Magnésium",  u"Bore",       u"Soude",
    u"Manganèse", u"Zinc", u"Cuivre",   u"Molybdène",  u"Fer",
};

// Stones and depth keep a mark the frame never shows.
bool marksShown(int index)
{
    return index != 3 && index != 4;
}

const QString GrassStripsTip =
    QStringLiteral("Les bandes enherbées doivent être considérées comme parcelles séparées");

platform::TextBox *lockedBox(QWidget *parent, const QString &name)
{
    auto *box = new platform::TextBox(parent);
    box->setObjectName(name);
    box->setLocked(true);
    box->setBackColor(QColor(192, 192, 192));
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

K7_ProposExplParc::K7_ProposExplParc()
{
    setObjectName(Name.toString());
    setKeyPreview(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(imageStrip());
    auto *listFrame = new platform::Frame(this);
    listFrame->setCaption(QStringLiteral("Liste des Parcelles"));
    auto *listLayout = new QVBoxLayout(listFrame);
    GridParc = new platform::FlexGrid(listFrame);
    GridParc->setObjectName(QStringLiteral("GridParc"));
    GridParc->setMinimumHeight(150);
    listLayout->addWidget(GridParc);
    layout->addWidget(listFrame, 1);
    layout->addWidget(parcelFrame());
    layout->addWidget(analysisFrame());
    layout->addWidget(bottomImages());
    FrameCalendrier = new app::CalendarFrame(this);
    bindEvents();
}

QWidget *K7_ProposExplParc::imageStrip()
{
    auto *strip = new platform::Frame(this);
    strip->setObjectName(QStringLiteral("FrameBoutons"));
    auto *layout = new QHBoxLayout(strip);
    const auto add = [&](const char *name, const char *tip, QStyle::StandardPixmap picture,
                         auto click) {
        platform::ImageButton *image =
            imageButton(strip, QString::fromUtf8(name), QString::fromUtf8(tip), picture);
        connect(image, &platform::ImageButton::Click, this, click);
        layout->addWidget(image);
    };
    add("ImageWeb", "Adresses Internet Explorer", QStyle::SP_DriveNetIcon,
        [] { app::screens().show(u"K7_WebPage"); });
    add("ImageRtf", "Documents texte", QStyle::SP_FileDialogDetailedView,
        [] { app::screens().show(u"K7_BlocNotes"); });
    add("ImageAcrobat", "Documents d'information PDF", QStyle::SP_FileIcon,
        [this] { app::OpenPdfDocument(this); });
    add("ImageImpr", "Impression du Registre", QStyle::SP_DialogSaveButton,
        [this] { ImageImpr_Click(); });
    add("ImageImprEcran", "Impression écran", QStyle::SP_ComputerIcon,
        [this] { app::ScreenPrint(this); });
    layout->addStretch();
    return strip;
}

QWidget *K7_ProposExplParc::parcelFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setCaption(QStringLiteral("Parcelle / Ilôt"));
    auto *layout = new QGridLayout(frame);
    layout->addWidget(cardTopLine(frame), 0, 0, 1, 3);
    layout->addWidget(isletPart(frame), 1, 0);
    layout->addWidget(areaPart(frame), 1, 1);
    layout->addWidget(maximumPart(frame), 1, 2);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(caption(frame, QStringLiteral(" Mise à jour ")));
    TextMAJ = lockedBox(frame, QStringLiteral("TextMAJ"));
    bottom->addWidget(TextMAJ);
    for (int i = 0; i < 5; ++i) {
        platform::TextBox *box = TextCulture.add(i, frame);
        box->setVisible(i == cropbox::Campaign);
        bottom->addWidget(box);
    }
    bottom->addWidget(caption(frame, QStringLiteral(" Observation")));
    TextObs = new platform::TextBox(frame);
    TextObs->setObjectName(QStringLiteral("TextObs"));
    bottom->addWidget(TextObs, 1);
    layout->addLayout(bottom, 2, 0, 1, 3);
    return frame;
}

QWidget *K7_ProposExplParc::cardTopLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    auto *layout = new QGridLayout(line);
    layout->addWidget(caption(line, QStringLiteral("  Ilôt")), 0, 0);
    ComboIlot = new platform::ComboBox(line);
    ComboIlot->setObjectName(QStringLiteral("ComboIlot"));
    ComboIlot->setSorted(true);
    layout->addWidget(ComboIlot, 0, 1);
    TextNoParc = lockedBox(line, QStringLiteral("TextNoParc"));
    layout->addWidget(TextNoParc, 0, 2);
    layout->addWidget(caption(line, QStringLiteral(" Commune - INSEE")), 0, 3);
    layout->addWidget(Text.add(cardtext::Commune, line), 0, 4);
    layout->addWidget(Text.add(cardtext::Insee, line), 0, 5);
    platform::ImageButton *communes = ImagePlus.add(0, line);
    communes->setToolTip(QStringLiteral("Liste des communes, Codes postaux, INSEE"));
    layout->addWidget(communes, 0, 6);
    layout->addWidget(caption(line, QStringLiteral(" Parcelle")), 0, 7);
    layout->addWidget(Text.add(cardtext::Name, line), 0, 8);

    auto *tenure = new platform::Frame(line);
    tenure->setObjectName(QStringLiteral("FrameProp"));
    auto *tenureLayout = new QHBoxLayout(tenure);
    const QStringView tenures[] = {u"Propriété", u"Fermage", u"Métayage", u"Autre"};
    for (int i = 0; i < 4; ++i) {
        platform::OptionButton *option = OptionProp.add(i, tenure);
        option->setCaption(tenures[i].toString());
        tenureLayout->addWidget(option);
    }
    ComboProp = new platform::ComboBox(tenure);
    ComboProp->setObjectName(QStringLiteral("ComboProp"));
    tenureLayout->addWidget(ComboProp, 1);
    platform::ImageButton *owners = ImagePlus.add(1, tenure);
    owners->setToolTip(QStringLiteral("Liste des bailleurs"));
    tenureLayout->addWidget(owners);
    layout->addWidget(tenure, 1, 0, 1, 9);
    return line;
}

QWidget *K7_ProposExplParc::isletPart(QWidget *parent)
{
    auto *part = new QWidget(parent);
    auto *layout = new QGridLayout(part);
    GridIlot = new platform::FlexGrid(part);
    GridIlot->setObjectName(QStringLiteral("GridIlot"));
    GridIlot->setMinimumSize(440, 120);
    layout->addWidget(GridIlot, 0, 0, 1, 2);
    for (int i = 0; i < 4; ++i) {
        layout->addWidget(caption(part, QStringLiteral(" Note %1").arg(i + 1)), 1 + i, 0);
        layout->addWidget(Text.add(cardtext::FirstNote + i, part), 1 + i, 1);
    }

    FrameIlot = new platform::Frame(part);
    FrameIlot->setObjectName(QStringLiteral("FrameIlot"));
    auto *frameLayout = new QGridLayout(FrameIlot);
    frameLayout->addWidget(caption(FrameIlot, QStringLiteral(" Surface de référence graphique")), 0, 0);
    frameLayout->addWidget(TextNbIlot.add(0, FrameIlot), 0, 1);
    frameLayout->addWidget(caption(FrameIlot, QStringLiteral(" Inéligible")), 1, 0);
    frameLayout->addWidget(TextNbIlot.add(1, FrameIlot), 1, 1);
    ImageIlotOui = imageButton(FrameIlot, QStringLiteral("ImageIlotOui"), QStringLiteral("Validation"),
                               QStyle::SP_DialogApplyButton);
    ImageIlotNon = imageButton(FrameIlot, QStringLiteral("ImageIlotNon"), QStringLiteral("Fermer"),
                               QStyle::SP_DialogCloseButton);
    frameLayout->addWidget(ImageIlotOui, 0, 2);
    frameLayout->addWidget(ImageIlotNon, 1, 2);
    // The frame stands over the note lines while it is open.
    layout->addWidget(FrameIlot, 1, 0, 4, 2);
    FrameIlot->hide();
    return part;
}

platform::TextBox *K7_ProposExplParc::areaBox(int index, QWidget *parent)
{
    platform::TextBox *box = TextNb.add(index, parent);
    box->setMaximumWidth(80);
    return box;
}

QWidget *K7_ProposExplParc::areaPart(QWidget *parent)
{
    auto *part = new platform::Frame(parent);
    part->setCaption(QStringLiteral("Superficies"));
    auto *layout = new QGridLayout(part);
    for (int i = areabox::Gross; i <= areabox::PastureOutsideSpe; ++i) {
        if (i == areabox::OutsideZnt)
            continue;
        const int row = i < areabox::OutsideZnt ? i : i - 1;
        platform::Label *label = caption(part, AreaCaptions[i].toString());
        layout->addWidget(label, row, 0);
        layout->addWidget(areaBox(i, part), row, 1);
        if (i == areabox::Uncultivated || i == areabox::Cultivable) {
            label->setToolTip(GrassStripsTip);
            TextNb[i]->setToolTip(GrassStripsTip);
        }
    }
    platform::ImageButton *calculator = ImageCalcul.add(0, part);
    calculator->setToolTip(GrassStripsTip);
    layout->addWidget(calculator, 2, 2);
    for (int i = areabox::FirstSpreading; i <= areabox::LastSpreading; ++i) {
        layout->addWidget(caption(part, AreaCaptions[i].toString()), i - areabox::FirstSpreading, 3);
        layout->addWidget(areaBox(i, part), i - areabox::FirstSpreading, 4);
    }

    auto *znt = new platform::Frame(part);
    znt->setCaption(QStringLiteral("ZNT"));
    auto *zntLayout = new QGridLayout(znt);
    zntLayout->addWidget(caption(znt, AreaCaptions[areabox::OutsideZnt].toString()), 0, 0);
    zntLayout->addWidget(areaBox(areabox::OutsideZnt, znt), 0, 1);
    platform::ImageButton *zntCalculator = ImageCalcul.add(1, znt);
    zntCalculator->setToolTip(QStringLiteral("Calculatrice"));
    zntLayout->addWidget(zntCalculator, 0, 2);
    for (int i = areabox::FirstZnt; i <= areabox::Last; ++i) {
        zntLayout->addWidget(caption(znt, AreaCaptions[i].toString()), 1 + i - areabox::FirstZnt, 0);
        zntLayout->addWidget(areaBox(i, znt), 1 + i - areabox::FirstZnt, 1);
    }
    zntLayout->addWidget(caption(znt, QStringLiteral("  Proxi")), 5, 0);
    ComboProxi = new platform::ComboBox(znt);
    ComboProxi->setObjectName(QStringLiteral("ComboProxi"));
    zntLayout->addWidget(ComboProxi, 5, 1, 1, 2);
    zntLayout->addWidget(caption(znt, QStringLiteral(" Observation")), 6, 0);
    TextObsZNT = new platform::TextBox(znt);
    TextObsZNT->setObjectName(QStringLiteral("TextObsZNT"));
    zntLayout->addWidget(TextObsZNT, 6, 1, 1, 2);
    layout->addWidget(znt, 0, 5, 9, 1);
    for (int i : ImageCalcul.indices())
        ImageCalcul[i]->setPicture(style()->standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(20, 20));
    return part;
}

QWidget *K7_ProposExplParc::maximumPart(QWidget *parent)
{
    auto *part = new QWidget(parent);
    auto *layout = new QGridLayout(part);
    const QStringView columns[] = {u"Total", u"Minéral", u"Org."};
    const QStringView rows[] = {u" N maxi", u" P maxi", u" K maxi"};
    for (int c = 0; c < 3; ++c)
        layout->addWidget(caption(part, columns[c].toString()), 0, 1 + c);
    for (int r = 0; r < 3; ++r) {
        layout->addWidget(caption(part, rows[r].toString()), 1 + r, 0);
        for (int c = 0; c < 3; ++c) {
            platform::ComboBox *box = ComboMax.add(r + 3 * c, part);
            box->setMaximumWidth(80);
            layout->addWidget(box, 1 + r, 1 + c);
        }
    }
    platform::ImageButton *editor = imageButton(part, QStringLiteral("ImageMaxUn"),
                                                QStringLiteral("Modification de la liiste"),
                                                QStyle::SP_FileDialogListView);
    connect(editor, &platform::ImageButton::Click, this, [] { app::screens().show(u"K7_PropParcUN"); });
    layout->addWidget(editor, 4, 3);
    layout->setRowStretch(5, 1);
    return part;
}

QWidget *K7_ProposExplParc::analysisFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setCaption(QStringLiteral("Analyse de sol"));
    auto *layout = new QGridLayout(frame);
    layout->addWidget(caption(frame, QStringLiteral(" Date")), 0, 0);
    MaskEdBoxDate = new platform::MaskEdBox(frame);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate"));
    MaskEdBoxDate->setMaximumWidth(100);
    app::emptyDateBox(MaskEdBoxDate);
    layout->addWidget(MaskEdBoxDate, 0, 1);
    CommandDate = new platform::CommandButton(frame);
    CommandDate->setObjectName(QStringLiteral("CommandDate"));
    CommandDate->setCaption(QStringLiteral("..."));
    layout->addWidget(CommandDate, 0, 2);
    layout->addWidget(caption(frame, QStringLiteral(" Laboratoire")), 0, 3);
    ComboAna = new platform::ComboBox(frame);
    ComboAna->setObjectName(QStringLiteral("ComboAna"));
    layout->addWidget(ComboAna, 0, 4, 1, 4);
    platform::ImageButton *laboratories = ImagePlus.add(2, frame);
    laboratories->setToolTip(QStringLiteral("Modification de la liiste des laboratoires"));
    layout->addWidget(laboratories, 0, 8);
    layout->addWidget(caption(frame, QStringLiteral(" Type de sol")), 0, 9);
    ComboSol = new platform::ComboBox(frame, platform::ComboBox::DropDownList);
    ComboSol->setObjectName(QStringLiteral("ComboSol"));
    for (QStringView type : SoilTypes)
        ComboSol->AddItem(type.toString());
    layout->addWidget(ComboSol, 0, 10, 1, 3);

    for (int i = 0; i < SoilAnalysisCard::ValueCount; ++i) {
        const int row = 1 + i / 6;
        const int col = 2 * (i % 6);
        auto *cell = new QHBoxLayout;
        platform::Label *name = caption(frame, AnalysisCaptions[i].toString());
        name->setMinimumWidth(80);
        cell->addWidget(name);
        platform::TextBox *box = TextAnaNb.add(i, frame);
        box->setMaximumWidth(70);
        cell->addWidget(box);
        platform::Label *mark = LabelAna.add(i, frame);
        mark->setFixedSize(12, 12);
        mark->setVisible(marksShown(i));
        cell->addWidget(mark);
        cell->addStretch();
        layout->addLayout(cell, row, col, 1, 2);
    }
    layout->addWidget(caption(frame, QStringLiteral(" Obs")), 4, 0);
    TextObsAna = new platform::TextBox(frame);
    TextObsAna->setObjectName(QStringLiteral("TextObsAna"));
    layout->addWidget(TextObsAna, 4, 1, 1, 12);
    return frame;
}

QWidget *K7_ProposExplParc::bottomImages()
{
    auto *strip = new QWidget(this);
    auto *layout = new QHBoxLayout(strip);
    const auto add = [&](const char *name, const char *tip, QStyle::StandardPixmap picture,
                         auto click) {
        platform::ImageButton *image =
            imageButton(strip, QString::fromUtf8(name), QString::fromUtf8(tip), picture);
        connect(image, &platform::ImageButton::Click, this, click);
        layout->addWidget(image);
    };
    add("ImageAide", "Manuel d'utilisation", QStyle::SP_DialogHelpButton,
        [this] { app::ShowHelpDocument(this, HelpDocument.toString()); });
    add("ImagePhoto", "Image", QStyle::SP_DirIcon, [this] { ImagePhoto_Click(); });
    layout->addStretch();
    add("ImageSuiteOui", "Enregistrement", QStyle::SP_DialogSaveButton, [this] { ImageSuiteOui_Click(); });
    add("ImageSuiteNon", "Annulation", QStyle::SP_DialogCancelButton, [this] { ImageSuiteNon_Click(); });
    return strip;
}

void K7_ProposExplParc::bindEvents()
{
    for (int i : ImagePlus.indices())
        ImagePlus[i]->setPicture(style()->standardIcon(QStyle::SP_FileDialogNewFolder).pixmap(20, 20));
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_ProposExplParc::ImagePlus_Click);
    ImageCalcul.connect(&platform::ImageButton::Click, this, &K7_ProposExplParc::ImageCalcul_Click);
    connect(ImageIlotOui, &platform::ImageButton::Click, this, &K7_ProposExplParc::ImageIlotOui_Click);
    connect(ImageIlotNon, &platform::ImageButton::Click, this, &K7_ProposExplParc::ImageIlotNon_Click);

    connect(GridParc, &platform::FlexGrid::DblClick, this, &K7_ProposExplParc::GridParc_DblClick);
    connect(GridParc, &platform::FlexGrid::KeyDown, this, &K7_ProposExplParc::GridParc_KeyDown);
    connect(GridIlot, &platform::FlexGrid::DblClick, this, &K7_ProposExplParc::GridIlot_DblClick);
    connect(GridIlot, &platform::FlexGrid::KeyDown, this, &K7_ProposExplParc::GridIlot_KeyDown);

    connect(ComboIlot, &platform::ComboBox::GotFocus, this, [this] { app::FocusColours(ComboIlot, true); });
    connect(ComboIlot, &platform::ComboBox::KeyPress, this, &K7_ProposExplParc::ComboIlot_KeyPress);
    connect(ComboIlot, &platform::ComboBox::LostFocus, this, &K7_ProposExplParc::ComboIlot_LostFocus);

    // Number boxes: focus colours and the number key filter; leaving them
    // runs what each array does.
    for (auto *array : {&TextNb, &TextNbIlot, &TextAnaNb}) {
        array->connect(&platform::TextBox::GotFocus, this,
                       [array](int i) { app::FocusColours((*array)[i], true); });
        array->connect(&platform::TextBox::KeyPress, this,
                       [array](int i, int &keyAscii) { app::FilterNumberKey((*array)[i], keyAscii); });
    }
    TextNb.connect(&platform::TextBox::LostFocus, this, &K7_ProposExplParc::TextNb_LostFocus);
    TextNbIlot.connect(&platform::TextBox::LostFocus, this, &K7_ProposExplParc::TextNbIlot_LostFocus);
    TextAnaNb.connect(&platform::TextBox::LostFocus, this,
                      [this](int i) { app::FocusColours(TextAnaNb[i], false); });
    ComboMax.connect(&platform::ComboBox::LostFocus, this, &K7_ProposExplParc::ComboMax_LostFocus);
    LabelAna.connect(&platform::Label::Click, this, &K7_ProposExplParc::LabelAna_Click);
    connect(ComboSol, &platform::ComboBox::LostFocus, this, &K7_ProposExplParc::ComboSol_LostFocus);

    // The parcel name goes into the drawing hand-off's quoted value.
    connect(Text[cardtext::Name], &platform::TextBox::KeyPress, this,
            [](int &keyAscii) { app::RefuseQuoteKey(keyAscii); });
    // The crop campaign is shown, never typed.
    connect(TextCulture[cropbox::Campaign], &platform::TextBox::KeyPress, this, [this](int &keyAscii) {
        if (keyAscii == EnterKey)
            app::focusNextControl(TextCulture[cropbox::Campaign]);
        keyAscii = 0;
    });

    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::MovesOn);
    connect(CommandDate, &platform::CommandButton::Click, this,
            [this] { FrameCalendrier->showFor(MaskEdBoxDate); });
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, HelpDocument.toString());
    });
}

void K7_ProposExplParc::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Registre parcellaire")));
    app::state().PickFieldName = OwnerCategory.toString();
    LoadRegisterLists();
}

// The lists the editors and the address book may have changed; the texts
// the card shows stay.
void K7_ProposExplParc::Form_Activate()
{
    raise();
    const RegisterChoices choices = loadRegisterChoices(app::state().PickFieldName);
    const auto refill = [](platform::ComboBox *combo, const QStringList &items) {
        const QString text = combo->Text();
        combo->Clear();
        for (const QString &item : items)
            combo->AddItem(item);
        combo->setText(text);
    };
    refill(ComboAna, choices.laboratories);
    QStringList owners;
    for (const OwnerItem &owner : choices.owners)
        owners << owner.name;
    refill(ComboProp, owners);
    for (int i = 0; i < int(choices.owners.size()); ++i)
        ComboProp->setItemData(i, choices.owners[i].recordNo);
    for (int i : ComboMax.indices()) {
        refill(ComboMax[i], choices.maximumInputs);
        for (int item = 0; item < ComboMax[i]->ListCount(); ++item)
            ComboMax[i]->setItemData(item, item + 1);
    }
}

void K7_ProposExplParc::Form_Unload(int &)
{
    app::screens().show(u"Accueil");
}

ParcelCard K7_ProposExplParc::card() const
{
    ParcelCard card;
    card.islet = ComboIlot->Text();
    card.parcelNo = TextNoParc->Text();
    for (int i = 0; i < int(card.text.size()); ++i)
        card.text[i] = Text[i]->Text();
    card.updateDate = TextMAJ->Text();
    for (int i : OptionProp.indices())
        if (OptionProp[i]->Value())
            card.tenure = i;
    card.owner = ComboProp->Text();
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        card.areas[i] = TextNb[i]->Text();
    card.waterProximity = ComboProxi->Text();
    card.zntObservation = TextObsZNT->Text();
    for (int i = 0; i < ParcelCard::MaximumCount; ++i)
        card.maxima[i] = ComboMax[i]->Text();
    card.observation = TextObs->Text();
    for (int i = 0; i < int(card.crop.size()); ++i)
        card.crop[i] = TextCulture[i]->Text();
    SoilAnalysisCard &analysis = card.analysis;
    analysis.date = MaskEdBoxDate->Text();
    analysis.laboratory = ComboAna->Text();
    for (int i = 0; i < SoilAnalysisCard::ValueCount; ++i) {
        analysis.values[i] = TextAnaNb[i]->Text();
        analysis.marks[i] = windowsColourValue(LabelAna[i]->BackColor());
    }
    analysis.soilType = ComboSol->ListIndex();
    analysis.observation = TextObsAna->Text();
    return card;
}

void K7_ProposExplParc::showCard(const ParcelCard &card)
{
    ComboIlot->setText(card.islet);
    TextNoParc->setText(card.parcelNo);
    for (int i = 0; i < int(card.text.size()); ++i)
        Text[i]->setText(card.text[i]);
    TextMAJ->setText(card.updateDate);
    if (OptionProp[card.tenure])
        OptionProp[card.tenure]->setValue(true);
    else
        for (int i : OptionProp.indices())
            OptionProp[i]->setValue(false);
    ComboProp->setText(card.owner);
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        TextNb[i]->setText(card.areas[i]);
    ComboProxi->setText(card.waterProximity);
    TextObsZNT->setText(card.zntObservation);
    for (int i = 0; i < ParcelCard::MaximumCount; ++i)
        ComboMax[i]->setText(card.maxima[i]);
    TextObs->setText(card.observation);
    for (int i = 0; i < int(card.crop.size()); ++i)
        TextCulture[i]->setText(card.crop[i]);
    const SoilAnalysisCard &analysis = card.analysis;
    // A stored date that does not fit the box leaves it empty.
    app::emptyDateBox(MaskEdBoxDate);
    MaskEdBoxDate->setText(analysis.date);
    ComboAna->setText(analysis.laboratory);
    for (int i = 0; i < SoilAnalysisCard::ValueCount; ++i) {
        TextAnaNb[i]->setText(analysis.values[i]);
        LabelAna[i]->setBackColor(windowsColour(analysis.marks[i]));
    }
    ComboSol->setListIndex(analysis.soilType);
    TextObsAna->setText(analysis.observation);
}

void K7_ProposExplParc::showLists()
{
    fillParcelGrid(*GridParc, lists.parcels);
    fillIsletGrid(*GridIlot, lists.islets);
}

void K7_ProposExplParc::LoadRegisterLists()
{
    EditingExistingParcel = false;
    ParcelCard emptied = card();
    emptyCard(emptied);
    showCard(emptied);
    // The frame may have been open on a row the rebuild gives another islet.
    TextNbIlot[0]->clear();
    TextNbIlot[1]->clear();
    FrameIlot->hide();
    EditedIsletRow = 0;

    ComboProxi->Clear();
    for (QStringView item : WaterProximityItems)
        ComboProxi->AddItem(item.toString());

    lists = loadRegisterLists();
    ParcelCount = lists.parcelCount;
    showLists();
    if (lists.isletItems) {
        ComboIlot->Clear();
        for (const IsletItem &item : *lists.isletItems) {
            ComboIlot->AddItem(item.text);
            ComboIlot->setItemData(ComboIlot->NewIndex(), item.slot);
        }
    }
}

void K7_ProposExplParc::setCommune(const QString &name, const QString &code)
{
    Text[cardtext::Commune]->setText(name);
    Text[cardtext::Insee]->setText(code);
}

void K7_ProposExplParc::setAreaBox(int index, const QString &text)
{
    if (TextNb[index])
        TextNb[index]->setText(text);
}

void K7_ProposExplParc::GridParc_DblClick()
{
    GridParc->setRow(GridParc->RowSel());
    GridParc->setCol(0);
    const QString registerNo = GridParc->TextMatrix(GridParc->Row(), 0);
    const std::optional<ParcelCard> loaded = loadParcelCard(registerNo);
    if (!loaded)
        return; // the header or the empty row names no parcel
    EditingExistingParcel = true;
    CardSlotNo = *boxInt16(registerNo);
    showCard(*loaded);
}

void K7_ProposExplParc::GridParc_KeyDown(int keyCode, int)
{
    if (!isDeletionKey(keyCode))
        return;
    const int row = GridParc->RowSel();
    const QString registerNo = GridParc->TextMatrix(row, 0);
    if (boxValue(registerNo) <= 0)
        return; // no parcel on that row: nothing to delete
    if (!askYesNo(this, ParcelDeletionQuestion))
        return;
    GridParc->setRow(row);
    GridParc->setCol(0);
    CardSlotNo = *boxInt16(registerNo);
    if (!deleteParcel(registerNo))
        showMessage(this, ParcelDeletionFailed);
    LoadRegisterLists();
}

void K7_ProposExplParc::ImageSuiteOui_Click()
{
    const SaveOutcome outcome =
        saveParcel(card(), CardBinding{EditingExistingParcel, CardSlotNo, ParcelCount}, lists.islets,
                   app::state().WorkingDate);
    if (!outcome.saved) {
        // The card stays as typed, refused or not written.
        showMessage(this, *outcome.message);
        return;
    }
    CardSlotNo = outcome.slot;
    LoadRegisterLists();
}

void K7_ProposExplParc::ImageSuiteNon_Click()
{
    LoadRegisterLists();
}

void K7_ProposExplParc::openIsletFrame(const QString &isletText)
{
    FrameIlot->setCaption(QStringLiteral(" Ilôt n° ") + isletText);
    FrameIlot->show();
    FrameIlot->raise();
    TextNbIlot[0]->setFocus();
}

void K7_ProposExplParc::ComboIlot_KeyPress(int &keyAscii)
{
    if (keyAscii >= '0' && keyAscii <= '9')
        return;
    if (keyAscii == EnterKey) {
        keyAscii = 0;
        if (boxValue(ComboIlot->Text()) != 0)
            openIsletFrame(ComboIlot->Text());
        return;
    }
    keyAscii = 0;
    ComboIlot->setText(QString());
}

void K7_ProposExplParc::ComboIlot_LostFocus()
{
    ParcelCard edited = card();
    const IsletChoice choice = chooseCardIslet(edited, EditingExistingParcel, lists.parcels, lists.islets);
    if (choice.refusal) {
        showMessage(this, *choice.refusal);
        return;
    }
    app::FocusColours(ComboIlot, false);
    showCard(edited);
    if (choice.openFrame)
        openIsletFrame(ComboIlot->Text());
}

void K7_ProposExplParc::GridIlot_DblClick()
{
    const int row = GridIlot->RowSel();
    GridIlot->setRow(row);
    EditedIsletRow = static_cast<qint16>(row);
    TextNbIlot[0]->setText(GridIlot->TextMatrix(row, 2));
    TextNbIlot[1]->setText(GridIlot->TextMatrix(row, 3));
    openIsletFrame(GridIlot->TextMatrix(row, 1));
}

void K7_ProposExplParc::ImageIlotOui_Click()
{
    IsletFrame frame{TextNbIlot[0]->Text(), TextNbIlot[1]->Text(), EditedIsletRow - 1};
    const bool creating = EditedIsletRow == 0;
    ParcelCard edited = card();
    const IsletConfirmation confirmation = confirmIsletFrame(frame, lists.islets, edited, lists.parcels);
    if (confirmation.refusal) {
        showMessage(this, *confirmation.refusal);
        return;
    }
    fillIsletGrid(*GridIlot, lists.islets);
    showCard(edited);
    TextNbIlot[0]->setText(frame.reference);
    TextNbIlot[1]->setText(frame.ineligible);
    if (!confirmation.closeFrame)
        return;
    FrameIlot->setCaption(QString());
    FrameIlot->hide();
    EditedIsletRow = 0;
    if (creating)
        Text[cardtext::Commune]->setFocus();
}

void K7_ProposExplParc::ImageIlotNon_Click()
{
    FrameIlot->hide();
    TextNbIlot[0]->clear();
    TextNbIlot[1]->clear();
    EditedIsletRow = 0;
}

void K7_ProposExplParc::TextNbIlot_LostFocus(int index)
{
    app::FocusColours(TextNbIlot[index], false);
    TextNbIlot[index]->setText(normalisedArea(TextNbIlot[index]->Text()));
}

void K7_ProposExplParc::GridIlot_KeyDown(int keyCode, int)
{
    if (!isDeletionKey(keyCode))
        return;
    const int row = GridIlot->RowSel();
    GridIlot->setRow(row);
    const IsletRow islet = row >= 1 && row <= int(lists.islets.size()) ? lists.islets[row - 1] : IsletRow{};
    // One beep as the key is pressed, whatever follows.
    switch (checkIsletDeletion(islet, lists.parcels)) {
    case IsletDeletion::Nothing:
        platform::beep();
        return;
    case IsletDeletion::HasParcels:
        platform::beep();
        platform::msgBox(this, IsletHasParcels.text.toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, IsletHasParcels.title.toString());
        return;
    case IsletDeletion::Ask:
        break;
    }
    if (!askYesNo(this, IsletDeletionQuestion))
        return;
    if (!eraseIslet(islet))
        showMessage(this, IsletDeletionFailed);
    LoadRegisterLists();
}

void K7_ProposExplParc::TextNb_LostFocus(int index)
{
    app::FocusColours(TextNb[index], false);
    AreaBoxes boxes;
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        boxes[i] = TextNb[i]->Text();
    const std::optional<RegisterMessage> warning =
        leaveAreaBox(boxes, index, ComboIlot->Text(), EditingExistingParcel, lists.islets);
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        TextNb[i]->setText(boxes[i]);
    if (warning)
        showMessage(this, *warning);
}

void K7_ProposExplParc::ComboMax_LostFocus(int index)
{
    std::array<QString, ParcelCard::MaximumCount> boxes;
    for (int i = 0; i < ParcelCard::MaximumCount; ++i)
        boxes[i] = ComboMax[i]->Text();
    leaveMaximumBox(boxes, index);
    for (int i = 0; i < ParcelCard::MaximumCount; ++i)
        ComboMax[i]->setText(boxes[i]);
}

void K7_ProposExplParc::LabelAna_Click(int index)
{
    platform::Label *mark = LabelAna[index];
    mark->setBackColor(windowsColour(nextMarkColour(windowsColourValue(mark->BackColor()))));
}

void K7_ProposExplParc::ComboSol_LostFocus()
{
    if (const std::optional<QString> clay = proposedClay(ComboSol->ListIndex(), TextAnaNb[ClayBox]->Text()))
        TextAnaNb[ClayBox]->setText(*clay);
}

void K7_ProposExplParc::ImagePhoto_Click()
{
    ParcelCard handed = card();
    const std::optional<RegisterMessage> refusal = handOffParcel(handed, EditingExistingParcel, CardSlotNo);
    TextCulture[cropbox::Code]->setText(handed.crop[cropbox::Code]);
    if (refusal) {
        showMessage(this, *refusal);
        return;
    }
    // The register keeps itself on top: the drawing program must show in front.
    lower();
    app::startProgramOfProgramFolder(subpath::DrawingProgram);
}

void K7_ProposExplParc::ImageImpr_Click()
{
    printParcelSheets(this, *GridParc);
}

void K7_ProposExplParc::ImagePlus_Click(int index)
{
    static constexpr QStringView shown[] = {u"K7_ProposINSEECom", u"K7_ProposTiers", u"K7_PropParcLabos"};
    app::screens().show(shown[index]);
}

void K7_ProposExplParc::ImageCalcul_Click(int index)
{
    if (K7_CalculParc *calculator = app::screens().show<K7_CalculParc>())
        calculator->serve(calculatorTargetBox(index));
}

} // namespace parcels
