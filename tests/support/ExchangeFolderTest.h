#pragma once

#include "app/ProcessState.h"
#include "exchange/Screens.h"
#include "support/ProgramFolderTest.h"

// A program folder that the backup and restore screens take for a farm's:
// a seed catalogue and the data folders, the exchange screens registered
// and the program's state fresh.
class ExchangeFolderTest : public ProgramFolderTest {
protected:
    ExchangeFolderTest()
    {
        exchange::registerScreens();
        app::state() = {};
        writeBytes(u"Propos/K7Sem.fic", "semences");
        makeFolder(u"Enreg");
        makeFolder(u"Registre");
    }
};
