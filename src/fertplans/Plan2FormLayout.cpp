/*
 * Builds the controls of the plan 2 form and ties their signals to its handlers. The constructor
 * calls one builder per frame; each creates its controls under the frame they belong to, stores
 * them in the form's public pointers and control arrays, and returns the frame for placing. Only
 * when they all exist are the stored texts declared and the signals connected, as both steps use
 * controls from several frames. Control array indices chosen here are what the handlers receive,
 * so they matter beyond the layout.
 */
#include "fertplans/Plan2Form.h"

#include "app/EntryKeys.h"
#include "cropplan/ForecastPlanLine.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/Palette.h"
#include "platform/TextGuard.h"
#include "platform/Twips.h"
#include "platform/SideBySide.h"
#include "records/RecordScreenParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace fertplans {

namespace {

using records::parts::caption;
using records::parts::frame;

// Yellow marks the remaining N, P2O5 and K2O and the budget's second column; the two greens are
// the budget's third and fourth columns.
const QColor LightYellow(255, 255, 192);
const QColor LightGreen(128, 255, 128);
const QColor PaleGreen(192, 255, 192);
// Maximum widths in pixels, not fixed ones: a layout may still make a box narrower.
constexpr int SmallBox = 48;
constexpr int NumberBox = 80;

// The position here is the index k of TextU, TextHa, TextReste and TextCompo, and the first
// MainNutrients entries also label TextContrib and the budget rows. Changing the order would
// relabel boxes without moving their values.
const std::array<QStringView, NutrientCount> NutrientCaptions{u"N",  u"P2O5", u"K2O", u"CaO", u"So", u"Mg",
                                                              u"Bo", u"Mn",   u"Zn",  u"Cu",  u"Mo", u"Fe"};

// Makes a right-aligned box the user can't type in, for figures the code writes. It joins the
// array at the given index, and the caller still has to put it in a layout.
platform::TextBox *shownBox(platform::ControlArray<platform::TextBox> &boxes, int index, QWidget *parent,
                            int width, const QColor &back = platform::palette::ShownOnlyGrey)
{
    platform::TextBox *box = boxes.add(index, parent);
    box->setEnabled(false);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(width);
    box->setBackColor(back);
    return box;
}

// The counterpart of shownBox for input: the box stays enabled, and maxLength limits the
// characters typed, not the value.
platform::TextBox *typedBox(platform::ControlArray<platform::TextBox> &boxes, int index, QWidget *parent,
                            int width, int maxLength)
{
    platform::TextBox *box = boxes.add(index, parent);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(width);
    box->setMaxLength(maxLength);
    // False gives the colours of a box without the focus, so it starts out looking as it does
    // after losing it.
    app::FocusColours(box, false);
    return box;
}

} // namespace

// The description is kept by reference and must outlive the form. The screen can't be null,
// because chosenFrame calls it during construction.
Plan2Form::Plan2Form(const Plan2Description &description, panel::ParcelSelectionPanel *panel, platform::Form *screen)
    : QWidget(screen), m_description(description), m_panel(panel), m_screen(screen)
{
    setObjectName(QStringLiteral("FramePlan2"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // This layout has no parent until addLayout hands it to the form's own layout, which then owns
    // it. Needs stays at its natural width while the other two frames share the spare width
    // equally.
    auto *top = new platform::SideBySide;
    top->addWidget(needsFrame());
    top->addWidget(choiceFrame(), 1);
    top->addWidget(entryFrame(), 1);
    layout->addLayout(top);
    layout->addWidget(chosenFrame());
    // Hiding the frame also hides the units, N coefficient and budget frames inside it. Showing it
    // again doesn't bring back CommandN or FrameN, which are hidden in their own right and need
    // their own show.
    FrameEnr->hide();
    declareStoredTexts();
    connectControls();
}

// The texts go into the plan's lines; the contributions only work out the
// needs, and the quantities are stored as whole numbers.
void Plan2Form::declareStoredTexts()
{
    using L = cropplan::ForecastPlanLine;
    using platform::storedIn;
    // From here on the controls are dereferenced without a check, so this has to run after
    // needsFrame and entryFrame.
    ComboVar->setStored(storedIn(L::Variety));
    // The 3 is the same figure as the maximum length needsFrame gives this box; change the two
    // together.
    TextNb[0]->setStored(storedIn(L::YieldObjective).upTo(3));
    TextNb[3]->setStored(storedIn(L::Surface));
    ComboStade->setStored(storedIn(L::Stage));
    TextObs->setStored(storedIn(L::Observation));
    for (int k : TextContrib.indices())
        TextContrib[k]->setUnbound();
    // 4 is the quantity per hectare and 5 the total quantity. TextNb has gaps: needsFrame adds 0,
    // entryFrame adds 3, 4 and 5, so a loop counting from 0 to 5 would ask for boxes that don't
    // exist.
    for (int index : {4, 5})
        TextNb[index]->setUnbound();
}

// Stacks three blocks in one grid: crop, variety and yield in rows 0 to 2, the main nutrients
// under their heads from row 3, then the other nutrients in a nested grid. An empty last row takes
// the spare height.
QWidget *Plan2Form::needsFrame()
{
    FrameBesoins = frame(QStringLiteral("FrameBesoins"), QStringLiteral("Besoins après Contributions"), this);
    auto *grid = new QGridLayout(FrameBesoins);
    grid->addWidget(caption(QStringLiteral("Culture"), FrameBesoins), 0, 0);
    platform::TextBox *crop = TextCulture.add(0, FrameBesoins);
    crop->setEnabled(false);
    crop->setBackColor(platform::palette::ShownOnlyGrey);
    // Spans columns 1 to 4, the width of the four number columns used further down.
    grid->addWidget(crop, 0, 1, 1, 4);
    grid->addWidget(caption(QStringLiteral("Variété"), FrameBesoins), 1, 0);
    ComboVar = new platform::ComboBox(FrameBesoins);
    ComboVar->setObjectName(QStringLiteral("ComboVar"));
    grid->addWidget(ComboVar, 1, 1, 1, 4);
    grid->addWidget(caption(QStringLiteral(" Rdt/Ha"), FrameBesoins), 2, 0);
    grid->addWidget(typedBox(TextNb, 0, FrameBesoins, NumberBox, 3), 2, 1);

    // N, P2O5 and K2O with their contributions.
    const int mainTop = 3;
    const QStringList mainHeads{QStringLiteral("/U"), QStringLiteral("Contrib"), QStringLiteral("/Ha"),
                                QStringLiteral("Reste")};
    for (int c = 0; c < mainHeads.size(); ++c)
        grid->addWidget(caption(mainHeads[c], FrameBesoins), mainTop, 1 + c);
    for (int k = 0; k < MainNutrients; ++k) {
        const int row = mainTop + 1 + k;
        grid->addWidget(caption(NutrientCaptions[k].toString(), FrameBesoins), row, 0);
        platform::TextBox *perUnit = shownBox(TextU, k, FrameBesoins, SmallBox);
        perUnit->setForeColor(Qt::red);
        grid->addWidget(perUnit, row, 1);
        // The only box of the row that accepts typing. connectControls filters its keys, while the
        // length limit of 5 is set here.
        platform::TextBox *contribution = typedBox(TextContrib, k, FrameBesoins, SmallBox, 5);
        grid->addWidget(contribution, row, 2);
        grid->addWidget(shownBox(TextHa, k, FrameBesoins, SmallBox), row, 3);
        grid->addWidget(shownBox(TextReste, k, FrameBesoins, SmallBox, LightYellow), row, 4);
    }
    // The other nine in three groups of three rows.
    const int otherTop = mainTop + 1 + MainNutrients;
    // A grid of its own, so that its twelve narrow columns don't have to line up with the columns
    // of the main nutrients above.
    auto *others = new QGridLayout;
    for (int group = 0; group < 3; ++group) {
        const int column = group * 4;
        others->addWidget(caption(QStringLiteral("/U"), FrameBesoins), 0, column + 1);
        others->addWidget(caption(QStringLiteral("/Ha"), FrameBesoins), 0, column + 2);
        others->addWidget(caption(QStringLiteral("Reste"), FrameBesoins), 0, column + 3);
        for (int r = 0; r < 3; ++r) {
            // Counts down each group before moving to the next. For group 1 and r = 2, k = 3 + 3 +
            // 2 = 8, so Zn stands in the fourth row of the nested grid with its caption in column
            // 4.
            const int k = MainNutrients + group * 3 + r;
            others->addWidget(caption(NutrientCaptions[k].toString(), FrameBesoins), 1 + r, column);
            others->addWidget(shownBox(TextU, k, FrameBesoins, SmallBox), 1 + r, column + 1);
            others->addWidget(shownBox(TextHa, k, FrameBesoins, SmallBox), 1 + r, column + 2);
            others->addWidget(shownBox(TextReste, k, FrameBesoins, SmallBox), 1 + r, column + 3);
        }
    }
    // The three groups fill columns 0 to 11; the empty column 12 takes the spare width and keeps
    // the boxes together on the left.
    others->setColumnStretch(12, 1);
    grid->addLayout(others, otherTop, 0, 1, 6);
    grid->setRowStretch(otherTop + 1, 1);
    grid->setColumnStretch(5, 1);
    return FrameBesoins;
}

QWidget *Plan2Form::choiceFrame()
{
    FrameChoix = frame(QStringLiteral("FrameChoix"), QStringLiteral("Choix des Engrais et Amendements"), this);
    auto *layout = new QVBoxLayout(FrameChoix);
    auto *options = new QGridLayout;
    const QStringList captions{QStringLiteral("Engrais et amendements minéraux"), QStringLiteral("MO Bovins"),
                               QStringLiteral("MO Ovins, Caprins"),               QStringLiteral("MO Equins"),
                               QStringLiteral("MO Porcins"),                      QStringLiteral("MO Volailles"),
                               QStringLiteral("MO Autres Animaux"),               QStringLiteral("MO Autres Mat. org.")};
    // The place in the caption list becomes the index OptionChoix_Click receives: 0 for the
    // minerals, 1 to 7 for the manures. Inserting a caption in the middle would renumber those
    // after it. Four go on a row, so index 5, "MO Volailles", lands in row 1, column 1.
    for (int i = 0; i < captions.size(); ++i) {
        platform::OptionButton *option = OptionChoix.add(i, FrameChoix);
        option->setCaption(captions[i]);
        options->addWidget(option, i / 4, i % 4);
    }
    layout->addLayout(options);
    GridEngrais = new platform::FlexGrid(FrameChoix);
    GridEngrais->setObjectName(QStringLiteral("GridEngrais"));
    GridEngrais->setMinimumHeight(200);
    layout->addWidget(GridEngrais, 1);
    return FrameChoix;
}

QWidget *Plan2Form::entryFrame()
{
    // Set before anything else, because the lambda below and the three side frame builders use
    // FrameEnr as the parent of what they create.
    FrameEnr = frame(QStringLiteral("FrameEnr"), QStringLiteral("Apport prévu"), this);
    auto *layout = new QHBoxLayout(FrameEnr);
    auto *boxes = new QGridLayout;
    layout->addLayout(boxes, 1);

    // Puts the caption in the given column and the box in the next one. The span counts the box's
    // columns only: a span of 3 from column 0 fills columns 1 to 3 and ends just before the stock
    // captions in column 4.
    const auto add = [&](int row, int column, const QString &text, QWidget *box, int span = 1) {
        boxes->addWidget(caption(text, FrameEnr), row, column);
        boxes->addWidget(box, row, column + 1, 1, span);
    };
    add(0, 0, QStringLiteral(" Superficie"), typedBox(TextNb, 3, FrameEnr, NumberBox, 11));
    for (int i = 0; i < 3; ++i) {
        platform::TextBox *box = TextEnr.add(i, FrameEnr);
        box->setEnabled(false);
        box->setBackColor(platform::palette::ShownOnlyGrey);
    }
    add(1, 0, QStringLiteral(" Engrais"), TextEnr[0], 3);
    add(2, 0, QStringLiteral(" Sup/Form"), TextEnr[1], 3);
    add(3, 0, QStringLiteral(" Période"), TextEnr[2], 3);
    const QStringList stockCaptions{QStringLiteral("Stock"), QStringLiteral("Prévu"), QStringLiteral("Dispo")};
    for (int i = 0; i < 3; ++i)
        add(i, 4, stockCaptions[i], shownBox(TextStock, i, FrameEnr, NumberBox));
    add(4, 0, QStringLiteral(" Qté/ha"), typedBox(TextNb, 4, FrameEnr, NumberBox, 11));
    add(4, 2, QStringLiteral(" Qté totale"), typedBox(TextNb, 5, FrameEnr, NumberBox, 11));
    TextNbPxUnit = new platform::TextBox(FrameEnr);
    TextNbPxUnit->setObjectName(QStringLiteral("TextNbPxUnit"));
    // Set up by hand since shownBox works only on control arrays, and this box stands alone.
    TextNbPxUnit->setEnabled(false);
    TextNbPxUnit->setMaximumWidth(NumberBox);
    add(5, 0, QStringLiteral(" Px unit"), TextNbPxUnit);
    add(5, 2, QStringLiteral(" Coût/Ha"), shownBox(TextNbTot, 0, FrameEnr, NumberBox));
    add(5, 4, QStringLiteral(" Coût Total"), shownBox(TextNbTot, 1, FrameEnr, NumberBox));

    auto *dates = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        platform::TextBox *date = TextDate.add(i, FrameEnr);
        // Neither date can be typed; the button beside them, which raises CommandDate_Click, is
        // the user's way to act on them.
        date->setEnabled(false);
        date->setAlignment(Qt::AlignCenter);
        date->setMaximumWidth(95);
        dates->addWidget(date);
    }
    CommandDate = new platform::CommandButton(FrameEnr);
    CommandDate->setObjectName(QStringLiteral("CommandDate"));
    CommandDate->setCaption(QStringLiteral("..."));
    dates->addWidget(CommandDate);
    boxes->addWidget(caption(QStringLiteral(" Date prévue du                   au "), FrameEnr), 6, 0);
    boxes->addLayout(dates, 6, 1, 1, 3);

    auto *stage = new QHBoxLayout;
    ComboStade = new platform::ComboBox(FrameEnr);
    ComboStade->setObjectName(QStringLiteral("ComboStade"));
    stage->addWidget(ComboStade, 1);
    stage->addWidget(records::parts::plusImage(ImagePlus, 0, QStringLiteral("Stades"), FrameEnr));
    boxes->addWidget(caption(QStringLiteral(" Stade"), FrameEnr), 7, 0);
    boxes->addLayout(stage, 7, 1, 1, 3);
    CheckEnfoui = new platform::CheckBox(FrameEnr);
    CheckEnfoui->setObjectName(QStringLiteral("CheckEnfoui"));
    CheckEnfoui->setCaption(QStringLiteral("Enfoui"));
    boxes->addWidget(CheckEnfoui, 7, 4);
    TextObs = new platform::TextBox(FrameEnr);
    TextObs->setObjectName(QStringLiteral("TextObs"));
    add(8, 0, QStringLiteral(" Observation"), TextObs, 5);

    auto *images = new QHBoxLayout;
    images->addStretch();
    // Index 0 of both image arrays belongs to the planned application, index 1 to the chosen lines
    // in chosenFrame. One handler serves each array, so the index alone tells the two uses apart.
    platform::ImageButton *add0 = ImageSuiteOui.add(0, FrameEnr);
    add0->setPicture(platform::PictureRole::Validate);
    add0->setToolTip(QStringLiteral("Ajouter au plan"));
    platform::ImageButton *cancel0 = ImageSuiteNon.add(0, FrameEnr);
    cancel0->setPicture(platform::PictureRole::Cancel);
    cancel0->setToolTip(QStringLiteral("Annulation"));
    images->addWidget(add0);
    images->addWidget(cancel0);
    boxes->addLayout(images, 9, 0, 1, 6);

    auto *side = new QVBoxLayout;
    side->addWidget(unitsFrame());
    side->addWidget(nEquivalenceFrame());
    side->addWidget(budgetFrame());
    side->addStretch();
    layout->addLayout(side);
    return FrameEnr;
}

// Fills the grid downwards, three nutrients to a pair of columns. For k = 7 (Mn), the row is 7 % 3
// = 1 and the caption column (7 / 3) * 2 = 4, with the box in column 5.
QWidget *Plan2Form::unitsFrame()
{
    Frame3 = frame(QStringLiteral("Frame3"), QString(), FrameEnr);
    auto *grid = new QGridLayout(Frame3);
    for (int k = 0; k < NutrientCount; ++k) {
        const int row = k % 3;
        const int column = (k / 3) * 2;
        grid->addWidget(caption(u' ' + NutrientCaptions[k].toString() + QStringLiteral("/ha"), Frame3), row,
                        column);
        grid->addWidget(shownBox(TextCompo, k, Frame3, SmallBox), row, column + 1);
    }
    grid->addWidget(caption(QStringLiteral(" N  Util"), Frame3), 3, 0);
    // Index 18 lies apart from the nutrient indices, so a loop up to NutrientCount doesn't reach
    // this box and it has to be filled or emptied separately.
    grid->addWidget(shownBox(TextCompo, 18, Frame3, SmallBox), 3, 1);
    CommandN = new platform::CommandButton(Frame3);
    CommandN->setObjectName(QStringLiteral("CommandN"));
    CommandN->setCaption(QStringLiteral("Coeff N"));
    CommandN->hide();
    grid->addWidget(CommandN, 3, 2, 1, 2);
    return Frame3;
}

// The index encodes both choices: 0 to 2 are the crop rows for autumn applications, 3 to 5 the
// same rows for spring ones, and 6 is "Autre". Index 4, for instance, is 3 + 1: spring crops with
// a spring application.
QWidget *Plan2Form::nEquivalenceFrame()
{
    FrameN = frame(QStringLiteral("FrameN"), QStringLiteral("Coefficient d'équivalence engrais N"), FrameEnr);
    auto *grid = new QGridLayout(FrameN);
    grid->addWidget(caption(QStringLiteral(" Apports d'automne"), FrameN), 0, 1);
    grid->addWidget(caption(QStringLiteral("Apports de printemps"), FrameN), 0, 2);
    const QStringList crops{QStringLiteral("Cultures d'automne"), QStringLiteral("Cultures de printemps"),
                            QStringLiteral("Prairies")};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(caption(crops[r], FrameN), 1 + r, 0);
        grid->addWidget(OptionN.add(r, FrameN), 1 + r, 1);
        grid->addWidget(OptionN.add(3 + r, FrameN), 1 + r, 2);
    }
    grid->addWidget(caption(QStringLiteral("Autre"), FrameN), 4, 0);
    grid->addWidget(OptionN.add(6, FrameN), 4, 1);
    FrameN->hide();
    return FrameN;
}

QWidget *Plan2Form::budgetFrame()
{
    // The title doubles as the heads of the four number columns, its blanks spacing the words over
    // them. Changing box widths or the column order means adjusting this text too.
    FrameSPE = frame(QStringLiteral("FrameSPE"), QStringLiteral("            Total      Utilisé     Dispo   /ha SPE"),
                     FrameEnr);
    auto *grid = new QGridLayout(FrameSPE);
    const std::array<QColor, 4> colours{platform::palette::ShownOnlyGrey, LightYellow, LightGreen, PaleGreen};
    grid->addWidget(caption(QStringLiteral("SPE"), FrameSPE), 0, 0);
    // Three boxes only: the fourth column is an amount per hectare of SPE, which the SPE row
    // itself leaves empty.
    for (int c = 0; c < 3; ++c)
        grid->addWidget(shownBox(TextSPE, c, FrameSPE, NumberBox, colours[c]), 0, 1 + c);
    // Each nutrient has its own array, indexed by budget column. The order must follow
    // NutrientCaptions, or a row would carry another nutrient's name.
    const std::array<platform::ControlArray<platform::TextBox> *, MainNutrients> rows{&TextSPEN, &TextSPEP,
                                                                                      &TextSPEK};
    for (int k = 0; k < MainNutrients; ++k) {
        grid->addWidget(caption(NutrientCaptions[k].toString(), FrameSPE), 1 + k, 0);
        for (int c = 0; c < 4; ++c)
            grid->addWidget(shownBox(*rows[k], c, FrameSPE, NumberBox, colours[c]), 1 + k, 1 + c);
    }
    return FrameSPE;
}

QWidget *Plan2Form::chosenFrame()
{
    FrameChoisis = frame(QStringLiteral("FrameChoisis"), QStringLiteral("Engrais et Amendements choisis"), this);
    auto *layout = new QHBoxLayout(FrameChoisis);
    auto *grids = new QVBoxLayout;
    GridChoix1 = new platform::FlexGrid(FrameChoisis);
    GridChoix1->setObjectName(QStringLiteral("GridChoix1"));
    GridChoix1->setMinimumHeight(110);
    GridChoix2 = new platform::FlexGrid(FrameChoisis);
    GridChoix2->setObjectName(QStringLiteral("GridChoix2"));
    // Its row of totals over the scroll bar it takes when the columns scroll.
    GridChoix2->setFixedHeight(platform::TwipsScale::of(GridChoix2->font()).pixelsY(platform::GridModel::DefaultRowHeight)
                               + 2 * GridChoix2->frameWidth()
                               + GridChoix2->horizontalScrollBar()->sizeHint().height());
    grids->addWidget(GridChoix1);
    grids->addWidget(GridChoix2);
    layout->addLayout(grids, 1);
    auto *images = new QVBoxLayout;
    platform::ImageButton *save = ImageSuiteOui.add(1, FrameChoisis);
    save->setPicture(platform::PictureRole::Save);
    save->setToolTip(QStringLiteral("Enregistrement"));
    platform::ImageButton *cancel = ImageSuiteNon.add(1, FrameChoisis);
    cancel->setPicture(platform::PictureRole::Cancel);
    cancel->setToolTip(QStringLiteral("Annulation"));
    images->addWidget(save);
    images->addWidget(cancel);
    images->addStretch();
    layout->addLayout(images);
    // The screen is handed both buttons themselves, so this must come after they are created.
    m_screen->keepInView(save, Qt::AlignRight);
    m_screen->keepInView(cancel, Qt::AlignRight);
    return FrameChoisis;
}

// Runs last in the constructor, so signals raised while the controls are being built and set up
// reach none of these handlers.
void Plan2Form::connectControls()
{
    using P = Plan2Form;
    // One handler serves the yield, the surface and both quantities; it gets the index of the box
    // left.
    records::parts::bindNumberBoxes(TextNb, this, [this](int index) { TextNb_LostFocus(index); });
    TextNb.connect(&platform::TextBox::KeyPress, this, [this](int, int &keyAscii) {
        // Enter goes to the product list while it is shown.
        if (keyAscii == 13 && GridEngrais->isVisible())
            GridEngrais->setFocus();
    });
    // The key code is passed by reference, which lets the filter change it before the box takes
    // the key.
    TextContrib.connect(&platform::TextBox::KeyPress, this,
                        [this](int index, int &keyAscii) { app::FilterDigitKey(TextContrib[index], keyAscii); });
    // Each lambda copies the pointer: a reference to the loop variable would dangle by the time
    // the signal comes. The TextEnr boxes are created disabled and can't take the focus in that
    // state, so at first only TextObs changes colour.
    for (platform::TextBox *box : {TextEnr[0], TextEnr[1], TextEnr[2], TextObs}) {
        connect(box, &platform::TextBox::GotFocus, this, [box] { app::FocusColours(box, true); });
        connect(box, &platform::TextBox::LostFocus, this, [box] { app::FocusColours(box, false); });
    }
    connect(ComboVar, &platform::ComboBox::Click, this, &P::ComboVar_Click);
    OptionChoix.connect(&platform::OptionButton::Click, this, &P::OptionChoix_Click);
    connect(GridEngrais, &platform::FlexGrid::DblClick, this, &P::GridEngrais_DblClick);
    connect(CheckEnfoui, &platform::CheckBox::Click, this, &P::CheckEnfoui_Click);
    OptionN.connect(&platform::OptionButton::Click, this, &P::OptionN_Click);
    connect(CommandN, &platform::CommandButton::Click, this, &P::CommandN_Click);
    connect(CommandDate, &platform::CommandButton::Click, this, &P::CommandDate_Click);
    ImagePlus.connect(&platform::ImageButton::Click, this, &P::ImagePlus_Click);
    ImageSuiteOui.connect(&platform::ImageButton::Click, this, &P::ImageSuiteOui_Click);
    ImageSuiteNon.connect(&platform::ImageButton::Click, this, &P::ImageSuiteNon_Click);
    connect(GridChoix1, &platform::FlexGrid::KeyDown, this, &P::GridChoix1_KeyDown);
}

} // namespace fertplans
