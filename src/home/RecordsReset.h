#pragma once

namespace home {

// Puts Enreg into its initial state: deletes every file directly in it
// (subfolders stay), sets WorkingDate to today and CurrentCampaign to today's
// year, writes the parameters file ("True" and that year), the zero counters
// and the free first slot of the manure forecast, then takes the current crop
// off every parcel slot of the register (its five crop fields only) and
// deletes the parcels' colour files. The catalogues and the rest of the
// register stay. Every step runs whatever became of the ones before; the
// result is true when every step succeeded (its save then puts back the
// others when one failed).
bool RecordsReset();

// The first start's records, where no Enreg is there yet: the register's
// current crops taken off in one save, then the same files as RecordsReset
// writes, Enreg made whole in one step (a hidden folder renamed into place
// last), so that a start stopped on the way leaves either all of them or
// none, and asks again. Sets WorkingDate and CurrentCampaign as
// RecordsReset does. True when every step succeeded.
bool createRecordFiles();

} // namespace home
