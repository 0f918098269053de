#pragma once

#include "data/datasources/calendar/google_calendar_requests.h"
#include "data/models/calendar/google_calendar_account.h"

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace http {
class Client;
}

class GoogleCalendarDatasource;
struct GoogleCalendarAccountCalendars;
struct GoogleCalendarEvent;

// The company's connection to Google Calendar: its accounts, and whether any is connected.
struct GoogleCalendarStatus {
    QList<GoogleCalendarAccount> accounts;
    bool connected = false;

    bool operator==(const GoogleCalendarStatus &) const = default;
};

// The company's Google Calendar integration on the backend. Every request names the company
// when one is set. Failures reach the caller as they happened: the HTTP client's own, or the
// type failure of a reply of the wrong shape.
class GoogleCalendarRepository {
public:
    using Json = nlohmann::ordered_json;

    explicit GoogleCalendarRepository(std::shared_ptr<GoogleCalendarDatasource> datasource);
    GoogleCalendarRepository(
        std::shared_ptr<http::Client> client, std::optional<QString> companyId);

    QCoro::Task<GoogleCalendarStatus> getStatus();
    QCoro::Task<QList<GoogleCalendarAccountCalendars>> listAllCalendars();
    // Dates as yyyy-MM-dd.
    QCoro::Task<QList<GoogleCalendarEvent>> getEvents(QString startDate, QString endDate);
    // `calendars` is the whole selection after the change.
    QCoro::Task<> updateSelectedCalendars(QString accountId, QStringList calendars);
    QCoro::Task<Json> updateSyncSettings(QString accountId, bool syncToGoogle,
        std::optional<QString> syncCalendarId, GoogleSyncSettings settings = {});
    // The address of the consent page that connects a new account.
    QCoro::Task<QString> getAuthUrl(std::optional<QString> redirectAfter = std::nullopt);
    // Without an account, the company's whole connection.
    QCoro::Task<> disconnect(
        std::optional<QString> accountId = std::nullopt, bool removeEvents = false);

private:
    std::shared_ptr<GoogleCalendarDatasource> _datasource;
};
