/*
 * Turns the raw JSON replies of the Google Calendar datasource into typed records. The reading
 * methods hold the awaited body in a local and pick fields out of it through the shared JSON
 * helpers, while updateSelectedCalendars and disconnect just await completion. The status and the
 * calendar list are read from `data` or, without it, from the body itself; events and the consent
 * page address are read without that fallback.
 */
#include "data/repositories/calendar/google_calendar_repository.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/calendar/google_calendar_datasource.h"
#include "data/models/calendar/google_calendar.h"
#include "data/models/calendar/google_calendar_event.h"
#include "data/wire/reply_shapes.h"

using Json = nlohmann::ordered_json;

namespace {

// The reply's `data` object, else the body itself, which must then be an object.
const Json &dataOrBody(const Json &body)
{
    // The result refers into `body`, so the caller must keep the body alive for as long as it uses
    // the reference.
    const Json *data = replyshape::optionalDataObject(body);
    return data ? *data : body;
}

} // namespace

GoogleCalendarRepository::GoogleCalendarRepository(
    std::shared_ptr<GoogleCalendarDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

// The company id goes to the datasource alone; this class keeps no copy.
GoogleCalendarRepository::GoogleCalendarRepository(
    std::shared_ptr<http::Client> client, std::optional<QString> companyId)
    : GoogleCalendarRepository(
        std::make_shared<GoogleCalendarDatasource>(std::move(client), std::move(companyId)))
{ }

QCoro::Task<GoogleCalendarStatus> GoogleCalendarRepository::getStatus()
{
    // Held in a named local because `status` refers into it; binding dataOrBody to the awaited
    // temporary would leave a dangling reference.
    const Json body = co_await _datasource->getStatus();
    const Json &status = dataOrBody(body);
    // `connected` is read from its own field and not worked out from `accounts`, so the two can
    // disagree if the reply does.
    co_return GoogleCalendarStatus {
        .accounts = jsonio::readRecordList<GoogleCalendarAccount>(status, "accounts"),
        .connected = jsonio::isTrue(status, "connected"),
    };
}

QCoro::Task<QList<GoogleCalendarAccountCalendars>> GoogleCalendarRepository::listAllCalendars()
{
    const Json body = co_await _datasource->listAllCalendars();
    co_return jsonio::readRecordList<GoogleCalendarAccountCalendars>(dataOrBody(body), "accounts");
}

QCoro::Task<QList<GoogleCalendarEvent>> GoogleCalendarRepository::getEvents(
    QString startDate, QString endDate)
{
    const Json body = co_await _datasource->getEvents(std::move(startDate), std::move(endDate));
    co_return jsonio::readRecordList<GoogleCalendarEvent>(
        replyshape::dataObjectOrEmpty(body), "events");
}

QCoro::Task<> GoogleCalendarRepository::updateSelectedCalendars(
    QString accountId, QStringList calendars)
{
    co_await _datasource->updateSelectedCalendars(std::move(accountId), std::move(calendars));
}

QCoro::Task<Json> GoogleCalendarRepository::updateSyncSettings(QString accountId, bool syncToGoogle,
    std::optional<QString> syncCalendarId, GoogleSyncSettings settings)
{
    const Json body = co_await _datasource->updateSyncSettings(
        std::move(accountId), syncToGoogle, std::move(syncCalendarId), std::move(settings));
    co_return replyshape::bodyObject(body);
}

QCoro::Task<QString> GoogleCalendarRepository::getAuthUrl(std::optional<QString> redirectAfter)
{
    const Json body = co_await _datasource->getAuthUrl(std::move(redirectAfter));
    co_return jsonio::readString(replyshape::dataObjectOrEmpty(body), "url");
}

QCoro::Task<> GoogleCalendarRepository::disconnect(
    std::optional<QString> accountId, bool removeEvents)
{
    co_await _datasource->disconnect(std::move(accountId), removeEvents);
}
