#pragma once

#include "cropplan/SurfaceDeclaration.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

namespace cropplan {

// The surface declaration of the current campaign, one commune at a time:
// the parcels islet by islet with their declaration data, the area totals
// and the twelve aid groups; printed on the pre-printed sheets.
class K7_Declar : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_Declar";

    K7_Declar();

    void ComboCommunes_Click();
    void LabelPrecSuiv_Click(int index);
    void Command_Click(int index);
    void ImageImpr_Click();

    platform::ComboBox *ComboCommunes = nullptr;
    platform::FlexGrid *GridAssol = nullptr;
    platform::ControlArray<platform::TextBox> TextTot{QStringLiteral("TextTot")};
    platform::Frame *Frame1 = nullptr;
    platform::ControlArray<platform::Label> LabelAides{QStringLiteral("LabelAides")};
    platform::ControlArray<platform::TextBox> TextTotAides{QStringLiteral("TextTotAides")};
    platform::Label *LabelCampagne = nullptr;
    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::ControlArray<platform::CommandButton> Command{QStringLiteral("Command")};
    platform::ImageButton *ImageAide = nullptr;
    platform::ImageButton *ImageImpr = nullptr;
    platform::Frame *FrameConsult = nullptr;
    platform::ImageButton *ImageAcrobat = nullptr;
    platform::ImageButton *ImageRtf = nullptr;
    platform::ImageButton *ImageWeb = nullptr;

protected:
    void Form_Load() override;

private:
    QWidget *totalsPart();
    QWidget *toolPart();
    void LoadIsletTable();
    void RefreshDeclaration();

    IsletTable m_islets;
};

} // namespace cropplan
