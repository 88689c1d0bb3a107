#pragma once

#include "exchange/HandheldImport.h"
#include "platform/CommandButton.h"
#include "platform/DriveList.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"

namespace exchange {

// The import from the handheld: one click finds the synchronised folder,
// shows the returned rows in the review grids and integrates every valid
// one; OK then deletes the returned files that run read.
class K7_MobileLecture : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_MobileLecture";

    K7_MobileLecture();

    void Command1_Click();
    void Command2_Click();

    platform::Label *Label2 = nullptr;
    platform::DriveList *DriveList = nullptr;
    platform::CommandButton *Command1 = nullptr;
    platform::Label *Label1 = nullptr;
    platform::ListBox *List2 = nullptr;
    platform::FlexGrid *GridJournal = nullptr;
    platform::FlexGrid *GridInter = nullptr;
    platform::FlexGrid *GridSemis = nullptr;
    platform::FlexGrid *GridEngrais = nullptr;
    platform::FlexGrid *GridPhytos = nullptr;
    platform::CommandButton *Command2 = nullptr;

private:
    void showGrids(const ReturnedGrids &grids);
    // A run stopped with nothing integrated: no OK to delete, and why.
    void stopped(const QString &why);

    // What the last complete run read, for the OK button.
    std::vector<ReadFile> m_readFiles;
    bool m_refusals = false;
};

} // namespace exchange
