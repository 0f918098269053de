/*
 * Merges two sources into one stream of lifecycle states: Qt's application state, mapped by
 * lifecycleOf, and the minimised state of a watched window, seen by the event filter. Both end in
 * report, which drops a state equal to the last one told. watchWindow notes the window's present
 * state without reporting it.
 */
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
        [this](Qt::ApplicationState state) { report(lifecycleOf(state)); });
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
        // WindowStateChange also comes for maximising or full screen; going from normal to
        // maximised leaves the flag as it was and reports nothing.
        if (minimized != _minimized) {
            _minimized = minimized;
            report(minimized ? AppLifecycleState::Hidden : AppLifecycleState::Resumed);
        }
    }
    return QObject::eventFilter(watched, event);
}

void AppLifecycleWatch::report(AppLifecycleState state)
{
    // An empty _last equals no state, so the first report is emitted whatever it is.
    if (_last == state)
        return;
    _last = state;
    emit changed(state);
}
