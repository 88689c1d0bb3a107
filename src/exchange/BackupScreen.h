#pragma once

#include "exchange/Backup.h"
#include "platform/CommandButton.h"
#include "platform/DriveList.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Label.h"

#include <QProgressBar>

#include <atomic>

namespace exchange {

// The backup and restore screens: the same controls and handlers, the copy
// going one way or the other. A place is chosen in the drive list; the label
// shows what the copy will use (the place itself for a backup, the backup
// chosen among those found there for a restore); the button starts the
// copy, which runs off the window thread with its progress in bytes and can
// be cancelled.
class BackupScreen : public platform::Form {
    Q_OBJECT

public:
    enum Direction { Backup, Restore };

    explicit BackupScreen(Direction direction);

    void DriveList_Change();
    void ComboSauve_Click();
    void LabelSauve_Click();
    void CommandSauve_Click();
    void CommandAnnul_Click();

    platform::Frame *FrameSauve = nullptr;
    platform::Label *LabelSauve = nullptr;
    platform::DriveList *DriveList = nullptr;
    platform::ComboBox *ComboSauve = nullptr;
    platform::CommandButton *CommandSauve = nullptr;
    platform::Label *LabelEncours = nullptr;
    QProgressBar *ProgressSauve = nullptr;
    platform::CommandButton *CommandAnnul = nullptr;

private:
    void backUp();
    void restore();
    // Runs `copy` on a worker thread while the window shows its progress;
    // the outcome once it is over.
    CopyOutcome runCopy(const std::function<CopyOutcome(const CopyProgress &)> &copy);
    void showProgress(qint64 done, qint64 total);
    void showCopying(bool copying);
    void reportFailure(const QString &cause);

    Direction m_direction;
    // The backups ComboSauve offers, newest first.
    QStringList m_sources;
    std::atomic<bool> m_cancelRequested = false;
};

class K7_Sauvegarde : public BackupScreen {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_Sauvegarde";
    K7_Sauvegarde() : BackupScreen(Backup) {}
};

class K7_Recup : public BackupScreen {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_Recup";
    K7_Recup() : BackupScreen(Restore) {}
};

} // namespace exchange
