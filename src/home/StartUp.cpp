#include "home/StartUp.h"

#include "app/ProcessState.h"
#include "basic/NumberText.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "records/ObservationNoteRecord.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/DateText.h"
#include "storage/FolderLock.h"
#include "storage/LineFile.h"
#include "storage/Notices.h"
#include "storage/RecordScan.h"
#include "storage/SaveUndo.h"
#include "storage/SubPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>

namespace app {

namespace {

// Moves the program folder's files with the extension into the folder,
// first the extra file when given. A file of that name already there is left.
void moveLooseFiles(QStringView folder, const QString &extension, QStringView extraFile = {})
{
    const QDir programFolder(storage::programFolder());
    const QStringList loose = programFolder.entryList({QStringLiteral("*.") + extension}, QDir::Files);
    if (loose.isEmpty())
        return;
    if (!storage::createFolder(folder))
        return;
    const QString target = storage::dataPath(folder) + u'/';
    if (!extraFile.isEmpty())
        QFile::rename(storage::dataPath(extraFile), target + extraFile.toString());
    for (const QString &file : loose)
        QFile::rename(programFolder.filePath(file), target + file);
}

// Where the old content of the files is kept when it could not be put back.
QString keptCopiesText(const QString &journal)
{
    return QStringLiteral("Ce qu'ils contenaient avant est conservé dans ") + journal
           + QStringLiteral(" et dans les fichiers cachés « .ancien » de leurs dossiers ; ils seront remis en "
                            "place au prochain démarrage du programme.");
}

} // namespace

void showStorageNotices()
{
    storage::setNotices({
        [](const QString &path) {
            platform::msgBox(QApplication::activeWindow(), QStringLiteral("Erreur lors de la lecture du fichier ") + path,
                             platform::MsgButtons::Ok, platform::MsgIcon::None, QString());
        },
        [](const QString &journal) {
            platform::msgBox(QApplication::activeWindow(),
                             QStringLiteral("L'enregistrement a échoué et les fichiers de données n'ont pas pu être "
                                            "remis dans leur état d'avant. ")
                                 + keptCopiesText(journal),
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
    const QString notPutBack = QStringLiteral("Le dernier enregistrement a été interrompu avant sa fin et les "
                                              "fichiers de données n'ont pas pu être remis dans leur état d'avant");
    const QString journal = storage::saveJournalPath();
    const QString keptAsItIs = QStringLiteral(" Rien n'a été remis en place ; son journal, ") + journal
                               + QStringLiteral(", est conservé. Aucun enregistrement n'est possible tant que ce "
                                                "journal est présent.");
    switch (check.save) {
    case storage::InterruptedSave::None: return true;
    case storage::InterruptedSave::PutBack:
        platform::msgBox(parent,
                         QStringLiteral("Le dernier enregistrement a été interrompu avant sa fin : les fichiers de "
                                        "données ont été remis dans leur état d'avant cet enregistrement."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title);
        return true;
    case storage::InterruptedSave::NotPutBack:
        platform::msgBox(parent, notPutBack + QStringLiteral(". ") + keptCopiesText(journal),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical, title);
        return true;
    case storage::InterruptedSave::Damaged:
        platform::msgBox(parent,
                         notPutBack + QStringLiteral(" : son journal, ") + journal
                             + QStringLiteral(", est endommagé. Ce qu'ils contenaient avant est conservé dans ce "
                                              "journal et dans les fichiers cachés « .ancien » de leurs dossiers. "
                                              "Aucun enregistrement n'est possible tant que ce journal est présent."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical, title);
        return true;
    case storage::InterruptedSave::OtherFolder:
        platform::msgBox(parent,
                         notPutBack + QStringLiteral(" : cet enregistrement a été fait dans un autre dossier du "
                                                     "programme.")
                             + keptAsItIs,
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical, title);
        return true;
    case storage::InterruptedSave::FileChanged:
        platform::msgBox(parent,
                         notPutBack + QStringLiteral(" : le fichier ") + check.changedFile
                             + QStringLiteral(" n'est plus tel que cet enregistrement l'a laissé.") + keptAsItIs,
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical, title);
        return true;
    case storage::InterruptedSave::FolderInUse: return holdProgramFolder(parent, title);
    }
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
    if (!tellInterruptedSave(parent, title, check))
        return false;
    tellLinksOut(parent, title, check.linksOut);
    return true;
}

void recordDecimalSeparator()
{
    state().LocaleDecimalSeparator = platform::userDecimalSeparator();
    state().DecimalSwitched = state().LocaleDecimalSeparator == u',' ? 1 : 0;
}

void setWorkingDateAndCampaign()
{
    const QDate date = today();
    state().WorkingDate = storage::dateText(date);
    state().CurrentCampaign = static_cast<qint16>(date.year());
}

void MoveLoosePdfs()
{
    moveLooseFiles(subpath::PdfFolder, QStringLiteral("pdf"), subpath::PdfViewer);
}

void MoveLooseRtfs()
{
    moveLooseFiles(subpath::RtfFolder, QStringLiteral("rtf"));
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
    const qint32 count = storage::readCount(subpath::ObservationNoteCounter);
    for (storage::RecordScan scan(subpath::ObservationNotes, Note::SlotLength); scan.slot() < count && scan.next();)
        if (scan.get(Note::AgendaAlert) != 0 && scan.get(Note::PlannedDate) == state().WorkingDate)
            return true;
    return false;
}

void cleanSelectionFile()
{
    const std::optional<QStringList> lines = storage::readLineFile(subpath::SelectionFile);
    if (!lines)
        return;
    QStringList keys;
    // Looked up in a set: a selection of every parcel of a large farm holds
    // thousands of keys.
    QSet<QString> kept;
    for (const QString &line : *lines) {
        const QString key = line.left(7);
        if (!kept.contains(key) && basic::parseNumber(key) > 0) {
            kept.insert(key);
            keys.append(key);
        }
    }
    storage::writeLineFile(subpath::SelectionFile, keys);
}

} // namespace app
