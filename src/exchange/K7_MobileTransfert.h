#pragma once

#include "platform/CommandButton.h"
#include "platform/DriveList.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"

namespace exchange {

// The export to the handheld: one click writes the campaign and the
// catalogues into the handheld's synchronised folder, found on the chosen
// place the first time and remembered; the list shows each step.
class K7_MobileTransfert : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_MobileTransfert";

    K7_MobileTransfert();

    void Command1_Click();
    void Command2_Click();

    platform::CommandButton *Command1 = nullptr;
    platform::Label *Label1 = nullptr;
    platform::DriveList *DriveList = nullptr;
    platform::ListBox *List2 = nullptr;
    platform::CommandButton *Command2 = nullptr;

protected:
    void Form_Load() override;
};

} // namespace exchange
