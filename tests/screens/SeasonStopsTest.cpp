// Every save of the season stopped at its first call to the disk, or at its
// second (the journal made, its header not yet written, where the save has
// no identity to make), killed there or the disk full from there on: the next
// start never says that the save was another folder's nor gives a bare error
// number, no data file has changed, and the save is then made.
#include "SeasonFarm.h"

#include "app/InterruptedSaveText.h"
#include "storage/SaveJournal.h"
#include "storage/StartCheck.h"
#include "storage/WriteFault.h"
#include "support/WriteFaultSweep.h"

#include <limits>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Forks as a save begins: the child goes on with that save, stopped by
// `fault` from its call `first` to the disk on, and ends with it, however it
// ends; the parent waits for it. True in the child.
bool stoppedInAChild(storage::WriteFault fault, int first)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Both live as long as the child.
        new storage::WriteFaultScope(first, std::numeric_limits<int>::max(), fault);
        new storage::SaveWatch({}, [] { _exit(0); });
        return true;
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return false;
}

class SeasonStops : public season::SeasonFarm {};

} // namespace

TEST_F(SeasonStops, EverySaveStoppedAtItsFirstOrSecondCallLeavesNothingToSayAndIsThenMade)
{
    int saves = 0;
    const storage::SaveWatch everySave([&] {
        ++saves;
        const auto before = dataFileContents(m_folder.path());
        for (const storage::WriteFault fault : {storage::WriteFault::KillsProcess, storage::WriteFault::Fails}) {
            for (const int first : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "save " << saves
                                                << (fault == storage::WriteFault::Fails ? ", the disk full" : ", killed")
                                                << " from its call " << first);
                if (stoppedInAChild(fault, first))
                    return;
                const QString start = app::interruptedSaveText(storage::checkProgramFolderAtStart());
                EXPECT_FALSE(start.contains(u"autre dossier")) << start.toStdString();
                EXPECT_FALSE(start.contains(u"Erreur du système n°")) << start.toStdString();
                EXPECT_EQ(start, QString());
                EXPECT_FALSE(QFile::exists(storage::SaveJournal::path()));
                EXPECT_EQ(differingFiles(dataFileContents(m_folder.path()), before), "");
            }
        }
    });
    enterFarm();
    recordEveryOperation();
    RecordProperty("saves", saves);
    EXPECT_GE(saves, 40);
}
