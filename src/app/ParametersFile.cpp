/*
 * Moves two fields of the shared process state to and from one text line; it carries no field
 * names, so both functions must keep the same order.
 */
#include "app/ParametersFile.h"

#include "app/ProcessState.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

namespace app {

void readParametersFile()
{
    storage::TextValueReader reader(storage::subpath::ParametersFile);
    reader.read(state().ShowAllColumns, state().CurrentCampaign);
}

bool writeParametersFile()
{
    return storage::writeTextValueFile(storage::subpath::ParametersFile,
                                       {{state().ShowAllColumns, int(state().CurrentCampaign)}});
}

} // namespace app
