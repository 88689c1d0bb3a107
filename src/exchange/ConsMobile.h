#pragma once

#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/TextBox.h"

#include <array>

namespace exchange {

// The handheld's copy of the general history (Histo/Histo.txt of the
// handheld folder the exports write), one grid row per dated line.
class ConsMobile : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"ConsMobile";

    ConsMobile();

    platform::FlexGrid *GridHisto = nullptr;
    platform::TextBox *TextConsDate = nullptr;
    platform::TextBox *TextConsParc = nullptr;
    platform::TextBox *TextConsIntit = nullptr;
    platform::TextBox *TextConsCulture = nullptr;
    platform::TextBox *TextConsSemTot = nullptr;
    platform::TextBox *TextConsQteHa = nullptr;
    platform::TextBox *TextConsQteTot = nullptr;
    platform::TextBox *TextConsSup = nullptr;

protected:
    void Form_Load() override;
};

} // namespace exchange
