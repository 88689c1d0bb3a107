#pragma once

#include "cropplan/CarryOver.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"

#include <optional>

namespace cropplan {

// The carry-over of the crop plan screen's parcels into the next campaign:
// the list taken from that screen when this one loads, rows dropped with
// the delete keys, and the confirmed carry-over, after which it closes.
class K7_EnrAssolReport : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrAssolReport";

    K7_EnrAssolReport();

    void GridParcCamp_KeyDown(int keyCode);
    void CommandEnr_Click();

    platform::FlexGrid *GridParcCamp = nullptr;
    platform::CommandButton *CommandEnr = nullptr;

protected:
    void Form_Load() override;

private:
    void showList();

    std::optional<CarryOverList> m_list;
};

} // namespace cropplan
