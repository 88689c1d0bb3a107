#pragma once

#include "platform/Printer.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace platform {

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The answers keep the values the Windows message box returns.
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Message {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 0; // 0 the first button, 1 the second, 2 the third

    // The answer of the default button, which Enter gives.
    MsgAnswer defaultAnswer() const;
};

struct FileRequest {
    QString title;
    QString filter; // in the Windows form "Textes PDF|*.pdf"
    QString initialFolder;
    QString fileName;
    bool mustExist = false;
    bool folder = false; // an existing folder is chosen, not a file
};

// What the print dialog proposes when the person prints to a PDF file: a file
// of that name in `pdfFolder`, or in the folder of the last PDF file written.
struct PrintRequest {
    QString documentName; // the print job's name
    QString pdfFileName;
    QString pdfFolder;

    // The file of that name in that folder.
    QString pdfFile() const;
};

// What a person sees of a print while its pages go to the printer.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    // Page `page` of `pages` goes next; the program's windows repaint
    // meanwhile. False once the person has cancelled the print.
    virtual bool printing(int page, int pages) = 0;
};

// Everything that waits for a person. The program shows Qt's dialogs; tests
// install `ScriptedDialogs`, which answers from a script and keeps what was
// shown, so that no test ever waits.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MsgAnswer message(QWidget *parent, const Message &message) = 0;
    // The typed text, or nothing when cancelled.
    virtual std::optional<QString> input(QWidget *parent, const QString &prompt,
                                         const QString &title, const QString &initial) = 0;
    virtual std::optional<QString> openFile(QWidget *parent, const FileRequest &request) = 0;
    virtual std::optional<QString> saveFile(QWidget *parent, const FileRequest &request) = 0;
    // The printer the person chose, or none when the print dialog was
    // cancelled. A PDF file that exists is replaced only once the person said so.
    virtual std::unique_ptr<Printer> choosePrinter(QWidget *parent, const PrintRequest &request) = 0;
    // The progress of a print beginning now, on `owner`'s window: shown once
    // the print lasts, it lets the person cancel it.
    virtual std::unique_ptr<PrintProgress> printProgress(QWidget *owner) = 0;
    virtual void beep() = 0;
};

Dialogs &dialogs();
// Replaces the dialog layer for the process; gives back the previous one.
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> dialogs);

// The Windows message box call: text, buttons and icon, title, default button.
MsgAnswer msgBox(QWidget *parent, const QString &text, MsgButtons buttons, MsgIcon icon,
                 const QString &title, int defaultButton = 0);
void beep();

} // namespace platform
