#pragma once

#include "exchange/HandheldCropPlanFiles.h"
#include "exchange/HandheldHistoryFiles.h"

#include <optional>
#include <vector>

namespace exchange {

// The handheld files filled from the previous version's files (Fichiers/,
// Apports/), in the shapes of this version's export.

// The campaign of Fichiers/Periode.fic (its fourth value); none when the file
// is missing or names no campaign.
std::optional<qint16> oldCampaign();

// Campagne.txt, then every live crop state of every campaign in ParcAssol.txt
// (in the order of their sort texts) with their crops in Cultures.txt, and
// the areas of `campaign`'s crops in AssolRecap.txt.
HandheldCropPlanFiles oldCropPlanFiles(qint16 campaign);

// Histo/<campaign>-PlanSPE.txt from Fichiers/<campaign>-Epand.fic.
HandheldFile oldSpreadingSummary(qint16 campaign);

// Histo/Dedod.txt: a line per forecast plan of the campaign before
// `campaign` or any later one, with its totals over its ten products.
HandheldFile oldPlanFile(qint16 campaign);

// Histo/Histo.txt: a line per live journal entry, newest first.
HandheldFile oldJournalHistory();

// The history per kind: the four plant-protection families, interventions,
// irrigations, harvests, sowings, fertilisations; each written even empty.
std::vector<HandheldFile> oldOperationHistories();

// The Prop files of the catalogues, in name-list order: the four
// plant-protection families, irrigation, interventions, seeds, then the
// fertilisers followed by the manures of the seven species.
std::vector<HandheldFile> oldCatalogueFiles();

} // namespace exchange
