#pragma once

#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "reports/TraceabilitySheet.h"

namespace panel {
class ParcelSelectionPanel;
}
namespace platform {
class CommandButton;
class FlexGrid;
class Frame;
class ImageButton;
class TextBox;
} // namespace platform

namespace reports {

// The traceability sheets of the retained parcels for the current campaign:
// one parcel's sheet on show at a time, built on demand, and their prints.
class K7_ConsFiches : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsFiches";

    K7_ConsFiches();

    void Command1_Click();
    void BuildTraceabilitySheet();
    void LabelParcPrecSuiv_Click(int index);
    void ImageSuiteNon_Click();
    void LabelPrecSuiv_Click(int index);
    void CommandImpr_Click(int index);

    // The row of GridParcCamp whose sheet is built, from 1.
    int SheetParcelRow = 1;
    // The parcel's harvests of the campaign, as the last build found them.
    std::vector<SheetHarvest> ListRecoltesParc;

    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    platform::CommandButton *Command1 = nullptr;
    platform::TextBox *TextNbPrec = nullptr;
    platform::ControlArray<platform::CommandButton> CommandImpr{QStringLiteral("CommandImpr")};
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::Frame *FrameAffichage = nullptr;
    platform::FlexGrid *GridAffichage = nullptr;
    platform::ControlArray<platform::Label> LabelParcPrecSuiv{QStringLiteral("LabelParcPrecSuiv")};
    platform::ImageButton *ImageSuiteNon = nullptr;

protected:
    void Form_Load() override;

private:
    QWidget *buttonStrip(QWidget *parent);
    QWidget *sheetFrame(QWidget *parent);
    // SheetParcelRow brought within the retained rows.
    int lastRetainedRow() const;
    void keepSheetRowInRange();
    int precedentCount() const;
    void showSheet(const TraceabilitySheet &sheet);
};

} // namespace reports
