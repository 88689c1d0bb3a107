#include "platform/Form.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace platform {

namespace {

// The form of the program that was active last; windows that are no forms
// (message boxes, dialogs, menus) leave it alone.
QPointer<Form> &lastActiveForm()
{
    static QPointer<Form> form;
    return form;
}

} // namespace

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window) {}

void Form::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Form_Load();
    m_loadEnded = true;
}

void Form::setMousePointer(int shape)
{
    m_mousePointer = shape;
    if (shape == Hourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest && m_fitted && !m_scrolls) {
        // A part shown after opening may make the window too large.
        const bool handled = QWidget::event(event);
        fitScreen();
        return handled;
    }
    if (event->type() == QEvent::WindowActivate) {
        const QPointer<Form> previous = lastActiveForm();
        lastActiveForm() = this;
        // Coming back from another program, or from a message box, the
        // program's last active form is this one already.
        if (previous != this)
            Form_Activate();
    }
    return QWidget::event(event);
}

void Form::showEvent(QShowEvent *event)
{
    load();
    // A load that shows the window again (keeping it on top) fits it once
    // the load has ended, with the parts it shows or hides.
    if (m_loadEnded && !std::exchange(m_fitted, true)) {
        // The load may have shown or hidden parts since the layout last measured.
        if (layout()) {
            layout()->invalidate();
            layout()->activate();
        }
        fitScreen();
    }
    QWidget::showEvent(event);
}

void Form::fitScreen()
{
    const QSize area = screen()->availableGeometry().size();
    const auto exceeds = [&area](QSize size) {
        return size.width() > area.width() || size.height() > area.height();
    };
    if (layout() && exceeds(layout()->totalMinimumSize()))
        scrollContent(area);
    else if (exceeds(size()))
        resize(size().boundedTo(area));
}

void Form::scrollContent(QSize area)
{
    m_scrolls = true;
    // The controls move within the window, so they keep their order in the
    // focus chain.
    auto *inner = new QWidget(this);
    inner->setLayout(layout());
    auto *scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(inner);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
    inner->show();
    scroller->show();
    // The window's minimum is now the scroll area's, no longer the content's.
    outer->activate();
    QSize wanted = inner->sizeHint().expandedTo(inner->minimumSizeHint());
    if (wanted.height() > area.height())
        wanted.rwidth() += scroller->verticalScrollBar()->sizeHint().width();
    if (wanted.width() > area.width())
        wanted.rheight() += scroller->horizontalScrollBar()->sizeHint().height();
    resize(wanted.boundedTo(area));
}

void Form::closeEvent(QCloseEvent *event)
{
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

} // namespace platform
