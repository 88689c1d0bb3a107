#include "catalogues/CatalogueScreenParts.h"

#include "app/DocumentImages.h"
#include "app/ScreenHelpers.h"
#include "catalogues/CatalogueReferences.h"
#include "catalogues/GridColumns.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/ComboBox.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace catalogues {

void refill(platform::ComboBox *combo, const QStringList &items, const std::vector<qint16> &data)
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

void refillStoragePlaces(platform::ComboBox *places)
{
    const ComboItems items = storagePlaceItems();
    refill(places, items.texts, items.numbers);
}

void showStoragePlace(const platform::ComboBox *places, platform::TextBox *type,
                      platform::TextBox *location)
{
    if (places->ListIndex() < 0)
        return;
    const auto [typeText, locationText] = storagePlaceDetails(places->ItemData(places->ListIndex()));
    type->setText(typeText);
    location->setText(locationText);
}

void refillEquipmentPairs(platform::ComboBox *equipment, QStringView equipmentType)
{
    if (const std::optional<QStringList> pairs = equipmentPairs(equipmentType))
        refill(equipment, *pairs);
}

platform::Label *label(const QString &caption, QWidget *parent)
{
    auto *shown = new platform::Label(parent);
    shown->setCaption(caption);
    return shown;
}

void showProductList(platform::ListBox *list, const std::vector<ListedItem> &items)
{
    list->Clear();
    for (const ListedItem &item : items) {
        list->AddItem(item.text);
        list->setItemData(list->NewIndex(), item.slot);
    }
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

QWidget *toolImageStrip(platform::Form *screen, const QString &helpDocument, QWidget *last)
{
    auto *frame = new QWidget(screen);
    frame->setObjectName(QStringLiteral("FrameBoutons"));
    auto *line = new QHBoxLayout(frame);
    line->setContentsMargins(0, 0, 0, 0);
    using app::DocumentImage;
    for (DocumentImage image : {DocumentImage::ImageImprEcran, DocumentImage::ImageAcrobat,
                                DocumentImage::ImageRtf, DocumentImage::ImageWeb})
        line->addWidget(app::documentImage(screen, frame, image));
    line->addWidget(last);
    QObject::connect(screen, &platform::Form::KeyDown, screen, [screen, helpDocument](int keyCode, int) {
        app::ShowHelpDocumentOnF1(screen, keyCode, helpDocument);
    });
    return frame;
}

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
    type->setMaxLength(20);
    location->setMaxLength(20);
    addPair(grid, QStringLiteral(" Type"), type, 1, 0);
    addPair(grid, locationCaption, location, 2, 0);
    return frame;
}

bool confirmed(QWidget *screen, QStringView question, QStringView title)
{
    platform::beep();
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

} // namespace catalogues
