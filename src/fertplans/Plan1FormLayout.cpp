/*
 * Builds the widgets of the plan 1 form and joins the number boxes, texts, combos and dates to the
 * indices the rest of the class uses. The constructor runs one builder method per frame, and these
 * fill the public control pointers and arrays. Storage bindings and signal connections come last,
 * because they need those controls to exist. A number box has a single index that decides its
 * caption, colour and whether the user may type in it. The menu and the two display switches at
 * the end work on widgets built earlier.
 */
#include "fertplans/Plan1Form.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ScreenRegistry.h"
#include "fertplans/ForecastPlanBalanceRecord.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/TextGuard.h"
#include "platform/SideBySide.h"
#include "records/ScreenFrames.h"
#include "register/SoilAnalysis.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace fertplans {

namespace {

using records::parts::caption;
using records::parts::frame;

// Background of the boxes filled by computation, and also of boxes 12 to 14, which the user types
// in.
const QColor Green(0, 192, 0);

// The caption beside each box, by box.
const std::array<const char *, PlanBoxes::Count> BoxCaptions = {
    "Rdt/ha", "N/ha", "P/ha", "K/ha", "Contribution N/ha", "Contribution P/ha", "Contribution K/ha",
    " Qté / Ha", "N/ha", "P/ha", "K/ha", "Dose/ha", "N/ha", "P/ha", "K/ha",
    "Résultat d'analyse (si disponible) ou", "Pluviométrie octobre - mars (mm)",
    "-> Reliquat N / ha sortie d'hiver", "Qté m3 / ha", "Teneur NO3", "Apport irrigation",
    "Minéralisation de l'humus : N / ha", "Total N/ha", "Total P/ha", "Total K/ha", "pH", "% Mo",
    "% Cailloux", "Profondeur (cm)", "Redress P2O5", "Redress K2O", "N/ha", "P/ha", "K/ha"};

// Filled by computations and loading only.
bool isComputedBox(int box)
{
    // Leaves 0, 7, 11 to 16, 18, 19 and 25 to 30 for typing. For example 15 and 16 are entries
    // while 17, the estimate shown under them, is computed. A box moved to another index must be
    // moved here too, since addBox() disables whatever this accepts.
    return (box >= 1 && box <= 6) || (box >= 8 && box <= 10) || box == 17 || (box >= 20 && box <= 24)
           || box >= 31;
}

// Rows of a caption and its box.
platform::Label *addRow(QGridLayout *grid, const QString &text, QWidget *box)
{
    // Read before anything is added, because adding the caption makes the grid grow. An empty
    // QGridLayout already reports one row, so in a fresh grid the first pair lands in row 1 and
    // the empty row 0 takes no height. Where rows 0 and 1 are already used, as in Frame100, the
    // pairs start at row 2.
    const int row = grid->rowCount();
    // The caption takes its parent from the box, so the box must have been created inside its
    // frame before this call.
    platform::Label *shown = caption(text, box->parentWidget());
    grid->addWidget(shown, row, 0);
    grid->addWidget(box, row, 1);
    // Handed back for callers that change the caption later, as soilFrame() does for the
    // percentage tips.
    return shown;
}

} // namespace

QString Plan1Form::boxCaption(int box)
{
    // The index is not checked: it must lie between 0 and 33. The captions hold accented letters,
    // hence the UTF-8 conversion.
    return QString::fromUtf8(BoxCaptions[box]);
}

Plan1Form::Plan1Form(platform::Form *screen) : QWidget(screen), m_screen(screen)
{
    setObjectName(QStringLiteral("Frame1"));
    // Where the window is too narrow for the three columns, the first stands
    // over the two others.
    auto *layout = new platform::SideBySide(this);
    // The builders can run in any column order, since they share no rows. Together they create the
    // 34 number boxes, one time per index, although the indices do not follow the order on screen:
    // 25 to 30 come first, with the soil.
    auto *left = new QVBoxLayout;
    LabelType = new platform::Label(this);
    LabelType->setObjectName(QStringLiteral("LabelType"));
    left->addWidget(LabelType);
    left->addWidget(soilFrame());
    left->addWidget(previousCropTypeFrame());
    left->addWidget(previousCropFrame());
    left->addWidget(grasslandFrame());
    left->addStretch();
    auto *middle = new QVBoxLayout;
    middle->addWidget(manureFrame());
    middle->addWidget(mineralFrame());
    middle->addWidget(catchCropFrame());
    middle->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(climateFrames());
    right->addWidget(resultFrames());
    right->addWidget(planFrame());
    right->addStretch();
    layout->addLayout(left);
    // Middle and right columns are tied into one row, so the side-by-side layout sees two parts
    // and moves these columns together.
    auto *others = new QHBoxLayout;
    others->addLayout(middle);
    others->addLayout(right);
    layout->addLayout(others);

    // The calendar belongs to the screen and not to this form, so it can lie over the form and its
    // position counts from the screen's corner. No layout manages it, which is why it is sized and
    // placed by hand. The explicit hide keeps it from appearing when the screen is shown.
    FrameCalendrier = new app::CalendarFrame(screen);
    FrameCalendrier->adjustSize();
    FrameCalendrier->move(10, 60);
    FrameCalendrier->hide();
    declareStoredTexts();
    connectBoxes();
}

// The texts go into the balance record; every figure is stored as a number.
void Plan1Form::declareStoredTexts()
{
    using R = ForecastPlanBalanceRecord;
    using platform::storedIn;
    // The order follows the TextEnr indices: 0 and 1 from the grassland frame, 2 the destruction
    // product, 3 the observation. Swapping two fields would bind a box to the wrong column.
    const storage::TextField texts[] = {R::GrasslandType, R::GrasslandPloughing, R::DestructionProduct,
                                        R::Observation};
    for (int i = 0; i < 4; ++i)
        TextEnr[i]->setStored(storedIn(texts[i]));
    ComboPrec->setStored(storedIn(R::PreviousCrop));
    ComboMo->setStored(storedIn(R::Manure));
    ComboCipan[0]->setStored(storedIn(R::CatchCrop));
    ComboCipan[1]->setStored(storedIn(R::CatchCropLevel));
    // Goes through the boxes already added, so a box created after this point would not be marked
    // unbound.
    for (int box : TextNb.indices())
        TextNb[box]->setUnbound();
}

// Creates a number box under its index in TextNb, the same index that boxCaption() takes. The
// caller places it in a layout, usually through addRow().
platform::TextBox *Plan1Form::addBox(int index, QWidget *parent)
{
    platform::TextBox *box = TextNb.add(index, parent);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(90);
    app::FocusColours(box, false);
    if (isComputedBox(index) || (index >= 12 && index <= 14))
        box->setBackColor(Green);
    // Colour and locking differ on purpose of the index: box 13 is green yet open to typing, box 9
    // is green and disabled, box 7 is neither.
    box->setEnabled(!isComputedBox(index));
    return box;
}

QWidget *Plan1Form::soilFrame()
{
    FrameSol = frame("FrameSol", "Sol", this);
    auto *grid = new QGridLayout(FrameSol);
    ComboSol = new platform::ComboBox(FrameSol, platform::ComboBox::DropDownList);
    ComboSol->setObjectName(QStringLiteral("ComboSol"));
    ComboSol->setStored(platform::storedIn(ForecastPlanBalanceRecord::SoilType));
    // Items are added in the order of the SoilTypes table, so that order decides the list indices.
    for (QStringView type : parcels::SoilTypes)
        ComboSol->AddItem(type.toString());
    // Starts with no soil chosen, so an untouched form does not show the first type as if it had
    // been picked.
    ComboSol->setListIndex(-1);
    addRow(grid, QStringLiteral("Type de sol"), ComboSol);
    for (int box = PhBox; box <= 30; ++box) {
        platform::Label *shown = addRow(grid, boxCaption(box), addBox(box, FrameSol));
        // These two captions are kept because showPercentageTips() may give them a tooltip later.
        if (box == PhBox || box == OrganicMatterBox)
            m_percentageCaptions.push_back(shown);
    }
    return FrameSol;
}

QWidget *Plan1Form::previousCropTypeFrame()
{
    Frame7 = frame("Frame7", "Culture précédente", this);
    auto *column = new QVBoxLayout(Frame7);
    const char *const captions[] = {"Culture d'automne", "Culture de printemps (sèche)",
                                    "Culture de printemps (irriguée)", "Prairie"};
    // The option index is the position in the captions: 0 for an autumn crop, 3 for grassland.
    // Reordering the captions changes what an index means to the code that reads OptionCult.
    for (int i = 0; i < 4; ++i) {
        platform::OptionButton *option = OptionCult.add(i, Frame7);
        option->setCaption(QString::fromUtf8(captions[i]));
        column->addWidget(option);
    }
    // Chosen while the form is still being built, before connectBoxes() runs, so nothing connected
    // there reacts to this default. The same holds for the defaults of OptionPrec and OptionMo.
    OptionCult[0]->setValue(true);
    return Frame7;
}

QWidget *Plan1Form::previousCropFrame()
{
    Frame100 = frame("Frame100", "Consommations du précédent", this);
    auto *grid = new QGridLayout(Frame100);
    ComboPrec = new platform::ComboBox(Frame100);
    ComboPrec->setObjectName(QStringLiteral("ComboPrec"));
    grid->addWidget(ComboPrec, 0, 0, 1, 2);
    // Index 0 means residues ploughed in and 1 means not ploughed in.
    for (int i = 0; i < 2; ++i) {
        platform::OptionButton *option = OptionPrec.add(i, Frame100);
        option->setCaption(i == 0 ? QStringLiteral("Résidus Enfouis") : QStringLiteral("Non Enfouis"));
        grid->addWidget(option, 1, i);
    }
    OptionPrec[0]->setValue(true);
    // Box 0, the yield, is typed; 1 to 3 are computed and therefore disabled.
    for (int box = 0; box <= 3; ++box)
        addRow(grid, boxCaption(box), addBox(box, Frame100));
    return Frame100;
}

QWidget *Plan1Form::grasslandFrame()
{
    FramePrairie = frame("FramePrairie", "Retournement de prairie", this);
    FramePrairie->setToolTip(QStringLiteral("Cliquez pour accéder à la liste des retournements de prairies"));
    auto *grid = new QGridLayout(FramePrairie);
    const char *const captions[] = {"Type", "Retournement"};
    // Takes TextEnr 0 and 1; the catch crop frame adds 2 and the plan frame adds 3.
    for (int i = 0; i < 2; ++i) {
        platform::TextBox *text = TextEnr.add(i, FramePrairie);
        text->setMaxLength(40);
        addRow(grid, QString::fromUtf8(captions[i]), text);
    }
    for (int box = 4; box <= 6; ++box)
        addRow(grid, boxCaption(box), addBox(box, FramePrairie));
    return FramePrairie;
}

QWidget *Plan1Form::manureFrame()
{
    Frame120 = frame("Frame120", "Apports organiques des années précédentes", this);
    auto *grid = new QGridLayout(Frame120);
    // Index 0 is an autumn application and 1 a spring one; autumn is the default.
    for (int i = 0; i < 2; ++i) {
        platform::OptionButton *option = OptionMo.add(i, Frame120);
        option->setCaption(i == 0 ? QStringLiteral("Apport d'automne") : QStringLiteral("Apport de printemps"));
        grid->addWidget(option, 0, i);
    }
    OptionMo[0]->setValue(true);
    ComboMo = new platform::ComboBox(Frame120);
    ComboMo->setObjectName(QStringLiteral("ComboMo"));
    grid->addWidget(ComboMo, 1, 0, 1, 2);
    // The quantity in box 7 is typed, and 8 to 10 show the computed N, P and K.
    for (int box = 7; box <= 10; ++box)
        addRow(grid, boxCaption(box), addBox(box, Frame120));
    return Frame120;
}

QWidget *Plan1Form::mineralFrame()
{
    Frame140 = frame("Frame140", "Engrais minéraux apportés sur précédent", this);
    auto *grid = new QGridLayout(Frame140);
    // The user enters these three figures, although they share the green of the computed boxes.
    for (int box = 12; box <= 14; ++box)
        addRow(grid, boxCaption(box), addBox(box, Frame140));
    return Frame140;
}

// Fills the grid from top to bottom, taking the next free row from rowCount(). Only the crop line
// has a fixed row, 0. The vegetation level then gets row 1, the exports 2, the two dates 3 and 4,
// the destruction methods 5 to 7, the product 8 and the dose 9. A line inserted in between pushes
// down those after it.
QWidget *Plan1Form::catchCropFrame()
{
    Frame130 = frame("Frame130", "Culture intermédiaire (CIPAN)", this);
    auto *grid = new QGridLayout(Frame130);
    platform::ComboBox *crop = ComboCipan.add(0, Frame130);
    auto *cropRow = new QHBoxLayout;
    // The stretch lets the combo take the spare width, with the list button kept beside it.
    cropRow->addWidget(crop, 1);
    ImagePlus.add(0, Frame130);
    platform::withPicture(ImagePlus[0], QStringLiteral("Modification de la liiste des CIPAN"),
                          platform::PictureRole::List, 20);
    cropRow->addWidget(ImagePlus[0]);
    grid->addWidget(caption(QStringLiteral("Culture"), Frame130), 0, 0);
    grid->addLayout(cropRow, 0, 1);
    platform::ComboBox *level = ComboCipan.add(1, Frame130);
    const auto &levels = catchCropLevels();
    level->AddItems(QStringList(levels.begin(), levels.end()));
    level->setListIndex(-1);
    addRow(grid, QStringLiteral("Végétation"), level);
    auto *exports = new QHBoxLayout;
    exports->addWidget(caption(QStringLiteral("Export :"), Frame130));
    // The three exports share one line, so they are laid out by hand instead of through addRow(),
    // which would give them a row each.
    for (int box = 31; box <= 33; ++box) {
        exports->addWidget(caption(boxCaption(box), Frame130));
        exports->addWidget(addBox(box, Frame130));
    }
    grid->addLayout(exports, grid->rowCount(), 0, 1, 2);
    const char *const dates[] = {"Semis", "Destruction"};
    // Counts from 1 because index 0 of both arrays is the plan date, added in planFrame(). The
    // caption is therefore looked up at i - 1: sowing is 1, destruction is 2.
    for (int i = 1; i <= 2; ++i) {
        auto *row = new QHBoxLayout;
        row->addWidget(MaskEdBoxDate.add(i, Frame130));
        platform::CommandButton *button = CommandDate.add(i, Frame130);
        button->setToolTip(QStringLiteral("Calendrier"));
        button->setCaption(QStringLiteral("..."));
        row->addWidget(button);
        grid->addWidget(caption(QString::fromUtf8(dates[i - 1]), Frame130), grid->rowCount(), 0);
        // Adding the caption has just created the row, so the date goes into the last one. With
        // three rows in use, the caption takes row 3, rowCount() becomes 4, and 4 - 1 puts the
        // date beside it.
        grid->addLayout(row, grid->rowCount() - 1, 1);
    }
    const char *const methods[] = {"Destruction chimique", "Destruction mécanique", "Destruction naturelle"};
    // Unlike the other option groups, this one gets no default here, so a new form shows no
    // destruction method as chosen.
    for (int i = 0; i < 3; ++i) {
        platform::OptionButton *option = OptionCipan.add(i, Frame130);
        option->setCaption(QString::fromUtf8(methods[i]));
        grid->addWidget(option, grid->rowCount(), 0, 1, 2);
    }
    platform::TextBox *product = TextEnr.add(2, Frame130);
    product->setMaxLength(40);
    addRow(grid, QStringLiteral("Produit"), product);
    addRow(grid, boxCaption(11), addBox(11, Frame130));
    return Frame130;
}

QWidget *Plan1Form::climateFrames()
{
    // A plain holder lets the constructor place several frames as one widget. Its margins are zero
    // so that the frames line up with those of the neighbouring builders.
    auto *holder = new QWidget(this);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    Frame150 = frame("Frame150", "Données climatiques", holder);
    auto *climate = new QVBoxLayout(Frame150);
    climate->addWidget(caption(QStringLiteral("Climat de l'année précédente"), Frame150));
    ListClim = new platform::ListBox(Frame150);
    ListClim->setObjectName(QStringLiteral("ListClim"));
    for (const char *item : {"sec et chaud", "normal", "humide et froid"})
        ListClim->AddItem(QString::fromUtf8(item));
    ListClim->setMaximumHeight(60);
    climate->addWidget(ListClim);
    column->addWidget(Frame150);

    Frame150B = frame("Frame150B", "Reliquat sortie d'hiver (Azote N)", holder);
    auto *residual = new QGridLayout(Frame150B);
    // The captions of 15 and 16 read on from one another: an analysis result if there is one, or
    // else the winter rainfall. Box 17 shows the residual nitrogen and is disabled.
    for (int box = 15; box <= 17; ++box)
        addRow(residual, boxCaption(box), addBox(box, Frame150B));
    column->addWidget(Frame150B);

    Frame160 = frame("Frame160", "Apports d'azote par l'irrigation", holder);
    auto *irrigation = new QGridLayout(Frame160);
    // Water volume and nitrate content are typed in 18 and 19; 20 shows the resulting nitrogen.
    for (int box = 18; box <= 20; ++box)
        addRow(irrigation, boxCaption(box), addBox(box, Frame160));
    column->addWidget(Frame160);
    return holder;
}

// Holds figures that are all computed, boxes 21 to 24, so nothing here accepts typing.
QWidget *Plan1Form::resultFrames()
{
    auto *holder = new QWidget(this);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    Frame170 = frame("Frame170", "Humus", holder);
    auto *humus = new QGridLayout(Frame170);
    addRow(humus, boxCaption(21), addBox(21, Frame170));
    column->addWidget(Frame170);
    FrameResultats = frame("FrameResultats", "Total des contributions", holder);
    auto *totals = new QGridLayout(FrameResultats);
    for (int box = 22; box <= 24; ++box)
        addRow(totals, boxCaption(box), addBox(box, FrameResultats));
    column->addWidget(FrameResultats);
    return holder;
}

QWidget *Plan1Form::planFrame()
{
    Frame2 = frame("Frame2", "Contributions (Bilan précédent)", this);
    auto *grid = new QGridLayout(Frame2);
    auto *date = new QHBoxLayout;
    // The plan date is index 0, paired with the calendar button of the same index.
    date->addWidget(MaskEdBoxDate.add(0, Frame2));
    platform::CommandButton *button = CommandDate.add(0, Frame2);
    button->setToolTip(QStringLiteral("Calendrier"));
    button->setCaption(QStringLiteral("..."));
    date->addWidget(button);
    grid->addWidget(caption(QStringLiteral("Date Plan"), Frame2), 0, 0);
    grid->addLayout(date, 0, 1);
    platform::TextBox *observation = TextEnr.add(3, Frame2);
    observation->setMaxLength(150);
    addRow(grid, QStringLiteral("Observation"), observation);

    // The commands stay in view when the plan scrolls.
    auto *commandStrip = new QWidget(Frame2);
    auto *commands = new QHBoxLayout(commandStrip);
    commands->setContentsMargins(0, 0, 0, 0);
    ImageCalc = platform::imageButton(Frame2, QStringLiteral("ImageCalc"), QStringLiteral("Bilan des contributions"),
                                      platform::PictureRole::Calculator);
    // The commands are created under Frame2, but adding them to the strip's layout makes them
    // children of the strip. They then move with it when the screen keeps it in view.
    commands->addWidget(ImageCalc);
    // Index 0 saves, and 1 saves and goes on to plan 2. The index tells the two apart, so their
    // order matters.
    ImageSuiteOui.add(0, Frame2);
    platform::withPicture(ImageSuiteOui[0], QStringLiteral("Enregistrement"), platform::PictureRole::Save);
    commands->addWidget(ImageSuiteOui[0]);
    ImageSuiteOui.add(1, Frame2);
    platform::withPicture(ImageSuiteOui[1], QStringLiteral("Enregistrement et Choix des engrais"),
                          platform::PictureRole::Next);
    commands->addWidget(ImageSuiteOui[1]);
    // Kept as a member because hidePlan2Command() must hide it with its button.
    m_plan2Caption = caption(QStringLiteral(">> Plan 2"), Frame2);
    commands->addWidget(m_plan2Caption);
    ImageSuiteNon = platform::imageButton(Frame2, QStringLiteral("ImageSuiteNon"), QStringLiteral("Annulation"),
                                          platform::PictureRole::Cancel);
    commands->addWidget(ImageSuiteNon);
    commands->addStretch();
    grid->addWidget(commandStrip, grid->rowCount(), 0, 1, 2);
    m_screen->keepInView(commandStrip);
    return Frame2;
}

void Plan1Form::hidePlan2Command()
{
    // The button is hidden and not removed, so ImageSuiteOui[1] stays valid for code that uses
    // both indices.
    ImageSuiteOui[1]->hide();
    m_plan2Caption->hide();
}

void Plan1Form::showPercentageTips()
{
    // The list is filled while the soil frame is built. The tip sits on the captions, not on the
    // boxes, and the range it quotes is advice that nothing here enforces.
    for (platform::Label *shown : m_percentageCaptions)
        shown->setToolTip(QStringLiteral("Les données doivent être en pourcentage (généralement de 1.5 à 2.5)"));
}

// Builds a new bar at each call and leaves its placement to the caller. An entry with an empty
// child list is a command.
QMenuBar *Plan1Form::parameterMenu()
{
    const QList<platform::MenuEntry> entries = {
        {QStringLiteral("MenuParametres"),
         QStringLiteral("Paramètres de calcul"),
         {{QStringLiteral("MenuBilanAzote"), QStringLiteral("Bilan de la fertilisation azotée"), {}},
          {QStringLiteral("MenuCoeffN"), QStringLiteral("Coefficients d'utilisation de l'azote"), {}},
          {QStringLiteral("MenuPrairies"), QStringLiteral("Retournements de prairies"), {}},
          {QStringLiteral("MenuHumus"), QStringLiteral("Minéralisation de l'humus"), {}}}},
    };
    QMenuBar *bar = platform::buildMenuBar(entries, m_screen);
    // Finds an entry by its object name, so the names below must match those in the table above; a
    // misspelt one would leave its entry doing nothing. The bar is the receiver context, so the
    // connections end when it is destroyed.
    const auto bind = [bar](const char *name, auto action) {
        QObject::connect(bar->findChild<platform::MenuItem *>(QString::fromLatin1(name)), &platform::MenuItem::Click,
                         bar, action);
    };
    bind("MenuBilanAzote", [] { app::screens().show(u"K7_EnregSolSol"); });
    bind("MenuCoeffN", [] { app::screens().show(u"K7_EnregSolCoeffN"); });
    // These two entries call the frames' own mouse handlers, so the menu and a click on the frame
    // lead to the same action. A change to either handler affects both ways in.
    bind("MenuPrairies", [this] { FramePrairie_Click(); });
    bind("MenuHumus", [this] { Frame170_DblClick(); });
    return bar;
}

} // namespace fertplans
