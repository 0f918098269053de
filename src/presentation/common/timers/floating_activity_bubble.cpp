/*
 * Keeps the floating timers in step with the running activities. Changes to the watched state, the
 * action queue, the host's size and the folded flag all lead to render(), which reads everything
 * afresh and brings the widgets into line with it. Depending on `_collapsed`, render() shows
 * either the timers or the tab, then publishes the band the timers cover. Timers are kept by
 * activity id in `_timers`, so a later pass updates a widget instead of replacing it.
 */
#include "presentation/common/timers/floating_activity_bubble.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/storage/preferences_source.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/activity_as_made.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/session/job_change_right.h"
#include "presentation/common/support/support_panel_width.h"
#include "presentation/common/support/support_sidebar_provider.h"
#include "presentation/common/timers/active_activities_provider.h"
#include "presentation/common/timers/floating_activity_timer.h"
#include "presentation/common/timers/floating_timers_reach_provider.h"
#include "presentation/common/widgets/discard_widget.h"
#include "presentation/common/widgets/edge_tab.h"
#include "presentation/common/widgets/floating_layer.h"

#include "prefs/preferences.h"
#include "state/widgets.h"

#include <QEvent>
#include <QWidget>

namespace {

// Distances up from the host's lower edge: the first three timers start at 90, 142 and 194.
constexpr double kFloatingActivityBubbleFirstBottom = 90;
constexpr double kFloatingActivityBubbleStackStep = 52;
constexpr int kFloatingActivityBubbleTabBottom = 120;

} // namespace

FloatingActivityBubble::FloatingActivityBubble(
    state::Scope &scope, QWidget *host, Navigate navigate)
    : QObject(host)
    , _scope(scope)
    , _host(host)
    , _navigate(std::move(navigate))
    , _clock(scope.read(appClockProvider))
{
    // Read before the subscriptions are made, so that whichever render comes first already knows
    // whether to fold. A preference that is absent or cannot be read leaves the timers unfolded.
    try {
        _collapsed
            = _scope.read(preferencesSourceProvider)->open().getBool(kCollapsedKey).value_or(false);
    } catch (const std::exception &) {
        logIgnoredFailure(QStringLiteral("activity timers folded flag"), std::current_exception());
    }
    host->installEventFilter(this);
    const auto follow = [this](const auto &) { render(); };
    _activities = state::watch(_scope, activeActivitiesProvider, this, follow);
    _types = state::watch(_scope, activityTypeLookupProvider, this, follow);
    _sidebarOpen = state::watch(_scope, supportSidebarProvider, this, follow);
    _sidebarWidth = state::watch(_scope, supportSidebarWidthProvider, this, follow);
    // A pause or check-out that waits for the backend stops the timer as it stops the page's.
    connect(_scope.read(fieldActionQueueProvider).get(), &FieldActionQueue::changed, this,
        [this] { render(); });
}

FloatingActivityBubble::~FloatingActivityBubble() = default;

QList<FloatingActivityTimer *> FloatingActivityBubble::timers() const
{
    // A QPointer turns null when its widget is destroyed elsewhere, so an entry can outlive its
    // timer until the next showTimers(); such entries are left out.
    QList<FloatingActivityTimer *> list;
    for (const auto &timer : _timers) {
        if (timer)
            list.append(timer);
    }
    // QHash has no dependable order, so the list is sorted here, lowest timer first.
    std::sort(list.begin(), list.end(),
        [](const auto *a, const auto *b) { return a->bottom() < b->bottom(); });
    return list;
}

void FloatingActivityBubble::setCollapsed(bool collapsed)
{
    // The flag is set and rendered before it is saved, so a failing store costs only the memory of
    // the choice, not the fold itself.
    _collapsed = collapsed;
    render();
    try {
        _scope.read(preferencesSourceProvider)->open().setBool(kCollapsedKey, collapsed);
    } catch (const std::exception &) {
        logIgnoredFailure(QStringLiteral("activity timers folded flag"), std::current_exception());
    }
}

double FloatingActivityBubble::rightInset() const
{
    return dockedSupportPanelWidth(_scope, _host->width());
}

void FloatingActivityBubble::render()
{
    // Without a value the list is empty, which removes both the timers and the tab. The list is a
    // local copy, so laying the waiting actions over it leaves the provider's activities as they
    // were.
    QList<ScheduledActivity> activities = _scope.read(activeActivitiesProvider).valueOr({});
    const auto queue = _scope.read(fieldActionQueueProvider);
    for (ScheduledActivity &activity : activities)
        activity = activityAsMade(activity, queue->waiting(activity.id));
    const double inset = rightInset();
    // The empty list is how showTimers() is told to remove every timer, so folding needs no path
    // of its own.
    if (activities.isEmpty() || _collapsed)
        showTimers({}, inset);
    else
        showTimers(activities, inset);
    // The tab gets activities only while folded; an empty list makes showTab() remove it.
    showTab(_collapsed ? activities : QList<ScheduledActivity>(), inset);
    publishReach();
}

void FloatingActivityBubble::publishReach()
{
    // The timers as they stand in their row; one the user opened or dragged is placed by them.
    FloatingTimersReach reach;
    bool first = true;
    for (const FloatingActivityTimer *timer : timers()) {
        // An opened timer has a panel and no pill, and so adds nothing to the band.
        if (!timer->pill())
            continue;
        const int bottom = qRound(timer->bottom());
        // The first pill sets `from` outright, because the starting 0 would win every min(). Pills
        // 44 px high at 90 and 142 give a band from 90 to 186.
        reach.from = first ? bottom : std::min(reach.from, bottom);
        reach.to = std::max(reach.to, bottom + timer->height());
        first = false;
    }
    _scope.notifier(floatingTimersReachProvider)->set(reach);
}

void FloatingActivityBubble::showTimers(const QList<ScheduledActivity> &activities, double inset)
{
    // Collects the ids of this pass; the loop at the end removes the timers whose id is not among
    // them.
    QSet<QString> running;
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    const AppLocalizations l10n = AppLocalizations::of(_host);
    for (qsizetype i = 0; i < activities.size(); ++i) {
        const ScheduledActivity &activity = activities.at(i);
        running.insert(activity.id);
        FloatingActivityTimer::Inputs inputs { .activity = activity,
            .color = types.scheduledActivityColor(activity),
            .label = types.scheduledActivityTypeLabel(l10n, activity),
            .icon = types.scheduledActivityIcon(activity),
            .mayComplete = signedInMayChangeJob(_scope, activity),
            .initialBottom
            = kFloatingActivityBubbleFirstBottom + kFloatingActivityBubbleStackStep * double(i),
            .rightInset = inset };
        // A live timer is updated in place, which keeps the position the user dragged it to and
        // whether it is open. A null entry falls through and is replaced by a new timer.
        if (const auto &timer = _timers.value(activity.id)) {
            timer->setInputs(std::move(inputs));
            continue;
        }
        auto *timer = new FloatingActivityTimer(std::move(inputs),
            { .collapse = [this] { setCollapsed(true); },
                .openDetails =
                    [this](const ScheduledActivity &activity) {
                        _navigate(
                            locationOf(routeids::calendarActivity, { { u"id", activity.id } }));
                    },
                .complete = [this](const ScheduledActivity &activity) { complete(activity); } },
            _clock, _host);
        timer->show();
        _timers.insert(activity.id, timer);
    }
    // Drops timers whose activity has gone and entries whose widget is already destroyed. erase()
    // returns the next iterator, so only the kept branch advances.
    for (auto it = _timers.begin(); it != _timers.end();) {
        if (running.contains(it.key()) && it.value()) {
            ++it;
            continue;
        }
        // Folding gets here from the timer's own close signal, with its handler still on the
        // stack. A plain delete in this place would destroy the sender while it is emitting.
        discardWidget(it.value());
        it = _timers.erase(it);
    }
}

void FloatingActivityBubble::showTab(const QList<ScheduledActivity> &activities, double inset)
{
    if (activities.isEmpty()) {
        discardWidget(_tab);
        // Back to -1, a count no list can have.
        _tabCount = -1;
        return;
    }
    // The caption is fixed when the tab is built, so a changed count needs a new tab; with the
    // same count the tab is only moved. A single activity has no caption, three show "3".
    if (!_tab || _tabCount != activities.size()) {
        discardWidget(_tab);
        _tabCount = activities.size();
        const QString label = texts::showActivityTimers(AppLocalizations::of(_host));
        _tab = new EdgeTab({ .color = _scope.read(activityTypeLookupProvider)
                                          .scheduledActivityColor(activities.first()),
                               .icon = QStringLiteral("timer"),
                               .caption = _tabCount > 1 ? QString::number(_tabCount) : QString(),
                               .accessibleName = label },
            _host);
        _tab->setObjectName(QStringLiteral("activityTimersTab"));
        connect(_tab, &EdgeTab::clicked, this, [this] { setCollapsed(false); });
        _tab->show();
    }
    placeTab(inset);
}

void FloatingActivityBubble::placeTab(double inset)
{
    if (!_tab)
        return;
    // The tab's own height is taken off too, leaving 120 px below it: in a host 800 high, a tab of
    // 60 is anchored at 620.
    _tab->anchorAt(qRound(_host->width() - inset),
        _host->height() - kFloatingActivityBubbleTabBottom - _tab->height());
    raiseFloatingLayer(_tab, FloatingLayer::activityTimers);
}

void FloatingActivityBubble::complete(const ScheduledActivity &activity)
{
    const ActivityCompletionFlow flow = _scope.read(activityCompletionFlowProvider);
    // The flow may take long enough for the timer or this object to be destroyed meanwhile, so
    // both are held by QPointer and tested after the await, before `_scope` is used. The refresh
    // is bumped only when the flow reports completion and both still exist.
    const QPointer<FloatingActivityTimer> timer = _timers.value(activity.id);
    QWidget *context = _host->window();
    runForOwner(this, [this, flow, activity, timer, context]() -> QCoro::Task<> {
        const QPointer<FloatingActivityBubble> self(this);
        const bool completed = co_await flow(activity, context);
        if (completed && self && timer)
            _scope.notifier(activeActivityRefreshProvider)->bump();
    });
}

bool FloatingActivityBubble::eventFilter(QObject *watched, QEvent *event)
{
    // The window's width moves the timers and decides whether the support panel docks.
    if (watched == _host && event->type() == QEvent::Resize)
        render();
    return QObject::eventFilter(watched, event);
}

EdgeTab *FloatingActivityBubble::collapsedTab() const
{
    return _tab;
}
