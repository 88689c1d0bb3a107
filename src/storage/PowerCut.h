#pragma once

namespace storage {

// For tests: what a power cut leaves of the program folder on the disk.
// While the model is on (a WriteFaultScope of WriteFault::PowerCut), the
// program folder as it was when the model began stands for what the disk
// holds; from then on a file's data reach the disk only when that file is
// flushed, by a descriptor of its own, and a folder's entries (what each of
// its names leads to) only when that folder is flushed. Nothing else reaches
// it: not what another file's flush or a folder's flush would carry on some
// file systems, nor what the kernel writes back of itself. `keepingEntries`
// (WriteFault::PowerCutKeepingEntries): the model of a file system that keeps
// every folder entry made, each name leading to its file's data as its last
// flush left them (none, for a file never flushed); `keepingSizes` as well
// (WriteFault::PowerCutKeepingSizes): of one that keeps each file's size too,
// the bytes past its last flush's data reading as zeros.
void beginPowerCutModel(bool keepingEntries = false, bool keepingSizes = false);
void endPowerCutModel();

// The flushes, as DiskFlush makes them: the data of the file open as
// `descriptor`, the entries of the folder open as `descriptor`. Nothing
// while the model is off.
void heardFileFlush(int descriptor);
void heardFolderFlush(int descriptor);

// The power cut: the program folder becomes what the disk holds. Each folder
// has the entries of its last flush (all its entries, when the model keeps
// them), each file the data of its last flush (nothing, for a file never
// flushed), whatever was written since; a folder never flushed since it was
// made has none. The caller then ends the process. Nothing while the model
// is off.
void cutPower();

} // namespace storage
