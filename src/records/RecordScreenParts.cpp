/*
 * Builds and wires the parts the record screens share: date boxes, people and condition lists,
 * time and cost boxes, grids and their buttons. One index links a list's combo box, its "+" image,
 * its tip and its editor: 0 and 1 are the people, 2 to 7 the conditions. The builders create the
 * controls, the bind functions attach key filters and leaving rules, and the load functions fill
 * the lists, so the controls must exist before they are bound or loaded. List editors and record
 * screens exchange a category and a tag through the process state.
 */
#include "records/RecordScreenParts.h"

#include "app/CampaignSelector.h"
#include "catalogues/AddressBook.h"
#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "catalogues/PickListFile.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "panel/PanelModel.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/MonthView.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/MaskEdBox.h"
#include "register/FarmContactRecord.h"
#include "register/FarmContacts.h"
#include "storage/DataPath.h"
#include "storage/DateText.h"
#include "storage/SubPaths.h"

#include <QFileInfo>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace records::parts {

namespace {

constexpr int DateBoxWidth = 100;

// Serves both as the category handed to the third parties' editor and as the filter of the
// prescriber list, so the two stay in agreement.
constexpr QStringView PrescriberCategory = u"Prescript";

// The operator's and the prescriber's editors; the conditions' follow.
constexpr ListEditor PeopleEditors[] = {
    {u"K7_ProposExplAdmin", u"", u""},
    {u"K7_ProposTiers", PrescriberCategory, u"PropTiers"},
};
// Indexed by the editor image's number: the two people first, then the conditions in the order of
// ConditionEditors. A tip moved here would appear on another list's image.
constexpr QStringView ListEditorTips[] = {
    u"Modification de la liiste des Intervenants",
    u"Modification de la liiste des Prescripteurs",
    u"Modification de la liiste des Stades de culture",
    u"Modification de la liiste des Etats du sol",
    u"Modification de la liiste des Temps",
    u"Modification de la liiste des Températures",
    u"Modification de la liiste Hygrométrie",
    u"Modification de la liiste des Vents",
};
// The intervention screen's own tip for its wind list.
constexpr int WindEditorImage = 7;
constexpr QStringView InterventionWindTip = u"Modification de la liiste des Ventes";

// In the order of combo boxes 2 to 7, so the list of combo box `index` is at `index - 2`.
constexpr QStringView ConditionLists[] = {
    subpath::CropStageList,   subpath::SoilStateList,  subpath::WeatherList,
    subpath::TemperatureList, subpath::HygrometryList, subpath::WindList,
};

} // namespace

QStringList halfHours()
{
    QStringList items;
    for (int step = 0; step < 48; ++step) {
        // The day starts at 06:00 and wraps at midnight: step 0 gives 06:00, step 35 gives 23:30,
        // step 36 gives 00:00 and the last, step 47, gives 05:30.
        const int minutes = (6 * 60 + step * 30) % (24 * 60);
        items << basic::formatNumber(minutes / 60, u"00") + u':'
                     + basic::formatNumber(minutes % 60, u"00");
    }
    return items;
}

// Entry `index - 2` belongs to the combo box and "+" image `index`. The order must match
// ConditionLists, or an image would open the editor of a list other than the one beside it.
const ListEditor ConditionEditors[6] = {
    {u"K7_PropPhytoStade", u"", u"PropEnrStade"}, {u"K7_PropEnrSol", u"", u"PropEnrSol"},
    {u"K7_PropEnrTemps", u"", u"PropEnrTemps"},   {u"K7_PropEnrTemp", u"", u"PropEnrTemp"},
    {u"K7_PropEnrHygro", u"", u"PropEnrHygro"},   {u"K7_PropEnrVent", u"", u"PropEnrVent"},
};

app::CalendarFrame *frameScreen(platform::Form *screen, QWidget *content,
                                const QString &helpDocument)
{
    screen->setScrollingContent(content);
    // The calendar is a child of the screen, not of the scrolling content, and no layout holds it;
    // hence the explicit size and position. It is hidden later, by openRecordScreen.
    auto *calendar = new app::CalendarFrame(screen);
    calendar->adjustSize();
    calendar->move(10, 60);
    // With key preview the form receives the keys typed while one of its controls has the focus,
    // so F1 opens the help from a box too.
    screen->setKeyPreview(true);
    QObject::connect(screen, &platform::Form::KeyDown, screen, [screen, helpDocument](int keyCode, int) {
        app::ShowHelpDocumentOnF1(screen, keyCode, helpDocument);
    });
    return calendar;
}

void openRecordScreen(platform::Form *screen, const QString &designCaption,
                      platform::Label *campaignLabel, platform::MaskEdBox *date,
                      app::CalendarFrame *calendar)
{
    app::KeepOnTop(screen);
    screen->setCaption(app::farmCaption(designCaption));
    app::showCurrentCampaign(campaignLabel);
    // The date box and the calendar start from the same working date, so the calendar first opens
    // on the day the box shows.
    date->setText(app::state().WorkingDate);
    calendar->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    calendar->hide();
}

bool takeCatalogueTag()
{
    return takeTag(CatalogueTag);
}

bool takeTag(QStringView tag)
{
    // A reference to the process state, so clearing it below uses the tag up: a second call with
    // the same tag returns false until the tag is set again. A different tag is left standing for
    // the screen that expects it.
    QString &standing = app::state().PickListName;
    if (standing != tag)
        return false;
    standing.clear();
    return true;
}

namespace {

// Name of the dynamic property holding a box's text at focus. Its absence has a meaning too:
// leftUnchanged then reports a change, so the leaving rule runs.
constexpr char TextAtFocus[] = "textAtFocus";

using KeyFilter = void (*)(QLineEdit *, int &);

// A box that changes nothing when left unchanged remembers its text as it
// takes the focus.
void tookFocus(platform::TextBox *box, UnchangedBox unchanged)
{
    // Without this option no text is stored, and leaving the box runs its rule even when nothing
    // was typed.
    if (unchanged == UnchangedBox::ChangesNothing)
        box->setProperty(TextAtFocus, box->Text());
    app::FocusColours(box, true);
}

// An unchanged box only gets its normal colours back. Otherwise the rule runs in full, and giving
// the colours back is left to it.
void left(platform::TextBox *box, const std::function<void()> &rule)
{
    if (leftUnchanged(box))
        app::FocusColours(box, false);
    else
        rule();
}

// The handlers keep a reference to `boxes`, so the array must live as long as the connections to
// `screen`. The filter and the rule are copied and may be temporaries.
void bindBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen, KeyFilter filter,
               const std::function<void(int)> &lostFocus, UnchangedBox unchanged)
{
    boxes.connect(&platform::TextBox::GotFocus, screen,
                  [&boxes, unchanged](int index) { tookFocus(boxes[index], unchanged); });
    boxes.connect(&platform::TextBox::KeyPress, screen,
                  [&boxes, filter](int index, int &keyAscii) { filter(boxes[index], keyAscii); });
    boxes.connect(&platform::TextBox::LostFocus, screen,
                  [&boxes, lostFocus](int index) { left(boxes[index], [&] { lostFocus(index); }); });
}

} // namespace

bool leftUnchanged(const platform::TextBox *box)
{
    const QVariant taken = box->property(TextAtFocus);
    // A box that stored an empty text and is still empty counts as unchanged; the validity test
    // tells it from a box that stored nothing.
    return taken.isValid() && taken.toString() == box->Text();
}

void refuseTimeBox(platform::TextBox *box)
{
    platform::beep();
    box->setFocus();
    // Comes after setFocus, whose GotFocus may store the refused text again. With the property
    // removed, leaving the box once more runs the time rule even if the user types nothing.
    box->setProperty(TextAtFocus, QVariant());
}

void bindNumberBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen,
                     const std::function<void(int)> &lostFocus, UnchangedBox unchanged)
{
    bindBoxes(boxes, screen, app::FilterNumberKey, lostFocus, unchanged);
}

// The single box counterpart of bindNumberBoxes, with the same focus, key and leaving behaviour.
// The handlers copy the box pointer, so the caller's variable need not last.
void bindNumberBox(platform::TextBox *box, QObject *screen, const std::function<void()> &lostFocus,
                   UnchangedBox unchanged)
{
    QObject::connect(box, &platform::TextBox::GotFocus, screen, [box, unchanged] { tookFocus(box, unchanged); });
    QObject::connect(box, &platform::TextBox::KeyPress, screen,
                     [box](int &keyAscii) { app::FilterNumberKey(box, keyAscii); });
    QObject::connect(box, &platform::TextBox::LostFocus, screen, [box, lostFocus] { left(box, lostFocus); });
}

// Wired like the number boxes except for the key filter, which is the digit one since times are
// whole numbers.
void bindTimeBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen,
                   const std::function<void(int)> &lostFocus, UnchangedBox unchanged)
{
    bindBoxes(boxes, screen, app::FilterDigitKey, lostFocus, unchanged);
}

// Runs the leaving rule of the box that still has the focus, for an action that starts before
// LostFocus has fired. Without it the action would work on amounts not yet recomputed from the
// last text typed. A box left as it was is skipped, as when the focus moves; a focus on any other
// control runs nothing.
void leaveFocusedBox(QWidget *focused, platform::ControlArray<platform::TextBox> &numbers,
                     const std::function<void(int)> &numberLeft,
                     platform::ControlArray<platform::TextBox> &times,
                     const std::function<void(int)> &timeLeft, platform::MaskEdBox *date)
{
    for (int index : numbers.indices())
        if (numbers[index] == focused && !leftUnchanged(numbers[index]))
            numberLeft(index);
    for (int index : times.indices())
        if (times[index] == focused && !leftUnchanged(times[index]))
            timeLeft(index);
    // The date is checked even when unchanged, since it stores no text at focus.
    if (focused == date)
        app::CheckDateEntry(date);
}

void limitWorkEntryLists(platform::ControlArray<platform::ComboBox> &combos,
                         platform::ComboBox *hour, platform::TextBox *observation,
                         const WorkBlock &work, storage::TextField first,
                         storage::TextField second)
{
    using platform::storedIn;
    // In the order of the combo boxes: `first` and `second` go to 0 and 1, the crop stage to 2 and
    // so on up to the wind at 7. A field out of place would limit another list's box.
    const storage::TextField fields[] = {first,          second,         work.CropStage,
                                         work.SoilState, work.Weather,   work.Temperature,
                                         work.Hygrometry, work.Wind};
    // A record without a crop stage stores nothing of its stage box.
    for (int index = 0; index < 8; ++index)
        if (fields[index].width > 0)
            combos[index]->setStored(storedIn(fields[index]));
        else
            combos[index]->setUnbound();
    hour->setStored(storedIn(work.Hour));
    observation->setStored(storedIn(work.Observation));
}

void showText(platform::TextBox *box, const QString &text)
{
    // Setting the text of a line edit moves its cursor to the end and drops its selection and undo
    // history, even when the text is the same.
    if (box->Text() != text)
        box->setText(text);
}

void bindFocusColours(platform::TextBox *box)
{
    // The box is its own context object, so these connections end with it and need no screen.
    QObject::connect(box, &platform::TextBox::GotFocus, box, [box] { app::FocusColours(box, true); });
    QObject::connect(box, &platform::TextBox::LostFocus, box, [box] { app::FocusColours(box, false); });
}

// The new grid comes back through `grid` and the frame as the result. The frame owns the grid,
// while the double-click handler is tied to `parent`, so what it captures must live as long as
// `parent`.
platform::Frame *gridFrame(QWidget *parent, const QString &title, platform::FlexGrid *&grid,
                           const std::function<void()> &dblClick, const QString &gridName)
{
    platform::Frame *shown = frame(QStringLiteral("FrameInter"), title, parent);
    auto *layout = new QVBoxLayout(shown);
    grid = new platform::FlexGrid(shown);
    grid->setObjectName(gridName);
    grid->setMinimumHeight(110);
    layout->addWidget(grid);
    QObject::connect(grid, &platform::FlexGrid::DblClick, parent, dblClick);
    return shown;
}

QStringList rowCells(const platform::FlexGrid &grid, int row)
{
    // Row 0 gives the column headers; the rows written by showRows start at 1.
    QStringList cells;
    for (int col = 0; col < grid.Cols(); ++col)
        cells << grid.TextMatrix(row, col);
    return cells;
}

std::vector<RetainedParcel> retainedParcels(const panel::PanelModel &model)
{
    std::vector<RetainedParcel> parcels;
    if (!model.hasParcels())
        return parcels;
    // The position in the model's rows also asks for the surface, so the cells and the surface
    // must come from the same index.
    for (std::size_t i = 0; i < model.rows().size(); ++i) {
        const QStringList &cells = model.rows()[i].cells;
        // The cells are taken by position in the order RetainedParcel expects, so a row needs at
        // least 28 of them. A column added to the panel before the last one used here would shift
        // these numbers.
        parcels.push_back({cells[1], cells[2], cells[3], cells[4], cells[27],
                           model.parcelSurface(int(i))});
    }
    return parcels;
}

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

QWidget *buttonFrame(QWidget *screen, platform::ControlArray<platform::Label> &arrows,
                     platform::Label *&campaignLabel, QWidget *mapImages,
                     const QString &helpDocument)
{
    auto *shown = new QWidget(screen);
    shown->setObjectName(QStringLiteral("FrameBoutons"));
    auto *layout = new QHBoxLayout(shown);
    layout->addWidget(app::campaignSelector(arrows, campaignLabel));
    // The layout makes the map images children of the new frame, which owns them from then on,
    // whatever parent they were built with.
    layout->addWidget(mapImages);
    layout->addWidget(documentStrip(screen, shown, helpDocument));
    return shown;
}

QWidget *documentStrip(QWidget *screen, QWidget *parent, const QString &helpDocument)
{
    platform::Frame *consult = frame(QStringLiteral("FrameConsult"), QString(), parent);
    auto *images = new QHBoxLayout(consult);
    using app::DocumentImage;
    // The images appear from left to right in this order, each paired with its tip.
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
            app::documentImage(screen, consult, document.image, helpDocument);
        image->setToolTip(document.toolTip.toString());
        images->addWidget(image);
    }
    return consult;
}

void addDateBox(QHBoxLayout *row, QWidget *parent, platform::MaskEdBox *&box,
                platform::CommandButton *&button, app::CalendarFrame *const &calendar,
                const QString &label, int index)
{
    // A negative index stands for a lone date box, named without a suffix; index 1 gives
    // "MaskEdBoxDate(1)" and "CommandDate(1)".
    const QString suffix = index < 0 ? QString() : QStringLiteral("(%1)").arg(index);
    row->addWidget(caption(label, parent));
    box = new platform::MaskEdBox(parent);
    box->setObjectName(QStringLiteral("MaskEdBoxDate") + suffix);
    box->setMaximumWidth(DateBoxWidth);
    app::bindDateBox(box, app::DateBoxEnter::NoAction);
    row->addWidget(box);
    button = new platform::CommandButton(parent);
    button->setObjectName(QStringLiteral("CommandDate") + suffix);
    button->setCaption(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Calendrier"));
    button->setMaximumWidth(30);
    row->addWidget(button);
    // `box` is a reference to the caller's pointer, so its value is copied for the handler.
    platform::MaskEdBox *target = box;
    // The calendar pointer is captured by reference and read at the click, so the date box can be
    // built before the calendar. The caller's variable must therefore last as long as `parent`,
    // and be set before the first click.
    QObject::connect(button, &platform::CommandButton::Click, parent,
                     [&calendar, target] { calendar->showFor(target); });
}

QWidget *conditionsFrame(QWidget *parent, platform::ControlArray<platform::ComboBox> &combos,
                         platform::ComboBox *&hour,
                         platform::ControlArray<platform::ImageButton> &images, EditorTips tips)
{
    auto *shown = frame(QStringLiteral("FrameMeteo"), QString(), parent);
    auto *layout = new QGridLayout(shown);
    layout->addWidget(caption(QStringLiteral("  Heure"), shown), 0, 0);
    hour = new platform::ComboBox(shown);
    hour->setObjectName(QStringLiteral("ComboHeure"));
    hour->AddItems(halfHours());
    layout->addWidget(hour, 0, 1);

    const QString conditions[] = {
        QStringLiteral(" Stade culture"), QStringLiteral(" Etat du sol"),
        QStringLiteral(" Temps"),         QStringLiteral(" Température"),
        QStringLiteral(" Hygrométrie"),   QStringLiteral(" Vent"),
    };
    // Two rows of three conditions, each taking a caption, a list and an image, after the two
    // columns of the hour. Index 6 gives row 1 and columns 5, 6 and 7. The array indexes start at
    // 2 because 0 and 1 are the people's.
    for (int index = 2; index <= 7; ++index) {
        const int row = (index - 2) / 3;
        const int column = 2 + ((index - 2) % 3) * 3;
        layout->addWidget(caption(conditions[index - 2], shown), row, column);
        layout->addWidget(combos.add(index, shown), row, column + 1);
        layout->setColumnStretch(column + 1, 1);
        layout->addWidget(listEditorImage(images, index, shown, tips), row, column + 2);
    }
    return shown;
}

void addWorkTimeAndCosts(QHBoxLayout *row, QWidget *parent,
                         platform::ControlArray<platform::TextBox> &times,
                         platform::ControlArray<platform::TextBox> &numbers)
{
    constexpr int TimeBoxWidth = 50;
    constexpr int NumberBoxWidth = 80;
    const QString timeCaptions[] = {QStringLiteral(" Temps/ha"), QStringLiteral(" Temps total")};
    for (int pair = 0; pair < 2; ++pair) {
        row->addWidget(caption(timeCaptions[pair], parent));
        // Boxes 0 and 1 hold the hours and minutes per hectare, boxes 2 and 3 those of the total.
        for (int index : {2 * pair, 2 * pair + 1}) {
            platform::TextBox *box = times.add(index, parent);
            box->setMaximumWidth(TimeBoxWidth);
            // Whole numbers of 16 bits; the total minutes take 2 digits.
            box->setMaxLength(index == 3 ? 2 : 5);
            box->setUnbound();
            // Only the total time can be typed; the time per hectare is shown.
            box->setEnabled(pair == 1);
            row->addWidget(box);
        }
    }
    const QString costs[] = {QStringLiteral(" Coût horaire"), QStringLiteral(" Coût/ha"),
                             QStringLiteral(" Coût Total")};
    for (int index = 0; index < 3; ++index) {
        row->addWidget(caption(costs[index], parent));
        platform::TextBox *box = numbers.add(index, parent);
        // The costs are computed, so their boxes only display them.
        box->setEnabled(false);
        box->setMaximumWidth(NumberBoxWidth);
        row->addWidget(box);
    }
}

QHBoxLayout *peopleRow(QWidget *parent, platform::ControlArray<platform::ComboBox> &combos,
                       platform::ControlArray<platform::ImageButton> &images)
{
    // The row has no parent until the caller adds it to a layout, which then owns it; the controls
    // already belong to `parent`.
    auto *row = new QHBoxLayout;
    const QString captions[] = {QStringLiteral(" Intervenant"), QStringLiteral(" Prescripteur")};
    // Uses places 0 and 1 of the arrays that conditionsFrame fills from 2 on, so both functions
    // must get the same arrays for the indexes to fit.
    for (int index : {0, 1}) {
        row->addWidget(caption(captions[index], parent));
        row->addWidget(combos.add(index, parent), 1);
        row->addWidget(listEditorImage(images, index, parent));
    }
    return row;
}

QHBoxLayout *observationRow(platform::Form &screen, QWidget *parent, platform::TextBox *&observation,
                            platform::ImageButton *&save, platform::ImageButton *&cancel,
                            const std::function<void()> &saveClick,
                            const std::function<void()> &cancelClick)
{
    auto *row = new QHBoxLayout;
    row->addWidget(caption(QStringLiteral(" Observation"), parent));
    observation = new platform::TextBox(parent);
    observation->setObjectName(QStringLiteral("TextObs"));
    row->addWidget(observation, 1);
    save = platform::imageButton(parent, QStringLiteral("ImageSuiteOui"),
                                 QStringLiteral("Enregistrement"), platform::PictureRole::Save);
    cancel = platform::imageButton(parent, QStringLiteral("ImageSuiteNon"),
                                   QStringLiteral("Annulation"), platform::PictureRole::Cancel);
    row->addWidget(save);
    row->addWidget(cancel);
    // Both images are handed to the screen as well as to the row, so that saving and cancelling
    // stay within view on a scrolled screen.
    screen.keepInView(save, Qt::AlignRight);
    screen.keepInView(cancel, Qt::AlignRight);
    QObject::connect(save, &platform::ImageButton::Click, parent, saveClick);
    QObject::connect(cancel, &platform::ImageButton::Click, parent, cancelClick);
    return row;
}

void showListEditor(const ListEditor &editor)
{
    app::ProcessState &state = app::state();
    // The category is in place before the editor is shown, while the tag below is set only
    // afterwards, so whatever happens during the showing still finds the earlier tag. An empty
    // category or tag leaves the standing value alone.
    if (!editor.category.isEmpty())
        state.PickFieldName = editor.category.toString();
    app::screens().show(editor.screen);
    if (!editor.tag.isEmpty())
        state.PickListName = editor.tag.toString();
}

platform::ImageButton *plusImage(platform::ControlArray<platform::ImageButton> &images, int index,
                                 const QString &toolTip, QWidget *parent)
{
    return platform::withPicture(images.add(index, parent), toolTip, platform::PictureRole::Add, 16);
}

platform::ImageButton *listEditorImage(platform::ControlArray<platform::ImageButton> &images,
                                       int index, QWidget *parent, EditorTips tips)
{
    // The index must lie between 0 and 7. Only the wind image depends on `tips`; the other seven
    // read the common table.
    const QStringView tip = tips == EditorTips::Intervention && index == WindEditorImage
                                ? InterventionWindTip
                                : ListEditorTips[index];
    return plusImage(images, index, tip.toString(), parent);
}

void openListEditor(int index)
{
    // Index 1 opens the prescribers' editor, index 2 the first of ConditionEditors and index 7 its
    // last.
    showListEditor(index < 2 ? PeopleEditors[index] : ConditionEditors[index - 2]);
}

namespace {

// The third parties' names, numbered by their records, keeping the text.
void refillAddresses(platform::ComboBox *combo, const std::vector<catalogues::AddressBookEntry> &entries)
{
    QStringList names;
    QList<qint32> numbers;
    // Both lists grow together, so a name and its record number share a position; the number still
    // identifies the party when two names are alike.
    for (const catalogues::AddressBookEntry &entry : entries) {
        names << entry.label;
        numbers << entry.recordNo;
    }
    combo->replaceItems(names, numbers);
}

} // namespace

void loadEntryLists(const platform::ControlArray<platform::ComboBox> &combos, Prescribers prescribers)
{
    combos[0]->replaceItems(farmContactNames());
    // Live prescribers are filtered by category; the other choice takes every slot of the address
    // book, so the list is longer and not limited to prescribers.
    if (prescribers == Prescribers::Live)
        refillThirdParties(combos[1], PrescriberCategory);
    else
        refillAddresses(combos[1], catalogues::everyThirdPartySlot());
    for (int index = 2; index <= 7; ++index)
        combos[index]->replaceItems(conditionLabels(index));
}

void refillThirdParties(platform::ComboBox *combo, QStringView category)
{
    refillAddresses(combo, catalogues::thirdPartiesOfCategory(category));
}

QStringList conditionLabels(int index)
{
    // Valid for 2 to 7 only, as the people's lists do not come from these files.
    return catalogues::readPickListLabels(ConditionLists[index - 2],
                                          catalogues::PickListRule::WholeFile);
}

void layOutGrid(platform::FlexGrid &grid, std::span<const GridColumn> columns,
                const QColor &headerColour)
{
    grid.Clear();
    // The column count comes before the widths and headers, which address columns that must
    // already exist.
    grid.setCols(int(columns.size()));
    grid.setRows(2);
    grid.setRow(0);
    grid.setBackColorFixed(headerColour);
    for (int col = 0; col < int(columns.size()); ++col) {
        grid.setColWidth(col, columns[std::size_t(col)].width);
        grid.setTextMatrix(0, col, columns[std::size_t(col)].header.toString());
    }
}

void showRows(platform::FlexGrid &grid, const std::vector<ImplementRow> &rows)
{
    static const QColor paleYellow(255, 255, 225);
    // The header adds one row, and an empty list still leaves one blank row under it: no rows give
    // 2, three rows give 4.
    grid.setRows(std::max(2, int(rows.size()) + 1));
    for (int row = 1; row <= int(rows.size()); ++row) {
        const ImplementRow &shown = rows[std::size_t(row - 1)];
        // Stops at the shorter of the row's cells and the grid's columns. Cells without a text and
        // the colour of untinted rows are left alone, so the grid is expected fresh from
        // layOutGrid.
        for (int col = 0; col < shown.cells.size() && col < grid.Cols(); ++col) {
            grid.setTextMatrix(row, col, shown.cells[col]);
            if (shown.tinted)
                grid.setCellBackColor(row, col, paleYellow);
        }
    }
}

QStringList farmContactNames()
{
    // The number of contacts follows from the file's size: a missing file has size 0 and gives
    // none, and an incomplete last slot is dropped by the integer division.
    const qint64 bytes = QFileInfo(storage::dataPath(subpath::FarmContacts)).size();
    return parcels::readContacts(int(bytes / parcels::FarmContactRecord::SlotLength));
}

void critical(QWidget *screen, QStringView text, QStringView title)
{
    platform::beep();
    platform::msgBox(screen, text.toString(), platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                     title.toString());
}

} // namespace records::parts
