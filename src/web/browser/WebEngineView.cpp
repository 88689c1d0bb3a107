#include <QWebEngineView>

namespace web {

// The module's one entry point, found by name when it is loaded: of C
// linkage, its name is the same in every namespace.
extern "C" Q_DECL_EXPORT QWidget *createWebEngineView(QWidget *parent)
{
    return new QWebEngineView(parent);
}

} // namespace web
