/*
 * A status bar made of sunken labels, numbered from 1, whose style decides what they show. Text
 * panels take the text they are given, key panels show a fixed name, and a timer rewrites the date
 * and time panels from the clock.
 */
#include "platform/StatusBar.h"

namespace platform {

namespace {

QString keyName(StatusBar::PanelStyle style)
{
    switch (style) {
    case StatusBar::Caps:
        return QStringLiteral("CAPS");
    case StatusBar::Num:
        return QStringLiteral("NUM");
    case StatusBar::Ins:
        return QStringLiteral("INS");
    default:
        return {};
    }
}

} // namespace

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    connect(&m_clock, &QTimer::timeout, this, [this] { refresh(QDateTime::currentDateTime()); });
    // Every second, so a panel showing minutes follows the clock closely.
    m_clock.start(1000);
}

int StatusBar::AddPanel(PanelStyle style, const QString &text)
{
    auto *label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QString name = keyName(style);
    if (!name.isEmpty()) {
        label->setText(name);
        // A key's name replaces the given text, and the disabled label shows greyed.
        label->setEnabled(false);
    } else {
        label->setText(text);
    }
    // Text panels share the free width on the left; the others keep their own width at the right.
    if (style == Text)
        addWidget(label, 1);
    else
        addPermanentWidget(label);
    m_panels.append({style, label});
    // Fills a new date or time panel at once instead of at the next tick.
    refresh(QDateTime::currentDateTime());
    return PanelCount();
}

const StatusBar::Panel *StatusBar::panel(int index) const
{
    // Index 1 is the first panel; 0, negative or too large an index gives null, which the callers
    // test for.
    return index >= 1 && index <= PanelCount() ? &m_panels[index - 1] : nullptr;
}

QString StatusBar::PanelText(int index) const
{
    const Panel *found = panel(index);
    return found ? found->label->text() : QString();
}

void StatusBar::setPanelText(int index, const QString &text)
{
    // Other styles, and an index with no panel, are left alone without notice.
    if (const Panel *found = panel(index); found && found->style == Text)
        found->label->setText(text);
}

void StatusBar::refresh(const QDateTime &now)
{
    for (const Panel &each : std::as_const(m_panels)) {
        if (each.style == Date)
            each.label->setText(now.toString(QStringLiteral("dd/MM/yyyy")));
        else if (each.style == Time)
            each.label->setText(now.toString(QStringLiteral("HH:mm")));
    }
}

} // namespace platform
