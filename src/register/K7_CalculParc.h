#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/TextBox.h"
#include "register/SurfaceCalculator.h"

namespace parcels {

// The pocket calculator of the parcel card. Its totals and memory outlive
// the window; "OK" sends the display into the area box it serves.
class K7_CalculParc : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_CalculParc";

    K7_CalculParc();

    // The area box of the register card that "OK" fills (TextNb index).
    void serve(int areaBox) { m_targetBox = areaBox; }
    int targetBox() const { return m_targetBox; }

    void press(CalculatorKey key);
    void CommandEnr_Click();

    platform::Label *Label1 = nullptr;
    platform::TextBox *Text1 = nullptr;
    platform::ControlArray<platform::CommandButton> Command0{QStringLiteral("Command0")};
    platform::CommandButton *CommandEnr = nullptr;

protected:
    void Form_Load() override;

private:
    platform::CommandButton *key(const QString &name, const QString &caption, CalculatorKey pressed);

    int m_targetBox = 0;
};

} // namespace parcels
