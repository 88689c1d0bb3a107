/*
 * Builds and fills the pieces that catalogue screens share: reference combos, composition and
 * listing grids, the storage place frame, image bars and message boxes. The functions keep no
 * state of their own between calls; what lasts lives in the controls, in the signal connections
 * or, for the list editors, in app::state(). For storage places, refillStoragePlaces must run
 * first, since it attaches to each item the record number that showStoragePlace later looks up.
 */
#include "catalogues/CatalogueScreenParts.h"

#include "app/DocumentImages.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/CatalogueReferences.h"
#include "catalogues/GridColumns.h"
#include "platform/ComboBox.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/GridModel.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Palette.h"
#include "platform/TextBox.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <memory>

namespace catalogues {

// A null combo is skipped, so a caller need not test for one. The numbers are widened from 16 to
// 32 bits for the item data.
void refill(platform::ComboBox *combo, const QStringList &items, const std::vector<qint16> &data)
{
    if (combo)
        combo->replaceItems(items, QList<qint32>(data.begin(), data.end()));
}

void refillStoragePlaces(platform::ComboBox *places)
{
    const ComboItems items = storagePlaceItems();
    refill(places, items.texts, items.numbers);
}

void showStoragePlace(const platform::ComboBox *places, platform::TextBox *type,
                      platform::TextBox *location)
{
    // With no item selected there is no record to read, and the type and location boxes keep what
    // they show.
    if (places->ListIndex() < 0)
        return;
    // The record number comes from the item's data, not its position: the list is sorted, so the
    // first item need not be record 1.
    const auto [typeText, locationText] = storagePlaceDetails(places->ItemData(places->ListIndex()));
    type->setText(typeText);
    location->setText(locationText);
}

void refillEquipmentPairs(platform::ComboBox *equipment, QStringView equipmentType,
                          QStringView otherType)
{
    if (const std::optional<QStringList> pairs = equipmentPairs(equipmentType, otherType))
        refill(equipment, *pairs);
}

// The handlers outlive this call, so they share `seen` by pointer and hold their own copy of the
// rule. The title is held as a view only: its characters must last as long as the combo, as a
// literal's do.
void watchEquipmentPairs(platform::ComboBox *equipment, const PairingRule &rule, QStringView title)
{
    // The text the combo took the focus with, or last told of: a combo left
    // as it was says nothing again.
    const auto seen = std::make_shared<QString>();
    // The text is noted before any message is shown, so that a loss of focus to the message box
    // finds it unchanged and does not tell a second time.
    const auto tell = [equipment, rule, title, seen] {
        *seen = equipment->Text();
        const QStringList alike = findPairing(*seen, rule).alike;
        if (alike.isEmpty())
            return;
        QStringList named;
        for (const QString &key : alike)
            named.append(QStringLiteral("« ") + key + QStringLiteral(" »"));
        platform::beep();
        // Giving arg() both values at once fills the two places in a single pass, so a "%1" inside
        // a pairing's name is not taken for a place to fill.
        platform::msgBox(equipment->window(),
                         AlikePairingsText.toString().arg(QString::number(rule.keptIn.width), named.join(u'\r')),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title.toString());
    };
    QObject::connect(equipment, &platform::ComboBox::GotFocus, equipment,
                     [equipment, seen] { *seen = equipment->Text(); });
    // A click tells without comparing, even when the same item is picked again; leaving the combo
    // afterwards is silent unless the text was edited since.
    QObject::connect(equipment, &platform::ComboBox::Click, equipment, tell);
    QObject::connect(equipment, &platform::ComboBox::LostFocus, equipment, [equipment, seen, tell] {
        if (equipment->Text() != *seen)
            tell();
    });
}

platform::Label *label(const QString &caption, QWidget *parent)
{
    auto *shown = new platform::Label(parent);
    shown->setCaption(caption);
    return shown;
}

void showComposition(platform::FlexGrid *grid, const CompositionRows &rows)
{
    static constexpr GridColumn Columns[] = {
        {u"Elément", 4100, platform::flexAlignLeftCenter},
        {u"%", 400, platform::flexAlignLeftCenter},
    };
    setUpGrid(*grid, Columns);
    grid->setRows(static_cast<int>(rows.size()) + 1);
    for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
        grid->setTextMatrix(row, 0, rows[static_cast<std::size_t>(row - 1)].element);
        grid->setTextMatrix(row, 1, rows[static_cast<std::size_t>(row - 1)].percent);
    }
}

// The caption takes column `col` and the control the `span` columns after it: at column 0 with a
// span of 2 the control fills columns 1 and 2, and the next pair on that row can start at 3. The
// layout must already belong to a widget, which becomes the caption's parent.
void addPair(QGridLayout *layout, const QString &caption, QWidget *control, int row, int col,
             int span)
{
    layout->addWidget(label(caption, layout->parentWidget()), row, col);
    layout->addWidget(control, row, col + 1, 1, span);
}

QWidget *withImage(QWidget *control, QWidget *image, QWidget *parent)
{
    auto *both = new QWidget(parent);
    auto *line = new QHBoxLayout(both);
    line->setContentsMargins(0, 0, 0, 0);
    // Only the control stretches; the image keeps its own width beside it.
    line->addWidget(control, 1);
    line->addWidget(image);
    return both;
}

QWidget *storagePlaceFrame(QWidget *parent, platform::ComboBox *places, QWidget *plusImage,
                           platform::TextBox *type, platform::TextBox *location,
                           const QString &locationCaption)
{
    auto *frame = new platform::Frame(parent);
    frame->setObjectName(QStringLiteral("Frame4"));
    frame->setCaption(QStringLiteral("Lieu de Stockage"));
    auto *grid = new QGridLayout(frame);
    places->setParent(frame);
    places->setSorted(true);
    addPair(grid, QStringLiteral(" Nom"), withImage(places, plusImage, frame), 0, 0);
    addPair(grid, QStringLiteral(" Type"), type, 1, 0);
    addPair(grid, locationCaption, location, 2, 0);
    return frame;
}

// The first editor tied to the image wins, and null means there is none. The pointer leads into
// the caller's array and is good only as long as that array is.
const ListEditor *editorOf(std::span<const ListEditor> editors, int image)
{
    for (const ListEditor &editor : editors)
        if (editor.image == image)
            return &editor;
    return nullptr;
}

// The category is in place before the screen is shown, while the tag is set once show() returns,
// so code that runs during show() still sees the previous tag. An editor without a category leaves
// PickFieldName as it was.
void showListEditor(const ListEditor &editor)
{
    if (!editor.category.isEmpty())
        app::state().PickFieldName = editor.category.toString();
    app::screens().show(editor.screen);
    app::state().PickListName = editor.tag.toString();
}

void showItems(platform::ListBox *list, const std::vector<ListedItem> &items, int selected)
{
    list->Clear();
    for (const ListedItem &item : items) {
        // Inserting at the current count appends, which keeps the order of `items`. The slot is
        // then tied to the entry just added, and the selection waits until the entries exist.
        list->AddItem(item.text, list->ListCount());
        list->setItemData(list->NewIndex(), item.slot);
    }
    list->setListIndex(selected);
}

bool confirmed(QWidget *screen, QStringView question, QStringView title)
{
    platform::beep();
    // Only Yes confirms; a caller can treat every other answer as a refusal.
    return platform::msgBox(screen, question.toString(), platform::MsgButtons::YesNo,
                            platform::MsgIcon::Exclamation, title.toString(),
                            1) == platform::MsgAnswer::Yes;
}

void refused(QWidget *screen, QStringView text, QStringView title)
{
    platform::beep();
    platform::msgBox(screen, text.toString(), platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                     title.toString());
}

QWidget *catalogueImages(QWidget *screen, const QString &helpDocument,
                         const std::function<void()> &print)
{
    auto *bar = new QWidget(screen);
    bar->setObjectName(QStringLiteral("FrameBoutons"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    using app::DocumentImage;
    layout->addWidget(app::documentImage(screen, bar, DocumentImage::ImageImprEcran));
    platform::ImageButton *printImage =
        platform::imageButton(bar, QStringLiteral("ImageImpr"), QStringLiteral("Impression Liste"),
                              platform::PictureRole::Print);
    // The screen is the context of the connection, so `print` is no longer called once the screen
    // is destroyed.
    QObject::connect(printImage, &platform::ImageButton::Click, screen, print);
    layout->addWidget(printImage);
    for (DocumentImage image :
         {DocumentImage::ImageAcrobat, DocumentImage::ImageRtf, DocumentImage::ImageWeb})
        layout->addWidget(app::documentImage(screen, bar, image));
    layout->addWidget(app::documentImage(screen, bar, DocumentImage::ImageAide, helpDocument));
    // Given more room than they take (a column of a narrow window), the
    // pictures stand together at its start.
    layout->addStretch();
    return bar;
}

QWidget *saveAndCancelImages(QWidget *screen, Qt::Orientation orientation,
                             const std::function<void()> &save,
                             const std::function<void()> &cancel)
{
    auto *pair = new QWidget(screen);
    auto *layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight
                                                                : QBoxLayout::TopToBottom,
                                  pair);
    layout->setContentsMargins(0, 0, 0, 0);
    // Capturing by reference is enough because `add` runs only inside this function; the
    // connection keeps its own copy of the click handler.
    const auto add = [&](const QString &name, const QString &toolTip,
                         platform::PictureRole picture, const std::function<void()> &click) {
        platform::ImageButton *image = platform::imageButton(pair, name, toolTip, picture);
        QObject::connect(image, &platform::ImageButton::Click, screen, click);
        layout->addWidget(image);
    };
    add(QStringLiteral("ImageSuiteOui"), QStringLiteral("Enregistrement"),
        platform::PictureRole::Save, save);
    add(QStringLiteral("ImageSuiteNon"), QStringLiteral("Annulation"),
        platform::PictureRole::Cancel, cancel);
    // Spare room goes after the pictures, so they stay together at the start in either
    // orientation.
    layout->addStretch();
    return pair;
}

// Here the headings are the first entry of `rows`, unlike in printCatalogue, which gets them from
// its columns: three entries make one fixed heading row and two rows below it.
void fillListingGrid(platform::GridModel &grid, const QList<QStringList> &rows,
                     std::span<const int> widths)
{
    grid.Clear();
    grid.setCols(int(widths.size()));
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    grid.setRows(int(rows.size()));
    grid.setBackColorFixed(platform::palette::HeaderGreen);
    grid.setForeColorFixed(Qt::white);
    for (int col = 0; col < int(widths.size()); ++col) {
        grid.setColWidth(col, widths[std::size_t(col)]);
        grid.setFixedAlignment(col, platform::flexAlignCenterCenter);
    }
    // Texts keep their row number, with no shift for the headings. The inner loop follows the
    // length of the row, so a row must not have more cells than `widths` has columns.
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows[row].size(); ++col)
            grid.setTextMatrix(row, col, rows[row][col]);
}

} // namespace catalogues
