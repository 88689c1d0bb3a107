#pragma once

#include "platform/Dialogs.h"

namespace platform {

// The dialogs a person sees: Qt's message, input, file and print dialogs,
// each owned and stacked by `ownDialog`, so that no window of the program hides them.
// The file dialogs are Qt's own rather than the desktop's, so that they speak
// the program's French whatever the desktop's language.
class QtDialogs : public Dialogs {
public:
    MsgAnswer message(QWidget *parent, const Message &message) override;
    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &title,
                                 const QString &initial) override;
    std::optional<QString> openFile(QWidget *parent, const FileRequest &request) override;
    std::optional<QString> saveFile(QWidget *parent, const FileRequest &request) override;
    std::unique_ptr<Printer> choosePrinter(QWidget *parent, const PrintRequest &request) override;
    std::unique_ptr<PrintProgress> printProgress(QWidget *owner) override;
    void beep() override;

private:
    QString m_lastPdfFolder;
};

// "Textes PDF|*.pdf|Tous|*.*" as Qt's filter "Textes PDF (*.pdf);;Tous (*.*)".
QString qtFileFilter(const QString &windowsFilter);

// A message's text as a Qt box shows it: a carriage return, alone or before
// a line feed, breaks the line as it does in a Windows message box.
QString qtMessageText(const QString &text);

} // namespace platform
