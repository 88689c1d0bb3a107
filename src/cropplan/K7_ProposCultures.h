#pragma once

#include "cropplan/CropNomenclature.h"
#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"

#include <vector>

namespace cropplan {

// The crop nomenclature: families, the crops of one family with their
// colour swatch and code, the colour palette, and the crop pick that hands a
// crop over to the screen that opened it under its tag.
class K7_ProposCultures : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposCultures";

    K7_ProposCultures();

    void List1_Click();
    void GridCultures_Click();
    void GridCultures_DblClick();
    void ImageCoul_MouseDown(int colour, int button);
    void ImageOK_Click();
    void LabelCloseFrameCoulCult_Click();
    void ImageImpr_Click();

    platform::ListBox *List1 = nullptr;
    platform::FlexGrid *GridCultures = nullptr;
    platform::Frame *FrameCouleurs = nullptr;
    platform::ControlArray<platform::ImageButton> ImageCoul{QStringLiteral("ImageCoul")};
    platform::ImageButton *ImageOK = nullptr;
    platform::Frame *FrameCoulCult = nullptr;
    platform::FlexGrid *GridCultCoul = nullptr;
    platform::Label *LabelCloseFrameCoulCult = nullptr;
    platform::ImageButton *ImageImpr = nullptr;
    platform::ImageButton *ImageAcrobat = nullptr;
    platform::ImageButton *ImageRtf = nullptr;
    platform::ImageButton *ImageWeb = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *palettePart();
    QWidget *colourCropsPart();
    QWidget *toolPart();
    void ResetCropGrid();
    void showRow(int row);
    CropRow *cropOfRow(int row);
    CropRow *selectedRow();

    std::vector<catalogues::NomenclatureCrop> m_crops;
    std::vector<CropRow> m_rows; // the grid's rows as they show
};

} // namespace cropplan
