#pragma once

#include "data/datasources/base_datasource.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The addresses of the user's private calendar feed.
struct CalendarFeedLink {
    std::optional<QString> url;
    /// The same feed as a calendar-subscription (webcal) address.
    std::optional<QString> webcalUrl;

    bool operator==(const CalendarFeedLink &) const = default;
};

/// The user's calendar subscription feed, a private link that calendar programs subscribe to.
class CalendarFeedDataSource : public BaseDataSource {
public:
    explicit CalendarFeedDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<CalendarFeedLink> get();
    /// Ends the current link; calendars subscribed to it get nothing more.
    QCoro::Task<> revoke();
    /// A new link in place of the current one.
    QCoro::Task<CalendarFeedLink> regenerate();

private:
    static CalendarFeedLink parse(const Json &body);

    std::shared_ptr<ApiClient> _client;
};
