#pragma once

#include "app/ColumnVisibilityFile.h"
#include "platform/CheckBox.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"

#include <optional>

namespace app {

// The column chooser of the campaign parcel grids: one check box per column
// the calling grid offers (ColumnChooserCount of them), ticked from the
// grid-columns file. Confirming rewrites the file and closes the chooser;
// closing it otherwise writes nothing.
class K7_AffichGrid : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_AffichGrid";

    K7_AffichGrid();

    // The caller's part once the chooser is shown: box `index` (a grid
    // column from 1) shows with the column's header as its caption.
    void offerColumn(int index, const QString &header);

    void Image1_Click();

    platform::ControlArray<platform::CheckBox> Check{QStringLiteral("Check")};
    platform::ImageButton *Image1 = nullptr;

protected:
    void Form_Load() override;

private:
    std::optional<ColumnChooserState> m_state;
};

} // namespace app
