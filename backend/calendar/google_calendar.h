#pragma once

#include "backend/server/body_shape.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

struct Session;

/// Each member's Google accounts as the stand-in plays Google: an account is made by the
/// consent page, has two calendars (its primary one and a "Jobs" one) and takes the member's
/// activities when its sync is on. Nothing leaves the stand-in. An account is its member's
/// alone: another member's account id is 404.
class GoogleCalendar {
public:
    GoogleCalendar(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// Records a new account for the user (what Allow on the consent page does).
    void connect(std::int64_t companyId, std::int64_t userId);

    /// GET /google-calendar/status: the session's accounts and whether there is one.
    Response status(const Session &session);
    /// GET /google-calendar/calendars: each account's calendars and the ones it reads.
    Response calendars(const Session &session);
    /// PUT /google-calendar/calendars: the calendars an account reads, all of them its own.
    Response selectCalendars(const Session &session, const Request &request);
    /// PUT /google-calendar/sync-settings: the account's settings; with the sync on, the
    /// activities are pushed at once and the reply counts them (`pushed`).
    Response syncSettings(const Session &session, const Request &request);
    /// POST /google-calendar/sync: pushes the activities to an account whose sync is on.
    Response push(const Session &session, const Request &request);
    /// GET /google-calendar/events: the events of the read calendars; the stand-in's calendars
    /// hold none but those pushed from here, which the calendar shows as its own.
    static Response events();
    /// DELETE /google-calendar/disconnect: one account (`account_id`), else all the session's;
    /// their pushed events are removed with `remove_events` true, else kept. The reply counts
    /// both.
    Response disconnect(const Session &session, const Request &request);

    static const BodyShape &calendarsBody();
    static const BodyShape &syncSettingsBody();
    static const BodyShape &pushBody();
    static const BodyShape &disconnectBody();

private:
    Json requireAccount(const Session &session, const Json &body);
    std::vector<Json> accountsOf(const Session &session);
    // Pushes the activities the account's scope takes into its calendar; the number pushed.
    std::int64_t pushActivities(const Session &session, const Json &account);
    std::vector<Json> eventsOf(std::int64_t companyId, std::int64_t accountId);

    Database &_db;
    Records &_records;
};

} // namespace backend
