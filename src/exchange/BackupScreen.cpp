/*
 * Runs the backup and the restore from one window whose direction is fixed when it is built.
 * Picking a place or a backup writes a path into LabelSauve, and that caption is what backUp or
 * restore then works on. Both do their long copying through runCopy, which puts it on a worker
 * thread while a nested event loop keeps the window drawn, the progress moving and the cancel
 * button answering. A restore first backs up the current data and stages the chosen backup, and
 * only then swaps it in on the window's own thread.
 */
#include "exchange/BackupScreen.h"

#include "app/HomeScreen.h"
#include "app/InterruptedSaveText.h"
#include "app/SystemCause.h"
#include "exchange/OtherScreens.h"
#include "exchange/Restore.h"
#include "platform/Dialogs.h"
#include "storage/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <cerrno>
#include <thread>

namespace exchange {

namespace {

const QString CopyFailedText = QStringLiteral("Erreur API SHFileOperation()");
const QString NoFolderText = QStringLiteral("Ce dossier n'existe pas");
const QString SkippedText =
    QStringLiteral("Fichiers laissés de côté, hors des dossiers Enreg, Propos et Registre : %1");
const QString RestoreTitle = QStringLiteral("Récupération des Fichiers");
const QString ReplaceQuestion =
    QStringLiteral("Les fichiers actuels seront remplacés par ceux de la sauvegarde. Continuer ?");
const QString SetAsideText = QStringLiteral("Le journal de l'enregistrement interrompu a été mis de côté sous le nom "
                                            "%1 ; les enregistrements sont de nouveau possibles.");
const QString SetAsideSeveralText = QStringLiteral("Les journaux des enregistrements interrompus ont été mis de côté "
                                                   "sous les noms %1 ; les enregistrements sont de nouveau possibles.");

// The backup's end: where it went, its medium named, so that the farmer
// who takes a stick away knows it holds the backup; what must be known of
// it besides (`notice`).
QString backupDoneText(const CopyOutcome &backup)
{
    const QFileInfo archive(backup.path);
    const QString text = QStringLiteral("La sauvegarde ") + archive.fileName()
                         + QStringLiteral(" a été faite dans le dossier ") + QDir::toNativeSeparators(archive.path())
                         + QStringLiteral(" (support ") + platform::mediumOf(archive.path()) + QStringLiteral(").");
    return backup.notice.isEmpty() ? text : text + u'\n' + backup.notice;
}

// Where the journals kept went, said once the restore is made.
QString setAsideText(const QStringList &journals)
{
    // The list must not be empty, which restore checks before it calls. Three names a, b and c
    // read as "a, b et c".
    if (journals.size() == 1)
        return SetAsideText.arg(journals.front());
    return SetAsideSeveralText.arg(journals.first(journals.size() - 1).join(QStringLiteral(", "))
                                   + QStringLiteral(" et ") + journals.back());
}

// Keeps every other window of the program disabled while a copy runs, so
// that nothing reads or writes the data folders meanwhile.
class OtherWindowsDisabled {
public:
    // Windows already disabled are not noted, so the destructor does not enable one that was
    // disabled for another reason.
    explicit OtherWindowsDisabled(QWidget *kept)
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != kept && window->isEnabled()) {
                window->setEnabled(false);
                m_disabled.append(window);
            }
    }
    ~OtherWindowsDisabled()
    {
        for (const QPointer<QWidget> &window : m_disabled)
            if (window)
                window->setEnabled(true);
    }

private:
    // Guarded pointers, since a window may be destroyed while the copy's event loop runs.
    QList<QPointer<QWidget>> m_disabled;
};

} // namespace

BackupScreen::BackupScreen(Direction direction) : m_direction(direction)
{
    // restore hands this same name to closeOtherScreens, so a change here changes that call too.
    setObjectName((direction == Backup ? K7_Sauvegarde::Name : K7_Recup::Name).toString());
    setCaption(direction == Backup ? QStringLiteral("Verdane - Orvalandrie 3 - Sauvegardes")
                                   : QStringLiteral("Verdane - Orvalandrie 3 - Récupérations"));
    auto *layout = new QVBoxLayout(this);

    FrameSauve = new platform::Frame(this);
    FrameSauve->setObjectName(QStringLiteral("FrameSauve"));
    FrameSauve->setBackColor(Qt::white);
    auto *frameLayout = new QVBoxLayout(FrameSauve);
    LabelSauve = new platform::Label(FrameSauve);
    LabelSauve->setObjectName(QStringLiteral("LabelSauve"));
    LabelSauve->setMinimumWidth(420);
    frameLayout->addWidget(LabelSauve);
    auto *row = new QHBoxLayout;
    DriveList = new platform::DriveList(FrameSauve);
    DriveList->setObjectName(QStringLiteral("DriveList"));
    row->addWidget(DriveList, 1);
    // The restore offers every backup found in the place, newest first.
    ComboSauve = new platform::ComboBox(FrameSauve, platform::ComboBox::DropDownList);
    ComboSauve->setObjectName(QStringLiteral("ComboSauve"));
    ComboSauve->setUnbound(); // the backup to restore
    ComboSauve->setVisible(false);
    row->addWidget(ComboSauve, 1);
    CommandSauve = new platform::CommandButton(FrameSauve);
    CommandSauve->setObjectName(QStringLiteral("CommandSauve"));
    CommandSauve->setCaption(direction == Backup ? QStringLiteral("Lancer la Sauvegarde ")
                                                 : QStringLiteral("Lancer la Récupération"));
    CommandSauve->setBackColor(QColor(255, 255, 192));
    QFont bold = CommandSauve->font();
    bold.setBold(true);
    bold.setPointSizeF(8.25);
    CommandSauve->setFont(bold);
    // Hidden until a place or a backup is picked, so that the button does not show while there is
    // no path to work on.
    CommandSauve->setVisible(false);
    row->addWidget(CommandSauve);
    frameLayout->addLayout(row);
    layout->addWidget(FrameSauve);

    LabelEncours = new platform::Label(this);
    LabelEncours->setObjectName(QStringLiteral("LabelEncours"));
    LabelEncours->setCaption(QStringLiteral("Sauvegarde en cours"));
    QFont large = LabelEncours->font();
    large.setPointSizeF(13.5);
    LabelEncours->setFont(large);
    layout->addWidget(LabelEncours);
    ProgressSauve = new QProgressBar(this);
    ProgressSauve->setObjectName(QStringLiteral("ProgressSauve"));
    // QProgressBar fills in its value and maximum here; showProgress sets both in kilobytes, which
    // the unit in the text relies on.
    ProgressSauve->setFormat(QStringLiteral("%v Ko sur %m Ko"));
    layout->addWidget(ProgressSauve);
    CommandAnnul = new platform::CommandButton(this);
    CommandAnnul->setObjectName(QStringLiteral("CommandAnnul"));
    CommandAnnul->setCaption(QStringLiteral("Annuler"));
    layout->addWidget(CommandAnnul);
    showCopying(false);

    connect(DriveList, &platform::DriveList::Change, this, &BackupScreen::DriveList_Change);
    connect(ComboSauve, &platform::ComboBox::Click, this, &BackupScreen::ComboSauve_Click);
    connect(LabelSauve, &platform::Label::Click, this, &BackupScreen::LabelSauve_Click);
    connect(CommandSauve, &platform::CommandButton::Click, this, &BackupScreen::CommandSauve_Click);
    connect(CommandAnnul, &platform::CommandButton::Click, this, &BackupScreen::CommandAnnul_Click);
}

void BackupScreen::DriveList_Change()
{
    const QString place = DriveList->place();
    // Without a place the caption, the list and the button stay as they were.
    if (place.isEmpty())
        return;
    CommandSauve->setVisible(true);
    if (m_direction == Backup) {
        LabelSauve->setCaption(QDir::toNativeSeparators(place));
        return;
    }
    m_sources = restoreSources(place);
    {
        // Keeps the refilling of the list from running ComboSauve_Click on a half-filled list; the
        // caption is set once, below.
        const QSignalBlocker quiet(ComboSauve);
        ComboSauve->Clear();
        // Items go in by the order of m_sources, so an index in the list is also an index into
        // m_sources.
        for (const QString &source : std::as_const(m_sources))
            ComboSauve->AddItem(QFileInfo(source).fileName());
        ComboSauve->setListIndex(m_sources.isEmpty() ? -1 : 0);
    }
    ComboSauve->setVisible(!m_sources.isEmpty());
    // With no backup found the caption names the top folder inside the place, for example
    // /media/cle/ORVA3. The button is shown all the same, and restore refuses that path if it does
    // not exist.
    LabelSauve->setCaption(m_sources.isEmpty() ? QDir(place).filePath(BackupTopFolder) : m_sources.first());
}

void BackupScreen::ComboSauve_Click()
{
    const int index = ComboSauve->ListIndex();
    if (index < 0 || index >= m_sources.size())
        return;
    LabelSauve->setCaption(m_sources[index]);
    CommandSauve->setVisible(true);
}

void BackupScreen::LabelSauve_Click()
{
    // An empty caption is what CommandSauve_Click takes as nothing chosen. Picking a place or a
    // backup again brings back both the path and the button.
    LabelSauve->setCaption(QString());
    CommandSauve->setVisible(false);
}

void BackupScreen::CommandSauve_Click()
{
    if (LabelSauve->Caption().isEmpty())
        return;
    if (m_direction == Backup)
        backUp();
    else
        restore();
}

void BackupScreen::CommandAnnul_Click()
{
    // Only sets a flag: the copy stops when the worker next reports progress and gets false in
    // return.
    m_cancelRequested = true;
}

void BackupScreen::backUp()
{
    const QString place = LabelSauve->Caption();
    // The unmounted case is tested first because backupPlaceFault creates a missing last level,
    // which must not happen for a medium that is not mounted.
    const QString fault = DriveList->placeUnmounted()
                              ? app::systemCause(ENODEV, app::FileUse::Writing) + QStringLiteral(" : ") + place
                              : backupPlaceFault(place);
    if (!fault.isEmpty()) {
        reportFailure(fault);
        close();
        return;
    }
    const CopyOutcome outcome = runCopy([place](const CopyProgress &progress) {
        return writeBackup(place, QDateTime::currentDateTime(), progress);
    });
    // A cancelled backup matches neither test, so the window closes without a message.
    if (outcome.status == CopyOutcome::Failed)
        reportFailure(outcome.cause);
    if (outcome.ok())
        platform::msgBox(this, backupDoneText(outcome), platform::MsgButtons::Ok,
                         outcome.notice.isEmpty() ? platform::MsgIcon::Information : platform::MsgIcon::Exclamation,
                         windowTitle());
    close();
}

void BackupScreen::restore()
{
    // Nothing can replace the data folders of a folder that cannot be
    // written: the start's reason, at once.
    if (const storage::StartCheck waiting = storage::waitingJournal();
        waiting.save == storage::InterruptedSave::ReadOnly
        || (waiting.save == storage::InterruptedSave::JournalNotRemoved
            && waiting.failed.path == storage::programFolder())) {
        platform::msgBox(this, app::interruptedSaveText(waiting), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, RestoreTitle);
        close();
        return;
    }
    const QString source = LabelSauve->Caption();
    if (!QFileInfo::exists(source)) {
        platform::msgBox(this, NoFolderText, platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                         RestoreTitle + source);
        close();
        return;
    }
    // Any answer but yes leaves the screen open with its choice intact, unlike the refusals above,
    // which close it.
    if (platform::msgBox(this, ReplaceQuestion, platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                         RestoreTitle, 1)
        != platform::MsgAnswer::Yes)
        return;
    // Declared outside the copy because it is used by two threads in turn: the worker fills it
    // through stage, then this thread calls swapIn once runCopy has joined the worker.
    RestoreStaging staging;
    const CopyOutcome staged = runCopy([&](const CopyProgress &progress) {
        // The current data is backed up before the chosen backup is staged, and a failure here
        // ends the restore with nothing staged. This step is given no progress callback, so a
        // cancel pressed meanwhile stays noted until stage reports its own progress.
        const CopyOutcome automatic = writeAutomaticBackup(QDateTime::currentDateTime());
        return automatic.ok() ? staging.stage(source, progress) : automatic;
    });
    if (staged.ok()) {
        // The windows disabled during the copy are enabled again by now, so the other screens are
        // closed before the data folders change under them.
        closeOtherScreens(objectName());
        const CopyOutcome swapped = staging.swapIn();
        if (!swapped.ok())
            reportFailure(swapped.cause);
        if (swapped.ok() && staged.skipped > 0)
            platform::msgBox(this, SkippedText.arg(staged.skipped), platform::MsgButtons::Ok,
                             platform::MsgIcon::Information, RestoreTitle);
        if (swapped.ok() && !staging.setAsideJournals().isEmpty())
            platform::msgBox(this, setAsideText(staging.setAsideJournals()), platform::MsgButtons::Ok,
                             platform::MsgIcon::Information, RestoreTitle);
        // Done whether or not the swap succeeded, so that what the program holds in memory is read
        // again from the folders as they now stand.
        app::rereadParametersAndFarm();
    } else if (staged.status == CopyOutcome::Failed) {
        reportFailure(staged.cause);
    }
    close();
}

// Runs the given copy on a worker thread and returns its outcome once it has ended. The caller's
// thread stays in a nested event loop meanwhile, so the copy must not touch widgets; it reports
// through the progress callback, which posts to this thread.
CopyOutcome BackupScreen::runCopy(const std::function<CopyOutcome(const CopyProgress &)> &copy)
{
    // Cleared before the worker starts, or a cancel from an earlier run would stop this one at its
    // first report.
    m_cancelRequested = false;
    showCopying(true);
    const OtherWindowsDisabled others(this);
    CopyOutcome outcome;
    QEventLoop loop;
    QPointer<BackupScreen> self(this);
    std::thread worker([&] {
        outcome = copy([&](qint64 done, qint64 total) {
            QMetaObject::invokeMethod(
                &loop, [self, done, total] { if (self) self->showProgress(done, total); },
                Qt::QueuedConnection);
            return !m_cancelRequested;
        });
        // Queued rather than called directly: if the copy ends before exec is entered, the quit
        // waits in the queue and still ends the loop.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The outcome is written by the worker, so it is read only after this join.
    worker.join();
    // Delivers any progress still queued for the loop before the loop is destroyed.
    QCoreApplication::sendPostedEvents(&loop);
    showCopying(false);
    return outcome;
}

void BackupScreen::showProgress(qint64 done, qint64 total)
{
    // In kilobytes, rounded up, so that the bar fills when the copy is whole.
    const auto kilobytes = [](qint64 bytes) { return int((bytes + 1023) / 1024); };
    // For 2500 bytes in all the maximum is 3, and 2048 bytes done show as 2. The maximum is at
    // least 1 because QProgressBar shows a busy bar, not a level, when its minimum and maximum are
    // both 0.
    ProgressSauve->setMaximum(std::max(kilobytes(total), 1));
    ProgressSauve->setValue(kilobytes(done));
}

void BackupScreen::showCopying(bool copying)
{
    // With the frame hidden, the button that starts a copy is out of reach, so the nested event
    // loop cannot be used to start a second one.
    FrameSauve->setVisible(!copying);
    LabelEncours->setVisible(copying);
    ProgressSauve->setVisible(copying);
    CommandAnnul->setVisible(copying);
    setMousePointer(copying ? Hourglass : Default);
}

void BackupScreen::reportFailure(const QString &cause)
{
    platform::msgBox(this, CopyFailedText + u'\n' + cause, platform::MsgButtons::Ok,
                     platform::MsgIcon::Exclamation, QString());
}

} // namespace exchange
