/*
 * Fetches the running activities, turns the answer into models and keeps the list fresh with a
 * timer that lasts as long as one build. Each build watches its inputs, starts its own timer, then
 * waits for the backend; a tick invalidates the build and so starts the next one. The completion
 * flow is built separately and is handed the same container.
 */
#include "presentation/common/timers/active_activities_provider.h"

#include "core/network/app_state_tracker.h"
#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "presentation/common/calendar/activity_completion_flow.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include "state/container.h"

#include <nlohmann/json.hpp>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// Returns a reference into `body`, so `body` must outlive the result. For {"data": {"data": [a,
// b]}} the inner list is returned; any other shape without a list gives the empty one, which is
// static so that the reference stays valid.
const Json &activeList(const Json &body)
{
    static const Json kNone = Json::array();
    const auto data = body.is_object() ? body.find("data") : body.end();
    if (!body.is_object() || data == body.end())
        return kNone;
    if (data->is_array())
        return *data;
    if (data->is_object()) {
        const auto inner = data->find("data");
        if (inner != data->end() && inner->is_array())
            return *inner;
    }
    return kNone;
}

// The next tick rebuilds the list; the timer goes with the build it belongs to.
void pollEveryMinute(state::Ref &ref)
{
    const auto tracker = ref.read(appStateTrackerProvider);
    // The callback holds its own copy of the ref, since it runs after this function has returned;
    // it is mutable because a lambda's copies are otherwise const.
    std::shared_ptr<QTimer> timer
        = foregroundPeriodic(tracker, 60s, [build = ref]() mutable { build.invalidateSelf(); });
    // The capture also keeps the timer alive until the build is disposed. Without the stop, an old
    // build's timer could go on ticking beside the new one.
    ref.onDispose([timer] { timer->stop(); });
}

} // namespace

QList<ScheduledActivity> readActiveActivities(const Json &body)
{
    QList<ScheduledActivity> activities;
    for (const Json &item : activeList(body)) {
        if (item.is_object())
            activities.append(ScheduledActivity::fromJson(item));
    }
    return activities;
}

QCoro::Task<QList<ScheduledActivity>> loadActiveActivities(state::Ref &ref)
{
    // Before the user's company exists nobody has an activity to run.
    if (!ref.watch(signedInUserIdProvider) || !ref.watch(currentCompanyIdProvider))
        co_return {};
    ref.reads({ backendresource::activities });
    ref.watch(activeActivityRefreshProvider);
    const auto calendar = ref.watch(calendarDatasourceProvider);
    pollEveryMinute(ref);
    // A failed read is the list's failure, not an empty list; the next minute's poll reads again.
    const Json body = co_await calendar->getActivitiesInProgress();
    co_return readActiveActivities(body);
}

ActivityCompletionFlow buildActivityCompletionFlow(state::Ref &ref)
{
    // The returned function outlives this call, so it takes the container's address and not the
    // `ref` parameter; the container must outlive every run of the flow.
    state::Container *container = &ref.container();
    return [container](ScheduledActivity activity, QWidget *context) -> QCoro::Task<bool> {
        const std::optional<bool> completed
            = co_await runActivityCompletionFlow(std::move(activity), context, *container);
        // A flow that ends without an answer counts as not completed.
        co_return completed.value_or(false);
    };
}
