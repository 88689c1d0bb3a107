// The previous version's files as its import and its handheld export read
// them: the register, the crop states, the operations and their journal, the
// catalogues' lists and records, the campaign and the forecast plans.
#include "FuzzFiles.h"

#include "exchange/ImportRun.h"
#include "exchange/OldHandheldFiles.h"

namespace {

// A name's position picks its part of the input, so inserting or reordering names changes what
// saved inputs mean from there on. Filling all 30 files takes 29 separators; further parts are
// ignored.
const QStringList OldNames{
    u"Parcelles/ListParc.fic"_qs,      u"Parcelles/Parcelles.fic"_qs,  u"Parcelles/Ana.fic"_qs,
    u"Fichiers/CourEtat.fic"_qs,       u"Fichiers/Etat.fic"_qs,        u"Fichiers/CourInter.fic"_qs,
    u"Fichiers/Inter.fic"_qs,          u"Fichiers/CourSemis.fic"_qs,   u"Fichiers/Semis.fic"_qs,
    u"Fichiers/CourEngrais.fic"_qs,    u"Fichiers/Engrais.fic"_qs,     u"Fichiers/CourJournal.fic"_qs,
    u"Fichiers/Journal.fic"_qs,        u"Fichiers/CourRecolte.fic"_qs, u"Fichiers/Recolte.fic"_qs,
    u"Fichiers/CourStructure.fic"_qs,  u"Fichiers/Structure.fic"_qs,   u"Fichiers/CourHerbicides.fic"_qs,
    u"Fichiers/Herbicides.fic"_qs,     u"Apports/ListeHerbicides.fic"_qs, u"Apports/Herbicides.fic"_qs,
    u"Apports/ListeSemis.fic"_qs,      u"Apports/Semis.fic"_qs,        u"Apports/CourBesoinsCultures.fic"_qs,
    u"Apports/BesoinsCultures.fic"_qs, u"Apports/ListeCompl.fic"_qs,   u"Apports/Compl.fic"_qs,
    u"Fichiers/Periode.fic"_qs,        u"Fichiers/CourFertil.fic"_qs,  u"Fichiers/PlanFertil.fic"_qs,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    // Made on the first input and kept for the process. The readers below are given no path, so
    // the program folder must be set before they run.
    static const QString folder = temporaryProgramFolder();
    layDownFiles(folder, OldNames, data, size);
    const exchange::ImportOutcome imported = exchange::readImport();
    // The text is dropped, as are the results below: the calls are made only to run their code on
    // this input.
    exchange::notImportedText(imported);
    // Tests for presence, not value: a campaign of 0 still runs these three, and an input yielding
    // none skips them.
    if (const std::optional<qint16> campaign = exchange::oldCampaign()) {
        exchange::oldCropPlanFiles(*campaign);
        exchange::oldSpreadingSummary(*campaign);
        exchange::oldPlanFile(*campaign);
    }
    exchange::oldJournalHistory();
    exchange::oldOperationHistories();
    exchange::oldCatalogueFiles();
    return 0;
}
