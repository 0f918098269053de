#include "presentation/common/timers/active_activities_provider.h"

#include "core/errors/error_messages.h"
#include "core/network/app_state_tracker.h"
#include "core/network/backend_resources.h"
#include "core/providers/dio_provider.h"
#include "core/providers/shared_state_providers.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include "http/client.h"

#include <QDebug>

#include <nlohmann/json.hpp>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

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
    std::shared_ptr<QTimer> timer
        = foregroundPeriodic(tracker, 60s, [build = ref]() mutable { build.invalidateSelf(); });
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
    if (!ref.watch(signedInUserIdProvider))
        co_return {};
    ref.reads({ backendresource::activities });
    ref.watch(activeActivityRefreshProvider);
    const auto client = ref.watch(dioProvider);
    pollEveryMinute(ref);
    try {
        const http::Query query { { u"status"_s, u"in_progress"_s },
            { u"paginate"_s, u"false"_s } };
        const http::Response response = co_await client->get(u"/activities"_s, query);
        co_return readActiveActivities(response.data);
    } catch (...) {
        qDebug().noquote() << u"[ActiveActivity] Error fetching: "_s
                + friendlyErrorMessage(std::current_exception());
        co_return {};
    }
}
