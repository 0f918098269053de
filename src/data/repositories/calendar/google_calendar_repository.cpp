#include "data/repositories/calendar/google_calendar_repository.h"

#include "core/network/api_constants.h"
#include "core/utils/json_io.h"
#include "data/models/calendar/google_calendar.h"
#include "data/models/calendar/google_calendar_event.h"
#include "data/repositories/repository_request.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The reply's `data` object, else the body itself, which must then be an object.
const Json &dataOrBody(const Json &body)
{
    const Json *data = replyshape::optionalDataObject(body);
    return data ? *data : body;
}

Json syncSettingsBody(const QString &accountId, bool syncToGoogle,
    const std::optional<QString> &syncCalendarId, const GoogleSyncSettings &settings)
{
    Json body = Json::object();
    body["account_id"] = accountId;
    body["sync_to_google"] = syncToGoogle;
    body["sync_calendar_id"] = jsonio::write(syncCalendarId);
    if (settings.syncScope)
        body["sync_scope"] = *settings.syncScope;
    if (settings.eventVisibility)
        body["event_visibility"] = *settings.eventVisibility;
    if (settings.visibleToTeam)
        body["visible_to_team"] = *settings.visibleToTeam;
    if (settings.visibleToUserIds)
        body["visible_to_user_ids"] = jsonio::write(*settings.visibleToUserIds);
    else if (settings.clearVisibleToUserIds)
        body["visible_to_user_ids"] = nullptr;
    return body;
}

} // namespace

GoogleCalendarRepository::GoogleCalendarRepository(
    std::shared_ptr<http::Client> client, std::optional<QString> companyId)
    : _client(std::move(client))
    , _companyId(std::move(companyId))
{ }

QCoro::Task<Json> GoogleCalendarRepository::send(RepositoryRequest request)
{
    const http::Response response = co_await sendRepositoryRequest(*_client, request);
    co_return response.data;
}

QCoro::Task<Json> GoogleCalendarRepository::getWithCompany(
    QString path, QList<QPair<QString, QString>> query)
{
    if (_companyId)
        query.append({ u"company_id"_s, *_companyId });
    const RepositoryRequest request { "GET", path, {}, query };
    co_return co_await send(request);
}

void GoogleCalendarRepository::addCompany(Json &body) const
{
    if (_companyId)
        body["company_id"] = *_companyId;
}

QCoro::Task<GoogleCalendarStatus> GoogleCalendarRepository::getStatus()
{
    const QString path = ApiConstants::googleCalendarStatus();
    const QList<QPair<QString, QString>> query;
    const Json body = co_await getWithCompany(path, query);
    const Json &status = dataOrBody(body);
    co_return GoogleCalendarStatus {
        .accounts = jsonio::readRecordList<GoogleCalendarAccount>(status, "accounts"),
        .connected = jsonio::isTrue(status, "connected"),
    };
}

QCoro::Task<QList<GoogleCalendarAccountCalendars>> GoogleCalendarRepository::listAllCalendars()
{
    const QString path = ApiConstants::googleCalendarCalendars();
    const QList<QPair<QString, QString>> query;
    const Json body = co_await getWithCompany(path, query);
    co_return jsonio::readRecordList<GoogleCalendarAccountCalendars>(dataOrBody(body), "accounts");
}

QCoro::Task<QList<GoogleCalendarEvent>> GoogleCalendarRepository::getEvents(
    QString startDate, QString endDate)
{
    const QString path = ApiConstants::googleCalendarEvents();
    const QList<QPair<QString, QString>> query { { u"start_date"_s, startDate },
        { u"end_date"_s, endDate } };
    const Json body = co_await getWithCompany(path, query);
    co_return jsonio::readRecordList<GoogleCalendarEvent>(
        replyshape::dataObjectOrEmpty(body), "events");
}

QCoro::Task<> GoogleCalendarRepository::updateSelectedCalendars(
    QString accountId, QStringList calendars)
{
    Json fields = Json::object();
    fields["account_id"] = accountId;
    fields["calendars"] = jsonio::write(calendars);
    addCompany(fields);
    const RepositoryRequest request { "PUT", ApiConstants::googleCalendarCalendars(), fields };
    co_await send(request);
}

QCoro::Task<Json> GoogleCalendarRepository::updateSyncSettings(QString accountId, bool syncToGoogle,
    std::optional<QString> syncCalendarId, GoogleSyncSettings settings)
{
    Json fields = syncSettingsBody(accountId, syncToGoogle, syncCalendarId, settings);
    addCompany(fields);
    const RepositoryRequest request { "PUT", ApiConstants::googleCalendarSyncSettings(), fields };
    const Json body = co_await send(request);
    co_return replyshape::bodyObject(body);
}

QCoro::Task<QString> GoogleCalendarRepository::getAuthUrl(std::optional<QString> redirectAfter)
{
    QList<QPair<QString, QString>> query;
    if (redirectAfter)
        query.append({ u"redirect_after"_s, *redirectAfter });
    const QString path = ApiConstants::googleCalendarAuthUrl();
    const Json body = co_await getWithCompany(path, query);
    co_return jsonio::readString(replyshape::dataObjectOrEmpty(body), "url");
}

QCoro::Task<> GoogleCalendarRepository::disconnect(
    std::optional<QString> accountId, bool removeEvents)
{
    Json fields = Json::object();
    if (accountId)
        fields["account_id"] = *accountId;
    addCompany(fields);
    fields["remove_events"] = removeEvents;
    const RepositoryRequest request { "DELETE", ApiConstants::googleCalendarDisconnect(), fields };
    co_await send(request);
}
