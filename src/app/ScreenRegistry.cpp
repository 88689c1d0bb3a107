/*
 * Maps each screen name to a factory and to the widget now open under it. Showing and hidden
 * loading both go through instance, which returns the live widget or builds one, so a name has one
 * widget at a time. Open widgets are held by QPointer: one destroyed elsewhere reads as null and
 * is built again at the next request.
 */
#include "app/ScreenRegistry.h"

#include "platform/Desktop.h"
#include "platform/Form.h"

namespace app {

void ScreenRegistry::add(QStringView name, Factory factory)
{
    // A second registration of a name replaces its factory; a screen already open is not touched.
    m_factories.insert(name.toString(), std::move(factory));
}

bool ScreenRegistry::has(QStringView name) const
{
    return m_factories.contains(name.toString());
}

QStringList ScreenRegistry::names() const
{
    QStringList all = m_factories.keys();
    all.sort();
    return all;
}

QWidget *ScreenRegistry::find(QStringView name) const
{
    return m_open.value(name.toString());
}

QWidget *ScreenRegistry::instance(QStringView name)
{
    if (QWidget *open = find(name))
        return open;
    const auto factory = m_factories.constFind(name.toString());
    if (factory == m_factories.constEnd())
        return nullptr;
    QWidget *screen = (*factory)();
    if (!screen)
        return nullptr;
    // Closing the window by hand destroys the widget, and its entry in m_open then reads as null.
    screen->setAttribute(Qt::WA_DeleteOnClose);
    m_open.insert(name.toString(), screen);
    return screen;
}

QWidget *ScreenRegistry::show(QStringView name)
{
    QWidget *screen = instance(name);
    if (!screen)
        return nullptr;
    platform::showInFront(screen);
    return screen;
}

QWidget *ScreenRegistry::loadHidden(QStringView name)
{
    QWidget *screen = instance(name);
    // A form loads when first shown; one loaded hidden runs its load now.
    if (auto *form = qobject_cast<platform::Form *>(screen))
        form->load();
    return screen;
}

void ScreenRegistry::unload(QStringView name)
{
    // Its entry goes even when the screen went by itself (a parent deleted it).
    const QPointer<QWidget> screen = m_open.take(name.toString());
    // The entry is already out of m_open, so a screen asked for under this name during the close
    // is a new one.
    if (screen)
        screen->close();
    // Destroys the screen at once, even if it refused to close. If the close already destroyed it,
    // the pointer is null and delete does nothing.
    delete screen.data();
}

void ScreenRegistry::unloadAll()
{
    // The first entry is looked up again at each turn, because unload changes the map and closing
    // may add to it.
    while (!m_open.isEmpty())
        unload(m_open.constBegin().key());
}

QWidget *ScreenRegistry::showAfresh(QStringView name)
{
    unload(name);
    return show(name);
}

ScreenRegistry &screens()
{
    static ScreenRegistry registry;
    return registry;
}

} // namespace app
