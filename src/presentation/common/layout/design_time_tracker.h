#pragma once

#include "presentation/common/layout/design_time_meter.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class AppClock;
class DesignTimeQueue;
class QTimer;
class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Meters the design time of a screen (the layout editor, the 3D view): while the screen is on
/// stage, the application in the foreground and the user presses, drags, scrolls or types
/// anywhere in it, the time counts for the project; windows are cut every 120 s and when the
/// screen goes, and queued for the backend. It adds nothing to the screen.
class DesignTimeTracker : public QObject {
    Q_OBJECT

public:
    static constexpr int kCutMilliseconds = 120'000;

    /// Attaches itself to `screen`; with no project id or nobody signed in it measures nothing.
    DesignTimeTracker(QWidget *screen, state::Scope &scope, std::optional<QString> projectId);
    ~DesignTimeTracker() override;

    [[nodiscard]] bool isActive() const { return _visible && _foreground; }
    [[nodiscard]] bool measures() const { return _meter.has_value(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void touch();
    void cut(bool close = false);
    void send(const std::optional<DesignTimeWindow> &window);
    void show(std::optional<bool> visible, std::optional<bool> foreground);
    [[nodiscard]] DateTime now() const;

    QPointer<QWidget> _screen;
    std::shared_ptr<DesignTimeQueue> _queue;
    std::shared_ptr<const AppClock> _clock;
    std::optional<DesignTimeMeter> _meter;
    QTimer *_timer;
    bool _visible = false;
    bool _foreground = true;
};

/// Whether an event is the user's activity: a press, a drag, a scroll, a gesture or a key.
bool isDesignActivity(const QEvent &event);
