#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace app {

// One instance of each screen for the process. Showing a screen creates it
// (its load runs in its constructor) when it is not open, otherwise brings it
// to the front without loading it again. Closing a screen unloads it.
//
// Screens are known by their names ("K7_Stocks"): a subsystem registers the
// screens it builds, so the home screen and others can show them without
// depending on their code. A screen whose name is not registered is not shown.
class ScreenRegistry {
public:
    using Factory = std::function<QWidget *()>;

    void add(QStringView name, Factory factory);
    bool has(QStringView name) const;
    // Every registered name, in alphabetical order.
    QStringList names() const;

    QWidget *show(QStringView name);
    QWidget *loadHidden(QStringView name);
    QWidget *find(QStringView name) const;
    void unload(QStringView name);
    // Unloads every open screen, those a closing screen opens included: what
    // a process leaves at its end, for the tests between two of them.
    void unloadAll();
    // Unloads the screen when open and shows it afresh.
    QWidget *showAfresh(QStringView name);

    // Typed forms for screens that know each other; `Screen::Name` is the
    // screen's documented name.
    template <typename Screen>
    Screen *show()
    {
        ensureRegistered<Screen>();
        return static_cast<Screen *>(show(Screen::Name));
    }
    template <typename Screen>
    Screen *loadHidden()
    {
        ensureRegistered<Screen>();
        return static_cast<Screen *>(loadHidden(Screen::Name));
    }
    template <typename Screen>
    Screen *find() const
    {
        return static_cast<Screen *>(find(Screen::Name));
    }

private:
    template <typename Screen>
    void ensureRegistered()
    {
        if (!has(Screen::Name))
            add(Screen::Name, [] { return new Screen; });
    }
    QWidget *instance(QStringView name);

    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_open;
};

ScreenRegistry &screens();

} // namespace app
