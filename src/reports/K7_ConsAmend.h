#pragma once

#include "platform/Form.h"

namespace platform {
class FlexGrid;
class ImageButton;
} // namespace platform

namespace reports {

// The organic movements of the spreading register, every campaign, the last
// appended first; built once when the screen opens.
class K7_ConsAmend : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsAmend";

    K7_ConsAmend();

    void BuildAmendmentMovements();
    void ImageImpr_Click();

    platform::ImageButton *ImageImpr = nullptr;
    platform::FlexGrid *GridAmend = nullptr;

protected:
    void Form_Load() override;
};

} // namespace reports
