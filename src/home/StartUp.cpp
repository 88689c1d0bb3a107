/*
 * Prepares a start: checks that the program folder is free to use, shows storage troubles in
 * message boxes, moves loose documents into their folders and sets the shared values in
 * app::state(). checkProgramFolder gives false only when another program still holds the folder;
 * an interrupted save or links leading out are told and the start goes on. WorkingDate has to be
 * set before noteDueToday is called, as the notes' dates are compared with it.
 */
#include "home/StartUp.h"

#include "app/InterruptedSaveText.h"
#include "app/ProcessState.h"
#include "basic/NumberText.h"
#include "platform/Desktop.h"
#include "platform/DevicePrinter.h"
#include "platform/Dialogs.h"
#include "records/ObservationNoteRecord.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/DateText.h"
#include "storage/FolderLock.h"
#include "storage/LineFile.h"
#include "storage/Notices.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordScan.h"
#include "storage/StartCheck.h"
#include "storage/SubPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <functional>

namespace home {

namespace {

// Moves the program folder's files with the extension into the folder,
// first the extra file when given, but those `stays` keeps. A file of that
// name already there is left.
void moveLooseFiles(QStringView folder, const QString &extension, QStringView extraFile = {},
                    const std::function<bool(const QString &)> &stays = {})
{
    const QDir programFolder(storage::programFolder());
    // Name filters ignore letter case unless QDir::CaseSensitive is given, so "*.pdf" also finds
    // PLAN.PDF. Subfolders are not searched.
    QStringList loose = programFolder.entryList({QStringLiteral("*.") + extension}, QDir::Files);
    if (stays)
        loose.removeIf([&](const QString &file) { return stays(programFolder.filePath(file)); });
    // When no file is left to move, the folder is not created and the extra file stays where it is
    // too.
    if (loose.isEmpty())
        return;
    if (!storage::createFolder(folder))
        return;
    const QString target = storage::dataPath(folder) + u'/';
    // The extra file's name is added to the target as it stands, so it must be a plain file name
    // to land directly in the folder.
    if (!extraFile.isEmpty())
        QFile::rename(storage::dataPath(extraFile), target + extraFile.toString());
    for (const QString &file : loose)
        QFile::rename(programFolder.filePath(file), target + file);
}

} // namespace

void showStorageNotices()
{
    // Each box asks for the active window when its notice comes, not when the notices are set, so
    // it belongs to the window in use at that moment. With no active window the parent is null.
    storage::setNotices({
        [](const QString &path) {
            platform::msgBox(QApplication::activeWindow(), QStringLiteral("Erreur lors de la lecture du fichier ") + path,
                             platform::MsgButtons::Ok, platform::MsgIcon::None, QString());
        },
        [](const QString &journal) {
            platform::msgBox(QApplication::activeWindow(),
                             QStringLiteral("L'enregistrement a échoué et les fichiers de données n'ont pas pu être "
                                            "remis dans leur état d'avant.")
                                 + app::keptCopiesText(journal),
                             platform::MsgButtons::Ok, platform::MsgIcon::Critical, QStringLiteral("Enregistrement"));
        },
        [] {
            platform::msgBox(QApplication::activeWindow(),
                             QStringLiteral("L'enregistrement a été fait mais n'a pas pu être confirmé sur le disque : "
                                            "si l'ordinateur s'arrête avant le prochain enregistrement, il pourrait "
                                            "être annulé au démarrage suivant."),
                             platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                             QStringLiteral("Enregistrement"));
        },
    });
}

bool holdProgramFolder(QWidget *parent, const QString &title)
{
    if (storage::holdProgramFolder())
        return true;
    platform::msgBox(parent,
                     QStringLiteral("Le dossier du programme ") + storage::programFolder()
                         + QStringLiteral(" est déjà utilisé par un autre programme en cours d'exécution. Ce "
                                          "programme n'y modifiera rien : fermez l'autre programme avant de le "
                                          "relancer."),
                     platform::MsgButtons::Ok, platform::MsgIcon::Critical, title);
    return false;
}

namespace {

bool tellInterruptedSave(QWidget *parent, const QString &title, const storage::StartCheck &check)
{
    // The folder was in use during the check. Trying again here lets the start go on if the other
    // program has closed since; otherwise the user is told and the start is refused.
    if (check.save == storage::InterruptedSave::FolderInUse)
        return holdProgramFolder(parent, title);
    if (const QString undone = app::restoreUndoneText(check); !undone.isEmpty())
        platform::msgBox(parent, undone, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title);
    // Files put back into their earlier state get the milder icon; every other outcome that has a
    // text is shown as critical. This box may follow the one above, and neither changes the
    // result.
    if (const QString text = app::interruptedSaveText(check); !text.isEmpty())
        platform::msgBox(parent, text, platform::MsgButtons::Ok,
                         check.save == storage::InterruptedSave::PutBack ? platform::MsgIcon::Exclamation
                                                                         : platform::MsgIcon::Critical,
                         title);
    return true;
}

void tellLinksOut(QWidget *parent, const QString &title, const QStringList &links)
{
    if (links.isEmpty())
        return;
    platform::msgBox(parent,
                     u"Ces fichiers ou dossiers sont des liens hors du dossier du programme ; "
                     u"ils ne seront ni lus, ni modifiés, ni supprimés :\r\n"_qs
                         + links.join(u"\r\n"),
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title);
}

} // namespace

bool checkProgramFolder(QWidget *parent, const QString &title)
{
    const storage::StartCheck check = storage::checkProgramFolderAtStart();
    // The links are told only once the folder is held, so a refused start shows no second box.
    if (!tellInterruptedSave(parent, title, check))
        return false;
    tellLinksOut(parent, title, check.linksOut);
    return true;
}

void recordDecimalSeparator()
{
    app::state().LocaleDecimalSeparator = platform::userDecimalSeparator();
    // A decimal comma gives 1; a point or any other separator gives 0.
    app::state().DecimalSwitched = app::state().LocaleDecimalSeparator == u',' ? 1 : 0;
}

void setWorkingDateAndCampaign()
{
    // One reading of the date serves both values, so a start around midnight on 31 December cannot
    // pair the old date with the new year's campaign.
    const QDate date = app::today();
    app::state().WorkingDate = storage::dateText(date);
    app::state().CurrentCampaign = static_cast<qint16>(date.year());
}

void MoveLoosePdfs()
{
    // A print saved here is where the person chose to have it.
    moveLooseFiles(storage::subpath::PdfFolder, QStringLiteral("pdf"), storage::subpath::PdfViewer,
                   platform::isPrintOfThisProgram);
}

void MoveLooseRtfs()
{
    moveLooseFiles(storage::subpath::RtfFolder, QStringLiteral("rtf"));
}

void moveLooseDocuments()
{
    MoveLoosePdfs();
    MoveLooseRtfs();
}

// Read in place, the date only of a note with its alert set: the home
// screen waits for it.
bool noteDueToday()
{
    using Note = records::ObservationNoteRecord;
    const qint32 count = storage::readCount(storage::subpath::ObservationNoteCounter);
    // Slots past the counter are not looked at, even if the file holds more. The dates are
    // compared as text, so a planned date matches only when written in the same form as
    // storage::dateText gives.
    for (storage::RecordScan scan(storage::subpath::ObservationNotes, Note::SlotLength); scan.slot() < count && scan.next();)
        if (scan.get(Note::AgendaAlert) != 0 && scan.get(Note::PlannedDate) == app::state().WorkingDate)
            return true;
    return false;
}

// Reduces the selection file to its keys, the first 7 characters of each line, in their first
// order and without repeats. The lines "0010002 A", "0010002" and "0000000" leave the single key
// "0010002": the second repeats it and the third is not above zero.
void cleanSelectionFile()
{
    // Without lines to read, the file is left as it is and none is created.
    const std::optional<QStringList> lines = storage::readLineFile(storage::subpath::SelectionFile);
    if (!lines)
        return;
    QStringList keys;
    // Looked up in a set: a selection of every parcel of a large farm holds
    // thousands of keys.
    QSet<QString> kept;
    for (const QString &line : *lines) {
        const QString key = line.left(7);
        // An empty line gives an empty key, which is dropped here unless it parses to a number
        // above zero.
        if (!kept.contains(key) && basic::parseNumber(key) > 0) {
            kept.insert(key);
            keys.append(key);
        }
    }
    // Written even when nothing changed, and with an empty list when no key was kept.
    storage::writeLineFile(storage::subpath::SelectionFile, keys);
}

} // namespace home
