#pragma once

// The parts the record screens share, each in the file named for what it
// does; a screen includes them all through this header.
#include "records/EntryFocus.h"
#include "records/EntryLists.h"
#include "records/EntryRows.h"
#include "records/EntryTags.h"
#include "records/InterventionSave.h"
#include "records/PickGrids.h"
#include "records/RefusalMessage.h"
#include "records/ScreenFrames.h"
