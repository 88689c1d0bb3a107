#pragma once

#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/TextBox.h"

namespace parcels {

struct CommuneMatch;

// "Codes INSEE Communes": finds a commune by its department or the start of
// its name and hands its name and code to the register's card.
class K7_ProposINSEECom : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposINSEECom";

    K7_ProposINSEECom();

    void ComboCP_Click();
    void TextCP_KeyPress(int &keyAscii);
    void GridCP_DblClick();

    platform::TextBox *TextCP = nullptr;
    platform::ComboBox *ComboCP = nullptr;
    platform::FlexGrid *GridCP = nullptr;

protected:
    void Form_Load() override;

private:
    void showMatches(const std::vector<CommuneMatch> &matches);
};

} // namespace parcels
