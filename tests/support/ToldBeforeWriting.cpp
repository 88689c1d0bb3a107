#include "support/ToldBeforeWriting.h"

#include "platform/ScriptedDialogs.h"
#include "support/WriteFaultSweep.h"

ToldBeforeWriting::ToldBeforeWriting(platform::ScriptedDialogs &dialogs, const QString &root)
    : m_dialogs(dialogs), m_held(dialogs.asked), m_before(folderContents(root))
{
    m_dialogs.asked = [this, root](QWidget *asker, const platform::Message &message) {
        if (m_held)
            m_held(asker, message);
        m_nothingWritten.push_back(folderContents(root) == m_before);
    };
}

ToldBeforeWriting::~ToldBeforeWriting()
{
    m_dialogs.asked = m_held;
}
