#pragma once

#include "platform/FlexGrid.h"
#include "platform/Form.h"

namespace records {

// The agenda of observation notes: today's notes when the home screen's
// calendar image asked for them, the current campaign's notes newest first
// otherwise. Built once per opening; a double-click opens the note of the
// row in the observation screen.
class K7_ConsObs : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsObs";

    K7_ConsObs();

    void GridAgenda_DblClick();

    platform::FlexGrid *GridAgenda = nullptr;

protected:
    void Form_Load() override;
};

} // namespace records
