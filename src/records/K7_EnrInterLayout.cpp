#include "records/K7_EnrInter.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "basic/FormatPicture.h"
#include "catalogues/EquipmentTypes.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/TextGuard.h"
#include "records/InterventionRecord.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace records {

namespace {

constexpr QStringView HelpDocument = u"24-Enreg_Inter.pdf";
constexpr int DateBoxWidth = 100;
constexpr int NumberBoxWidth = 90;
constexpr int TimeBoxWidth = 50;

platform::Label *caption(const QString &text, QWidget *parent)
{
    auto *label = new platform::Label(parent);
    label->setCaption(text);
    return label;
}

platform::Frame *frame(const QString &name, const QString &title, QWidget *parent)
{
    auto *shown = new platform::Frame(parent);
    shown->setObjectName(name);
    shown->setCaption(title);
    return shown;
}

// The half hours of the day from 06:00 on, then those from midnight.
QStringList hours()
{
    QStringList items;
    for (int step = 0; step < 48; ++step) {
        const int minutes = (6 * 60 + step * 30) % (24 * 60);
        items << basic::formatNumber(minutes / 60, u"00") + u':' + basic::formatNumber(minutes % 60, u"00");
    }
    return items;
}

// The tool tips of ImagePlus(0) to ImagePlus(8), as they stand.
constexpr QStringView ListEditorTips[] = {
    u"Modification de la liiste des Intervenants",
    u"Modification de la liiste des Prescripteurs",
    u"Modification de la liiste des Stades de culture",
    u"Modification de la liiste des Etats du sol",
    u"Modification de la liiste des Temps",
    u"Modification de la liiste des Températures",
    u"Modification de la liiste Hygrométrie",
    u"Modification de la liiste des Ventes",
    u"Modification de la liiste des Interventions",
};

} // namespace

K7_EnrInter::K7_EnrInter()
{
    setObjectName(Name.toString());
    setKeyPreview(true);
    resize(1300, 720);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    Panel = new panel::ParcelSelectionPanel({}, {}, content);
    auto *top = new QHBoxLayout;
    top->addWidget(familyFrame());
    top->addStretch();
    top->addWidget(buttonFrame());
    layout->addLayout(top);
    layout->addWidget(Panel);
    layout->addWidget(implementFrame());
    layout->addWidget(entryFrame());

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    FrameCalendrier = new app::CalendarFrame(this);
    FrameCalendrier->adjustSize();
    FrameCalendrier->move(10, 60);

    limitToStoredWidths();
    connectEntryBoxes();
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, HelpDocument.toString());
    });
}

QWidget *K7_EnrInter::familyFrame()
{
    auto *shown = frame(QStringLiteral("FrameMatosType"), QString(), this);
    auto *layout = new QHBoxLayout(shown);
    for (const catalogues::EquipmentType &type : catalogues::equipmentTypes()) {
        platform::OptionButton *button = OptionMatos.add(type.switchIndex, shown);
        button->setCaption(type.word.toString());
        layout->addWidget(button);
    }
    OptionMatos.connect(&platform::OptionButton::Click, this, &K7_EnrInter::OptionMatos_Click);
    return shown;
}

QWidget *K7_EnrInter::buttonFrame()
{
    auto *shown = new QWidget(this);
    shown->setObjectName(QStringLiteral("FrameBoutons"));
    auto *layout = new QHBoxLayout(shown);
    layout->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_EnrInter::LabelPrecSuiv_Click);
    layout->addWidget(Panel->MapImages);

    auto *consult = new platform::Frame(shown);
    consult->setObjectName(QStringLiteral("FrameConsult"));
    auto *images = new QHBoxLayout(consult);
    using app::DocumentImage;
    const struct {
        DocumentImage image;
        QStringView toolTip;
    } documents[] = {
        {DocumentImage::ImageWeb, u"Adresses Internet Explorer"},
        {DocumentImage::ImageRtf, u"Documents texte"},
        {DocumentImage::ImageAcrobat, u"Documents d'information PDF"},
        {DocumentImage::ImageAide, u"Manuel d'utilisation"},
    };
    for (const auto &document : documents) {
        platform::ImageButton *image =
            app::documentImage(this, consult, document.image, HelpDocument.toString());
        image->setToolTip(document.toolTip.toString());
        images->addWidget(image);
    }
    layout->addWidget(consult);
    return shown;
}

QWidget *K7_EnrInter::implementFrame()
{
    FrameInter = frame(QStringLiteral("FrameInter"), QStringLiteral("Liste des Interventions"), this);
    auto *layout = new QVBoxLayout(FrameInter);
    GridInter = new platform::FlexGrid(FrameInter);
    GridInter->setObjectName(QStringLiteral("GridInter"));
    GridInter->setMinimumHeight(120);
    layout->addWidget(GridInter);
    connect(GridInter, &platform::FlexGrid::DblClick, this, &K7_EnrInter::GridInter_DblClick);
    return FrameInter;
}

QWidget *K7_EnrInter::entryFrame()
{
    FrameEnr = frame(QStringLiteral("FrameEnr"), QStringLiteral("Intervention à enregistrer"), this);
    auto *layout = new QVBoxLayout(FrameEnr);

    auto *first = new QHBoxLayout;
    first->addWidget(caption(QStringLiteral(" Date"), FrameEnr));
    MaskEdBoxDate = new platform::MaskEdBox(FrameEnr);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate"));
    MaskEdBoxDate->setMaximumWidth(DateBoxWidth);
    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::NoAction);
    first->addWidget(MaskEdBoxDate);
    CommandDate = new platform::CommandButton(FrameEnr);
    CommandDate->setObjectName(QStringLiteral("CommandDate"));
    CommandDate->setCaption(QStringLiteral("..."));
    CommandDate->setToolTip(QStringLiteral("Calendrier"));
    CommandDate->setMaximumWidth(30);
    first->addWidget(CommandDate);
    connect(CommandDate, &platform::CommandButton::Click, this,
            [this] { FrameCalendrier->showFor(MaskEdBoxDate); });
    first->addWidget(caption(QStringLiteral(" Intitulé"), FrameEnr));
    first->addWidget(TextEnr.add(0, FrameEnr), 1);
    first->addWidget(caption(QStringLiteral(" Superficie"), FrameEnr));
    first->addWidget(TextNb.add(3, FrameEnr));
    TextNb[3]->setMaximumWidth(NumberBoxWidth);
    Panel->setSurfaceBox(TextNb[3]);
    layout->addLayout(first);

    auto *second = new QHBoxLayout;
    const QString people[] = {QStringLiteral(" Intervenant"), QStringLiteral(" Prescripteur")};
    for (int index : {0, 1}) {
        second->addWidget(caption(people[index], FrameEnr));
        second->addWidget(ComboEnr.add(index, FrameEnr), 1);
        second->addWidget(listEditorImage(index, FrameEnr));
    }
    second->addWidget(listEditorImage(8, FrameEnr));
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_EnrInter::ImagePlus_Click);
    layout->addLayout(second);
    layout->addWidget(equipmentFrame());
    layout->addWidget(conditionsFrame());

    auto *last = new QHBoxLayout;
    last->addWidget(caption(QStringLiteral(" Observation"), FrameEnr));
    TextObs = new platform::TextBox(FrameEnr);
    TextObs->setObjectName(QStringLiteral("TextObs"));
    last->addWidget(TextObs, 1);
    ImageSuiteOui = platform::imageButton(FrameEnr, QStringLiteral("ImageSuiteOui"),
                                          QStringLiteral("Enregistrement"), platform::PictureRole::Save);
    ImageSuiteNon = platform::imageButton(FrameEnr, QStringLiteral("ImageSuiteNon"),
                                          QStringLiteral("Annulation"), platform::PictureRole::Cancel);
    last->addWidget(ImageSuiteOui);
    last->addWidget(ImageSuiteNon);
    layout->addLayout(last);
    connect(ImageSuiteOui, &platform::ImageButton::Click, this, &K7_EnrInter::ImageSuiteOui_Click);
    connect(ImageSuiteNon, &platform::ImageButton::Click, this, &K7_EnrInter::ImageSuiteNon_Click);
    return FrameEnr;
}

QWidget *K7_EnrInter::equipmentFrame()
{
    auto *shown = frame(QStringLiteral("FrameMatos"), QString(), FrameEnr);
    auto *layout = new QHBoxLayout(shown);
    layout->addWidget(caption(QStringLiteral(" Matériel associé"), shown));
    layout->addWidget(TextEnr.add(1, shown), 1);

    const auto timePair = [&](const QString &text, int first) {
        platform::Label *label = caption(text, shown);
        layout->addWidget(label);
        m_timeControls << label;
        for (int index : {first, first + 1}) {
            platform::TextBox *box = TextNbEnrTps.add(index, shown);
            box->setMaximumWidth(TimeBoxWidth);
            layout->addWidget(box);
            m_timeControls << box;
        }
    };
    timePair(QStringLiteral(" Temps/ha"), 0);
    timePair(QStringLiteral(" Temps total"), 2);

    const struct {
        int index;
        QStringView caption;
        bool quantity;
    } numbers[] = {
        {4, u"Qté/ha", true},          {5, u"Qté/totale", true},
        {0, u" Coût unitaire", false}, {1, u" Coût/ha", false}, {2, u" Coût Total", false},
    };
    for (const auto &number : numbers) {
        platform::Label *label = caption(number.caption.toString(), shown);
        platform::TextBox *box = TextNb.add(number.index, shown);
        box->setMaximumWidth(NumberBoxWidth);
        layout->addWidget(label);
        layout->addWidget(box);
        if (number.quantity)
            m_quantityControls << label << box;
    }
    return shown;
}

QWidget *K7_EnrInter::conditionsFrame()
{
    auto *shown = frame(QStringLiteral("FrameMeteo"), QString(), FrameEnr);
    auto *layout = new QGridLayout(shown);
    layout->addWidget(caption(QStringLiteral("  Heure"), shown), 0, 0);
    ComboHeure = new platform::ComboBox(shown);
    ComboHeure->setObjectName(QStringLiteral("ComboHeure"));
    for (const QString &hour : hours())
        ComboHeure->AddItem(hour);
    layout->addWidget(ComboHeure, 0, 1);

    const QString conditions[] = {
        QStringLiteral(" Stade culture"), QStringLiteral(" Etat du sol"),
        QStringLiteral(" Temps"),         QStringLiteral(" Température"),
        QStringLiteral(" Hygrométrie"),   QStringLiteral(" Vent"),
    };
    for (int index = 2; index <= 7; ++index) {
        const int row = (index - 2) / 3;
        const int column = 2 + ((index - 2) % 3) * 3;
        layout->addWidget(caption(conditions[index - 2], shown), row, column);
        layout->addWidget(ComboEnr.add(index, shown), row, column + 1);
        layout->setColumnStretch(column + 1, 1);
        layout->addWidget(listEditorImage(index, shown), row, column + 2);
    }
    return shown;
}

platform::ImageButton *K7_EnrInter::listEditorImage(int index, QWidget *parent)
{
    return platform::withPicture(ImagePlus.add(index, parent), ListEditorTips[index].toString(),
                                 platform::PictureRole::Add, 16);
}

// What each box is stored in; the times, and the irrigation quantities that
// take their place, are 16-bit whole numbers.
void K7_EnrInter::limitToStoredWidths()
{
    using R = InterventionRecord;
    using platform::storedIn;
    const WorkBlock &work = R::Work;
    TextEnr[0]->setStored(storedIn(R::Title));
    TextEnr[1]->setStored(storedIn(R::Equipment));
    const std::pair<int, storage::TextField> numbers[] = {{box::UnitCost, work.HourlyCost},
                                                          {box::CostPerHa, work.CostPerHa},
                                                          {box::Cost, work.Cost},
                                                          {box::Surface, work.Surface}};
    for (const auto &[index, field] : numbers)
        TextNb[index]->setStored(storedIn(field));
    for (int index : {box::QuantityPerHa, box::Quantity})
        TextNb[index]->setMaxLength(11);
    for (int index : TextNbEnrTps.indices())
        TextNbEnrTps[index]->setMaxLength(5);
    const storage::TextField combos[] = {R::Operator,        R::Prescriber,   work.CropStage,
                                         work.SoilState,     work.Weather,    work.Temperature,
                                         work.Hygrometry,    work.Wind};
    for (int index : ComboEnr.indices())
        ComboEnr[index]->setStored(storedIn(combos[index]));
    ComboHeure->setStored(storedIn(work.Hour));
    TextObs->setStored(storedIn(work.Observation));
}

void K7_EnrInter::connectEntryBoxes()
{
    TextNb.connect(&platform::TextBox::GotFocus, this,
                   [this](int index) { app::FocusColours(TextNb[index], true); });
    TextNb.connect(&platform::TextBox::KeyPress, this,
                   [this](int index, int &keyAscii) { app::FilterNumberKey(TextNb[index], keyAscii); });
    TextNb.connect(&platform::TextBox::LostFocus, this, &K7_EnrInter::TextNb_LostFocus);
    TextNbEnrTps.connect(&platform::TextBox::GotFocus, this,
                         [this](int index) { app::FocusColours(TextNbEnrTps[index], true); });
    TextNbEnrTps.connect(&platform::TextBox::KeyPress, this, [this](int index, int &keyAscii) {
        app::FilterDigitKey(TextNbEnrTps[index], keyAscii);
    });
    TextNbEnrTps.connect(&platform::TextBox::LostFocus, this, &K7_EnrInter::TextNbEnrTps_LostFocus);
    connect(TextObs, &platform::TextBox::GotFocus, this, [this] { app::FocusColours(TextObs, true); });
    connect(TextObs, &platform::TextBox::LostFocus, this, [this] { app::FocusColours(TextObs, false); });
}

} // namespace records
