/*
 * Sends the requests of the Google Calendar integration and hands reply bodies on unparsed. Reads
 * go through getWithCompany, which adds the company to the query; writes build a JSON object and
 * pass it to addCompany before sending. A new request should take one of these two ways, or it
 * will not name the company. The company is set at construction and no method here changes it, so
 * another company needs another instance.
 */
#include "data/datasources/calendar/google_calendar_datasource.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/calendar/calendar_api.h"

#include "http/client.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

Json syncSettingsBody(const QString &accountId, bool syncToGoogle,
    const std::optional<QString> &syncCalendarId, const GoogleSyncSettings &settings)
{
    Json body = Json::object();
    body["account_id"] = accountId;
    body["sync_to_google"] = syncToGoogle;
    // This key is written with or without a calendar id, unlike the settings below, which are left
    // out when unset.
    body["sync_calendar_id"] = jsonio::write(syncCalendarId);
    if (settings.syncScope)
        body["sync_scope"] = *settings.syncScope;
    if (settings.eventVisibility)
        body["event_visibility"] = *settings.eventVisibility;
    if (settings.visibleToTeam)
        body["visible_to_team"] = *settings.visibleToTeam;
    // Three outcomes: a list is sent as it is, even an empty one; no list with the clear flag
    // sends null; neither leaves the key out. The list wins over the flag, so {5, 8} with the flag
    // set still sends [5, 8].
    if (settings.visibleToUserIds)
        body["visible_to_user_ids"] = jsonio::write(*settings.visibleToUserIds);
    else if (settings.clearVisibleToUserIds)
        body["visible_to_user_ids"] = nullptr;
    return body;
}

} // namespace

GoogleCalendarDatasource::GoogleCalendarDatasource(
    std::shared_ptr<http::Client> client, std::optional<QString> companyId)
    : _client(std::move(client))
    , _companyId(std::move(companyId))
{ }

QCoro::Task<Json> GoogleCalendarDatasource::getWithCompany(
    QString path, QList<QPair<QString, QString>> query)
{
    // `query` is this coroutine's own copy, so appending leaves the caller's list alone. The
    // company goes last, after start_date and end_date for getEvents.
    if (_companyId)
        query.append({ u"company_id"_s, *_companyId });
    const http::Response response = co_await _client->get(path, query);
    co_return response.data;
}

void GoogleCalendarDatasource::addCompany(Json &body) const
{
    // Tests whether an id is present, not what it holds. `body` must be an object, since nlohmann
    // throws when a string key is used on an array or a plain value.
    if (_companyId)
        body["company_id"] = *_companyId;
}

QCoro::Task<Json> GoogleCalendarDatasource::getStatus()
{
    const QString path = calendarapi::googleCalendarStatus.path();
    co_return co_await getWithCompany(path, {});
}

QCoro::Task<Json> GoogleCalendarDatasource::listAllCalendars()
{
    const QString path = calendarapi::googleCalendarCalendars.path();
    co_return co_await getWithCompany(path, {});
}

QCoro::Task<Json> GoogleCalendarDatasource::getEvents(QString startDate, QString endDate)
{
    const QString path = calendarapi::googleCalendarEvents.path();
    const QList<QPair<QString, QString>> query { { u"start_date"_s, startDate },
        { u"end_date"_s, endDate } };
    co_return co_await getWithCompany(path, query);
}

QCoro::Task<> GoogleCalendarDatasource::updateSelectedCalendars(
    QString accountId, QStringList calendars)
{
    Json fields = Json::object();
    fields["account_id"] = accountId;
    // The list is sent even when empty, so the request always states the full selection passed in.
    fields["calendars"] = jsonio::write(calendars);
    addCompany(fields);
    co_await _client->put(calendarapi::googleCalendarCalendars.path(), fields);
}

QCoro::Task<Json> GoogleCalendarDatasource::updateSyncSettings(QString accountId, bool syncToGoogle,
    std::optional<QString> syncCalendarId, GoogleSyncSettings settings)
{
    Json fields = syncSettingsBody(accountId, syncToGoogle, syncCalendarId, settings);
    addCompany(fields);
    const http::Response response
        = co_await _client->put(calendarapi::googleCalendarSyncSettings.path(), fields);
    co_return response.data;
}

QCoro::Task<Json> GoogleCalendarDatasource::getAuthUrl(std::optional<QString> redirectAfter)
{
    // Without a redirect the query starts empty and may end up holding only the company.
    QList<QPair<QString, QString>> query;
    if (redirectAfter)
        query.append({ u"redirect_after"_s, *redirectAfter });
    const QString path = calendarapi::googleCalendarAuthUrl.path();
    co_return co_await getWithCompany(path, query);
}

QCoro::Task<> GoogleCalendarDatasource::disconnect(
    std::optional<QString> accountId, bool removeEvents)
{
    Json fields = Json::object();
    // Without an account id the key is left out, so the request names no account; remove_events is
    // sent either way, true or false.
    if (accountId)
        fields["account_id"] = *accountId;
    addCompany(fields);
    fields["remove_events"] = removeEvents;
    co_await _client->deleteRequest(calendarapi::googleCalendarDisconnect.path(), fields);
}
