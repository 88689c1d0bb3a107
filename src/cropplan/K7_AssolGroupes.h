#pragma once

#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

namespace cropplan {

// The crop groups: every group with its crop, the creation of a group for
// the crop the crop plan screen chose, its deletion, the parcels of a group
// in the current campaign, and the pick that writes a group name into the
// crop plan screen.
class K7_AssolGroupes : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_AssolGroupes";

    K7_AssolGroupes();

    void LoadGroups();
    void ImageGroupesOui_Click();
    void GridGroupes_DblClick();
    void GridGroupes_KeyDown(int keyCode);
    void GridGroupes_MouseDown(int button);

    platform::FlexGrid *GridGroupes = nullptr;
    platform::Frame *FrameGroupes = nullptr;
    platform::ControlArray<platform::Label> LabelEnr{QStringLiteral("LabelEnr")};
    platform::TextBox *TextGroupe = nullptr;
    platform::ImageButton *ImageGroupesOui = nullptr;
    platform::ListBox *ListParc = nullptr;

protected:
    void Form_Load() override;

private:
    // The pick and the deletion act only while the crop plan screen is the
    // opener.
    bool openedByCropPlan() const;
    // The slot of the selected group row, 0 for the header or a blank row.
    int selectedSlot() const;
};

} // namespace cropplan
