/*
 * Filters the window's events and stops a close that workspaceMayClose refuses.
 */
#include "app/window_close_guard.h"

#include "presentation/common/shell/workspace_close_guard.h"

#include "state/container.h"

#include <QEvent>

WindowCloseGuard::WindowCloseGuard(state::Scope &scope, QObject *window)
    : QObject(window)
    , _scope(scope)
{
    window->installEventFilter(this);
}

bool WindowCloseGuard::eventFilter(QObject *watched, QEvent *event)
{
    // The workspace is asked last, so only a close of the window itself reaches it.
    if (watched != parent() || event->type() != QEvent::Close || workspaceMayClose(_scope))
        return false;
    // Returning true only withholds the event; ignoring it is what keeps the window open.
    event->ignore();
    return true;
}
