#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class AppClock;
class ClockTimer;

/// The blocking layer over a window while a short operation runs: the loader of size 60 with an
/// optional message, taking all input.
class LoadingOverlayView : public QWidget {
    Q_OBJECT
public:
    LoadingOverlayView(const QString &message, QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

/// One run of the loading overlay: nothing is shown for operations that end within 400 ms, and
/// the overlay goes by itself after the time-out. Time comes from the clock it is given.
class LoadingOverlay : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShowDelay { 400 };

    LoadingOverlay(QWidget *context, QString message, std::chrono::milliseconds timeout,
        std::shared_ptr<const AppClock> clock);
    ~LoadingOverlay() override;

    /// Ends the run; the first call removes the overlay when shown, later calls do nothing.
    void close();
    [[nodiscard]] bool isClosed() const { return _closed; }
    [[nodiscard]] LoadingOverlayView *view() const { return _view; }

private:
    void reveal();

    QPointer<QWidget> _context;
    QString _message;
    ClockTimer *_showTimer;
    ClockTimer *_timeoutTimer;
    QPointer<LoadingOverlayView> _view;
    bool _closed = false;
};

/// Starts a loading overlay over the window of `context` and gives its close operation, which
/// may be called any number of times.
std::function<void()> showLoadingOverlay(QWidget *context, const QString &message = {},
    std::chrono::milliseconds timeout = std::chrono::seconds(5),
    std::shared_ptr<const AppClock> clock = {});
