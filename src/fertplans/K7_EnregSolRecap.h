#pragma once

#include "platform/Form.h"

#include <functional>

namespace platform {
class CommandButton;
}

namespace fertplans {

class Plan1Form;

// "Bilan des contributions": a copy of what a plan 1 screen holds, the
// warnings of what the residual nitrogen still needs, and "Calculer", which
// writes the residual nitrogen, the humus mineralisation and the totals back
// into that screen. One class for both plan 1 screens, each with its own
// instance: `K7_EnregSolRecap` for the entry, `K7_EnregSolRecapCons` for the
// consultation.
class K7_EnregSolRecap : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView EntryName = u"K7_EnregSolRecap";
    static constexpr QStringView ConsultationName = u"K7_EnregSolRecapCons";

    // `host` finds the plan screen's form when the dialog needs it.
    K7_EnregSolRecap(QStringView name, std::function<Plan1Form *()> host);

    void Command1_Click();
    void Command2_Click();

    platform::CommandButton *Command1 = nullptr; // "Modifier"
    platform::CommandButton *Command2 = nullptr; // "Calculer"

protected:
    void Form_Load() override;

private:
    std::function<Plan1Form *()> m_host;
};

} // namespace fertplans
