#include "platform/Form.h"

#include <QCloseEvent>
#include <QPointer>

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
    QWidget::showEvent(event);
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
