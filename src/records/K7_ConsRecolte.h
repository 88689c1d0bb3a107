#pragma once

#include "records/K7_EnrRecolte.h"

namespace records {

// The harvest correction screen: one recorded harvest line, opened from the
// journal index, in the boxes of the harvest record screen without its
// panel and equipment list; modified in place or deleted, after which the
// journal index comes back rebuilt.
class K7_ConsRecolte : public K7_EnrRecolte {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsRecolte";

    K7_ConsRecolte();

    void LoadHarvestRecord();
    void ImageSuiteOui_Click() override;
    void ImageSuiteNon_Click() override;

    platform::TextBox *TextCampagne = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;
    void TextMatos_KeyPress(int &keyAscii) override;
};

} // namespace records
