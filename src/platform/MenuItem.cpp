/*
 * Turns a tree of entries into Qt menus. addEntries and buildMenu call each other, one level of
 * submenu at a time, until an entry has no submenu. Each submenu and command gets its container as
 * parent, so it is deleted along with it.
 */
#include "platform/MenuItem.h"

namespace platform {

namespace {

const QString SeparatorCaption = QStringLiteral("-");

// Adds the entries to a menu or a menu bar, which share these calls.
template <typename Container>
void addEntries(Container *container, const QList<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        // Tested before the caption, so an entry with a submenu is a submenu even when its caption
        // is "-".
        if (!entry.submenu.isEmpty()) {
            QMenu *submenu = buildMenu(entry.name, entry.submenu, container);
            submenu->setTitle(entry.caption);
            container->addMenu(submenu);
        } else if (entry.caption == SeparatorCaption) {
            container->addSeparator()->setObjectName(entry.name);
        } else {
            container->addAction(new MenuItem(entry.name, entry.caption, container));
        }
    }
}

} // namespace

MenuItem::MenuItem(const QString &name, const QString &caption, QObject *parent)
    : QAction(caption, parent)
{
    setObjectName(name);
    // Click takes no argument, so the checked state that triggered carries is dropped.
    connect(this, &QAction::triggered, this, &MenuItem::Click);
}

QMenu *buildMenu(const QString &name, const QList<MenuEntry> &entries, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(name);
    addEntries(menu, entries);
    return menu;
}

QMenuBar *buildMenuBar(const QList<MenuEntry> &entries, QWidget *parent)
{
    auto *bar = new QMenuBar(parent);
    addEntries(bar, entries);
    return bar;
}

} // namespace platform
