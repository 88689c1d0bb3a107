#pragma once

namespace app {

// The parameters file: ShowAllColumns then CurrentCampaign, in one line, read
// at the start and after a restore, written at the shutdown. A missing file,
// or a first value that is no true/false value, leaves both as they were.
void readParametersFile();
bool writeParametersFile();

} // namespace app
