#include "app/startup_after_first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Lives on the window until it has started the work once.
class FirstFrameStart final : public QObject {
public:
    FirstFrameStart(QWidget &window, std::function<void()> start)
        : QObject(&window)
        , _window(window)
        , _start(std::move(start))
    {
        // The first frame may be painted by the window's children alone (the launch cover is
        // opaque over all of it): any paint inside the window counts.
        QCoreApplication::instance()->installEventFilter(this);
        // The window is shown after this is made: it is looked at on the loop's first turn.
        QTimer::singleShot(0, this, [this] {
            if (!_window.isVisible() || _window.isMinimized())
                startOnce();
        });
    }

    ~FirstFrameStart() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!_painted && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == &_window) {
            _painted = true;
            // The frame is handed to the screen once this paint has ended, on this turn; what
            // else waits for that frame runs on the next one, before the work. A window closed
            // meanwhile is the run ending: its start-up is dropped.
            QTimer::singleShot(0, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    if (_window.isVisible())
                        startOnce();
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void startOnce()
    {
        if (!_start)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        const std::function<void()> start = std::exchange(_start, {});
        deleteLater();
        start();
    }

    QWidget &_window;
    std::function<void()> _start;
    bool _painted = false;
};

} // namespace

void startAfterFirstFrame(QWidget &window, std::function<void()> start)
{
    new FirstFrameStart(window, std::move(start));
}
