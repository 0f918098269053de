#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;
class Resources;

/// The settings sections whose stored form is more than the body sent: calendar settings per
/// facility and their holidays by date, kanban card styles, onboarding dismissals (each read as
/// its defaults until saved); and the addresses of a client, of which one at most is the
/// primary and one the billing address.
class Settings {
public:
    Settings(Database &db, Records &records, Resources &resources)
        : _db(db)
        , _records(records)
        , _resources(resources)
    { }

    /// The company of a /companies/{id}/settings/... path: 404 unless the session's user is its
    /// member. Plain sections stay stored documents, which the rows below serve.
    std::int64_t memberCompany(const Session &session, const QString &companyId);
    /// /companies/{id}/settings/calendar (GET, PUT or PATCH), POST .../calendar/holidays and
    /// DELETE .../calendar/holidays/{date}, of the company or of the facility that the query or
    /// the body names.
    Response calendar(std::int64_t companyId, const Request &request);
    Response addHoliday(std::int64_t companyId, const Request &request);
    Response removeHoliday(std::int64_t companyId, const QString &date, const Request &request);
    /// Any other method or path under the calendar settings (`rest` is the path below it), read
    /// as the others are and then refused: 405 on the holidays, 501 elsewhere.
    [[noreturn]] void refuseCalendar(
        std::int64_t companyId, const Request &request, const QStringList &rest);
    /// /companies/{id}/settings/activity-colors: the colours the company gave the built-in kinds
    /// of activity, `colors` from a kind's key to its colour, none until it chooses one.
    Response activityColors(std::int64_t companyId, const Request &request);
    /// /companies/{id}/settings/kanban-card-styles and POST .../onboarding/dismiss-item.
    Response cardStyles(std::int64_t companyId, const Request &request);
    /// /companies/{id}/settings/shop: the shop's capacity and shifts, and the boards every user
    /// of the company cuts from, answered whole: the members the company chose over the defaults
    /// of its measuring system. A change of the stock names only its changed members; a null
    /// stock goes back to the defaults.
    Response shop(std::int64_t companyId, const Request &request);
    Response dismissItem(std::int64_t companyId, const Request &request);
    /// /companies/{id}/settings/notifications: the company's notification defaults, read as the
    /// defaults until saved. A change names only what changed: its objects merge into the stored
    /// ones at every depth, so one type's entry leaves the group's other types as they were.
    Response notifications(std::int64_t companyId, const Request &request);
    /// /companies/{id}/settings/sms: `settings` (the switch, the chosen events, the sandbox and
    /// its verified numbers) beside `available_events`, the events a text message can follow;
    /// a change may choose only among those.
    Response sms(std::int64_t companyId, const Request &request);
    /// /clients/{id}/addresses and /clients/{id}/addresses/{address} (`addressId`): the stored
    /// collection, read under `addresses`, whose written address keeps its flags.
    Response address(const Session &session, std::int64_t clientId, const Request &request,
        const std::optional<QString> &addressId);

private:
    struct CalendarRequest {
        Json body; // without `facility_id`; empty for a read or a deletion
        std::optional<std::int64_t> facility; // none: the company's own calendar
    };
    CalendarRequest calendarRequest(std::int64_t companyId, const Request &request);
    static Json holidaysOf(const Json &data);
    /// A facility's holidays: the company's, less those the facility took out or holds in its
    /// own way (`own`'s `removed` dates and `added` holidays), then its added ones.
    static Json facilityHolidays(const Json &company, const Json &own);
    /// The holidays but those of `date`.
    static Json holidaysBut(const Json &holidays, const std::string &date);
    /// The shop settings as answered: the stored stock's members over its system's defaults.
    Json shopAnswer(std::int64_t companyId, Json stored);

    std::optional<Json> load(std::int64_t companyId, const std::string &name);
    void store(std::int64_t companyId, const std::string &name, const Json &data);
    /// The company's facility that `facilityId` names, if it has one of that id.
    std::optional<std::int64_t> companyFacility(std::int64_t companyId, const QString &facilityId);
    static std::string facilityCalendarName(std::int64_t facilityId);
    /// The company's calendar settings: what it saved over the defaults.
    Json companyCalendar(std::int64_t companyId);
    /// The calendar settings as read: the company's, with a facility's own values over them.
    Json calendarOf(std::int64_t companyId, std::optional<std::int64_t> facility);
    /// Stores the changed members and answers the settings as read.
    Json changeCalendar(
        std::int64_t companyId, std::optional<std::int64_t> facility, const Json &changes);

    Database &_db;
    Records &_records;
    Resources &_resources;
};

} // namespace backend
