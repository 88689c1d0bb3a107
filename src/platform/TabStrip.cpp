/*
 * Keeps a row of keyed tabs, emitting Click when the current tab changes except while AddTab is
 * running.
 */
#include "platform/TabStrip.h"

#include "platform/WheelManners.h"

namespace platform {

TabStrip::TabStrip(QWidget *parent) : QTabBar(parent)
{
    setFocusPolicy(Qt::TabFocus);
    ignoreWheelWithoutFocus(this);
    connect(this, &QTabBar::currentChanged, this, [this] {
        if (!m_adding)
            emit Click();
    });
}

void TabStrip::AddTab(const QString &key, const QString &caption)
{
    // Qt selects the first tab inside addTab, before its key is stored, so Click stays silent
    // until both are done.
    m_adding = true;
    setTabData(addTab(caption), key);
    m_adding = false;
}

void TabStrip::setSelectedKey(const QString &key)
{
    for (int i = 0; i < count(); ++i) {
        if (tabData(i).toString() == key)
            setCurrentIndex(i);
    }
}

} // namespace platform
