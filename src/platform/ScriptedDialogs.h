#pragma once

#include "platform/Dialogs.h"
#include "platform/RecordingPrinter.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace platform {

// The dialog layer of the tests: answers are scripted in advance and taken in
// order; what was shown is kept. A message with no scripted answer takes its
// default button; a file or print dialog with none is cancelled.
class ScriptedDialogs : public Dialogs {
public:
    void answerMessage(MsgAnswer answer) { m_messageAnswers.push_back(answer); }
    // A null text stands for a cancelled dialog.
    void answerInput(const QString &text) { m_inputAnswers.push_back(text); }
    void answerFile(const QString &fileName) { m_fileAnswers.push_back(fileName); }
    // The next print dialog chooses a recording printer (true) or is cancelled.
    void answerPrinter(bool chosen) { m_printerAnswers.push_back({chosen, {}}); }
    // The next print dialog chooses a printer writing the PDF file.
    void answerPdfPrinter(const QString &fileName) { m_printerAnswers.push_back({true, fileName}); }
    // The next print dialog is accepted as it stands: a printer writing the
    // PDF file it proposes.
    void answerProposedPdfPrinter() { m_printerAnswers.push_back({true, {}, true}); }
    // The person cancels the next print whose pages go to a printer once
    // its page `page` is to go.
    void cancelPrintAtPage(int page) { m_printCancels.push_back(page); }
    // From now on a print shows its progress as the program does, for a
    // person to see or cancel: what the benchmarks time and the tests on a
    // window system watch.
    void showPrintProgress() { m_showPrintProgress = true; }

    std::vector<Message> messages;
    // The texts of the messages shown, in order.
    QStringList messageTexts() const;
    std::vector<QString> inputPrompts;
    std::vector<FileRequest> fileRequests;
    std::vector<std::shared_ptr<PrintLog>> printJobs; // of the recording printers chosen
    std::vector<PrintRequest> printRequests;          // one per print dialog shown
    // Every page a print's progress was told of, and the pages of its print.
    std::vector<std::pair<int, int>> printProgressSteps;
    int beeps = 0;
    // Run at each beep, for a test to see what the screen shows as it sounds.
    std::function<void()> beeped;
    // Run at each message as it is shown, with the widget that showed it:
    // where the tests hold every question against the answer it takes by
    // default.
    std::function<void(QWidget *parent, const Message &message)> asked;

    MsgAnswer message(QWidget *parent, const Message &message) override;
    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &title,
                                 const QString &initial) override;
    std::optional<QString> openFile(QWidget *parent, const FileRequest &request) override;
    std::optional<QString> saveFile(QWidget *parent, const FileRequest &request) override;
    std::unique_ptr<Printer> choosePrinter(QWidget *parent, const PrintRequest &request) override;
    std::unique_ptr<PrintProgress> printProgress(QWidget *owner) override;
    void beep() override;

private:
    std::optional<QString> nextFile(const FileRequest &request);

    std::deque<MsgAnswer> m_messageAnswers;
    std::deque<QString> m_inputAnswers;
    std::deque<QString> m_fileAnswers;
    struct PrinterAnswer {
        bool chosen = false;
        QString pdfFile;
        bool proposedPdfFile = false;
    };
    std::deque<PrinterAnswer> m_printerAnswers;
    std::deque<int> m_printCancels;
    bool m_showPrintProgress = false;
};

// Installs scripted dialogs for its lifetime.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScopedScriptedDialogs(const ScopedScriptedDialogs &) = delete;
    ScopedScriptedDialogs &operator=(const ScopedScriptedDialogs &) = delete;

    ScriptedDialogs &operator*() { return *m_scripted; }
    ScriptedDialogs *operator->() { return m_scripted; }

private:
    ScriptedDialogs *m_scripted;
    std::unique_ptr<Dialogs> m_previous;
};

} // namespace platform
