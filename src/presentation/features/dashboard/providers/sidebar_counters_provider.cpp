/*
 * Keeps the sidebar's counters current while the user has an active company. build() opens a
 * session with a poll timer, a debounce timer and a listener for API writes, then fetches the
 * first counts; later polls and matching writes go through refresh(), which publishes with
 * setData(). Requests in flight share ownership of the session and may finish after it was
 * replaced, so isCurrent() decides whether their result still counts.
 */
#include "presentation/features/dashboard/providers/sidebar_counters_provider.h"

#include "core/network/api_mutation_events.h"
#include "core/network/app_state_tracker.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/reports/sidebar_counters_datasource.h"
#include "data/datasources/reports/sidebar_counters_datasource_provider.h"
#include "presentation/common/session/session_user_provider.h"

#include "http/failure.h"

#include <QPointer>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const ProviderRegistration kSidebarCountersRegistration(
    u"sidebarCountersProvider"_s, sidebarCountersProvider);

// Matched as substrings, so "/invoices" also covers "/invoices/12/send"; the leading slash keeps
// "/prepayments" from matching "/payments".
const QStringList kCountedFragments { u"/activities"_s, u"/reminders"_s, u"/invoices"_s,
    u"/payments"_s, u"/purchase-requisitions"_s, u"/purchase-orders"_s, u"/vendor-bills"_s,
    u"/piece-holds"_s, u"/social-media"_s };

bool hasActiveCompany(const std::optional<AuthUser> &user)
{
    return user && user->company.has_value();
}

} // namespace

// One build's timers and listener. Work in flight holds it, so it outlives the holder; `owner`
// is cleared when the build is replaced or the holder goes.
struct SidebarCounters::Session {
    SidebarCounters *owner = nullptr;
    std::shared_ptr<SidebarCountersDataSource> counters;
    std::unique_ptr<QTimer> periodic;
    QTimer debounce;
    // Declared after `debounce` and so destroyed before it, which drops the connection whose slot
    // holds a raw pointer to that timer.
    QObject listener;
    QMetaObject::Connection changes;
};

SidebarCounters::~SidebarCounters()
{
    endSession();
}

void SidebarCounters::endSession()
{
    // `owner` is cleared before the reset because a running fetch may keep the session alive and
    // must then see that it is no longer current. Without a session this does nothing, so repeated
    // calls are harmless.
    if (_session) {
        _session->owner = nullptr;
        _session->periodic.reset();
        _session->debounce.stop();
        QObject::disconnect(_session->changes);
        _session.reset();
    }
}

bool SidebarCounters::touchesCounts(const QString &path)
{
    for (const QString &fragment : kCountedFragments) {
        if (path.contains(fragment))
            return true;
    }
    return false;
}

SidebarCounts SidebarCounters::countsFrom(const nlohmann::ordered_json &reply)
{
    if (!reply.is_object())
        throw std::invalid_argument("the counters reply is not an object");
    // A missing or null `data` gives no counts, whereas a reply of the wrong shape throws.
    const auto data = reply.find("data");
    if (data == reply.end() || data->is_null())
        return {};
    if (!data->is_object())
        throw std::invalid_argument("the counters are not an object");
    SidebarCounts counts;
    for (const auto &[key, value] : data->items()) {
        if (value.is_null()) {
            counts.insert(QString::fromStdString(key), 0);
        } else if (value.is_number()) {
            // Truncation goes towards zero: 3.9 becomes 3 and -2.7 becomes -2.
            counts.insert(QString::fromStdString(key), int(std::trunc(value.get<double>())));
        } else {
            throw std::invalid_argument("the counter " + key + " is not a number");
        }
    }
    return counts;
}

// Kept: no reads(...): the counts follow every write whose path touches them (touchesCounts) and
// a poll each minute, since the backend also changes them of its own accord.
QCoro::Task<SidebarCounts> SidebarCounters::build()
{
    // Ended first so that the old timers stop even if the user now has no company.
    endSession();
    if (!hasActiveCompany(watch(sessionUserProvider)))
        co_return SidebarCounts {};

    auto current = std::make_shared<Session>();
    current->owner = this;
    current->counters = read(sidebarCountersDataSourceProvider);
    // The session owns its timers, so callbacks holding it strongly would form a cycle that is
    // never freed.
    const std::weak_ptr<Session> weak = current;
    current->periodic = foregroundPeriodic(read(appStateTrackerProvider), 60s, [weak] {
        if (const auto session = weak.lock())
            refresh(session);
    });
    current->debounce.setSingleShot(true);
    current->debounce.setInterval(500ms);
    QObject::connect(&current->debounce, &QTimer::timeout, &current->listener, [weak] {
        if (const auto session = weak.lock())
            refresh(session);
    });
    // start() restarts a running timer: writes at 0, 300 and 600 ms lead to a single fetch at 1100
    // ms.
    current->changes
        = QObject::connect(read(apiMutationEventsProvider).get(), &ApiMutationEvents::changed,
            &current->listener, [debounce = &current->debounce](const QString &path) {
                if (touchesCounts(path))
                    debounce->start();
            });
    _session = current;
    onDispose([weak] {
        const auto session = weak.lock();
        if (session && session->owner)
            session->owner->endSession();
    });
    co_return co_await fetch(current);
}

bool SidebarCounters::isCurrent(const Session &session)
{
    return session.owner && session.owner->mounted() && session.owner->_session.get() == &session;
}

QCoro::Task<SidebarCounts> SidebarCounters::fetch(std::shared_ptr<Session> session)
{
    if (!isCurrent(*session))
        co_return SidebarCounts {};
    try {
        auto fetching = session->counters->getCounters();
        const nlohmann::ordered_json reply = co_await std::move(fetching);
        co_return countsFrom(reply);
    } catch (const http::Failure &) {
        // The holder may have gone during the await, so `owner` is checked again before use. Only
        // http::Failure falls back to the last counts; the exception for a malformed reply passes
        // on to the caller.
        if (!isCurrent(*session))
            co_return SidebarCounts {};
        co_return session->owner->valueOr({});
    }
}

void SidebarCounters::refresh(const std::shared_ptr<Session> &session)
{
    runForOwner(&session->listener, [session]() -> QCoro::Task<void> {
        SidebarCounts counts = co_await fetch(session);
        // A result that arrives after the session was replaced is dropped, so it cannot overwrite
        // newer counts.
        if (isCurrent(*session))
            session->owner->setData(std::move(counts));
    });
}

int sidebarCount(const state::AsyncValue<SidebarCounts> &counts, const QString &key)
{
    const auto &known = counts.valueOrNull();
    return known ? known->value(key, 0) : 0;
}
