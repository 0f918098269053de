#pragma once

#include "core/theme/fixed_colors.h"
#include "data/models/calendar/scheduled_activity.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class ActivityTimerPanel;
class ActivityTimerPill;
class AppClock;
class QTimer;
class QVariantAnimation;

/// One running activity's timer over the page: a pill that counts the activity's time once a
/// second, breathes while the activity runs, turns red past its planned minutes, can be dragged
/// about and opens into a panel hugging the right edge.
class FloatingActivityTimer : public QWidget {
    Q_OBJECT
public:
    static constexpr double kStartRight = 16;
    static constexpr QRgb kOvertimeRed = fixedcolors::kBrick;

    struct Inputs {
        ScheduledActivity activity;
        QColor color;
        QString label;
        QString icon;
        /// Whether the member may complete the job from the timer.
        bool mayComplete = true;
        /// The stack position's distance from the bottom edge.
        double initialBottom = 90;
        /// The width the docked support panel takes at the right.
        double rightInset = 0;
    };

    struct Actions {
        std::function<void()> collapse;
        std::function<void(const ScheduledActivity &)> openDetails;
        std::function<void(const ScheduledActivity &)> complete;
    };

    FloatingActivityTimer(
        Inputs inputs, Actions actions, std::shared_ptr<const AppClock> clock, QWidget *host);

    /// New inputs from the host: another activity restarts the count; a timer the user has not
    /// dragged follows its stack position.
    void setInputs(Inputs inputs);
    /// Counts the time again from the clock; the ticker does it every second.
    void updateElapsed();
    /// Moves the timer by a pointer move, within the window.
    void drag(QPointF delta);
    void setExpanded(bool expanded);

    [[nodiscard]] const ScheduledActivity &activity() const { return _inputs.activity; }
    [[nodiscard]] bool expanded() const { return _expanded; }
    [[nodiscard]] double bottom() const { return _bottom; }
    [[nodiscard]] double rightOffset() const { return _right; }
    [[nodiscard]] QString timeText() const;
    [[nodiscard]] QColor displayColor() const;
    [[nodiscard]] bool pulsing() const;
    [[nodiscard]] bool ticking() const;
    [[nodiscard]] ActivityTimerPill *pill() const;
    [[nodiscard]] ActivityTimerPanel *panel() const;

private:
    void startTimer();
    void syncPulse();
    void rebuild();
    void place();
    void showTime();

    Inputs _inputs;
    Actions _actions;
    std::shared_ptr<const AppClock> _clock;
    QTimer *_ticker;
    QVariantAnimation *_pulse;
    QPointer<ActivityTimerPill> _pill;
    QPointer<ActivityTimerPanel> _panel;
    std::chrono::seconds _elapsed { 0 };
    double _bottom;
    double _right = kStartRight;
    bool _moved = false;
    bool _expanded = false;
};
