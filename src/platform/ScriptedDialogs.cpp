/*
 * Answers dialogs from queues filled beforehand and records what was asked, so that code which
 * opens dialogs runs without a person. The calls that need an answer note the request, then take
 * the front of their own queue, or a fallback once it is empty. Printing can go to a recorder, to
 * a PDF file or nowhere, as its scripted answer says. A scoped object puts this layer in place of
 * the current one and restores that one at its end.
 */
#include "platform/ScriptedDialogs.h"

#include "platform/DevicePrinter.h"
#include "platform/PrintProgressDialog.h"

namespace platform {

namespace {

// The next scripted answer, or the fallback when none is left.
template <typename Answer>
Answer take(std::deque<Answer> &answers, Answer fallback)
{
    if (answers.empty())
        return fallback;
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

// A null text means cancelled; an empty text that is not null is still an answer.
std::optional<QString> unlessCancelled(const QString &answer)
{
    return answer.isNull() ? std::nullopt : std::optional(answer);
}

// Keeps the pages told, and cancels at the page scripted (0: none).
class ScriptedPrintProgress : public PrintProgress {
public:
    // Holds a reference to the caller's list, which must outlive this object.
    ScriptedPrintProgress(std::vector<std::pair<int, int>> &steps, int cancelAt) : m_steps(steps), m_cancelAt(cancelAt)
    {
    }
    bool printing(int page, int pages) override
    {
        // Noted before the cancel is decided, so the page cancelled at is in the list too: with 3
        // scripted, pages 1 and 2 return true, and page 3 is noted and returns false.
        m_steps.emplace_back(page, pages);
        return m_cancelAt == 0 || page < m_cancelAt;
    }

private:
    std::vector<std::pair<int, int>> &m_steps;
    int m_cancelAt;
};

} // namespace

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const Message &message : messages)
        texts.append(message.text);
    return texts;
}

MsgAnswer ScriptedDialogs::message(QWidget *parent, const Message &message)
{
    // Runs before the message is kept and before its answer is taken, so the callback can still
    // script the answer to this very message.
    if (asked)
        asked(parent, message);
    messages.push_back(message);
    return take(m_messageAnswers, message.defaultAnswer());
}

std::optional<QString> ScriptedDialogs::input(QWidget *, const QString &prompt, const QString &,
                                              const QString &)
{
    inputPrompts.push_back(prompt);
    return unlessCancelled(take(m_inputAnswers, QString()));
}

std::optional<QString> ScriptedDialogs::nextFile(const FileRequest &request)
{
    fileRequests.push_back(request);
    return unlessCancelled(take(m_fileAnswers, QString()));
}

std::optional<QString> ScriptedDialogs::openFile(QWidget *, const FileRequest &request)
{
    return nextFile(request);
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget *, const FileRequest &request)
{
    return nextFile(request);
}

std::unique_ptr<Printer> ScriptedDialogs::choosePrinter(QWidget *parent, const PrintRequest &request)
{
    printRequests.push_back(request);
    // With nothing scripted, the default answer has `chosen` false, which cancels the dialog.
    const PrinterAnswer answer = take(m_printerAnswers, PrinterAnswer());
    if (!answer.chosen)
        return nullptr;
    if (answer.proposedPdfFile)
        return DevicePrinter::toPdf(request.pdfFile(), parent);
    if (!answer.pdfFile.isEmpty())
        return DevicePrinter::toPdf(answer.pdfFile, parent);
    auto printer = std::make_unique<RecordingPrinter>();
    // The log is shared with the printer, so it can still be read here once the printer is gone.
    printJobs.push_back(printer->log());
    return printer;
}

void ScriptedDialogs::beep()
{
    // Counted first, so the callback sees a count that includes this beep.
    ++beeps;
    if (beeped)
        beeped();
}

std::unique_ptr<PrintProgress> ScriptedDialogs::printProgress(QWidget *owner)
{
    if (m_showPrintProgress)
        return std::make_unique<PrintProgressDialog>();
    return std::make_unique<ScriptedPrintProgress>(printProgressSteps, take(m_printCancels, 0));
}

ScopedScriptedDialogs::ScopedScriptedDialogs()
{
    auto scripted = std::make_unique<ScriptedDialogs>();
    // Kept before the move, as the ownership passes to setDialogs().
    m_scripted = scripted.get();
    m_previous = setDialogs(std::move(scripted));
}

ScopedScriptedDialogs::~ScopedScriptedDialogs()
{
    // The scripted dialogs are handed back here and destroyed, so their records must be read
    // before the scope ends.
    setDialogs(std::move(m_previous));
}

} // namespace platform
