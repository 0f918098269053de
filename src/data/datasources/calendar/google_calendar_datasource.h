#pragma once

#include "data/datasources/calendar/google_calendar_requests.h"

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace http {
class Client;
}

// The requests of the company's Google Calendar integration. Every request names the company
// when one is set; each answers the reply's body, which the caller reads. Failures reach the
// caller as the HTTP client reports them.
class GoogleCalendarDatasource {
public:
    using Json = nlohmann::ordered_json;

    GoogleCalendarDatasource(
        std::shared_ptr<http::Client> client, std::optional<QString> companyId);

    QCoro::Task<Json> getStatus();
    QCoro::Task<Json> listAllCalendars();
    // Dates as yyyy-MM-dd.
    QCoro::Task<Json> getEvents(QString startDate, QString endDate);
    QCoro::Task<> updateSelectedCalendars(QString accountId, QStringList calendars);
    QCoro::Task<Json> updateSyncSettings(QString accountId, bool syncToGoogle,
        std::optional<QString> syncCalendarId, GoogleSyncSettings settings);
    QCoro::Task<Json> getAuthUrl(std::optional<QString> redirectAfter);
    QCoro::Task<> disconnect(std::optional<QString> accountId, bool removeEvents);

private:
    QCoro::Task<Json> getWithCompany(QString path, QList<QPair<QString, QString>> query);
    void addCompany(Json &body) const;

    std::shared_ptr<http::Client> _client;
    std::optional<QString> _companyId;
};
