#include <QWebEngineView>

// The module's one entry point, found by name when it is loaded.
extern "C" Q_DECL_EXPORT QWidget *createWebEngineView(QWidget *parent)
{
    return new QWebEngineView(parent);
}
