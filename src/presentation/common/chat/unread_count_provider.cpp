/*
 * Holds two polled unread counts, the user's overall one and that of a single project. In both,
 * `build` starts the timer and makes the first read, and each tick reads again and publishes only
 * a difference. Every build takes a new generation number, and an answer that arrives under an
 * older one is dropped. The overall count can also be lowered locally or read again on demand
 * between ticks.
 */
#include "presentation/common/chat/unread_count_provider.h"

#include "core/errors/failure_log.h"
#include "core/network/app_state_tracker.h"
#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_dependencies.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include <QDebug>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Whether the signed-in user's company role may read messages; a company without a permission
// map lets everyone.
bool mayReadMessages(const AuthCompany &company)
{
    static const PermissionDependencies dependencies;
    return !company.userPermissions || company.hasPermission(u"messages.view"_s, dependencies);
}

// The overall count, or none when it fails to arrive (logged).
QCoro::Task<std::optional<qint64>> readUnreadCount(std::shared_ptr<MessageDataSource> dataSource)
{
    // Any failure becomes an empty result, so each caller picks its own fallback: `build` takes 0,
    // while `poll` and `refresh` stay with the held count.
    try {
        co_return co_await dataSource->getUnreadCount();
    } catch (...) {
        qWarning().noquote() << u"UnreadCount: Error fetching count: "_s
                + describeFailure(std::current_exception());
        co_return std::nullopt;
    }
}

} // namespace

QCoro::Task<qint64> UnreadCount::build()
{
    reads({ backendresource::conversations });
    // Raised before the early return below, so a poll still on its way from the build before can't
    // overwrite the 0 given there.
    const quint64 generation = ++_generation;
    // The earlier build's timer has to stop here, as the early return sets up no new one and the
    // old one would go on polling.
    _poll.reset();
    const std::optional<AuthUser> user = watch(signedInAuthUserProvider);
    if (!user || !user->company || !mayReadMessages(*user->company))
        co_return 0;
    const auto dataSource = watch(messageDataSourceProvider);
    // Started before the first read is awaited, so a first read that fails and gives 0 is made
    // good by a later tick.
    _poll = foregroundPeriodic(read(appStateTrackerProvider), read(appClockProvider), kPollPeriod,
        [this, generation] { poll(generation); });
    onDispose([this] { _poll.reset(); });
    const std::optional<qint64> count = co_await readUnreadCount(dataSource);
    co_return count.value_or(0);
}

// A tick: the new count replaces the held one when it differs; a failed read keeps it.
QCoro::Task<> UnreadCount::poll(quint64 generation)
{
    const auto self = shared_from_this();
    const std::optional<qint64> count = co_await readUnreadCount(read(messageDataSourceProvider));
    if (!count || !mounted() || generation != _generation)
        co_return;
    // When no value is held yet, this differs from any count that arrived, which is then
    // published.
    if (state().valueOrNull() != count)
        setData(*count);
}

QCoro::Task<> UnreadCount::refresh()
{
    const auto self = shared_from_this();
    if (!mounted())
        co_return;
    // Taken before the wait: if the notifier is built again meanwhile, the newer build's count
    // stands and this answer is dropped.
    const quint64 generation = _generation;
    const auto dataSource = read(messageDataSourceProvider);
    // Remembered before the state turns to loading, so that a failed read puts the old count back
    // and ends the loading state.
    const qint64 held = state().valueOr(0);
    setState(state().asLoading());
    const std::optional<qint64> count = co_await readUnreadCount(dataSource);
    if (mounted() && generation == _generation)
        setData(count.value_or(held));
}

void UnreadCount::decrementBy(qint64 n)
{
    if (n <= 0 || !mounted())
        return;
    const qint64 current = state().valueOr(0);
    // With 5 held, lowering by 3 gives 2; with 2 held, lowering by 5 would give -3 and is held at
    // 0.
    setData(std::clamp<qint64>(current - n, 0, current));
}

QCoro::Task<ProjectUnreadCounts> ProjectUnreadCount::build()
{
    reads({ backendresource::conversations });
    const quint64 generation = ++_generation;
    // As in `UnreadCount`, the old timer goes before the sign-in check, so nothing is polled while
    // nobody is signed in.
    _poll.reset();
    if (!watch(signedInAuthUserProvider))
        co_return {};
    _poll = foregroundPeriodic(read(appStateTrackerProvider), read(appClockProvider), kPollPeriod,
        [this, generation] { poll(generation); });
    onDispose([this] { _poll.reset(); });
    const std::optional<ProjectUnreadCounts> counts = co_await fetchCounts();
    co_return counts.value_or(ProjectUnreadCounts {});
}

// The project's counts, or none when they fail to arrive (logged).
QCoro::Task<std::optional<ProjectUnreadCounts>> ProjectUnreadCount::fetchCounts()
{
    const auto dataSource = read(messageDataSourceProvider);
    try {
        co_return co_await dataSource->getProjectUnreadCount(_projectId);
    } catch (...) {
        qWarning().noquote() << u"ProjectUnreadCount: Error fetching count: "_s
                + describeFailure(std::current_exception());
        co_return std::nullopt;
    }
}

QCoro::Task<> ProjectUnreadCount::poll(quint64 generation)
{
    // Needed across `fetchCounts` too, which is a coroutine of this object and uses its members.
    const auto self = shared_from_this();
    const std::optional<ProjectUnreadCounts> counts = co_await fetchCounts();
    if (!counts || !mounted() || generation != _generation)
        co_return;
    const auto &held = state().valueOrNull();
    // Only the two parts are compared. With nothing held yet, the fetched counts are published
    // whatever they are.
    if (held && held->team == counts->team && held->client == counts->client)
        co_return;
    setData(*counts);
}
