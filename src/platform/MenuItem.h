#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>

namespace platform {

// A menu command, known by its documented name (its objectName, found with
// findChild<MenuItem *>("MenuOuvrir")); Click runs when it is chosen.
class MenuItem : public QAction {
    Q_OBJECT

public:
    MenuItem(const QString &name, const QString &caption, QObject *parent);

signals:
    void Click();
};

// One entry of a menu as the design lists it: a command, a separator (the
// caption "-", as Windows menus mark them) or a submenu (its entries given).
struct MenuEntry {
    QString name;
    QString caption;
    QList<MenuEntry> submenu;
};

// A pop-up or drop-down menu named `name` with its entries; every command is
// a MenuItem child of the menu.
QMenu *buildMenu(const QString &name, const QList<MenuEntry> &entries, QWidget *parent);
// A menu bar whose top entries are commands or drop-down menus.
QMenuBar *buildMenuBar(const QList<MenuEntry> &entries, QWidget *parent);

} // namespace platform
