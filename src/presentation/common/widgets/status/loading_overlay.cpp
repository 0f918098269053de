/*
 * Covers a window with an input-blocking layer while an operation runs. showLoadingOverlay creates
 * a LoadingOverlay whose two timers drive the run: one builds the LoadingOverlayView over the
 * context's window, the other ends the run. The returned function, the time-out and the outside
 * destruction of the view all lead to close(), where _closed lets the run end once. The run then
 * deletes itself, so outside holders need a guarded pointer to it.
 */
#include "presentation/common/widgets/status/loading_overlay.h"

#include "core/utils/time/clock_timer.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LoadingOverlayView::LoadingOverlayView(const QString &message, QWidget *window)
    : QWidget(window)
{
    setObjectName(u"loadingOverlay"_s);
    // Mouse events the overlay does not accept would otherwise pass on to its parent, the window
    // it blocks.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    // The loader sits on a small surface so that its message stays readable over the scrim.
    const ui::Theme &t = ui::theme();
    auto *card = new ui::SurfaceFrame;
    card->setObjectName(u"loadingOverlayCard"_s);
    card->setColors(t.colors.surface, Qt::transparent);
    card->setRadius(16);
    auto *inner = new QVBoxLayout(card);
    inner->setContentsMargins(ui::theme().spacing.xl, ui::theme().spacing.xl,
        ui::theme().spacing.xl, ui::theme().spacing.xl);
    inner->addWidget(new AppLoader(60, message), 0, Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(card, 0, Qt::AlignCenter);
    layout->addStretch();
    // No layout of the window manages the overlay, so it watches the window's resizes to keep
    // covering it.
    window->installEventFilter(this);
    setGeometry(window->rect());
}

bool LoadingOverlayView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

// Neither Escape nor any other key gets past the overlay.
void LoadingOverlayView::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void LoadingOverlayView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ui::withAlpha(ui::theme().colors.scrim, 0.32));
}

LoadingOverlay::LoadingOverlay(QWidget *context, QString message, std::chrono::milliseconds timeout,
    std::shared_ptr<const AppClock> clock)
    : QObject(context)
    , _context(context)
    , _message(std::move(message))
    , _showTimer(new ClockTimer(clock, this))
    , _timeoutTimer(new ClockTimer(clock, this))
{
    connect(_showTimer, &ClockTimer::timeout, this, &LoadingOverlay::reveal);
    connect(_timeoutTimer, &ClockTimer::timeout, this, &LoadingOverlay::close);
    _showTimer->start(kShowDelay);
    _timeoutTimer->start(timeout);
}

LoadingOverlay::~LoadingOverlay()
{
    // The context went first: the overlay on its window goes with it.
    if (_view) {
        // Deleting the view emits destroyed, which would call close() on a run that is already
        // being destroyed.
        disconnect(_view, nullptr, this, nullptr);
        delete _view.data();
    }
}

void LoadingOverlay::reveal()
{
    if (_closed || !_context)
        return;
    _view = new LoadingOverlayView(_message, _context->window());
    // Removed from outside (its window closing): the run is over.
    connect(_view, &QObject::destroyed, this, [this] { close(); });
    _view->show();
    _view->raise();
    _view->setFocus(Qt::OtherFocusReason);
}

void LoadingOverlay::close()
{
    if (_closed)
        return;
    // Set before any clean-up, so that a call arriving during it returns at once.
    _closed = true;
    _showTimer->stop();
    _timeoutTimer->stop();
    if (_view) {
        disconnect(_view, nullptr, this, nullptr);
        // Hidden now because deleteLater() waits for the event loop.
        _view->hide();
        _view->deleteLater();
    }
    deleteLater();
}

std::function<void()> showLoadingOverlay(QWidget *context, const QString &message,
    std::chrono::milliseconds timeout, std::shared_ptr<const AppClock> clock)
{
    if (!context)
        return [] {};
    // The run may have deleted itself after its time-out when the caller ends it, so the returned
    // function holds a guarded pointer and then does nothing.
    QPointer<LoadingOverlay> run = new LoadingOverlay(context, message, timeout, std::move(clock));
    return [run] {
        if (run)
            run->close();
    };
}
