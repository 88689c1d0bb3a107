#pragma once

#include "exchange/HandheldExport.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"

class QGridLayout;

namespace exchange {

// What both export screens share: the instruction, the button that runs the
// export, the list of its steps and the OK button shown once it has ended.
// The run itself is the screen's own.
class HandheldExportScreen : public platform::Form {
    Q_OBJECT

public:
    void Command1_Click();
    void Command2_Click();

    platform::CommandButton *Command1 = nullptr;
    platform::Label *Label1 = nullptr;
    platform::ListBox *List2 = nullptr;
    platform::CommandButton *Command2 = nullptr;

protected:
    HandheldExportScreen(QStringView name, const QString &caption, const QString &runCaption);

    virtual HandheldExportOutcome run(const HandheldExportView &view) = 0;
    void Form_Load() override;

    // Row 0 holds Command1 in its first column; a screen may add beside it.
    QGridLayout *m_layout = nullptr;
};

} // namespace exchange
