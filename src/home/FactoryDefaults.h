#pragma once

namespace home {

// What the factory initialisation does with the parcel register already in
// Registre.
enum class ExistingRegister {
    Emptied, // every file of Registre goes; the register starts with zero counters
    Kept,    // nothing in Registre is deleted or rewritten; only a missing counter is written
};

// Puts Propos and Registre into their factory state: creates the folders
// images, TextesRTF, Propos and Registre, deletes every file directly in
// Propos (and in Registre when the register is emptied), then writes the 63
// factory files in their fixed order: pick lists, crop nomenclature,
// spreading-period grids, parameter tables, empty name lists, zero counters
// and an empty farm identity file. Subfolders, Enreg and every process-wide
// value are left alone. Every step runs whatever became of the ones before;
// the result is true when every step succeeded.
bool FactoryDefaults(ExistingRegister existingRegister = ExistingRegister::Emptied);

// The first start's catalogues, where no Propos is there yet: the same files
// with the register kept, Propos made whole in one step (a hidden folder
// renamed into place last), so that a start stopped on the way leaves either
// all of its files or none. The map scale and a missing register counter are
// written first, in one save. True when every step succeeded.
bool createFactoryFiles();

// A Propos holding nothing but factory files, some missing: what a start or
// a re-initialisation stopped on the way left (an earlier version wrote the
// files one by one). The missing ones are written, the one that was being
// written when it stopped too if it holds only the beginning of its bytes,
// with the map scale and the register counters where missing, in one save.
// True when the set was incomplete and is now whole.
bool completeFactoryFiles();

} // namespace home
