#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/sealed_box.h"

#include <QString>

#include <cstdint>

namespace backend {

struct Session;

/// Each member's calendar feed in each of their companies: a private address that calendar
/// programs, which cannot sign in, read the member's activities of that company from. The
/// address is the key: its token is random, kept as a hash to find the feed by and sealed to show
/// it again to its member, never logged, and a new one ends the old one of that company.
class CalendarFeed {
public:
    CalendarFeed(Database &db, Records &records, const SealedBox &box)
        : _db(db)
        , _records(records)
        , _box(box)
    { }

    /// The origin (scheme, host, port) of the addresses handed out (`--public-origin`).
    void setPublicOrigin(QString origin) { _origin = std::move(origin); }

    /// GET /calendar-feed: the session's feed, its `url` and `webcal_url` null when it has none.
    Response state(const Session &session);
    /// POST /calendar-feed: a new address for the session's feed, which ends the previous one.
    Response renew(const Session &session);
    /// DELETE /calendar-feed: the feed is off and its address answers 404.
    Response turnOff(const Session &session);
    /// GET /calendar-feed/{token}.ics, without a session: the member's activities as an
    /// iCalendar document in the company's time zone; 404 for an address that is unknown,
    /// renewed, turned off or past its end, or whose member has left the company.
    Response serve(const QString &file);

    /// Keeps `token` as the member's feed address until `expiresAt` (seconds since the epoch):
    /// how a new address, and one an older run kept in clear, are stored.
    static void keep(Database &db, Records &records, const SealedBox &box, std::int64_t companyId,
        std::int64_t userId, const QByteArray &token, std::int64_t expiresAt);

private:
    /// The feed's addresses; `withheld`, with their key masked, for whom may not be handed it.
    Response answer(const QByteArray &token, std::int64_t expiresAt, bool withheld = false) const;
    QByteArray calendarOf(std::int64_t companyId, std::int64_t userId);
    // The record of `collection` that `from` names under `key`; an empty object for none.
    Json recordOrNothing(
        std::int64_t companyId, const char *collection, const Json &from, const char *key);

    Database &_db;
    Records &_records;
    const SealedBox &_box;
    QString _origin = QStringLiteral("http://127.0.0.1");
};

} // namespace backend
