#pragma once

namespace storage {

// One program per program folder: the process holds the program folder
// while it works on it, by a lock on the folder itself that the system lets
// go when the process ends, however it ends. True when this process holds
// it, taking it when free; false when another running program holds it.
// A file system without such locks is not guarded (true). A process forked
// from the holder holds it with it.
bool holdProgramFolder();

// Lets go of the folder held, when the process turns to another folder.
void releaseProgramFolder();

} // namespace storage
