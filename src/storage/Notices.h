#pragma once

#include <QString>

#include <functional>

namespace storage {

// What storage has to tell the person at the screen. Storage shows nothing
// itself: the program installs what shows each notice; until then nothing
// is shown.
struct Notices {
    // A file was refused as damaged (its full path).
    std::function<void(const QString &path)> damagedFile;
    // A failed save could not be put back; the journal (its full path) keeps
    // what the files held, for the next start.
    std::function<void(const QString &journal)> saveNotPutBack;
    // A save was made, but the journal's removal could not be confirmed on
    // the disk.
    std::function<void()> saveNotConfirmed;
};

void setNotices(Notices notices);
const Notices &notices();

} // namespace storage
