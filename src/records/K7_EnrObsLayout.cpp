/*
 * Builds the widgets of the observation note screen and connects them to their handlers. The
 * constructor creates the parcel panel, then lets one method per frame create its controls, fill
 * the form's public members and return the widget to be placed. The index given to each control
 * here is the one the handlers, showEntry and shownEntry rely on, so the numbering has to change
 * in all of them together. Signals are connected last, once all the controls exist.
 */
#include "records/K7_EnrObs.h"

#include "panel/ParcelSelectionPanel.h"
#include "platform/CheckBox.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/RichTextBox.h"
#include "platform/StatusBar.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"
#include "platform/SideBySide.h"
#include "records/ObservationNoteRecord.h"
#include "records/RecordScreenParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace records {

namespace {

using parts::caption;
using parts::frame;
using Note = ObservationNoteRecord;

constexpr QStringView ObservationHelpDocument = u"29-Enreg_Obs.pdf";
// The captions are also data: OptionFamille_Click keeps the clicked caption as the family and the
// save receives that text, so rewording one changes what new notes are saved under.
constexpr QStringView Families[] = {u"Agenda Travaux", u"Rendez-vous", u"Commandes",
                                    u"Observations", u"Divers"};
// Kept as text because Combo1_Click parses whatever the box shows, whether picked or typed.
constexpr QStringView FontSizes[] = {u"8", u"10", u"12", u"14", u"16"};

// No surface box, "Minér" over column 12, "Cultures" to the front, the
// totals beside the retained parcels, which end the screen's view; the
// selection is written when the screen closes, nothing else is closed with it.
panel::PanelDescription notePanel()
{
    panel::PanelDescription description;
    description.surfaceBox = false;
    description.totalsBesideRetained = true;
    description.column12Header = QStringLiteral("Minér");
    description.cropsFrameToFront = true;
    description.screenClosedWithHost.clear();
    description.notifies = {};
    return description;
}

} // namespace

K7_EnrObs::K7_EnrObs()
{
    setObjectName(Name.toString());
    resize(1300, 720);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    // Created before the frames because the button frame below needs its MapImages. Its place on
    // the screen comes from the later addWidget, under the agenda, not from the order of creation.
    Panel = new panel::ParcelSelectionPanel(notePanel(), {}, content);
    auto *top = new platform::SideBySide;
    top->addWidget(familyFrame());
    top->addStretch();
    top->addWidget(parts::buttonFrame(this, LabelPrecSuiv, LabelCampagne, Panel->MapImages,
                                      ObservationHelpDocument.toString()));
    layout->addLayout(top);
    auto *entry = new platform::SideBySide;
    auto *people = new QVBoxLayout;
    people->addWidget(dataFrame());
    people->addWidget(conditionsFrame());
    // Equal stretch factors share the width evenly between the people and conditions column and
    // the note body.
    entry->addLayout(people, 1);
    entry->addWidget(noteFrame(), 1);
    layout->addLayout(entry);
    layout->addWidget(agendaFrame());
    layout->addWidget(Panel);
    layout->addLayout(actionRow());

    // FrameCalendrier is null until this call returns, so nothing that runs while the frames above
    // are being built may dereference it.
    FrameCalendrier = parts::frameScreen(this, content, ObservationHelpDocument.toString());
    // Has to follow all the frame methods, as it uses the pointers they set. It also means that
    // values set during construction, such as the font size, do not reach the handlers.
    connectControls();
}

QWidget *K7_EnrObs::familyFrame()
{
    auto *shown = frame(QStringLiteral("FrameFamille"), QString(), this);
    auto *layout = new QHBoxLayout(shown);
    // No option is ticked here; until one is clicked, m_family holds the default given by
    // Form_Load.
    for (int index = 0; index < int(std::size(Families)); ++index) {
        platform::OptionButton *option = OptionFamille.add(index, shown);
        option->setCaption(Families[index].toString());
        layout->addWidget(option);
    }
    return shown;
}

QWidget *K7_EnrObs::dataFrame()
{
    auto *shown = frame(QStringLiteral("FrameDonnées"), QString(), this);
    auto *layout = new QGridLayout(shown);
    layout->addWidget(caption(QStringLiteral(" Titre"), shown), 0, 0);
    Titre = new platform::TextBox(shown);
    Titre->setObjectName(QStringLiteral("Titre"));
    // Ties the box to the record field its text is stored in; the combo boxes below get the same
    // treatment.
    Titre->setStored(platform::storedIn(Note::Title));
    layout->addWidget(Titre, 0, 1);

    // The numbers jump from 1 to 8 because 2 to 7 belong to the conditions. Each number serves
    // both the combo box and its plus image, which is how ImagePlus_Click knows the list to edit:
    // 8 and 9 open the third-party editor.
    const struct {
        int index;
        QStringView label;
        storage::TextField field;
    } people[] = {{0, u" Auteur", Note::Author},
                  {1, u" Tiers 1", Note::ThirdParty1},
                  {8, u" Tiers 2", Note::ThirdParty2},
                  {9, u" Tiers 3", Note::ThirdParty3}};
    // Row 0 holds the title, so the four people take rows 1 to 4 and the alert box ends up on row
    // 5.
    int row = 1;
    for (const auto &person : people) {
        layout->addWidget(caption(person.label.toString(), shown), row, 0);
        platform::ComboBox *combo = ComboEnr.add(person.index, shown);
        combo->setStored(platform::storedIn(person.field));
        layout->addWidget(combo, row, 1);
        layout->addWidget(parts::plusImage(ImagePlus, person.index,
                                           QStringLiteral("Modification de la liiste"), shown),
                          row, 2);
        ++row;
    }
    CheckAlert = new platform::CheckBox(shown);
    CheckAlert->setObjectName(QStringLiteral("CheckAlert"));
    CheckAlert->setCaption(QStringLiteral("Alerte Agenda"));
    layout->addWidget(CheckAlert, row, 1);
    // Only the column of entry boxes grows; the labels and the plus images keep their own width.
    layout->setColumnStretch(1, 1);
    return shown;
}

QWidget *K7_EnrObs::conditionsFrame()
{
    // The shared builder puts boxes 2 to 7 into ComboEnr and sets ComboHeure, so the storage
    // fields can be attached only after it has run.
    QWidget *shown = parts::conditionsFrame(this, ComboEnr, ComboHeure, ImagePlus);
    // In the order of the box numbers: box 2 takes fields[0], the crop stage, and box 7 takes
    // fields[5], the wind. NoteEntry's conditions are read and shown with the same shift of 2.
    const storage::TextField fields[] = {Note::CropStage,   Note::SoilState,  Note::Weather,
                                         Note::Temperature, Note::Hygrometry, Note::Wind};
    for (int index = 2; index <= 7; ++index)
        ComboEnr[index]->setStored(platform::storedIn(fields[index - 2]));
    ComboHeure->setStored(platform::storedIn(Note::Hour));
    return shown;
}

QWidget *K7_EnrObs::noteFrame()
{
    auto *shown = frame(QStringLiteral("FrameObs"), QString(), this);
    auto *layout = new QVBoxLayout(shown);
    auto *dates = new QHBoxLayout;
    const QString labels[] = {QStringLiteral(" Date"), QStringLiteral(" Date prév.")};
    // Index 0 is the note's own date and 1 the planned date, as showEntry and shownEntry expect.
    for (int index : {0, 1}) {
        parts::addDateBox(dates, shown, MaskEdBoxDate[index], CommandDate[index], FrameCalendrier,
                          labels[index], index);
    }
    dates->addStretch();
    layout->addLayout(dates);
    Texto = new platform::RichTextBox(shown);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setUnbound(); // the body is a document file of its own
    Texto->setMinimumHeight(120);
    // The body has the stretch, so it takes the spare height of the frame.
    layout->addWidget(Texto, 1);

    // The style of the text typed next, under the body, beside the status bar.
    auto *styleRow = new QHBoxLayout;
    // The order is fixed by LabelGIS_Click, where 0 is bold, 1 italic and 2 underline. A style is
    // held as a pointer to a QFont setter, so one loop can build all three labels.
    const struct {
        QStringView letter;
        void (QFont::*style)(bool);
    } styles[] = {{u"G", &QFont::setBold}, {u"I", &QFont::setItalic}, {u"S", &QFont::setUnderline}};
    for (int index = 0; index < 3; ++index) {
        platform::Label *label = LabelGIS.add(index, shown);
        label->setCaption(styles[index].letter.toString());
        // Works on a copy, since a widget's font changes only through setFont; each letter is then
        // drawn in the style it switches on.
        QFont font = label->font();
        (font.*styles[index].style)(true);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(20, 20);
        styleRow->addWidget(label);
    }
    Combo1 = new platform::ComboBox(shown);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (QStringView size : FontSizes)
        Combo1->AddItem(size.toString());
    // Has to agree with BodyFontSize, which Form_Load gives the body without touching this box.
    Combo1->setText(QStringLiteral("10"));
    // A font size for the selection, read as a number.
    Combo1->setUnbound();
    styleRow->addWidget(Combo1);
    StatusBar1 = new platform::StatusBar(shown);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The bar sits inside a frame, not at the corner of the window, so a grip would have no sense
    // there.
    StatusBar1->setSizeGripEnabled(false);
    for (auto style : {platform::StatusBar::Caps, platform::StatusBar::Num,
                       platform::StatusBar::Ins, platform::StatusBar::Date,
                       platform::StatusBar::Time})
        StatusBar1->AddPanel(style);
    styleRow->addWidget(StatusBar1, 1);
    layout->addLayout(styleRow);
    return shown;
}

// Returns the bare grid without a frame; its rows come from ResetNoteScreen, which runs at load
// and after each save or deletion.
QWidget *K7_EnrObs::agendaFrame()
{
    GridAgenda = new platform::FlexGrid(this);
    GridAgenda->setObjectName(QStringLiteral("GridAgenda"));
    GridAgenda->setMinimumHeight(130);
    return GridAgenda;
}

QHBoxLayout *K7_EnrObs::actionRow()
{
    // Created without a parent; the layout that receives it in the constructor takes ownership.
    auto *row = new QHBoxLayout;
    // The leading stretch pushes both buttons to the right edge, the side they are also kept in
    // view on.
    row->addStretch();
    ImageSuiteOui = platform::imageButton(this, QStringLiteral("ImageSuiteOui"),
                                          QStringLiteral("Enregistrement"), platform::PictureRole::Save);
    ImageSuiteNon = platform::imageButton(this, QStringLiteral("ImageSuiteNon"),
                                          QStringLiteral("Annulation"), platform::PictureRole::Cancel);
    row->addWidget(ImageSuiteOui);
    row->addWidget(ImageSuiteNon);
    keepInView(ImageSuiteOui, Qt::AlignRight);
    keepInView(ImageSuiteNon, Qt::AlignRight);
    return row;
}

void K7_EnrObs::connectControls()
{
    // The control arrays connect to handlers that take the index of the control clicked; the
    // single controls below use plain Qt connections.
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_EnrObs::LabelPrecSuiv_Click);
    OptionFamille.connect(&platform::OptionButton::Click, this, &K7_EnrObs::OptionFamille_Click);
    LabelGIS.connect(&platform::Label::Click, this, &K7_EnrObs::LabelGIS_Click);
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_EnrObs::ImagePlus_Click);
    connect(Combo1, &platform::ComboBox::Click, this, &K7_EnrObs::Combo1_Click);
    connect(GridAgenda, &platform::FlexGrid::DblClick, this, &K7_EnrObs::GridAgenda_DblClick);
    connect(GridAgenda, &platform::FlexGrid::KeyDown, this, &K7_EnrObs::GridAgenda_KeyDown);
    connect(ImageSuiteOui, &platform::ImageButton::Click, this, &K7_EnrObs::ImageSuiteOui_Click);
    connect(ImageSuiteNon, &platform::ImageButton::Click, this, &K7_EnrObs::ImageSuiteNon_Click);
    parts::bindFocusColours(Titre);
}

} // namespace records
