/*
 * Loads the zone data once per database and turns zone names into QTimeZone values. The first
 * initialize() runs load(), and later callers wait on the shared LoadState until it is finished.
 * Lookups read only the loaded flag, so they can be called at any time. TimezoneService forwards
 * to one shared database.
 */
#include "core/services/timezone_service.h"

#include "core/tasks/next_turn.h"

#include <QDebug>

#include <exception>

using namespace Qt::StringLiterals;

TimezoneDatabase::TimezoneDatabase(Source source)
    : _source(std::move(source))
{ }

QList<QByteArray> TimezoneDatabase::systemZones()
{
    return QTimeZone::availableTimeZoneIds();
}

QCoro::Task<> TimezoneDatabase::initialize()
{
    // The coroutine keeps its own reference to the state, so the flags outlive the database object
    // if that goes away during a wait.
    const std::shared_ptr<LoadState> state = _state;
    if (!state->started) {
        // Set before the first suspension, so a caller arriving during the load waits instead of
        // starting a second one.
        state->started = true;
        co_await load(state, _source);
        co_return;
    }
    while (!state->finished)
        co_await nextTurn();
}

QCoro::Task<> TimezoneDatabase::load(std::shared_ptr<LoadState> state, Source source)
{
    // The first caller returns before the data is read, as a load from storage would.
    co_await nextTurn();
    try {
        // The list only proves that zone data exists; it is not kept, and getLocation() asks
        // QTimeZone directly.
        if (source().isEmpty())
            throw std::runtime_error("no zone data installed");
        state->loaded = true;
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"[TimezoneService] Timezone database failed to load: "_s
                + QString::fromUtf8(failure.what());
    }
    // Set after success and failure alike, or the callers waiting in initialize() would never
    // resume. A failed load is not tried again.
    state->finished = true;
}

QTimeZone TimezoneDatabase::getLocation(const QString &name) const
{
    if (!_state->loaded) {
        qDebug().noquote() << u"[TimezoneService] Timezone database not loaded, \""_s + name
                + u"\" shown in UTC"_s;
        return QTimeZone::utc();
    }
    const QByteArray id = name.toUtf8();
    // The list names each zone once; its other names ("Etc/UTC", "US/Eastern") are links the
    // zone data resolves too.
    QTimeZone zone(id);
    if (zone.isValid())
        return zone;
    qDebug().noquote() << u"[TimezoneService] Unknown timezone \""_s + name + u"\", using local"_s;
    return QTimeZone::utc();
}

QDateTime TimezoneDatabase::convertToTimezone(const QDateTime &instant, const QString &name) const
{
    return instant.toUTC().toTimeZone(getLocation(name));
}

TimezoneDatabase &TimezoneService::database()
{
    static TimezoneDatabase shared;
    return shared;
}

QCoro::Task<> TimezoneService::initialize()
{
    return database().initialize();
}

QTimeZone TimezoneService::getLocation(const QString &name)
{
    return database().getLocation(name);
}

QDateTime TimezoneService::convertToTimezone(const QDateTime &instant, const QString &name)
{
    return database().convertToTimezone(instant, name);
}

QString TimezoneService::resolveCompanyTimezone(
    const std::optional<QString> &companyZone, const std::optional<QString> &userZone)
{
    const QString company = companyZone.value_or(QString()).trimmed();
    const QString user = userZone.value_or(QString()).trimmed();
    if (company.isEmpty())
        return user.isEmpty() ? u"UTC"_s : user;
    // A company on "utc" with a user on "America/Sao_Paulo" gives the user's zone; without a user
    // zone the company's own spelling is returned.
    if (company.toUpper() == u"UTC"_s && !user.isEmpty())
        return user;
    return company;
}
