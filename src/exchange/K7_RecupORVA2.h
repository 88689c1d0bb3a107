#pragma once

#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"

namespace exchange {

struct ImportOutcome;

// The import of the previous version's files: one button starts it; the
// lists and the grid show the parcels, islets and crop states it built.
class K7_RecupORVA2 : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_RecupORVA2";

    K7_RecupORVA2();

    void CommandRecuPropos_Click();

    platform::Label *Label1 = nullptr;
    platform::CommandButton *CommandRecuPropos = nullptr;
    platform::ListBox *ListParc = nullptr;
    platform::ListBox *ListAssol = nullptr;
    platform::ListBox *ListCultAssol = nullptr;
    platform::FlexGrid *GridIlot = nullptr;

protected:
    void Form_Load() override;

private:
    // Asks, closes the other screens and backs the data up; false when the
    // import must not go on.
    bool readyToImport();
    // The islet grid's header row and `islets` rows.
    void setUpIslets(int islets);
    void show(const ImportOutcome &outcome);
};

} // namespace exchange
