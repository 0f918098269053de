#include "app/app_lifecycle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

AppLifecycleState lifecycleOf(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycleState::Resumed;
    case Qt::ApplicationInactive:
        return AppLifecycleState::Inactive;
    case Qt::ApplicationHidden:
        return AppLifecycleState::Hidden;
    case Qt::ApplicationSuspended:
        return AppLifecycleState::Paused;
    }
    return AppLifecycleState::Inactive;
}

AppLifecycleWatch::AppLifecycleWatch(QObject *parent)
    : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
        [this](Qt::ApplicationState state) { Q_EMIT changed(lifecycleOf(state)); });
}

void AppLifecycleWatch::watchWindow(QWidget *window)
{
    _minimized = window->isMinimized();
    window->installEventFilter(this);
}

bool AppLifecycleWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const bool minimized = static_cast<QWidget *>(watched)->isMinimized();
        if (minimized != _minimized) {
            _minimized = minimized;
            Q_EMIT changed(minimized ? AppLifecycleState::Hidden : AppLifecycleState::Resumed);
        }
    }
    return QObject::eventFilter(watched, event);
}
