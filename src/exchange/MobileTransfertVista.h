#pragma once

#include "exchange/HandheldExportScreen.h"

namespace exchange {

// The export to the handheld of the previous version's files, for the
// campaign of that version's period file; the current campaign stays.
class MobileTransfertVista : public HandheldExportScreen {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"MobileTransfertVista";

    MobileTransfertVista();

protected:
    HandheldExportOutcome run(const HandheldExportView &view) override;
};

} // namespace exchange
