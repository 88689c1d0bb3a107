/*
 * Builds the widgets of the equipment screen and connects them to its handlers. The constructor
 * stacks the top line, the list beside the card, the pairing frame for types that have one, and
 * the maintenance frame; each builder fills the members the handlers use later. The card itself
 * follows the type description, first its single controls and then its option groups. Indices
 * given here are shared with showCard and readCard: date boxes 0 and 1 belong to the card, 2 to
 * the maintenance entry and 3 to the update date. A control array is connected after its last
 * control has been added.
 */
#include "catalogues/EquipmentScreen.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/EquipmentGrids.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/PickListWindow.h"
#include "platform/Label.h"
#include "platform/TextGuard.h"
#include "platform/Twips.h"
#include "platform/SideBySide.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The controls of the equipment screen and where they stand.

namespace catalogues {

namespace {

using platform::FlexGrid;

// In pixels. card() also uses it to work out how wide a row of option groups may be, so changing
// it moves the point where those rows break.
constexpr int TextBoxWidth = 240;
// Caps the date boxes as well as the number boxes.
constexpr int EquipmentNumberBoxWidth = 90;

// A frame around one line of options keeps slim margins, so the taller
// equipment screens fit a laptop's height.
void slimOptionLine(QLayout *line)
{
    line->setContentsMargins(6, 2, 6, 2);
}

void makeNumberBox(platform::TextBox *box)
{
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(EquipmentNumberBoxWidth);
}

// A grid as wide as its columns.
void fitColumns(FlexGrid *grid, EquipmentGrid kind)
{
    // The columns are measured with the grid's own font, then 24 pixels are added: columns of 600
    // pixels give a minimum width of 624.
    grid->setMinimumWidth(platform::pixelsFromTwips(gridWidthTwips(kind), grid->font()) + 24);
}

} // namespace

// The type is kept by reference, so the description has to outlive the screen. The widgets get Qt
// parents, directly or through their layouts, and are deleted with them; the member pointers are
// for access only.
EquipmentScreen::EquipmentScreen(const EquipmentType &type)
    : m_type(type), m_catalogue(type, listSortsBefore)
{
    setObjectName(type.screen.toString());
    // Lets the form see keys while a control has the focus; the F1 help connected below depends on
    // it.
    setKeyPreview(true);
    resize(platform::pixelsFromTwips(QSize(type.widthTwips, type.heightTwips), font()));

    auto *layout = new QVBoxLayout(this);
    // Narrow top and bottom margins keep the card's height for a laptop.
    layout->setContentsMargins(9, 4, 9, 4);
    auto *top = new QHBoxLayout;
    top->addWidget(typeBar());
    top->addStretch();
    top->addWidget(label(QStringLiteral(" Mise à jour "), this));
    // Index 3 is filled by showCard alone, so the box is read-only and takes no focus.
    platform::MaskEdBox *updateDate = MaskEdBoxDate.add(3, this);
    app::emptyDateBox(updateDate);
    updateDate->setReadOnly(true);
    updateDate->setFocusPolicy(Qt::NoFocus);
    updateDate->setMaximumWidth(EquipmentNumberBoxWidth);
    top->addWidget(updateDate);
    top->addWidget(
        catalogueImages(this, type.helpDocument.toString(), [this] { ImageImpr_Click(); }));
    layout->addLayout(top);

    auto *middle = new platform::SideBySide;
    List1 = new platform::ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(200);
    middle->addWidget(List1);
    middle->addWidget(card(), 1);
    layout->addLayout(middle);
    // On a type without pairings the frame's pointers stay null and its control arrays empty,
    // which the other methods test for.
    if (type.hasPairings)
        layout->addWidget(pairingFrame());
    layout->addWidget(maintenanceFrame());

    // Created after the other widgets, so it lies above them, and placed by hand because it is in
    // no layout.
    FrameCalendrier = new app::CalendarFrame(this);
    FrameCalendrier->move(10, 60);
    FrameCalendrier->adjustSize();

    // A single click only moves the catalogue's selection; opening the card takes a double click.
    connect(List1, &platform::ListBox::Click, this,
            [this] { m_catalogue.select(List1->ListIndex()); });
    connect(List1, &platform::ListBox::DblClick, this, &EquipmentScreen::List1_DblClick);
    connect(List1, &platform::ListBox::KeyDown, this, &EquipmentScreen::List1_KeyDown);
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, m_type.helpDocument.toString());
    });
    // Connected here and not in a builder, because card() and maintenanceFrame() both add date
    // buttons. A button and its date box share an index: button 2 opens the calendar for date box
    // 2.
    CommandDate.connect(&platform::CommandButton::Click, this,
                        [this](int index) { FrameCalendrier->showFor(MaskEdBoxDate[index]); });
}

QWidget *EquipmentScreen::typeBar()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame(1)"));
    auto *layout = new QHBoxLayout(frame);
    slimOptionLine(layout);
    // The button's index is the type's index, which OptionMatos_Click passes to equipmentType.
    for (int index = 0; index < 8; ++index) {
        platform::OptionButton *button = OptionMatos.add(index, frame);
        button->setCaption(equipmentType(index).word.toString());
        button->setValue(index == m_type.switchIndex);
        layout->addWidget(button);
    }
    // Connected after the own type's button was set, since setting a button runs its Click and
    // would start OptionMatos_Click during construction.
    OptionMatos.connect(&platform::OptionButton::Click, this, &EquipmentScreen::OptionMatos_Click);
    return frame;
}


// Lays out the described controls in a grid of six columns, three caption and control pairs to a
// row, then the option groups in rows of their own below.
QWidget *EquipmentScreen::card()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame(2)"));
    auto *layout = new QGridLayout(frame);
    // The card's lines stand close, as on the form it replaces.
    layout->setVerticalSpacing(2);
    // Counts the places used so far; addShownControl advances it by reference.
    int cell = 0;
    for (const ShownControl &shown : m_type.controls)
        addShownControl(shown, layout, cell);
    // The option groups follow each other in rows no wider than the three
    // caption and box pairs above them at full width, so that long option
    // captions do not widen the window.
    int captionWidth = 0;
    // Only meaningful once the controls are added, because the widest caption is looked up among
    // the labels they brought.
    for (const platform::Label *caption : frame->findChildren<platform::Label *>())
        captionWidth = std::max(captionWidth, caption->sizeHint().width());
    // With a widest caption of 120 and a spacing of 6, a row may take 3 * (120 + 240 + 12) = 1116
    // pixels.
    const int rowWidth = 3 * (captionWidth + TextBoxWidth + 2 * layout->horizontalSpacing());
    auto *options = new QVBoxLayout;
    QHBoxLayout *row = nullptr;
    int rowUsed = 0;
    for (const ShownOptionGroup &shown : m_type.optionGroups) {
        QWidget *group = optionGroup(shown);
        const int width = group->sizeHint().width() + options->spacing();
        // The first group starts a row whatever its width. With a limit of 1116 and groups of 500,
        // 500 and 300, the first two share a row at 1000, and the third would reach 1300, so it
        // starts the next.
        if (!row || rowUsed + width > rowWidth) {
            row = new QHBoxLayout;
            row->addStretch();
            options->addLayout(row);
            rowUsed = 0;
        }
        // Inserted before the stretch that ends the row, so the groups stay packed to the left in
        // the order of the description.
        row->insertWidget(row->count() - 1, group);
        rowUsed += width;
    }
    layout->addLayout(options, layout->rowCount(), 0, 1, 6);
    // rowCount now includes the options just added, so the stretch goes to an empty row beneath
    // them, which takes the spare height.
    layout->setRowStretch(layout->rowCount(), 1);

    MatosText.connect(&platform::TextBox::GotFocus, this,
                      [this](int index) { app::FocusColours(MatosText[index], true); });
    MatosText.connect(&platform::TextBox::LostFocus, this,
                      [this](int index) { app::FocusColours(MatosText[index], false); });
    TextNb.connect(&platform::TextBox::GotFocus, this,
                   [this](int index) { app::FocusColours(TextNb[index], true); });
    // The number boxes have a handler of their own because leaving one may also recompute the
    // water cost; it restores the colours as well.
    TextNb.connect(&platform::TextBox::LostFocus, this, &EquipmentScreen::TextNb_LostFocus);
    // The key is passed by reference, so the filter can change it before the box uses it.
    TextNb.connect(&platform::TextBox::KeyPress, this, [this](int index, int &keyAscii) {
        app::FilterNumberKey(TextNb[index], keyAscii);
    });
    return frame;
}

// Three label and control pairs to a row, in the order of the description.
void EquipmentScreen::addShownControl(const ShownControl &shown, QGridLayout *layout, int &cell)
{
    QWidget *parent = layout->parentWidget();
    // The fifth control has cell 4: row 1, column (4 % 3) * 2 = 2, so its caption is in column 2
    // and its box in column 3.
    const int row = cell / 3;
    const int col = (cell % 3) * 2;
    ++cell;
    const QString caption = shown.caption.toString();
    switch (shown.control) {
    case CardControl::Check: {
        // A check box carries its own caption, so it covers both columns of the pair.
        platform::CheckBox *box = Check.add(shown.index, parent);
        box->setCaption(caption);
        layout->addWidget(box, row, col, 1, 2);
        return;
    }
    case CardControl::MaskEdBoxDate: {
        // The date box and its button share one cell, so they need a small widget with a line of
        // its own.
        auto *dated = new QWidget(parent);
        auto *line = new QHBoxLayout(dated);
        line->setContentsMargins(0, 0, 0, 0);
        platform::MaskEdBox *box = MaskEdBoxDate.add(shown.index, dated);
        box->setMaximumWidth(EquipmentNumberBoxWidth);
        app::bindDateBox(box, app::DateBoxEnter::MovesOn);
        // Has to take the date box's index, which is how the calendar finds the box to fill.
        platform::CommandButton *button = CommandDate.add(shown.index, dated);
        button->setCaption(QStringLiteral("..."));
        button->setFixedWidth(24);
        line->addWidget(box);
        line->addWidget(button);
        line->addStretch();
        layout->addWidget(label(caption, parent), row, col);
        layout->addWidget(dated, row, col + 1);
        return;
    }
    case CardControl::MatosText:
    case CardControl::TextObs:
    case CardControl::TextNb: {
        platform::TextBox *box = nullptr;
        // TextObs is a single box and not a control array, so its focus colours are connected
        // here; card() connects those of MatosText and TextNb.
        if (shown.control == CardControl::TextObs) {
            box = TextObs = new platform::TextBox(parent);
            TextObs->setObjectName(QStringLiteral("TextObs"));
            connect(box, &platform::TextBox::GotFocus, this,
                    [box] { app::FocusColours(box, true); });
            connect(box, &platform::TextBox::LostFocus, this,
                    [box] { app::FocusColours(box, false); });
            box->setMaximumWidth(TextBoxWidth);
        } else if (shown.control == CardControl::MatosText) {
            box = MatosText.add(shown.index, parent);
            box->setMaximumWidth(TextBoxWidth);
        } else {
            box = TextNb.add(shown.index, parent);
            makeNumberBox(box);
        }
        // The description gives the place and width in the record, from which the box's limits are
        // derived.
        const storage::TextField field{shown.stored.offset, shown.stored.width};
        // The name also goes into the type's name list, a quoted file.
        const bool isName = shown.control == CardControl::MatosText && shown.index == 0;
        const platform::StoredText stored =
            isName ? platform::quotedValue(field.width) : platform::storedIn(field);
        // A positive maxLength narrows the limit further; zero leaves it to the stored field.
        box->setStored(shown.maxLength > 0 ? stored.upTo(shown.maxLength) : stored);
        // The irrigation cost is computed, never typed.
        if (m_type.computesWaterCost && shown.control == CardControl::TextNb && shown.index == 2) {
            // Disabled for the user, yet TextNb_LostFocus still writes the result into it with
            // setText.
            box->setEnabled(false);
            box->setBackColor(QColor(0xE0, 0xE0, 0xE0));
        }
        layout->addWidget(label(caption, parent), row, col);
        layout->addWidget(box, row, col + 1);
        return;
    }
    }
}

QWidget *EquipmentScreen::optionGroup(const ShownOptionGroup &shown)
{
    auto *frame = new platform::Frame(this);
    frame->setCaption(shown.frame.toString());
    auto *layout = new QHBoxLayout(frame);
    slimOptionLine(layout);
    // Copied so that the handler below captures the number itself and not the reference to the
    // description.
    const int group = shown.group;
    // A button's position in the description is the choice stored on the card, and readCard counts
    // on indices without gaps. Reordering the buttons would change what stored cards mean.
    for (int index = 0; index < static_cast<int>(shown.buttons.size()); ++index) {
        platform::OptionButton *button = Option[static_cast<std::size_t>(group)].add(index, frame);
        button->setCaption(shown.buttons[static_cast<std::size_t>(index)].toString());
        button->setValue(false);
        layout->addWidget(button);
    }
    Option[static_cast<std::size_t>(group)].connect(
        &platform::OptionButton::Click, this,
        [this, group](int index) { Option_Click(group, index); });
    return frame;
}

// Builds a row to compose the combination, the boxes for its costs and times, and the grid that
// collects the pairings.
QWidget *EquipmentScreen::pairingFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameTracteurs"));
    frame->setCaption(QStringLiteral("Tracteurs et Matériels associés"));
    auto *layout = new QGridLayout(frame);
    const QString captions[] = {QStringLiteral(" Tracteur"), QStringLiteral(" Matériel associé")};
    // Each round fills three columns with a caption, a combo and its button: columns 0 to 2 for
    // the tractor, 3 to 5 for the other equipment. The combination then follows in column 6.
    for (int index : {0, 1}) {
        layout->addWidget(label(captions[index], frame), 0, index * 3);
        platform::ComboBox *combo = ComboTract.add(index, frame);
        // Both combos hold equipment names, so they take the limits of the name field on the
        // equipment card.
        combo->setStored(platform::storedIn(EquipmentRecord::MatosText[0]));
        combo->setMinimumWidth(160);
        layout->addWidget(combo, 0, index * 3 + 1);
        layout->addWidget(platform::withPicture(ImageOKTract.add(index, frame), m_type.pairingTip.toString(),
                                platform::PictureRole::Validate),
                          0, index * 3 + 2);
    }
    MatosTextTract = new platform::TextBox(frame);
    MatosTextTract->setObjectName(QStringLiteral("MatosTextTract"));
    // Limited to 40 although the stored field is 80 wide.
    MatosTextTract->setStored(platform::storedIn(TractorPairRecord::MatAssosTract).upTo(40));
    MatosTextTract->setBackColor(QColor(0xE0, 0xE0, 0xE0));
    layout->addWidget(MatosTextTract, 0, 6);

    layout->addWidget(label(QStringLiteral(" Coût horaire total"), frame), 1, 0);
    layout->addWidget(label(QStringLiteral(" Temps/ha (heures | minutes)"), frame), 1, 3);
    layout->addWidget(label(QStringLiteral(" Coût hectare total"), frame), 2, 0);
    // Row and column of boxes 0 to 3. The hours and minutes stand side by side in columns 4 and 5,
    // behind their common caption.
    const int places[][2] = {{1, 1}, {1, 4}, {1, 5}, {2, 1}};
    for (int index = 0; index < 4; ++index) {
        platform::TextBox *box = TextNbTract.add(index, frame);
        const bool time = index == 1 || index == 2;
        makeNumberBox(box);
        // Comes after makeNumberBox, whose maximum width the fixed 40 pixels replace.
        if (time) {
            box->setMaxLength(2);
            box->setFixedWidth(40);
            box->setUnbound(); // hours and minutes, whole numbers
        } else {
            // The two costs are stored in different fields, box 0 in the hourly one and box 3 in
            // the one per hectare.
            box->setStored(platform::storedIn(index == 0 ? TractorPairRecord::MatAssosCoutH
                                                         : TractorPairRecord::MatAssosCoutHa));
        }
        layout->addWidget(box, places[index][0], places[index][1]);
    }
    ImageOKTractPlus = platform::imageButton(frame, QStringLiteral("ImageOKTractPlus"),
                             m_type.pairingTip.toString(), platform::PictureRole::Validate);
    layout->addWidget(ImageOKTractPlus, 2, 2);
    GridTracteurs = new FlexGrid(frame);
    GridTracteurs->setObjectName(QStringLiteral("GridTracteurs"));
    fitColumns(GridTracteurs, EquipmentGrid::Pairs);
    // Under the boxes, across the frame: beside them its columns would not
    // all show on a laptop's screen.
    layout->addWidget(GridTracteurs, 3, 0, 1, 7);

    ImageOKTract.connect(&platform::ImageButton::Click, this, &EquipmentScreen::ImageOKTract_Click);
    connect(ImageOKTractPlus, &platform::ImageButton::Click, this,
            &EquipmentScreen::ImageOKTractPlus_Click);
    // The combination is built with the two buttons only.
    connect(MatosTextTract, &platform::TextBox::KeyUp, this,
            [this] { MatosTextTract->setText({}); });
    TextNbTract.connect(&platform::TextBox::GotFocus, this,
                        [this](int index) { app::FocusColours(TextNbTract[index], true); });
    TextNbTract.connect(&platform::TextBox::LostFocus, this,
                        &EquipmentScreen::TextNbTract_LostFocus);
    TextNbTract.connect(&platform::TextBox::KeyPress, this, [this](int index, int &keyAscii) {
        // Noted before the key is filtered, so a key the filter refuses counts as typed too. Only
        // box 3 marks the cost per hectare; the hourly cost, hours and minutes share the other
        // value.
        m_typedLast = index == 3 ? TypedLast::CostPerHectare : TypedLast::HourlyCostOrTime;
        // Hours and minutes take digits only; the costs go through the number filter.
        if (index == 1 || index == 2)
            app::FilterDigitKey(TextNbTract[index], keyAscii);
        else
            app::FilterNumberKey(TextNbTract[index], keyAscii);
    });
    // Removes the row from the grid only. The card loses the line when readCard rebuilds it for a
    // save.
    connect(GridTracteurs, &FlexGrid::KeyDown, this,
            [this](int keyCode, int) { removeLine(*GridTracteurs, keyCode); });
    return frame;
}

// Holds the entry boxes for one maintenance or inspection line, the grid of lines, and the save
// and cancel buttons of the whole card.
QWidget *EquipmentScreen::maintenanceFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame(3)"));
    frame->setCaption(QStringLiteral("Interventions sur le Matériel : Entretien et Contrôles"));
    auto *layout = new QGridLayout(frame);

    auto *kind = new platform::Frame(frame);
    kind->setObjectName(QStringLiteral("Frame(4)"));
    auto *kindLayout = new QHBoxLayout(kind);
    slimOptionLine(kindLayout);
    const QString kinds[] = {QStringLiteral("Entretien"), QStringLiteral("Contrôle")};
    for (int index : {0, 1}) {
        platform::OptionButton *button = OptionEntretien.add(index, kind);
        button->setCaption(kinds[index]);
        kindLayout->addWidget(button);
    }
    // One kind is chosen from the start, so ImageOKInter_Click finds a usable choice even if the
    // user never touches these buttons.
    OptionEntretien[0]->setValue(true);
    layout->addWidget(kind, 0, 0, 1, 2);

    layout->addWidget(label(QStringLiteral(" Date"), frame), 1, 0);
    auto *dated = new QWidget(frame);
    auto *line = new QHBoxLayout(dated);
    line->setContentsMargins(0, 0, 0, 0);
    // Index 2 is the entry's own date. It is not part of the card, so showCard and readCard pass
    // over it, and emptyEntryBoxes clears it.
    platform::MaskEdBox *date = MaskEdBoxDate.add(2, dated);
    date->setMaximumWidth(EquipmentNumberBoxWidth);
    app::bindDateBox(date, app::DateBoxEnter::MovesOn);
    // The same index as the date box, as the calendar connection in the constructor requires.
    platform::CommandButton *calendar = CommandDate.add(2, dated);
    calendar->setCaption(QStringLiteral("..."));
    calendar->setFixedWidth(24);
    line->addWidget(date);
    line->addWidget(calendar);
    line->addStretch();
    layout->addWidget(dated, 1, 1);

    const QString comboCaptions[] = {QStringLiteral(" Objet"), QStringLiteral(" Intervenant")};
    const QString plusTips[] = {
        QStringLiteral("Modification de la liiste Interventions sur le Matériel"),
        QStringLiteral("Modification de la liiste des Intervenants sur le Matériel")};
    // The object takes columns 2 to 4 and the contractor 5 to 7, each as caption, combo and plus
    // button. The plus button's index tells ImagePlus_Click which list to open.
    for (int index : {0, 1}) {
        layout->addWidget(label(comboCaptions[index], frame), 0, 2 + index * 3);
        platform::ComboBox *combo = ComboInter.add(index, frame);
        // Each combo takes its limits from the log field its text is stored in, so a typed entry
        // is bounded like a chosen one.
        combo->setStored(platform::storedIn(index == 0 ? EquipmentLogRecord::MatEntObjet
                                                       : EquipmentLogRecord::MatEntIntervenant));
        combo->setMinimumWidth(200);
        layout->addWidget(combo, 0, 3 + index * 3);
        layout->addWidget(
            platform::withPicture(ImagePlus.add(index, frame), plusTips[index], platform::PictureRole::Add), 0,
            4 + index * 3);
    }
    const QString numberCaptions[] = {QStringLiteral(" Heures"), QStringLiteral(" Hectares")};
    // The hours stand under the object and the hectares under the contractor, by the same step of
    // three columns.
    for (int index : {0, 1}) {
        platform::TextBox *box = TextNbInter.add(index, frame);
        makeNumberBox(box);
        box->setStored(platform::storedIn(index == 0 ? EquipmentLogRecord::MatEntHeures
                                                     : EquipmentLogRecord::MatEntHa));
        layout->addWidget(label(numberCaptions[index], frame), 1, 2 + index * 3);
        layout->addWidget(box, 1, 3 + index * 3);
    }
    TextObsInter = new platform::TextBox(frame);
    TextObsInter->setObjectName(QStringLiteral("TextObsInter"));
    TextObsInter->setStored(platform::storedIn(EquipmentLogRecord::MatEntObs));
    layout->addWidget(label(QStringLiteral(" Observation"), frame), 2, 0);
    // Covers columns 1 to 6 and leaves column 7 for the validation button.
    layout->addWidget(TextObsInter, 2, 1, 1, 6);

    // Validation only moves the entry into the grid; the save button writes the whole card. The
    // three buttons are needed just for the connections below, so no member keeps them.
    platform::ImageButton *validate =
        platform::imageButton(frame, QStringLiteral("ImageOKInter"), QStringLiteral("Validation"),
              platform::PictureRole::Validate);
    platform::ImageButton *save =
        platform::imageButton(frame, QStringLiteral("ImageSuiteOui"), QStringLiteral("Enregistrement"),
              platform::PictureRole::Save);
    platform::ImageButton *cancel =
        platform::imageButton(frame, QStringLiteral("ImageSuiteNon"), QStringLiteral("Annulation"),
              platform::PictureRole::Cancel);
    layout->addWidget(validate, 2, 7);
    GridEntretien = new FlexGrid(frame);
    GridEntretien->setObjectName(QStringLiteral("GridEntretien"));
    // Spans columns 0 to 7, so the save and cancel buttons can stand beside it in column 8.
    layout->addWidget(GridEntretien, 3, 0, 1, 8);
    auto *images = new QVBoxLayout;
    images->addWidget(save);
    images->addWidget(cancel);
    images->addStretch();
    keepInView(save, Qt::AlignRight);
    keepInView(cancel, Qt::AlignRight);
    layout->addLayout(images, 3, 8);

    connect(validate, &platform::ImageButton::Click, this, &EquipmentScreen::ImageOKInter_Click);
    connect(save, &platform::ImageButton::Click, this, &EquipmentScreen::ImageSuiteOui_Click);
    connect(cancel, &platform::ImageButton::Click, this, &EquipmentScreen::ImageSuiteNon_Click);
    ImagePlus.connect(&platform::ImageButton::Click, this, &EquipmentScreen::ImagePlus_Click);
    // As with the pairings, a removed row leaves the card only at the next save.
    connect(GridEntretien, &FlexGrid::KeyDown, this,
            [this](int keyCode, int) { removeLine(*GridEntretien, keyCode); });
    TextNbInter.connect(&platform::TextBox::GotFocus, this,
                        [this](int index) { app::FocusColours(TextNbInter[index], true); });
    TextNbInter.connect(&platform::TextBox::LostFocus, this,
                        [this](int index) { app::FocusColours(TextNbInter[index], false); });
    // Hours and hectares both go through the number filter here, unlike the hours of a pairing,
    // which take digits only.
    TextNbInter.connect(&platform::TextBox::KeyPress, this, [this](int index, int &keyAscii) {
        app::FilterNumberKey(TextNbInter[index], keyAscii);
    });
    connect(TextObsInter, &platform::TextBox::GotFocus, this,
            [this] { app::FocusColours(TextObsInter, true); });
    connect(TextObsInter, &platform::TextBox::LostFocus, this,
            [this] { app::FocusColours(TextObsInter, false); });
    return frame;
}

} // namespace catalogues
