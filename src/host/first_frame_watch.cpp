#include "host/first_frame_watch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

FirstFrameWatch::FirstFrameWatch(QWidget &window, QElapsedTimer sinceStart)
    : QObject(&window)
    , _window(window)
    , _sinceStart(sinceStart)
{
    _window.installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (!_seen && watched == &_window && event->type() == QEvent::Paint) {
        _seen = true;
        // The frame is on screen once this paint has finished: report on the next turn.
        QTimer::singleShot(0, this, &FirstFrameWatch::onFirstFrame);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameWatch::onFirstFrame()
{
    _window.removeEventFilter(this);
    std::fprintf(stderr, "[Host] first frame after %lld ms\n",
        static_cast<long long>(_sinceStart.elapsed()));
    std::fflush(stderr);
    if (qEnvironmentVariableIsSet("TORVANEL_QUIT_AFTER_FIRST_FRAME"))
        _window.close();
}
