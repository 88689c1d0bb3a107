#pragma once

#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"

namespace catalogues {

// The stock status: every product of the seed, organic manure, mineral
// fertiliser and plant-protection catalogues with its stock, read once when
// the screen loads. A double-click opens the catalogue of the row and closes
// the screen; the printer image prints the grid.
class K7_Stocks : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_Stocks";
    static constexpr QStringView HelpDocument = u"10-Propos_Stocks.pdf";

    K7_Stocks();

    void GridStocks_DblClick();
    void ImageImpr_Click();

    platform::FlexGrid *GridStocks = nullptr;
    platform::ImageButton *ImageImpr = nullptr;
    platform::ImageButton *ImageAide = nullptr;

protected:
    void Form_Load() override;

private:
    void fillGrid();
};

} // namespace catalogues
