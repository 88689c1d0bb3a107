#include "platform/Desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

void showInFront(QWidget *window)
{
    window->show();
    window->raise();
    if (window->windowHandle() && window->windowHandle()->isExposed())
        window->activateWindow();
}

bool keepOnTop(QWidget *window)
{
    const QRect geometry = window->geometry();
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A shown window is hidden by the change and shows again where it stood;
    // a window not yet shown keeps the size its layout will give it.
    if (wasVisible) {
        window->setGeometry(geometry);
        showInFront(window);
    }
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void sendToBack(QWidget *window)
{
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        const bool wasVisible = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (wasVisible)
            window->show();
    }
    window->lower();
}

void setHourglass(QWidget *window, bool busy)
{
    if (busy)
        window->setCursor(Qt::WaitCursor);
    else
        window->unsetCursor();
}

void clearClipboard()
{
    QApplication::clipboard()->clear();
}

void putOnClipboard(const QImage &picture)
{
    QApplication::clipboard()->setImage(picture);
}

QImage clipboardPicture()
{
    return QApplication::clipboard()->image();
}

QImage captureScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    QImage picture = screen->grabWindow(0).toImage();
    if (!picture.isNull())
        return picture;
    picture = QImage(screen->geometry().size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            painter.drawPixmap(window->geometry().topLeft() - screen->geometry().topLeft(), window->grab());
    }
    return picture;
}

QString userDecimalSeparator()
{
    return QLocale::system().decimalPoint();
}

} // namespace platform
