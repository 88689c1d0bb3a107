#pragma once

#include "catalogues/PurchaseLines.h"

class QWidget;

namespace platform {
class ComboBox;
class FlexGrid;
class Form;
class ImageButton;
class MaskEdBox;
class TextBox;
} // namespace platform

namespace catalogues {

// The boxes of a card a purchase is read from, and its stock box.
struct PurchaseBoxes {
    platform::MaskEdBox *date;
    platform::TextBox *unitPrice;
    platform::TextBox *content;
    platform::TextBox *count;
    platform::TextBox *total;
    platform::ComboBox *supplier;
    platform::TextBox *invoice;
    platform::TextBox *stock;
};

// The purchase controls every catalogue with purchase lines carries: the
// grid GridStock and the images ImageOKAchat (add), ImageAnnulAchat
// (cancel), ImageEuro and ImageStock (which do nothing). The screen places
// them and binds the images to its purchase boxes.
class PurchaseGrid {
public:
    explicit PurchaseGrid(QWidget *parent);

    // The frame "Stock et Emballages": the grid, the stock box and ImageStock.
    QWidget *stockFrame(QWidget *parent, platform::TextBox *stockBox);
    // ImageOKAchat and ImageAnnulAchat, then the card's save and cancel
    // images ImageSuiteOui and ImageSuiteNon, kept in view by the screen.
    QWidget *cardImages(QWidget *parent, platform::Form &screen);

    // The rows under the header, one empty row when there are none.
    void show(const std::vector<PurchaseRow> &rows);
    // The row of PurchaseLines::rows() where the grid's selection ends; -1
    // on the header or the empty row.
    int selectedRow(std::size_t rowCount) const;

    // ImageOKAchat and ImageAnnulAchat: the purchase added or cancelled,
    // the stock box and the grid following it. A purchase date the add
    // refuses is told under `title`, the card's save title.
    void addPurchase(PurchaseLines &lines, const PurchaseBoxes &boxes, QStringView title);
    void cancelPurchase(PurchaseLines &lines, const PurchaseBoxes &boxes);
    // GridStock KeyDown: the row of the stored line the person confirmed
    // the deletion of; -1 for any other key, row or answer.
    int confirmedLineDeletion(const PurchaseLines &lines, int keyCode, QWidget *screen) const;

    platform::FlexGrid *GridStock = nullptr;
    platform::ImageButton *ImageOKAchat = nullptr;
    platform::ImageButton *ImageAnnulAchat = nullptr;
    platform::ImageButton *ImageEuro = nullptr;
    platform::ImageButton *ImageStock = nullptr;
};

} // namespace catalogues
