#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

/// Ends the run when the window system destroys the main window without closing it (another
/// program took it away): no close reaches the application then, and the process would go on
/// with no window to end it from.
class WindowGoneWatch : public QAbstractNativeEventFilter {
public:
    explicit WindowGoneWatch(QWidget &window);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget &_window;
};
