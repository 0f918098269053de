#include "presentation/features/location_tracking/providers/team_locations_provider.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "data/datasources/team/location_tracking_datasource.h"
#include "data/datasources/team/location_tracking_datasource_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::seconds kTeamPoll { 15 };

} // namespace

QCoro::Task<QList<TeamMemberLocation>> TeamLocationsNotifier::build()
{
    if (!watch(signedInUserIdProvider))
        co_return {};
    // Kept: no reads(...). The team's positions change on the members' devices, not by a write
    // of this session; the poll below brings them.
    const auto datasource = watch(locationTrackingDataSourceProvider);
    // One poll per build: a rebuild or the map's closing ends this one's ticks and answers.
    auto live = std::make_shared<bool>(true);
    _live = live;
    auto timer = std::make_shared<QTimer>();
    timer->setInterval(kTeamPoll);
    QTimer *ticking = timer.get();
    QObject::connect(ticking, &QTimer::timeout, ticking, [this, live, ticking] {
        if (*live)
            runForOwner(ticking, [this] { return poll(); });
    });
    timer->start();
    onDispose([timer, live] {
        *live = false;
        timer->stop();
    });
    co_return co_await datasource->getTeamLocations();
}

QCoro::Task<> TeamLocationsNotifier::poll()
{
    const std::shared_ptr<bool> live = _live;
    if (!live || !*live)
        co_return;
    const auto datasource = read(locationTrackingDataSourceProvider);
    try {
        QList<TeamMemberLocation> team = co_await datasource->getTeamLocations();
        if (*live)
            setData(std::move(team));
    } catch (...) {
        if (*live)
            debugLog(u"📍 Error polling team locations: "_s
                + friendlyErrorMessage(std::current_exception()));
    }
}
