#include "web/WebBrowser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

namespace web {

namespace {

using CreateView = QWidget *(*)(QWidget *parent);

// The first of the files that loads and has the entry point. A loaded module
// stays loaded for the process, so a second browser finds it at once.
CreateView loadEngine(const QStringList &moduleFiles)
{
    for (const QString &file : moduleFiles) {
        if (!QFileInfo::exists(file))
            continue;
        QLibrary module(file);
        if (auto create = reinterpret_cast<CreateView>(module.resolve("createWebEngineView")))
            return create;
        qWarning("web browser module %s: %s", qUtf8Printable(file),
                 qUtf8Printable(module.errorString()));
    }
    return nullptr;
}

} // namespace

WebBrowser::WebBrowser(QWidget *parent, const QStringList &moduleFiles) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (const CreateView create = loadEngine(moduleFiles)) {
        m_view = create(this);
        layout->addWidget(m_view);
        return;
    }
    auto *message = new QLabel(this);
    message->setObjectName(QStringLiteral("MessageNavigateur"));
    message->setText(QStringLiteral("Le navigateur Internet n'a pas pu être chargé : le fichier ")
                     + QFileInfo(moduleFiles.value(0)).fileName()
                     + QStringLiteral(" manque à côté du programme ou ne peut pas être lu."));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(message);
}

// The engine's view is reached through its properties, whose names Qt fixes.
void WebBrowser::setUrl(const QUrl &url)
{
    if (m_view)
        m_view->setProperty("url", url);
}

QUrl WebBrowser::url() const
{
    return m_view ? m_view->property("url").toUrl() : QUrl();
}

QStringList WebBrowser::engineModuleFiles()
{
    const QString built = QStringLiteral(WEB_ENGINE_VIEW_MODULE);
    QStringList files{QCoreApplication::applicationDirPath() + u'/' + QFileInfo(built).fileName(), built};
    files.removeDuplicates();
    return files;
}

} // namespace web
