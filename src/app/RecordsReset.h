#pragma once

namespace app {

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

} // namespace app
