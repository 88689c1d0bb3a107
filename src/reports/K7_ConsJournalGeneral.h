#pragma once

#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace panel {
class ParcelSelectionPanel;
}
namespace platform {
class FlexGrid;
class Frame;
class ImageButton;
} // namespace platform

namespace reports {

// Every operation of the campaign on the retained parcels, newest first,
// with the charges, harvests and margins they give; rebuilt after every load
// and every change of the retained parcels.
class K7_ConsJournalGeneral : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsJournalGeneral";

    K7_ConsJournalGeneral();

    void SelectionChanged();
    void LabelPrecSuiv_Click(int index);
    void ImageImpr_Click();

    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    platform::ImageButton *ImageImpr = nullptr;
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::Frame *FrameJournal = nullptr;
    platform::FlexGrid *GridJournal = nullptr;
    platform::Frame *FrameResult = nullptr;
    platform::FlexGrid *GridRecap = nullptr;
    platform::FlexGrid *GridTot = nullptr;
    platform::FlexGrid *GridRecoltes = nullptr;
    platform::FlexGrid *GridResult = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *resultsFrame(QWidget *parent);
};

} // namespace reports
