#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include "state/state.h"

#include <QList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

/// Bumped to fetch the running activities again (after one was completed).
class ActiveActivityRefreshNotifier final : public state::Notifier<int> {
public:
    int build() override { return 0; }
    void bump() { setState(state() + 1); }
};

inline const auto activeActivityRefreshProvider
    = state::notifierProvider<ActiveActivityRefreshNotifier>(state::Lifetime::KeepAlive);

/// The running activities of an answer to GET /activities: the list of `data`, or of its own
/// `data` when paged; items that are not objects are skipped.
[[nodiscard]] QList<ScheduledActivity> readActiveActivities(const nlohmann::ordered_json &body);

QCoro::Task<QList<ScheduledActivity>> loadActiveActivities(state::Ref &ref);

/// The company's activities that are running now: fetched when first watched, every 60 s while
/// the application is in the foreground, after every bump and every write to the activities.
/// Empty while nobody is signed in, and after a failed fetch.
inline const auto activeActivitiesProvider = state::futureProvider(loadActiveActivities);

/// Runs an activity's completion from `context`; answers true when the activity was completed.
using ActivityCompletionFlow
    = std::function<QCoro::Task<bool>(ScheduledActivity activity, QWidget *context)>;

/// The activity page's own completion flow (sign-off, documentation, signature, the completion
/// dialog), run over the container the timers live in.
ActivityCompletionFlow buildActivityCompletionFlow(state::Ref &ref);

inline const auto activityCompletionFlowProvider
    = state::provider(buildActivityCompletionFlow, state::Lifetime::KeepAlive);
