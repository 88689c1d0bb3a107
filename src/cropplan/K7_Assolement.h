#pragma once

#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"

namespace cropplan {

// The crop summary of the current campaign: each crop with the cultivated
// area of its parcels, and the farm's total.
class K7_Assolement : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_Assolement";

    K7_Assolement();

    void LabelPrecSuiv_Click(int index);

    platform::FlexGrid *Grid1 = nullptr;
    platform::ListBox *ListCult = nullptr;
    platform::Label *LabelCampagne = nullptr;
    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};

protected:
    void Form_Load() override;

private:
    void RefreshCropSummary();
};

} // namespace cropplan
