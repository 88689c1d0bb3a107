#pragma once

#include "catalogues/PurchaseLines.h"

class QWidget;

namespace platform {
class FlexGrid;
class ImageButton;
} // namespace platform

namespace catalogues {

// The purchase controls every catalogue with purchase lines carries: the
// grid GridStock and the images ImageOKAchat (add), ImageAnnulAchat
// (cancel), ImageEuro and ImageStock (which do nothing). The screen places
// them and binds the images to its purchase boxes.
class PurchaseGrid {
public:
    explicit PurchaseGrid(QWidget *parent);

    // The rows under the header, one empty row when there are none.
    void show(const std::vector<PurchaseRow> &rows);
    // The row of PurchaseLines::rows() where the grid's selection ends; -1
    // on the header or the empty row.
    int selectedRow(std::size_t rowCount) const;

    platform::FlexGrid *GridStock = nullptr;
    platform::ImageButton *ImageOKAchat = nullptr;
    platform::ImageButton *ImageAnnulAchat = nullptr;
    platform::ImageButton *ImageEuro = nullptr;
    platform::ImageButton *ImageStock = nullptr;
};

} // namespace catalogues
