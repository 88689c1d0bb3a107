#pragma once

#include "exchange/ReturnedOperations.h"

#include <functional>

namespace exchange {

// What the import run asks of its screen.
struct HandheldImportView {
    std::function<void(const QString &)> progress; // a line of the progress list
    std::function<void()> pending;                  // lets the window live during the search
};

enum class HandheldImportOutcome {
    Done,
    FolderNotFound,
    NoJournal,   // no Journal2.txt: nothing read
    ReadFailed,  // a returned file the system refused to read (files.unread): nothing integrated
    WriteFailed, // the run stopped at a write that failed; the whole run was put back
};

struct HandheldImport {
    HandheldImportOutcome outcome = HandheldImportOutcome::Done;
    ReturnedFiles files; // what the grids show
    int integrated = 0;
    int refused = 0;
};

// The import from the handheld: finds the synchronised folder (remembered,
// else searched for on `place`), reads its returned files, lists each
// refused row and integrates the others one after the other as one save,
// then lists the counts.
HandheldImport runHandheldImport(const QString &place, const HandheldImportView &view);

// Deletes the returned files a run read, each only when it still holds what
// was read (the handheld may have returned more since). False when one that
// should go could not be deleted.
bool clearReadFiles(const std::vector<ReadFile> &files);

} // namespace exchange
