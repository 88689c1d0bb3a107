#pragma once

namespace app {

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

} // namespace app
