#pragma once

#include <QDateTime>
#include <QLabel>
#include <QList>
#include <QStatusBar>
#include <QTimer>

namespace platform {

// The status bar: panels, counted from 1, each showing a text set by the
// screen or a state the bar keeps up to date by itself. The date shows as
// "dd/mm/yyyy" and the time as "hh:mm". Qt tells nothing of the Caps Lock,
// Num Lock and Insert states, so their panels show their names greyed, as
// Windows shows a key that is off.
class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    enum PanelStyle { Text = 0, Caps = 1, Num = 2, Ins = 3, Time = 5, Date = 6 };

    explicit StatusBar(QWidget *parent = nullptr);

    // Returns the new panel's index.
    int AddPanel(PanelStyle style, const QString &text = {});
    int PanelCount() const { return int(m_panels.size()); }
    QString PanelText(int index) const;
    void setPanelText(int index, const QString &text);

    // Brings the date and time panels to `now`; the bar calls it every
    // second.
    void refresh(const QDateTime &now);

private:
    struct Panel {
        PanelStyle style;
        QLabel *label;
    };
    const Panel *panel(int index) const;

    QList<Panel> m_panels;
    QTimer m_clock;
};

} // namespace platform
