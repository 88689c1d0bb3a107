/*
 * Brings the previous program's files into the current ones in two stages: readImport loads and
 * converts everything in memory, then runImport writes it all inside one save. A refusal at any
 * reading step ends the run before anything is written. importStart tells beforehand whether there
 * is something to import and whether live records already exist. notImportedText reports
 * afterwards what was skipped.
 */
#include "exchange/ImportRun.h"

#include "app/ProcessState.h"
#include "exchange/HandheldHistoryFiles.h"
#include "records/JournalEntry.h"
#include "storage/DataPath.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <QSet>

#include <algorithm>

namespace exchange {

namespace {

// The seed catalogue is renumbered: sowings follow it.
QHash<int, int> newSeedNumbers(const CatalogueImports &catalogues)
{
    // Without a seed catalogue among the imports the map is empty.
    for (const CatalogueImport &catalogue : catalogues.catalogues)
        if (catalogue.description->newRecords == storage::subpath::Seeds)
            return catalogue.newNumbers;
    return {};
}

// A journal entry or an operation record that is not deleted, up to its
// counter: deleted ones (link or campaign 0) are what a reset would leave.
bool liveOperationsExist()
{
    using records::JournalEntry;
    bool live = false;
    // The walk cannot be stopped early, so `live ||` keeps a found entry from being forgotten at
    // the next one.
    forEachCounted(storage::subpath::Journal, storage::subpath::JournalCounter, JournalEntry::SlotLength,
                   [&](int, const storage::Record &entry) { live = live || entry.get(JournalEntry::Link) != 0; });
    QSet<QStringView> scanned; // the treatment families share one file
    for (const OperationDescription &operation : operationDescriptions()) {
        if (scanned.contains(operation.file.records))
            continue;
        scanned.insert(operation.file.records);
        forEachCounted(operation.file.records, operation.file.counter, operation.file.slotLength,
                       [&](int, const storage::Record &record) {
                           live = live || record.get(operation.head.Campaign) != 0;
                       });
    }
    return live;
}

} // namespace

ImportStart importStart()
{
    const QStringView oldFolders[] = {storage::subpath::PreviousParcelsFolder, storage::subpath::PreviousInputsFolder,
                                      storage::subpath::PreviousFilesFolder};
    // One old folder out of the three is enough to go on. This test comes first, so NoOldFiles is
    // returned even when live records exist.
    if (std::none_of(std::begin(oldFolders), std::end(oldFolders), storage::folderExists))
        return ImportStart::NoOldFiles;
    return liveOperationsExist() ? ImportStart::RecordsExist : ImportStart::Ready;
}

ImportOutcome readImport()
{
    ImportOutcome outcome;
    outcome.imported = readOldRegister();
    // Each step's refusal is copied here so that callers test one field; the steps after a refusal
    // keep their initial, empty results.
    outcome.refused = outcome.imported.refused;
    if (outcome.refused)
        return outcome;
    outcome.catalogues = readOldCatalogues(numberedCatalogues());
    outcome.refused = outcome.catalogues.refused;
    if (outcome.refused)
        return outcome;
    outcome.cropStates = readOldCropStates(outcome.imported);
    outcome.refused = outcome.cropStates.refused;
    if (outcome.refused)
        return outcome;
    // Comes last because it needs the crop states and the new seed numbers, which the earlier
    // steps produce.
    outcome.operations = readOldOperations(operationDescriptions(), outcome.cropStates,
                                                {newSeedNumbers(outcome.catalogues), oldFertilisationSpecies()});
    outcome.refused = outcome.operations.refused;
    return outcome;
}

ImportOutcome runImport()
{
    ImportOutcome outcome = readImport();
    if (outcome.refused)
        return outcome;
    // The first failure returns false: a folder that cannot be created prevents all the writing,
    // and && skips the writers after one that failed.
    outcome.written = storage::save([&outcome] {
        for (const QStringView folder : {storage::subpath::RegisterFolder, storage::subpath::CataloguesFolder, storage::subpath::RecordsFolder})
            if (!storage::createFolder(folder))
                return false;
        return writeRegister(outcome.imported) && writeCatalogues(outcome.catalogues)
               && writeCropStates(outcome.cropStates) && writeOperations(outcome.operations);
    });
    // The manure step leaves the last species it imported as the current family.
    if (outcome.written)
        app::state().CurrentFamily = ManureImportOrder.back().toString();
    return outcome;
}

QString notImportedText(const ImportOutcome &outcome)
{
    // Starting with the crop states means lines.back() always has an element to look at.
    std::vector<std::pair<QStringView, int>> lines{{u"États des cultures", outcome.cropStates.skipped}};
    for (const OperationImport &step : outcome.operations.steps) {
        // Only neighbouring steps with the same caption are merged, so they must follow one
        // another: skips of 3, 0 and 2 then give one line of 5.
        if (lines.back().first == step.description->caption)
            lines.back().second += step.skipped; // the treatment families
        else
            lines.emplace_back(step.description->caption, step.skipped);
    }
    QString text;
    for (const auto &[caption, skipped] : lines)
        if (skipped > 0)
            text += u'\n' + caption.toString() + QStringLiteral(" : ") + QString::number(skipped);
    // The heading appears only when at least one count is above 0; otherwise the text is empty.
    return text.isEmpty() ? text : QStringLiteral("Non récupérés :") + text;
}

} // namespace exchange
