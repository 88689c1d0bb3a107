#pragma once

#include "platform/Dialogs.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace platform {
class ScriptedDialogs;
}

// For its lifetime, notes at each message the dialogs show whether every
// file under `root` was still as it was when the watch began: a message told
// before anything was written. The dialogs' own watch of each message runs
// first, as before.
class ToldBeforeWriting {
public:
    ToldBeforeWriting(platform::ScriptedDialogs &dialogs, const QString &root);
    ~ToldBeforeWriting();
    ToldBeforeWriting(const ToldBeforeWriting &) = delete;
    ToldBeforeWriting &operator=(const ToldBeforeWriting &) = delete;

    // One per message shown, in order: true where nothing had changed yet.
    const std::vector<bool> &nothingWritten() const { return m_nothingWritten; }

private:
    platform::ScriptedDialogs &m_dialogs;
    std::function<void(QWidget *, const platform::Message &)> m_held;
    std::map<QString, QByteArray> m_before;
    std::vector<bool> m_nothingWritten;
};
