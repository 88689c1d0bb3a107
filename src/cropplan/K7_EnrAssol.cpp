#include "cropplan/K7_EnrAssol.h"

#include "app/CampaignStep.h"
#include "app/DateBox.h"
#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanGrids.h"
#include "cropplan/CropPlanLinks.h"
#include "cropplan/CropPlanPrint.h"
#include "cropplan/K7_Assolement.h"
#include "cropplan/K7_AssolGroupes.h"
#include "cropplan/K7_EnrAssolReport.h"
#include "cropplan/K7_ProposCultures.h"
#include "cropplan/ScreenGrids.h"
#include "cropplan/ScreenParts.h"
#include "platform/Dialogs.h"
#include "platform/KeyCodes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace cropplan {

namespace {

constexpr int LastCampaignColumn = CampaignColumnCount - 1;
const QStringList SpreadingLabels = {u" Minéraux"_qs, u" F F NEnf"_qs, u" F F Enf"_qs,
                                     u" Boues"_qs,    u" L P NEnf"_qs, u" L P Enf"_qs,
                                     u" Eaux"_qs,     u" Autres 1"_qs, u" Autres 2"_qs};
const QStringList ZntLabels = {u"HZNT"_qs, u"HZNT 5"_qs, u"HZNT 20"_qs, u"HZNT 50"_qs,
                               u"HZNT 100"_qs};

// A blank row (the one an empty grid keeps) holds no parcel.
std::vector<QStringList> parcelRows(std::vector<QStringList> rows)
{
    std::erase_if(rows, [](const QStringList &row) { return row[0].trimmed().isEmpty(); });
    return rows;
}

template <std::size_t N>
std::array<int, N> asWidths(const std::vector<int> &widths)
{
    std::array<int, N> array{};
    std::copy_n(widths.begin(), std::min(N, widths.size()), array.begin());
    return array;
}

} // namespace

K7_EnrAssol::K7_EnrAssol()
{
    setObjectName(Name.toString());
    setKeyPreview(true);
    auto *layout = new QGridLayout(this);
    layout->addWidget(campaignPart(), 0, 0);
    layout->addWidget(registerPart(), 1, 0);
    layout->setRowStretch(0, 3);
    layout->setRowStretch(1, 2);
    auto *side = new QVBoxLayout;
    side->addWidget(choicePart());
    side->addWidget(entryPart());
    side->addWidget(removalPart());
    FrameCalendrier = new app::CalendarFrame(this);
    side->addWidget(FrameCalendrier);
    side->addStretch();
    layout->addLayout(side, 0, 1, 2, 1);
    layout->addWidget(toolPart(), 2, 0, 1, 2);
    connectHandlers();
}

QWidget *K7_EnrAssol::campaignPart()
{
    Frame4 = new platform::Frame(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setCaption(QStringLiteral("Liste des Parcelles en campagne"));
    auto *layout = new QGridLayout(Frame4);
    layout->addWidget(campaignSelector(LabelPrecSuiv, LabelCampagne), 0, 0);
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
    for (int k = 0; k < 3; ++k) {
        auto *label = new platform::Label(Frame4);
        label->setCaption(labels[k]);
        platform::TextBox *box = TextSupTot.add(k, Frame4);
        box->setLocked(true);
        totals->addWidget(label);
        totals->addWidget(box);
    }
    for (int k = 0; k < 2; ++k) {
        platform::FlexGrid *grid = GridSup.add(k, Frame4);
        grid->setCols(2);
        grid->setFixedRows(0);
        grid->setFixedCols(1);
        grid->setRows(k == 0 ? 9 : 5);
        grid->setBackColorFixed(QColor(0, 192, 0));
        grid->setForeColorFixed(Qt::white);
        grid->setColWidth(0, 1000);
        grid->setColWidth(1, 700);
        const QStringList &rowLabels = k == 0 ? SpreadingLabels : ZntLabels;
        for (int r = 0; r < rowLabels.size(); ++r)
            grid->setTextMatrix(r, 0, rowLabels[r]);
        grid->setFixedSize(1700 / 15 + 4, int(rowLabels.size()) * platform::GridModel::DefaultRowHeight / 15 + 4);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        totals->addWidget(grid, 0, Qt::AlignTop);
    }
    totals->addStretch();
    layout->addLayout(totals, 2, 0, 1, 2);
    layout->setRowStretch(1, 1);
    return Frame4;
}

QWidget *K7_EnrAssol::registerPart()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame3"));
    frame->setCaption(QStringLiteral("Liste des Parcelles non enregistrées en campagne"));
    auto *layout = new QGridLayout(frame);
    ImagePlus = toolImage(frame, QStringLiteral("ImagePlus"), QStringLiteral("Registre parcellaire"),
                          QStyle::SP_FileDialogNewFolder);
    layout->addWidget(ImagePlus, 0, 0, Qt::AlignLeft);
    GridParc = new platform::FlexGrid(frame);
    GridParc->setObjectName(QStringLiteral("GridParc"));
    GridParc->setCols(RegisterColumnCount);
    GridParc->setToolTip(QStringLiteral("Clic droit : retenir les parcelles sélectionnées"));
    layout->addWidget(GridParc, 1, 0);
    return frame;
}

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
    platform::TextBox *total = TextEnr.add(4, FrameChoix);
    total->setLocked(true);
    layout->addWidget(total, 1, 1);
    ImageParcOui = toolImage(FrameChoix, QStringLiteral("ImageParcOui"), QStringLiteral("Choisir la culture"),
                             QStyle::SP_DialogYesButton);
    ImageParcNon = toolImage(FrameChoix, QStringLiteral("ImageParcNon"), QStringLiteral("Abandonner"),
                             QStyle::SP_DialogNoButton);
    layout->addWidget(ImageParcOui, 2, 0);
    layout->addWidget(ImageParcNon, 2, 1);
    return FrameChoix;
}

QWidget *K7_EnrAssol::entryPart()
{
    Frame2 = new platform::Frame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setCaption(QStringLiteral("Nouvelles parcelles en campagne"));
    auto *layout = new QGridLayout(Frame2);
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
    app::emptyDateBox(MaskEdBoxDate);
    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::NoAction);
    layout->addWidget(MaskEdBoxDate, 3, 1);
    CommandDate = new platform::CommandButton(Frame2);
    CommandDate->setObjectName(QStringLiteral("CommandDate"));
    CommandDate->setCaption(QStringLiteral("..."));
    layout->addWidget(CommandDate, 3, 2, Qt::AlignLeft);
    layout->addWidget(label(QStringLiteral(" Observation")), 4, 0);
    TextObs = new platform::TextBox(Frame2);
    TextObs->setObjectName(QStringLiteral("TextObs"));
    layout->addWidget(TextObs, 4, 1, 1, 3);
    layout->addWidget(declarationPart(), 5, 0, 1, 4);
    ImageSuiteOui = toolImage(Frame2, QStringLiteral("ImageSuiteOui"), QStringLiteral("Enregistrer"),
                              QStyle::SP_DialogSaveButton);
    ImageSuiteNon = toolImage(Frame2, QStringLiteral("ImageSuiteNon"), QStringLiteral("Annuler"),
                              QStyle::SP_DialogCancelButton);
    layout->addWidget(ImageSuiteOui, 6, 2);
    layout->addWidget(ImageSuiteNon, 6, 3);
    return Frame2;
}

QWidget *K7_EnrAssol::declarationPart()
{
    FrameDeclar = new platform::Frame(Frame2);
    FrameDeclar->setObjectName(QStringLiteral("FrameDeclar"));
    FrameDeclar->setCaption(QStringLiteral("Infos pour Déclaration de Surfaces"));
    auto *layout = new QGridLayout(FrameDeclar);
    const QString captions[] = {QStringLiteral(" A F G N"), QStringLiteral(" PHAE..."),
                                QStringLiteral(" CAD"), QStringLiteral(" BIO")};
    for (int k = 0; k < DeclarationListCount; ++k) {
        auto *caption = new platform::Label(FrameDeclar);
        caption->setCaption(captions[k]);
        layout->addWidget(caption, k, 0);
        layout->addWidget(ComboDeclar.add(k, FrameDeclar), k, 1);
        layout->addWidget(dressImage(ImagePlusDeclar.add(k, FrameDeclar), QStringLiteral("Modifier la liste"),
                                     QStyle::SP_FileDialogNewFolder),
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
    layout->addWidget(dressImage(ImageOkRetrait.add(0, FrameRetrait), QStringLiteral("Confirmer le retrait"),
                                 QStyle::SP_DialogApplyButton),
                      0, 1);
    ImageFermerRetrait = toolImage(FrameRetrait, QStringLiteral("ImageFermerRetrait"), QStringLiteral("Fermer"),
                                   QStyle::SP_DialogCloseButton);
    layout->addWidget(ImageFermerRetrait, 2, 1);
    return FrameRetrait;
}

QWidget *K7_EnrAssol::toolPart()
{
    auto *strip = new QWidget(this);
    auto *layout = new QHBoxLayout(strip);
    const QString commands[] = {QStringLiteral("Cultures en Assolement"),
                                QStringLiteral("Reprise de l'assolement pour la Campagne suivante")};
    for (int k = 0; k < 2; ++k) {
        platform::CommandButton *button = Command.add(k, strip);
        button->setCaption(commands[k]);
        layout->addWidget(button);
    }
    layout->addStretch();
    ImageImpr = toolImage(strip, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"), QStyle::SP_DialogSaveButton);
    ImageAide = toolImage(strip, QStringLiteral("ImageAide"), QStringLiteral("Aide"), QStyle::SP_DialogHelpButton);
    ImageAcrobat = toolImage(strip, QStringLiteral("ImageAcrobat"), QStringLiteral("Documents d'information PDF"),
                             QStyle::SP_FileIcon);
    ImageRtf = toolImage(strip, QStringLiteral("ImageRtf"), QStringLiteral("Documents texte"),
                         QStyle::SP_FileDialogDetailedView);
    ImageWeb = toolImage(strip, QStringLiteral("ImageWeb"), QStringLiteral("Adresses Internet"),
                         QStyle::SP_DriveNetIcon);
    for (QWidget *image : {ImageImpr, ImageAide, ImageAcrobat, ImageRtf, ImageWeb})
        layout->addWidget(image);
    return strip;
}

void K7_EnrAssol::connectHandlers()
{
    using platform::ImageButton;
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
    connect(ImageAide, &ImageButton::Click, this,
            [this] { app::ShowHelpDocument(this, CropPlanHelp.toString()); });
    connect(ImageAcrobat, &ImageButton::Click, this, [this] { app::OpenPdfDocument(this); });
    connect(ImageRtf, &ImageButton::Click, this, [] { app::screens().show(u"K7_BlocNotes"); });
    connect(ImageWeb, &ImageButton::Click, this, [] { app::screens().show(u"K7_WebPage"); });
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, CropPlanHelp.toString());
    });
}

void K7_EnrAssol::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(CropPlanCaption.toString()));
    showCurrentCampaign(LabelCampagne);
    Init();
}

void K7_EnrAssol::Form_Activate()
{
    switch (activationReload(app::state().PickListName)) {
    case ActivationReload::Rebuild:
        app::state().PickListName.clear();
        Init();
        break;
    case ActivationReload::DeclarationLists:
        reloadDeclarationLists();
        app::state().PickListName.clear();
        break;
    case ActivationReload::None:
        break;
    }
}

void K7_EnrAssol::Form_Unload(int &)
{
    for (QStringView screen : {K7_Assolement::Name, K7_EnrAssolReport::Name, K7_ProposCultures::Name,
                               K7_AssolGroupes::Name})
        app::screens().unload(screen);
}

void K7_EnrAssol::Init()
{
    m_retained.dropAll();
    resetEntry();
    reloadDeclarationLists();
    app::state().PickListName.clear();
    buildCampaignGrid();
    const std::vector<QStringList> rows = campaignRows(app::state().CurrentCampaign);
    fillGridRows(*GridParcCamp, rows);
    shadeEvenRows(*GridParcCamp, int(rows.size()));
    if (readCropPlanCounter() != 0)
        showAreaTotals(rows);
    buildRegisterGrid(rows);
}

void K7_EnrAssol::resetEntry()
{
    Frame2->hide();
    FrameRetrait->hide();
    FrameChoix->hide();
    m_removal.clear();
    ListRetrait->Clear();
    showRetained();
    for (int k : TextEnr.indices())
        TextEnr[k]->setText(QString());
    TextObs->setText(QString());
    for (int k : TextNbDeclar.indices())
        TextNbDeclar[k]->setText(QString());
    for (int k : ComboDeclar.indices())
        ComboDeclar[k]->setText(QString());
    CheckIrrig->setValue(platform::CheckBox::Unchecked);
    CheckEnerg->setValue(platform::CheckBox::Unchecked);
}

void K7_EnrAssol::reloadDeclarationLists()
{
    for (int k = 0; k < DeclarationListCount; ++k) {
        platform::ComboBox *combo = ComboDeclar[k];
        const QString typed = combo->Text();
        combo->Clear();
        for (const QString &label : declarationListLabels(k))
            combo->AddItem(label);
        combo->setText(typed);
    }
}

void K7_EnrAssol::buildCampaignGrid()
{
    CampaignWidths campaign = campaignBuildWidths();
    RegisterWidths parcels = registerBuildWidths();
    if (!app::state().ShowAllColumns) {
        m_flags = readColumnFlags(LastCampaignColumn);
        hideUnticked(campaign, m_flags);
        hideUnticked(parcels, m_flags);
    }
    resetCampaignGrid(*GridParcCamp, campaign);
    resetGrid(*GridParc, registerGridHeaders(), parcels);
    GridParc->setForeColorFixed(palette().color(QPalette::Window));
    colourColumnModeLabel();
}

void K7_EnrAssol::buildRegisterGrid(const std::vector<QStringList> &campaignRows)
{
    const std::vector<QStringList> rows = registerRows(app::state().CurrentCampaign, campaignRows);
    fillGridRows(*GridParc, rows);
    shadeEvenRows(*GridParc, int(rows.size()));
}

void K7_EnrAssol::showAreaTotals(const std::vector<QStringList> &campaignRows)
{
    const AreaTotals totals = areaTotals(campaignRows);
    for (int k = 0; k < 3; ++k)
        TextSupTot[k]->setText(twoDecimals(totals[k]));
    for (int r = 0; r < 9; ++r)
        GridSup[0]->setTextMatrix(r, 1, twoDecimals(totals[3 + r]));
    for (int r = 0; r < 5; ++r)
        GridSup[1]->setTextMatrix(r, 1, twoDecimals(totals[12 + r]));
}

void K7_EnrAssol::colourColumnModeLabel()
{
    LabelGridParcCamp->setBackColor(app::state().ShowAllColumns ? QColor(0, 255, 0) : QColor(255, 0, 0));
}

std::vector<QStringList> K7_EnrAssol::campaignGridRows() const
{
    return gridRows(*GridParcCamp, 1, GridParcCamp->Rows() - 1);
}

// Retaining parcels: the right button over the marked register rows.
void K7_EnrAssol::GridParc_MouseDown(int button)
{
    if (button != 2 || GridParc->Row() < 1)
        return;
    FrameChoix->show();
    m_retained.retain(parcelRows(gridRows(*GridParc, GridParc->Row(), GridParc->RowSel())));
    showRetained();
}

void K7_EnrAssol::showRetained()
{
    ListParcChoix[0]->Clear();
    ListParcChoix[1]->Clear();
    for (const RetainedParcels::Parcel &parcel : m_retained.parcels()) {
        ListParcChoix[0]->AddItem(parcel.text);
        ListParcChoix[0]->setItemData(ListParcChoix[0]->NewIndex(), parcel.registerNo);
        ListParcChoix[1]->AddItem(parcel.area);
    }
    TextEnr[4]->setText(m_retained.totalText());
}

void K7_EnrAssol::ListParcChoix_KeyDown(int, int keyCode)
{
    if (!isDeletionKey(keyCode))
        return;
    const int position = ListParcChoix[0]->ListIndex();
    if (position < 0)
        return;
    m_retained.drop(position);
    showRetained();
}

void K7_EnrAssol::ImageParcNon_Click()
{
    m_retained.dropAll();
    showRetained();
    FrameChoix->hide();
}

void K7_EnrAssol::ImageParcOui_Click()
{
    FrameChoix->hide();
    app::state().PickListName = CropPickTag.toString();
    app::screens().show<K7_ProposCultures>();
}

void K7_EnrAssol::receiveCrop(const PickedCrop &crop)
{
    TextEnr[0]->setText(crop.family);
    TextEnr[1]->setText(crop.name);
    TextEnr[2]->setText(crop.colourText);
    TextEnr[3]->setText(crop.code);
    Frame2->show();
}

void K7_EnrAssol::CommandGroupe_Click()
{
    const QString crop = TextEnr[1]->Text().trimmed();
    if (crop.isEmpty()) {
        platform::beep();
        platform::msgBox(this, ChooseCropFirstText.toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, GroupsTitle.toString());
        return;
    }
    app::state().GroupCrop = crop;
    app::state().PickListName = GroupPickTag.toString();
    app::screens().show<K7_AssolGroupes>();
}

void K7_EnrAssol::receiveGroup(const QString &group)
{
    TextEnr[5]->setText(group);
}

void K7_EnrAssol::CommandDate_Click()
{
    FrameCalendrier->showFor(MaskEdBoxDate);
}

EntryFields K7_EnrAssol::entryFields() const
{
    EntryFields fields;
    fields.cropFamily = TextEnr[0]->Text();
    fields.cropName = TextEnr[1]->Text();
    fields.colourText = TextEnr[2]->Text();
    fields.cropCode = TextEnr[3]->Text();
    fields.cropGroup = TextEnr[5]->Text();
    fields.startDate = MaskEdBoxDate->Text();
    fields.observation = TextObs->Text();
    fields.afgn = ComboDeclar[0]->Text();
    fields.phae = ComboDeclar[1]->Text();
    fields.cad = ComboDeclar[2]->Text();
    fields.bio = ComboDeclar[3]->Text();
    fields.varietyCode = TextNbDeclar[0]->Text();
    fields.nutTreesText = TextNbDeclar[1]->Text();
    fields.irrigated = CheckIrrig->Value() == platform::CheckBox::Checked;
    fields.energyCrop = CheckEnerg->Value() == platform::CheckBox::Checked;
    return fields;
}

void K7_EnrAssol::ImageSuiteOui_Click()
{
    std::vector<qint32> registerNos;
    for (const RetainedParcels::Parcel &parcel : m_retained.parcels())
        registerNos.push_back(parcel.registerNo);
    const EntryOutcome outcome = enterParcels(app::state().CurrentCampaign, entryFields(), registerNos);
    if (const CropPlanMessage message = entryMessage(outcome); !message.isEmpty()) {
        platform::beep();
        platform::msgBox(this, message.text, platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                         message.title);
        if (outcome == EntryOutcome::MissingAfgn)
            ComboDeclar[0]->setFocus();
        // A write that failed half-way leaves files the grids must show.
        if (outcome != EntryOutcome::WriteFailed)
            return;
    }
    Init();
}

void K7_EnrAssol::ImageSuiteNon_Click()
{
    Init();
}

// Removal: the delete keys over the marked campaign rows open the panel.
void K7_EnrAssol::GridParcCamp_KeyDown(int keyCode)
{
    if (GridParcCamp->Row() < 1 || !isDeletionKey(keyCode))
        return;
    FrameRetrait->show();
    FrameRetrait->raise();
    m_removal.clear();
    m_removal.add(parcelRows(gridRows(*GridParcCamp, GridParcCamp->Row(), GridParcCamp->RowSel())));
    ListRetrait->Clear();
    for (const RemovalList::Entry &entry : m_removal.entries()) {
        ListRetrait->AddItem(entry.text);
        ListRetrait->setItemData(ListRetrait->NewIndex(), entry.recordNo);
    }
}

void K7_EnrAssol::ImageFermerRetrait_Click()
{
    FrameRetrait->hide();
    m_removal.clear();
    ListRetrait->Clear();
}

void K7_EnrAssol::ImageOkRetrait_Click()
{
    std::vector<qint32> recordNos;
    for (const RemovalList::Entry &entry : m_removal.entries())
        recordNos.push_back(entry.recordNo);
    if (!removeParcels(recordNos)) {
        platform::beep();
        platform::msgBox(this, WriteFailedText.toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, RemovalTitle.toString());
    }
    Init();
}

void K7_EnrAssol::LabelPrecSuiv_Click(int index)
{
    app::stepCampaign(index);
    showCurrentCampaign(LabelCampagne);
    Init();
}

void K7_EnrAssol::LabelGridParcCamp_Click()
{
    app::ProcessState &process = app::state();
    if (process.ShowAllColumns) {
        process.ShowAllColumns = false;
        m_flags = readColumnFlags(LastCampaignColumn);
        auto campaign = asWidths<CampaignColumnCount>(widthsOf(*GridParcCamp));
        auto parcels = asWidths<RegisterColumnCount>(widthsOf(*GridParc));
        hideUnticked(campaign, m_flags);
        hideUnticked(parcels, m_flags);
        setWidths(*GridParcCamp, campaign);
        setWidths(*GridParc, parcels);
    } else {
        process.ShowAllColumns = true;
        setWidths(*GridParcCamp, campaignAllColumnsWidths());
        setWidths(*GridParc, registerAllColumnsWidths());
    }
    colourColumnModeLabel();
}

void K7_EnrAssol::Frame4_DblClick()
{
    app::state().ColumnChooserCount = qint16(LastCampaignColumn);
    app::screens().show(u"K7_AffichGrid");
}

void K7_EnrAssol::ImagePlusDeclar_Click(int index)
{
    const DeclarationList &list = declarationList(index);
    app::screens().show(list.editor);
    app::state().PickListName = list.tag.toString();
}

void K7_EnrAssol::ImagePlus_Click()
{
    app::screens().show(u"K7_ProposExplParc");
    Init();
    app::state().PickListName = RegisterReturnTag.toString();
}

void K7_EnrAssol::Command_Click(int index)
{
    if (index == 0) {
        app::state().PickListName = SummaryFromCropPlanTag.toString();
        app::screens().show<K7_Assolement>();
    } else {
        app::screens().show<K7_EnrAssolReport>();
    }
}

// The print narrows the grid to the report's columns and gives the grid
// back the widths it had, whether the print went through or not.
void K7_EnrAssol::ImageImpr_Click()
{
    app::ReportPrintJob job;
    if (!job.begin(this))
        return;
    const std::vector<int> shown = widthsOf(*GridParcCamp);
    setWidths(*GridParcCamp, cropPlanPrintWidths(asWidths<CampaignColumnCount>(shown)));
    printCropPlan(job, {GridParcCamp->picture(), GridParcCamp->Rows()});
    setWidths(*GridParcCamp, shown);
}

} // namespace cropplan
