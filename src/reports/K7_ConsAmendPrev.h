#pragma once

#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

namespace platform {
class ImageButton;
}

namespace reports {

// The forecast fertilisation plans (plan 2) of the campaign: the plans, the
// parcels that carry one and the planned inputs per product with their
// totals; a plan opens in the plan 2 consultation. Built when the screen
// opens and on each campaign step.
class K7_ConsAmendPrev : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsAmendPrev";

    K7_ConsAmendPrev();

    void BuildForecastDedodReport();
    void LoadPlannedParcels();
    void GridParcCamp_Click();
    void GridPlan_DblClick();
    void LabelGridParcCamp_Click();
    void LabelPrecSuiv_Click(int index);
    void ImageImpr_Click();

    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    platform::ImageButton *ImageImpr = nullptr;
    platform::FlexGrid *GridPlan = nullptr;
    platform::Label *LabelGridParcCamp = nullptr;
    platform::FlexGrid *GridParcCamp = nullptr;
    platform::ControlArray<platform::TextBox> TextTotGen{QStringLiteral("TextTotGen")};
    platform::FlexGrid *GridAmendOrg = nullptr;
    platform::FlexGrid *GridEngrais = nullptr;
    platform::FlexGrid *GridAmendOrg2 = nullptr;
    platform::FlexGrid *GridEngrais2 = nullptr;
    // Composed by the print only; never shown.
    platform::FlexGrid *GridRecap = nullptr;

protected:
    void Form_Load() override;

private:
    QWidget *recapPart(QWidget *parent);
    // SelectedPlanNo takes the plan number of the clicked row and the plan
    // 2 consultation shows it.
    void openPlan(const platform::FlexGrid &grid, int planNoColumn);
};

} // namespace reports
