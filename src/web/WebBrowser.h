#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLabel;

namespace web {

// The browser of the web page screen. Its engine is loaded from a module of
// its own the first time a browser is built, so that a process that never
// shows a page never loads Qt WebEngine. Where the module cannot be loaded,
// the browser says so in French where the page would be, and opens nothing.
class WebBrowser : public QWidget {
public:
    explicit WebBrowser(QWidget *parent, const QStringList &moduleFiles = engineModuleFiles());

    void setUrl(const QUrl &url);
    // The page opened; empty without an engine.
    QUrl url() const;

    // Where the engine's module is looked for, in order: beside the running
    // program, then where the build put it.
    static QStringList engineModuleFiles();

private:
    QWidget *m_view = nullptr;
};

} // namespace web
