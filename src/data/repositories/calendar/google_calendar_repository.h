#pragma once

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

struct GoogleCalendarAccountCalendars;
struct GoogleCalendarEvent;
struct RepositoryRequest;

// The company's connection to Google Calendar: its accounts, and whether any is connected.
struct GoogleCalendarStatus {
    QList<GoogleCalendarAccount> accounts;
    bool connected = false;

    bool operator==(const GoogleCalendarStatus &) const = default;
};

// How an account pushes activities to Google; each value is sent only when given.
struct GoogleSyncSettings {
    std::optional<QString> syncScope;
    std::optional<QString> eventVisibility;
    std::optional<bool> visibleToTeam;
    std::optional<QList<qint64>> visibleToUserIds;
    // Without a list, sends the list as null so that every member sees the events again.
    bool clearVisibleToUserIds = false;
};

// The company's Google Calendar integration on the backend. Every request names the company
// when one is set. Failures reach the caller as they happened: the HTTP client's own, or the
// type failure of a reply of the wrong shape.
class GoogleCalendarRepository {
public:
    using Json = nlohmann::ordered_json;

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
    QCoro::Task<Json> send(RepositoryRequest request);
    QCoro::Task<Json> getWithCompany(QString path, QList<QPair<QString, QString>> query);
    void addCompany(Json &body) const;

    std::shared_ptr<http::Client> _client;
    std::optional<QString> _companyId;
};
