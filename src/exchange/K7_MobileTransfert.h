#pragma once

#include "exchange/HandheldExportScreen.h"
#include "platform/DriveList.h"

namespace exchange {

// The export to the handheld: one click writes the campaign and the
// catalogues into the handheld's synchronised folder, found on the chosen
// place the first time and remembered; the list shows each step.
class K7_MobileTransfert : public HandheldExportScreen {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_MobileTransfert";

    K7_MobileTransfert();

    platform::DriveList *DriveList = nullptr;

protected:
    HandheldExportOutcome run(const HandheldExportView &view) override;
};

} // namespace exchange
