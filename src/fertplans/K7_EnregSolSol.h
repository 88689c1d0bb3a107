#pragma once

#include "platform/Form.h"

namespace fertplans {

// The nitrogen balance illustration: how the plan weighs a crop's needs
// against the soil's supplies.
class K7_EnregSolSol : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnregSolSol";

    K7_EnregSolSol();

protected:
    void Form_Load() override;
};

} // namespace fertplans
