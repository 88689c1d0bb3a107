#pragma once

#include <QTabBar>

namespace platform {

// The tab strip: a row of tabs, each with a key and a caption, counted from
// 1 as Windows counts them. The first tab added is selected. Click runs when
// the selected tab changes, clicked or set by code.
class TabStrip : public QTabBar {
    Q_OBJECT

public:
    explicit TabStrip(QWidget *parent = nullptr);

    void AddTab(const QString &key, const QString &caption);
    int TabCount() const { return count(); }

    // 0 when there is no tab.
    int SelectedIndex() const { return currentIndex() + 1; }
    void setSelectedIndex(int index) { setCurrentIndex(index - 1); }
    QString SelectedKey() const { return tabData(currentIndex()).toString(); }
    void setSelectedKey(const QString &key);

signals:
    void Click();

private:
    bool m_adding = false;
};

} // namespace platform
