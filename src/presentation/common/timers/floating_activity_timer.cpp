/*
 * Shows one activity's elapsed time as a small pill or an opened panel, one of which exists at a
 * time. The ticker calls updateElapsed(), which works the time out again from the clock and passes
 * it to showTime() and syncPulse(). Opening or closing goes through rebuild(), which discards the
 * current form and creates the other, while position, elapsed time and animation stay in this
 * widget. place() turns the distances from the right and bottom edges into a geometry.
 */
#include "presentation/common/timers/floating_activity_timer.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/timers/activity_timer_panel.h"
#include "presentation/common/timers/activity_timer_pill.h"
#include "presentation/common/timers/activity_timer_text.h"
#include "presentation/common/widgets/discard_widget.h"
#include "presentation/common/widgets/floating_layer.h"

#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

namespace {

// Half a breath; a full cycle takes 3000 ms.
constexpr int kFloatingActivityTimerPulseEachWayMs = 1500;
constexpr double kFloatingActivityTimerEdgeGap = 10;

/// `value` within [low, high]; `low` wins when the window is too small for both bounds.
double floatingActivityTimerBounded(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

// `_bottom` reads the member because the parameter has been moved from by then. This holds only
// while `_inputs` is declared before `_bottom`, since members are initialised in declaration
// order.
FloatingActivityTimer::FloatingActivityTimer(
    Inputs inputs, Actions actions, std::shared_ptr<const AppClock> clock, QWidget *host)
    : QWidget(host)
    , _inputs(std::move(inputs))
    , _actions(std::move(actions))
    , _clock(std::move(clock))
    , _ticker(new QTimer(this))
    , _pulse(new QVariantAnimation(this))
    , _bottom(_inputs.initialBottom)
{
    setObjectName(QStringLiteral("floatingActivityTimer"));
    _ticker->setTimerType(Qt::PreciseTimer);
    connect(_ticker, &QTimer::timeout, this, &FloatingActivityTimer::updateElapsed);
    _pulse->setDuration(2 * kFloatingActivityTimerPulseEachWayMs);
    // Rises from 0 to 1 at 1500 ms and falls back to 0 at 3000 ms. Equal start and end values let
    // the endless loop repeat without a jump.
    _pulse->setStartValue(0.0);
    _pulse->setKeyValueAt(0.5, 1.0);
    _pulse->setEndValue(0.0);
    _pulse->setLoopCount(-1);
    // Looks `_pill` up at each step, so the running animation carries on with whichever pill
    // rebuild() made last and does nothing while the panel is open.
    connect(_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (_pill)
            _pill->setPulse(value.toDouble());
    });
    rebuild();
    startTimer();
}

void FloatingActivityTimer::setInputs(Inputs inputs)
{
    // Compared before the move below overwrites the old inputs.
    const bool otherActivity = inputs.activity.id != _inputs.activity.id;
    if (!_moved && inputs.initialBottom != _inputs.initialBottom)
        _bottom = inputs.initialBottom;
    _inputs = std::move(inputs);
    if (otherActivity) {
        rebuild();
        startTimer();
    } else {
        updateElapsed();
        place();
    }
}

void FloatingActivityTimer::startTimer()
{
    // Stopped first, so that updateElapsed() leaves the interval alone and the start below sets
    // it.
    _ticker->stop();
    updateElapsed();
    _ticker->start(untilNextWholeSecond(*_clock));
}

void FloatingActivityTimer::updateElapsed()
{
    _elapsed = activityElapsed(_inputs.activity, *_clock);
    // Aims again at the next whole second on each tick, so delays do not add up: after a tick 30
    // ms late, the next wait is about 970 ms instead of 1000.
    if (_ticker->isActive())
        _ticker->setInterval(untilNextWholeSecond(*_clock));
    showTime();
    syncPulse();
}

void FloatingActivityTimer::syncPulse()
{
    if (isActivityPaused(_inputs.activity)) {
        _pulse->stop();
        // Stopping the animation leaves its last value on the pill, so the pulse is set to 0 by
        // hand; otherwise a paused pill would stay frozen in mid-breath.
        if (_pill)
            _pill->setPulse(0);
    } else if (_pulse->state() != QAbstractAnimation::Running) {
        _pulse->start();
    }
}

QString FloatingActivityTimer::timeText() const
{
    return formatActivityElapsed(_elapsed);
}

QColor FloatingActivityTimer::displayColor() const
{
    return isActivityOvertime(_inputs.activity, _elapsed) ? QColor::fromRgba(kOvertimeRed)
                                                          : _inputs.color;
}

bool FloatingActivityTimer::pulsing() const
{
    return _pulse->state() == QAbstractAnimation::Running;
}

bool FloatingActivityTimer::ticking() const
{
    return _ticker->isActive();
}

void FloatingActivityTimer::showTime()
{
    const bool paused = isActivityPaused(_inputs.activity);
    if (_pill) {
        _pill->setTime(timeText(), paused, displayColor());
        // The text can change width, as when "59:59" becomes "01:00:00". place() then takes the
        // new size hint and keeps the right edge where it was.
        if (_pill->sizeHint() != size())
            place();
    }
    if (_panel)
        _panel->setTime(
            timeText(), paused, isActivityOvertime(_inputs.activity, _elapsed), displayColor());
}

void FloatingActivityTimer::rebuild()
{
    // Often reached from a signal of the very pill or panel being discarded, so neither may be
    // deleted outright here. Other methods tell the current form by which of the two pointers is
    // set.
    discardWidget(_pill);
    discardWidget(_panel);
    const ScheduledActivity &activity = _inputs.activity;
    if (_expanded) {
        ActivityTimerPanel::Content content { .icon = _inputs.icon,
            // The kind in the user's language, or the company's own name for it.
            .typeName = _inputs.label.toUpper(),
            .durationMinutes = activity.durationMinutes,
            .mayComplete = _inputs.mayComplete };
        if (activity.project) {
            content.projectCode = activity.project->code;
            // The client's name comes first, then the project's title, then an empty line when
            // there is neither.
            content.projectLine = activity.project->client
                ? activity.project->client->name
                : activity.project->title.value_or(QString());
        }
        _panel = new ActivityTimerPanel(content, this);
        connect(
            _panel, &ActivityTimerPanel::minimizeRequested, this, [this] { setExpanded(false); });
        connect(_panel, &ActivityTimerPanel::detailsRequested, this, [this] {
            // The copy stays valid even if the callback leads to setInputs(), which replaces
            // `_inputs`. The panel is closed before the details open, so it does not stay over
            // them.
            const ScheduledActivity activity = _inputs.activity;
            setExpanded(false);
            _actions.openDetails(activity);
        });
        connect(_panel, &ActivityTimerPanel::completeRequested, this,
            [this] { _actions.complete(_inputs.activity); });
        _panel->show();
    } else {
        _pill = new ActivityTimerPill(
            { .icon = _inputs.icon,
                .label = _inputs.label,
                .crew = activityCrew(activity),
                .color = _inputs.color,
                .closeLabel = texts::hideActivityTimers(AppLocalizations::of(parentWidget())) },
            this);
        connect(_pill, &ActivityTimerPill::tapped, this, [this] { setExpanded(true); });
        connect(_pill, &ActivityTimerPill::dragged, this, &FloatingActivityTimer::drag);
        connect(_pill, &ActivityTimerPill::closeRequested, this, [this] { _actions.collapse(); });
        _pill->show();
    }
    showTime();
    place();
}

void FloatingActivityTimer::setExpanded(bool expanded)
{
    if (expanded == _expanded)
        return;
    _expanded = expanded;
    rebuild();
    syncPulse();
}

void FloatingActivityTimer::drag(QPointF delta)
{
    // From now on setInputs() no longer moves the timer to its stack position.
    _moved = true;
    const QSize window = parentWidget()->size();
    // Pointer y grows downwards but `_bottom` grows upwards, hence the subtraction: a move of -30
    // takes 90 to 120. In a window 800 high the result stays between 10 and 700.
    _bottom = floatingActivityTimerBounded(
        _bottom - delta.y(), kFloatingActivityTimerEdgeGap, window.height() - 100);
    _right = floatingActivityTimerBounded(
        _right - delta.x(), kFloatingActivityTimerEdgeGap, window.width() - 70);
    place();
}

void FloatingActivityTimer::place()
{
    const QSize window = parentWidget()->size();
    QSize size;
    if (_panel) {
        const int panelWidth = ActivityTimerPanel::widthFor(window.width());
        // heightForWidth() is not positive when the layout does not depend on the width; the size
        // hint then gives the height.
        size = QSize(panelWidth,
            _panel->heightForWidth(panelWidth) > 0 ? _panel->heightForWidth(panelWidth)
                                                   : _panel->sizeHint().height());
        _panel->setGeometry(QRect(QPoint(), size));
    } else if (_pill) {
        size = _pill->sizeHint();
        _pill->setGeometry(QRect(QPoint(), size));
    }
    // The open panel ignores the dragged `_right`, which is kept and applies again once the pill
    // is back. With a window 1000 wide, an inset of 300, an offset of 16 and a pill of 160, x is
    // 524.
    const double right = _inputs.rightInset + (_expanded ? kStartRight : _right);
    setGeometry(qRound(window.width() - right - size.width()),
        qRound(window.height() - _bottom - size.height()), size.width(), size.height());
    raiseFloatingLayer(this, _expanded ? FloatingLayer::openTimer : FloatingLayer::activityTimers);
}

ActivityTimerPill *FloatingActivityTimer::pill() const
{
    return _pill;
}

ActivityTimerPanel *FloatingActivityTimer::panel() const
{
    return _panel;
}
