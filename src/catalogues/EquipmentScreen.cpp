#include "catalogues/EquipmentScreen.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/AddressBook.h"
#include "catalogues/EquipmentEntries.h"
#include "catalogues/EquipmentListing.h"
#include "catalogues/PickListFile.h"
#include "platform/Collation.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/Twips.h"
#include "storage/SubPaths.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <span>

namespace catalogues {

namespace {

using platform::FlexGrid;

constexpr int Left = platform::flexAlignLeftCenter;
constexpr int Centre = platform::flexAlignCenterCenter;
constexpr int Right = platform::flexAlignRightCenter;

struct GridColumn {
    QStringView heading;
    int width;
    int alignment;
};

constexpr GridColumn PairColumns[] = {
    {u"Tracteur ou Matériel associé", 6000, Left},
    {u"H", 400, Right},
    {u"mn", 400, Left},
    {u"Cout/H", 800, Right},
    {u"Coût/Ha", 800, Right},
    {u"", 0, Left}, // the stored line's slot
};

constexpr GridColumn LogColumns[] = {
    {u"E/C", 500, Centre},         {u"Date", 1000, Left},        {u"Objet", 4500, Left},
    {u"Intervenant", 4500, Left},  {u"H", 500, Right},           {u"Ha", 500, Right},
    {u"Observation", 12000, Left}, {u"N° Enregistrement", 0, Left},
};

constexpr QStringView TypeCaptions[] = {u"Tracteurs",  u"Sol",        u"Semis",   u"Pulvés",
                                        u"Epandeurs", u"Irrigation", u"Récolte", u"Divers"};

// A grid with its heading row and one empty line.
void clearGrid(FlexGrid *grid, std::span<const GridColumn> columns)
{
    grid->setCols(static_cast<int>(columns.size()));
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setRows(2);
    grid->Clear();
    grid->setLeftCol(0);
    for (int col = 0; col < grid->Cols(); ++col) {
        const GridColumn &column = columns[static_cast<std::size_t>(col)];
        grid->setTextMatrix(0, col, column.heading.toString());
        grid->setColWidth(col, column.width);
        grid->setColAlignment(col, column.alignment);
        grid->setFixedAlignment(col, Centre);
    }
}

// Into the first line while it is empty, else into a new last line.
void putLine(FlexGrid *grid, const QStringList &cells)
{
    int row = 1;
    if (!grid->TextMatrix(1, 0).isEmpty()) {
        grid->AddItem(QString());
        row = grid->Rows() - 1;
    }
    for (int col = 0; col < cells.size(); ++col)
        grid->setTextMatrix(row, col, cells[col]);
}

// Delete, Backspace or Cancel on a grid removes the line where the selection
// ends; the grid keeps its heading row and at least one line.
void removeLine(FlexGrid *grid, int keyCode)
{
    const int row = grid->RowSel();
    if (!isDeleteKey(keyCode) || row < 1)
        return;
    if (row > 1 || grid->Rows() > 2) {
        grid->RemoveItem(row);
        return;
    }
    for (int col = 0; col < grid->Cols(); ++col)
        grid->setTextMatrix(1, col, QString());
}

QString slotText(int slot)
{
    return slot > 0 ? QString::number(slot) : QString();
}

// Keeps the text shown in the box: refilling a list loses no input.
void refill(platform::ComboBox *combo, const QStringList &items, const std::vector<qint16> &data = {})
{
    if (!combo)
        return;
    const QString text = combo->Text();
    combo->Clear();
    for (int i = 0; i < items.size(); ++i) {
        combo->AddItem(items[i]);
        if (i < static_cast<int>(data.size()))
            combo->setItemData(combo->NewIndex(), data[static_cast<std::size_t>(i)]);
    }
    combo->setText(text);
}

platform::Label *label(const QString &caption, QWidget *parent)
{
    auto *shown = new platform::Label(parent);
    shown->setCaption(caption);
    return shown;
}

constexpr int TextBoxWidth = 240;
constexpr int NumberBoxWidth = 90;

void makeNumberBox(platform::TextBox *box, int maxLength)
{
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(NumberBoxWidth);
}

// A grid as wide as its columns.
void fitColumns(FlexGrid *grid, std::span<const GridColumn> columns)
{
    int twips = 0;
    for (const GridColumn &column : columns)
        twips += column.width;
    grid->setMinimumWidth(platform::pixelsFromTwips(twips) + 24);
}

} // namespace

EquipmentScreen::EquipmentScreen(const EquipmentType &type)
    : m_type(type), m_catalogue(type, [](QStringView a, QStringView b) {
          return platform::windowsCollate(a, b) < 0;
      })
{
    setObjectName(type.screen.toString());
    setKeyPreview(true);
    resize(platform::pixelsFromTwips(type.widthTwips), platform::pixelsFromTwips(type.heightTwips));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(typeBar());
    top->addStretch();
    top->addWidget(label(QStringLiteral(" Mise à jour "), this));
    platform::MaskEdBox *updateDate = MaskEdBoxDate.add(3, this);
    app::emptyDateBox(updateDate);
    updateDate->setReadOnly(true);
    updateDate->setFocusPolicy(Qt::NoFocus);
    updateDate->setMaximumWidth(NumberBoxWidth);
    top->addWidget(updateDate);
    top->addWidget(toolImages());
    layout->addLayout(top);

    auto *middle = new QHBoxLayout;
    List1 = new platform::ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(200);
    middle->addWidget(List1);
    middle->addWidget(card(), 1);
    layout->addLayout(middle);
    if (type.hasPairings)
        layout->addWidget(pairingFrame());
    layout->addWidget(maintenanceFrame());

    FrameCalendrier = new app::CalendarFrame(this);
    FrameCalendrier->move(10, 60);
    FrameCalendrier->adjustSize();

    connect(List1, &platform::ListBox::Click, this,
            [this] { m_catalogue.select(List1->ListIndex()); });
    connect(List1, &platform::ListBox::DblClick, this, &EquipmentScreen::List1_DblClick);
    connect(List1, &platform::ListBox::KeyDown, this, &EquipmentScreen::List1_KeyDown);
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, m_type.helpDocument.toString());
    });
    CommandDate.connect(&platform::CommandButton::Click, this,
                        [this](int index) { FrameCalendrier->showFor(MaskEdBoxDate[index]); });
}

QWidget *EquipmentScreen::typeBar()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame(1)"));
    auto *layout = new QHBoxLayout(frame);
    for (int index = 0; index < 8; ++index) {
        platform::OptionButton *button = OptionMatos.add(index, frame);
        button->setCaption(TypeCaptions[index].toString());
        button->setValue(index == m_type.switchIndex);
        layout->addWidget(button);
    }
    OptionMatos.connect(&platform::OptionButton::Click, this, &EquipmentScreen::OptionMatos_Click);
    return frame;
}

platform::ImageButton *EquipmentScreen::image(QWidget *parent, const QString &name,
                                              const QString &toolTip, int standardIcon)
{
    auto *button = new platform::ImageButton(parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setPicture(style()->standardIcon(QStyle::StandardPixmap(standardIcon)).pixmap(24, 24));
    return button;
}

platform::ImageButton *EquipmentScreen::image(platform::ControlArray<platform::ImageButton> &array,
                                              int index, QWidget *parent, const QString &toolTip,
                                              int standardIcon)
{
    platform::ImageButton *button = array.add(index, parent);
    button->setToolTip(toolTip);
    button->setPicture(style()->standardIcon(QStyle::StandardPixmap(standardIcon)).pixmap(24, 24));
    return button;
}

QWidget *EquipmentScreen::toolImages()
{
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("FrameBoutons"));
    auto *layout = new QHBoxLayout(frame);
    const auto add = [&](const char *name, const char *toolTip, int icon, auto click) {
        platform::ImageButton *button =
            image(frame, QString::fromUtf8(name), QString::fromUtf8(toolTip), icon);
        connect(button, &platform::ImageButton::Click, this, click);
        layout->addWidget(button);
    };
    add("ImageImprEcran", "Impression écran", QStyle::SP_ComputerIcon,
        [this] { app::ScreenPrint(this); });
    add("ImageImpr", "Impression Liste", QStyle::SP_FileDialogListView,
        [this] { ImageImpr_Click(); });
    add("ImageAcrobat", "Documents d'information PDF", QStyle::SP_FileIcon,
        [this] { app::OpenPdfDocument(this); });
    add("ImageRtf", "Documents texte", QStyle::SP_FileDialogDetailedView,
        [] { app::screens().show(u"K7_BlocNotes"); });
    add("ImageWeb", "Adresses Internet Explorer", QStyle::SP_DriveNetIcon,
        [] { app::screens().show(u"K7_WebPage"); });
    add("ImageAide", "Manuel d'utilisation", QStyle::SP_DialogHelpButton,
        [this] { app::ShowHelpDocument(this, m_type.helpDocument.toString()); });
    return frame;
}

QWidget *EquipmentScreen::card()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame(2)"));
    auto *layout = new QGridLayout(frame);
    int cell = 0;
    for (const ShownControl &shown : m_type.controls)
        addShownControl(shown, layout, cell);
    // Four option groups to a row.
    auto *options = new QGridLayout;
    int placed = 0;
    for (const ShownOptionGroup &shown : m_type.optionGroups) {
        options->addWidget(optionGroup(shown), placed / 4, placed % 4);
        ++placed;
    }
    layout->addLayout(options, layout->rowCount(), 0, 1, 6);
    layout->setRowStretch(layout->rowCount(), 1);

    MatosText.connect(&platform::TextBox::GotFocus, this,
                      [this](int index) { app::FocusColours(MatosText[index], true); });
    MatosText.connect(&platform::TextBox::LostFocus, this,
                      [this](int index) { app::FocusColours(MatosText[index], false); });
    TextNb.connect(&platform::TextBox::GotFocus, this,
                   [this](int index) { app::FocusColours(TextNb[index], true); });
    TextNb.connect(&platform::TextBox::LostFocus, this, &EquipmentScreen::TextNb_LostFocus);
    TextNb.connect(&platform::TextBox::KeyPress, this, [this](int index, int &keyAscii) {
        app::FilterNumberKey(TextNb[index], keyAscii);
    });
    return frame;
}

// Three label and control pairs to a row, in the order of the description.
void EquipmentScreen::addShownControl(const ShownControl &shown, QGridLayout *layout, int &cell)
{
    QWidget *parent = layout->parentWidget();
    const int row = cell / 3;
    const int col = (cell % 3) * 2;
    ++cell;
    const QString caption = shown.caption.toString();
    switch (shown.control) {
    case CardControl::Check: {
        platform::CheckBox *box = Check.add(shown.index, parent);
        box->setCaption(caption);
        layout->addWidget(box, row, col, 1, 2);
        return;
    }
    case CardControl::MaskEdBoxDate: {
        auto *dated = new QWidget(parent);
        auto *line = new QHBoxLayout(dated);
        line->setContentsMargins(0, 0, 0, 0);
        platform::MaskEdBox *box = MaskEdBoxDate.add(shown.index, dated);
        box->setMaximumWidth(NumberBoxWidth);
        app::emptyDateBox(box);
        app::bindDateBox(box, app::DateBoxEnter::MovesOn);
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
        if (shown.control == CardControl::TextObs) {
            box = TextObs = new platform::TextBox(parent);
            TextObs->setObjectName(QStringLiteral("TextObs"));
            connect(box, &platform::TextBox::GotFocus, this, [box] { app::FocusColours(box, true); });
            connect(box, &platform::TextBox::LostFocus, this, [box] { app::FocusColours(box, false); });
            box->setMaximumWidth(TextBoxWidth);
        } else if (shown.control == CardControl::MatosText) {
            box = MatosText.add(shown.index, parent);
            box->setMaximumWidth(TextBoxWidth);
        } else {
            box = TextNb.add(shown.index, parent);
            makeNumberBox(box, shown.stored.width);
        }
        box->setMaxLength(shown.stored.width);
        // The irrigation cost is computed, never typed.
        if (m_type.computesWaterCost && shown.control == CardControl::TextNb && shown.index == 2) {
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
    const int group = shown.group;
    for (int index = 0; index < static_cast<int>(shown.buttons.size()); ++index) {
        platform::OptionButton *button = Option[static_cast<std::size_t>(group)].add(index, frame);
        button->setCaption(shown.buttons[static_cast<std::size_t>(index)].toString());
        button->setValue(false);
        layout->addWidget(button);
    }
    Option[static_cast<std::size_t>(group)].connect(
        &platform::OptionButton::Click, this, [this, group](int index) { Option_Click(group, index); });
    return frame;
}

QWidget *EquipmentScreen::pairingFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("FrameTracteurs"));
    frame->setCaption(QStringLiteral("Tracteurs et Matériels associés"));
    auto *layout = new QGridLayout(frame);
    const QString captions[] = {QStringLiteral(" Tracteur"), QStringLiteral(" Matériel associé")};
    for (int index : {0, 1}) {
        layout->addWidget(label(captions[index], frame), 0, index * 3);
        platform::ComboBox *combo = ComboTract.add(index, frame);
        combo->setMinimumWidth(160);
        layout->addWidget(combo, 0, index * 3 + 1);
        layout->addWidget(image(ImageOKTract, index, frame, QStringLiteral("Validation"),
                                QStyle::SP_DialogApplyButton),
                          0, index * 3 + 2);
    }
    MatosTextTract = new platform::TextBox(frame);
    MatosTextTract->setObjectName(QStringLiteral("MatosTextTract"));
    MatosTextTract->setMaxLength(40);
    MatosTextTract->setBackColor(QColor(0xE0, 0xE0, 0xE0));
    layout->addWidget(MatosTextTract, 0, 6);

    layout->addWidget(label(QStringLiteral(" Coût horaire total"), frame), 1, 0);
    layout->addWidget(label(QStringLiteral(" Temps/ha (heures | minutes)"), frame), 1, 3);
    layout->addWidget(label(QStringLiteral(" Coût hectare total"), frame), 2, 0);
    const int places[][2] = {{1, 1}, {1, 4}, {1, 5}, {2, 1}};
    for (int index = 0; index < 4; ++index) {
        platform::TextBox *box = TextNbTract.add(index, frame);
        const bool time = index == 1 || index == 2;
        makeNumberBox(box, time ? 2 : 11);
        if (time)
            box->setFixedWidth(40);
        layout->addWidget(box, places[index][0], places[index][1]);
    }
    ImageOKTractPlus = image(frame, QStringLiteral("ImageOKTractPlus"), QStringLiteral("Validation"),
                             QStyle::SP_DialogApplyButton);
    layout->addWidget(ImageOKTractPlus, 2, 2);
    GridTracteurs = new FlexGrid(frame);
    GridTracteurs->setObjectName(QStringLiteral("GridTracteurs"));
    fitColumns(GridTracteurs, PairColumns);
    layout->addWidget(GridTracteurs, 1, 6, 2, 1);

    ImageOKTract.connect(&platform::ImageButton::Click, this, &EquipmentScreen::ImageOKTract_Click);
    connect(ImageOKTractPlus, &platform::ImageButton::Click, this,
            &EquipmentScreen::ImageOKTractPlus_Click);
    // The combination is built with the two buttons only.
    connect(MatosTextTract, &platform::TextBox::KeyUp, this, [this] { MatosTextTract->setText({}); });
    TextNbTract.connect(&platform::TextBox::GotFocus, this,
                        [this](int index) { app::FocusColours(TextNbTract[index], true); });
    TextNbTract.connect(&platform::TextBox::LostFocus, this, &EquipmentScreen::TextNbTract_LostFocus);
    TextNbTract.connect(&platform::TextBox::KeyPress, this, [this](int index, int &keyAscii) {
        if (index == 1 || index == 2)
            app::FilterDigitKey(TextNbTract[index], keyAscii);
        else
            app::FilterNumberKey(TextNbTract[index], keyAscii);
    });
    connect(GridTracteurs, &FlexGrid::KeyDown, this,
            [this](int keyCode, int) { removeLine(GridTracteurs, keyCode); });
    return frame;
}

QWidget *EquipmentScreen::maintenanceFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame(3)"));
    frame->setCaption(QStringLiteral("Interventions sur le Matériel : Entretien et Contrôles"));
    auto *layout = new QGridLayout(frame);

    auto *kind = new platform::Frame(frame);
    kind->setObjectName(QStringLiteral("Frame(4)"));
    auto *kindLayout = new QHBoxLayout(kind);
    const QString kinds[] = {QStringLiteral("Entretien"), QStringLiteral("Contrôle")};
    for (int index : {0, 1}) {
        platform::OptionButton *button = OptionEntretien.add(index, kind);
        button->setCaption(kinds[index]);
        kindLayout->addWidget(button);
    }
    OptionEntretien[0]->setValue(true);
    layout->addWidget(kind, 0, 0, 1, 2);

    layout->addWidget(label(QStringLiteral(" Date"), frame), 1, 0);
    auto *dated = new QWidget(frame);
    auto *line = new QHBoxLayout(dated);
    line->setContentsMargins(0, 0, 0, 0);
    platform::MaskEdBox *date = MaskEdBoxDate.add(2, dated);
    date->setMaximumWidth(NumberBoxWidth);
    app::emptyDateBox(date);
    app::bindDateBox(date, app::DateBoxEnter::MovesOn);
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
    for (int index : {0, 1}) {
        layout->addWidget(label(comboCaptions[index], frame), 0, 2 + index * 3);
        platform::ComboBox *combo = ComboInter.add(index, frame);
        combo->setMinimumWidth(200);
        layout->addWidget(combo, 0, 3 + index * 3);
        layout->addWidget(image(ImagePlus, index, frame, plusTips[index], QStyle::SP_FileDialogNewFolder),
                          0, 4 + index * 3);
    }
    const QString numberCaptions[] = {QStringLiteral(" Heures"), QStringLiteral(" Hectares")};
    for (int index : {0, 1}) {
        platform::TextBox *box = TextNbInter.add(index, frame);
        makeNumberBox(box, 11);
        layout->addWidget(label(numberCaptions[index], frame), 1, 2 + index * 3);
        layout->addWidget(box, 1, 3 + index * 3);
    }
    TextObsInter = new platform::TextBox(frame);
    TextObsInter->setObjectName(QStringLiteral("TextObsInter"));
    TextObsInter->setMaxLength(200);
    layout->addWidget(label(QStringLiteral(" Observation"), frame), 2, 0);
    layout->addWidget(TextObsInter, 2, 1, 1, 6);

    platform::ImageButton *validate = image(frame, QStringLiteral("ImageOKInter"),
                                            QStringLiteral("Validation"), QStyle::SP_DialogApplyButton);
    platform::ImageButton *save = image(frame, QStringLiteral("ImageSuiteOui"),
                                        QStringLiteral("Enregistrement"), QStyle::SP_DialogSaveButton);
    platform::ImageButton *cancel = image(frame, QStringLiteral("ImageSuiteNon"),
                                          QStringLiteral("Annulation"), QStyle::SP_DialogCancelButton);
    layout->addWidget(validate, 2, 7);
    GridEntretien = new FlexGrid(frame);
    GridEntretien->setObjectName(QStringLiteral("GridEntretien"));
    layout->addWidget(GridEntretien, 3, 0, 1, 8);
    auto *images = new QVBoxLayout;
    images->addWidget(save);
    images->addWidget(cancel);
    images->addStretch();
    layout->addLayout(images, 3, 8);

    connect(validate, &platform::ImageButton::Click, this, &EquipmentScreen::ImageOKInter_Click);
    connect(save, &platform::ImageButton::Click, this, &EquipmentScreen::ImageSuiteOui_Click);
    connect(cancel, &platform::ImageButton::Click, this, &EquipmentScreen::ImageSuiteNon_Click);
    ImagePlus.connect(&platform::ImageButton::Click, this, &EquipmentScreen::ImagePlus_Click);
    connect(GridEntretien, &FlexGrid::KeyDown, this,
            [this](int keyCode, int) { removeLine(GridEntretien, keyCode); });
    TextNbInter.connect(&platform::TextBox::GotFocus, this,
                        [this](int index) { app::FocusColours(TextNbInter[index], true); });
    TextNbInter.connect(&platform::TextBox::LostFocus, this,
                        [this](int index) { app::FocusColours(TextNbInter[index], false); });
    TextNbInter.connect(&platform::TextBox::KeyPress, this, [this](int index, int &keyAscii) {
        app::FilterNumberKey(TextNbInter[index], keyAscii);
    });
    connect(TextObsInter, &platform::TextBox::GotFocus, this,
            [this] { app::FocusColours(TextObsInter, true); });
    connect(TextObsInter, &platform::TextBox::LostFocus, this,
            [this] { app::FocusColours(TextObsInter, false); });
    return frame;
}

void EquipmentScreen::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(m_type.caption.toString()));
    if (m_type.setsFamilyOnLoad)
        app::state().CurrentFamily = m_type.word.toString();
    ResetEquipmentCard();
    app::state().PickFieldName = EquipmentSupplierCategory.toString();
}

void EquipmentScreen::Form_Activate()
{
    LoadEquipmentList();
    fillCombos(m_type.activationContractors == ActivationContractors::PickFieldCategory
                   ? QStringView(app::state().PickFieldName)
                   : EquipmentSupplierCategory);
}

void EquipmentScreen::LoadEquipmentList()
{
    m_catalogue.loadList();
    showList();
}

void EquipmentScreen::showList()
{
    List1->Clear();
    for (const ListedItem &item : m_catalogue.entries()) {
        List1->AddItem(item.text);
        List1->setItemData(List1->NewIndex(), item.slot);
    }
    List1->setListIndex(m_catalogue.selected());
}

void EquipmentScreen::fillCombos(QStringView contractorCategory)
{
    refill(ComboTract[0], tractorNames());
    QStringList objects;
    for (const PickListEntry &entry :
         readPickList(subpath::MaintenanceOperationList, PickListRule::LiveItems))
        objects.append(entry.label);
    refill(ComboInter[0], objects);
    QStringList contractors;
    std::vector<qint16> numbers;
    for (const AddressBookEntry &entry : thirdPartiesOfCategory(contractorCategory)) {
        contractors.append(entry.label);
        numbers.push_back(entry.recordNo);
    }
    refill(ComboInter[1], contractors, numbers);
}

void EquipmentScreen::FillAssociatedEquipment()
{
    refill(ComboTract[1], associatedEquipmentNames(MatosText[0]->Text()));
}

void EquipmentScreen::emptyEntryBoxes()
{
    for (int index : {0, 1}) {
        if (ComboTract[index])
            ComboTract[index]->setText({});
        ComboInter[index]->setText({});
        TextNbInter[index]->setText({});
    }
    for (int index : TextNbTract.indices())
        TextNbTract[index]->setText({});
    TextObsInter->setText({});
    app::emptyDateBox(MaskEdBoxDate[2]);
}

void EquipmentScreen::ResetEquipmentCard()
{
    m_catalogue.resetCard();
    emptyEntryBoxes();
    fillCombos(EquipmentSupplierCategory);
    showCard();
    FillAssociatedEquipment();
}

void EquipmentScreen::showCard()
{
    const EquipmentCard &card = m_catalogue.card();
    MaskEdBoxDate[3]->setText(card.updateDate);
    for (int index : MatosText.indices())
        MatosText[index]->setText(card.MatosText[static_cast<std::size_t>(index)]);
    if (TextObs)
        TextObs->setText(card.TextObs);
    for (int index : {0, 1}) {
        if (platform::MaskEdBox *box = MaskEdBoxDate[index]) {
            app::emptyDateBox(box);
            box->setText(card.MaskEdBoxDate[static_cast<std::size_t>(index)]);
        }
    }
    for (int index : TextNb.indices())
        TextNb[index]->setText(card.TextNb[static_cast<std::size_t>(index)]);
    for (int index : Check.indices())
        Check[index]->setValue(card.Check[static_cast<std::size_t>(index)]);
    for (int index : {0, 1})
        if (MaskEdBoxDate[index])
            m_shownDates[static_cast<std::size_t>(index)] = MaskEdBoxDate[index]->Text();
    for (int index : Check.indices())
        m_shownChecks[static_cast<std::size_t>(index)] = Check[index]->Value();
    // Choosing a button runs its Click, as the self-propelled rule wants.
    for (std::size_t group = 0; group < Option.size(); ++group)
        for (int index : Option[group].indices())
            Option[group][index]->setValue(card.Option[group] == index);

    clearGrid(GridEntretien, LogColumns);
    for (const LogLine &line : card.GridEntretien)
        putLine(GridEntretien, {line.kind, line.date, line.object, line.contractor, line.hours,
                                line.hectares, line.observation, slotText(line.slot)});
    if (GridTracteurs) {
        clearGrid(GridTracteurs, PairColumns);
        for (const PairLine &line : card.GridTracteurs)
            putLine(GridTracteurs, {line.equipment, line.hours, line.minutes, line.hourlyCost,
                                    line.hectareCost, slotText(line.slot)});
    }
}

// A date box shows only what fits its mask, a check box only its three
// values: one left as the card showed it keeps the stored value, whatever
// that was.
void EquipmentScreen::readCard()
{
    EquipmentCard &card = m_catalogue.card();
    for (int index : MatosText.indices())
        card.MatosText[static_cast<std::size_t>(index)] = MatosText[index]->Text();
    if (TextObs)
        card.TextObs = TextObs->Text();
    for (int index : {0, 1}) {
        platform::MaskEdBox *box = MaskEdBoxDate[index];
        if (box && box->Text() != m_shownDates[static_cast<std::size_t>(index)])
            card.MaskEdBoxDate[static_cast<std::size_t>(index)] = box->Text();
    }
    for (int index : TextNb.indices())
        card.TextNb[static_cast<std::size_t>(index)] = TextNb[index]->Text();
    for (int index : Check.indices())
        if (Check[index]->Value() != m_shownChecks[static_cast<std::size_t>(index)])
            card.Check[static_cast<std::size_t>(index)] = static_cast<qint16>(Check[index]->Value());
    for (std::size_t group = 0; group < Option.size(); ++group) {
        const QList<int> buttons = Option[group].indices();
        if (buttons.isEmpty())
            continue;
        std::optional<int> chosen;
        for (int index : buttons)
            if (Option[group][index]->Value())
                chosen = index;
        // A choice of a button the card does not show stays as loaded.
        if (chosen || card.Option[group].value_or(0) < buttons.size())
            card.Option[group] = chosen;
    }

    card.GridEntretien.clear();
    for (int row = 1; row < GridEntretien->Rows(); ++row) {
        const auto cell = [&](int col) { return GridEntretien->TextMatrix(row, col); };
        card.GridEntretien.push_back(
            {cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(7).toInt()});
    }
    if (GridTracteurs) {
        card.GridTracteurs.clear();
        for (int row = 1; row < GridTracteurs->Rows(); ++row) {
            const auto cell = [&](int col) { return GridTracteurs->TextMatrix(row, col); };
            card.GridTracteurs.push_back(
                {cell(0), cell(1), cell(2), cell(3), cell(4), cell(5).toInt()});
        }
    }
}

void EquipmentScreen::OptionMatos_Click(int index)
{
    app::state().CurrentFamily = TypeCaptions[index].toString();
    if (index != m_type.switchIndex) {
        // Unsaved edits go without a question.
        app::screens().show(equipmentType(index).screen);
        close();
        return;
    }
    if (m_type.ownTypeChoice == OwnTypeChoice::Nothing)
        return;
    m_catalogue.chooseOwnType();
    ResetEquipmentCard();
    showList();
}

void EquipmentScreen::List1_DblClick()
{
    const int row = List1->ListIndex();
    if (row < 0)
        return;
    ResetEquipmentCard();
    m_catalogue.select(row);
    m_catalogue.openSelected();
    showCard();
    FillAssociatedEquipment();
}

void EquipmentScreen::List1_KeyDown(int keyCode, int)
{
    m_catalogue.select(List1->ListIndex());
    if (!m_catalogue.deleteKey(keyCode))
        return;
    platform::beep();
    const bool yes = platform::msgBox(this, matos::DeletionQuestion.toString(),
                                      platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                                      matos::DeletionTitle.toString(), 1)
                     == platform::MsgAnswer::Yes;
    if (!m_catalogue.answerDeletion(yes)) {
        platform::beep();
        platform::msgBox(this, matos::DeletionFailedText.toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, matos::DeletionTitle.toString());
    }
    if (!yes)
        ResetEquipmentCard();
    showList();
}

void EquipmentScreen::ImageSuiteOui_Click()
{
    readCard();
    EquipmentSave outcome = m_catalogue.save(app::state().WorkingDate);
    if (outcome == EquipmentSave::AskModification) {
        platform::beep();
        const bool yes = platform::msgBox(this, matos::ModificationQuestion.toString(),
                                          platform::MsgButtons::YesNo,
                                          platform::MsgIcon::Exclamation,
                                          matos::ModificationTitle.toString(), 1)
                         == platform::MsgAnswer::Yes;
        outcome = m_catalogue.answerModification(yes, app::state().WorkingDate);
    }
    showSaveOutcome(outcome);
}

void EquipmentScreen::showSaveOutcome(EquipmentSave outcome)
{
    switch (outcome) {
    case EquipmentSave::Saved:
    case EquipmentSave::Declined:
        ResetEquipmentCard();
        showList();
        return;
    case EquipmentSave::AskModification:
        return;
    case EquipmentSave::NoName:
    case EquipmentSave::NameWithQuote:
    case EquipmentSave::DuplicateName:
        platform::beep();
        platform::msgBox(this, saveMessage(outcome).toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, matos::SaveTitle.toString());
        MatosText[0]->setFocus();
        return;
    default:
        platform::beep();
        platform::msgBox(this, saveMessage(outcome).toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, matos::SaveTitle.toString());
        return;
    }
}

void EquipmentScreen::ImageSuiteNon_Click()
{
    ResetEquipmentCard();
}

void EquipmentScreen::ImageImpr_Click()
{
    const QList<QStringList> rows = equipmentListingRows();
    GridInter.setCols(3);
    GridInter.setFixedCols(0);
    GridInter.setFixedRows(1);
    GridInter.setRows(static_cast<int>(rows.size()));
    for (int col = 0; col < 3; ++col) {
        GridInter.setColWidth(col, 4000);
        GridInter.setFixedAlignment(col, Centre);
    }
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < 3; ++col)
            GridInter.setTextMatrix(row, col, rows[row][col]);

    app::ReportPrintJob job;
    if (!job.begin(this))
        return;
    const std::optional<QString> banner = job.ReportBanner(EquipmentListingTitle.toString());
    if (!banner)
        return;
    job.PrintGridPages({GridInter.picture(), GridInter.Rows()}, *banner);
    job.end();
}

void EquipmentScreen::ImagePlus_Click(int index)
{
    if (index == 0) {
        app::screens().show(u"K7_PropMatosEntretien");
        app::state().PickListName = QStringLiteral("PropMatosEntretien");
        return;
    }
    app::state().PickFieldName = EquipmentSupplierCategory.toString();
    app::screens().show(u"K7_ProposTiers");
    app::state().PickListName = QStringLiteral("PropTiersMatos");
}

void EquipmentScreen::ImageOKTract_Click(int index)
{
    const QString chosen = ComboTract[index]->Text();
    const QString combination = appendToCombination(MatosTextTract->Text(), chosen);
    if (combination == MatosTextTract->Text())
        return;
    MatosTextTract->setText(combination);
    ComboTract[index]->setText({});
}

void EquipmentScreen::ImageOKTractPlus_Click()
{
    PairingBoxes boxes;
    for (int index = 0; index < 4; ++index)
        boxes[static_cast<std::size_t>(index)] = TextNbTract[index]->Text();
    const std::optional<PairLine> line = pairingRow(MatosTextTract->Text(), boxes);
    if (!line)
        return;
    putLine(GridTracteurs,
            {line->equipment, line->hours, line->minutes, line->hourlyCost, line->hectareCost});
    MatosTextTract->setText({});
    for (int index = 0; index < 4; ++index)
        TextNbTract[index]->setText({});
}

void EquipmentScreen::TextNbTract_LostFocus(int index)
{
    app::FocusColours(TextNbTract[index], false);
    PairingBoxes boxes;
    for (int box = 0; box < 4; ++box)
        boxes[static_cast<std::size_t>(box)] = TextNbTract[box]->Text();
    const PairingLeave leave = leavePairingBox(boxes, index);
    for (int box = 0; box < 4; ++box)
        TextNbTract[box]->setText(boxes[static_cast<std::size_t>(box)]);
    if (leave == PairingLeave::MinutesRefused) {
        platform::beep();
        TextNbTract[2]->setFocus();
    }
}

void EquipmentScreen::ImageOKInter_Click()
{
    const LogEntry entry{OptionEntretien[0]->Value(), MaskEdBoxDate[2]->Text(),
                         ComboInter[0]->Text(),       ComboInter[1]->Text(),
                         TextNbInter[0]->Text(),      TextNbInter[1]->Text(),
                         TextObsInter->Text()};
    const std::optional<LogLine> line = logRow(entry);
    if (!line) {
        platform::beep();
        return;
    }
    putLine(GridEntretien, {line->kind, line->date, line->object, line->contractor, line->hours,
                            line->hectares, line->observation});
    app::emptyDateBox(MaskEdBoxDate[2]);
    for (int index : {0, 1}) {
        ComboInter[index]->setText({});
        TextNbInter[index]->setText({});
    }
    TextObsInter->setText({});
}

void EquipmentScreen::TextNb_LostFocus(int index)
{
    app::FocusColours(TextNb[index], false);
    if (!m_type.computesWaterCost)
        return;
    std::array<QString, 13> texts = m_catalogue.card().TextNb;
    for (int shown : TextNb.indices())
        texts[static_cast<std::size_t>(shown)] = TextNb[shown]->Text();
    leaveIrrigationBox(texts, index);
    for (int shown : TextNb.indices())
        TextNb[shown]->setText(texts[static_cast<std::size_t>(shown)]);
}

void EquipmentScreen::Option_Click(int group, int index)
{
    if (const std::optional<QString> tractor = tractorBoxAfterChoice(m_type, group, index);
        tractor && ComboTract[0])
        ComboTract[0]->setText(*tractor);
}

} // namespace catalogues
