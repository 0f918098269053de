/*
 * Keeps each member's connected Google calendar accounts as records of the company, and a second
 * set of records that marks which activities were pushed for which account. An account has to be
 * connected first; requests that name one then find it by its id, the session's company and the
 * session's user. Saving settings pushes at once while sync is on, and a separate push request
 * repeats that for an account already syncing. Event records point back to their account by id, so
 * disconnecting goes through them before it removes the account.
 */
#include "backend/calendar/google_calendar.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/activity_rights.h"
#include "backend/team/people.h"

#include <algorithm>

namespace backend {

namespace {

// Both collections are reached through `scopeOf` with a company id, so a record is looked up
// within one company. An event record holds `account_id`, `activity_id` and `calendar_id`.
const char *const kGoogleAccounts = "gcal.accounts";
const char *const kPushedEvents = "gcal.events";
const char *const kPrimaryColour = "#4285f4";
const char *const kJobsColour = "#0b8043";

// The calendar the stand-in's Google adds beside an account's primary one.
std::string jobsCalendarId(const Json &account)
{
    // Derived from the record's id: account 7 gives "jobs-7" before the @. Accounts store this
    // text in `selected_calendars` and `sync_calendar_id`, so a changed format would leave stored
    // choices that `holdsCalendar` no longer accepts.
    return "jobs-" + idText(account["id"]) + "@group.calendar.google.com";
}

// Must list the same ids as `calendarsOf`: the client picks from that list, and `holdsCalendar`
// checks the pick against this one.
std::vector<std::string> calendarIdsOf(const Json &account)
{
    return { textOf(account, "email"), jobsCalendarId(account) };
}

Json calendarsOf(const Json &account)
{
    return Json::array({
        Json { { "id", textOf(account, "email") }, { "summary", textOf(account, "email") },
            { "backgroundColor", kPrimaryColour }, { "primary", true } },
        Json { { "id", jobsCalendarId(account) }, { "summary", "Jobs" },
            { "backgroundColor", kJobsColour }, { "primary", false } },
    });
}

bool holdsCalendar(const Json &account, const std::string &calendarId)
{
    // Held in a local because both iterators must come from one vector; two calls would compare
    // iterators of different temporaries.
    const auto ids = calendarIdsOf(account);
    return std::find(ids.begin(), ids.end(), calendarId) != ids.end();
}

// The account as the client reads it; the member it belongs to stays here.
Json shownAccount(const Json &account)
{
    Json shown = Json::object();
    shown["id"] = idText(account["id"]);
    // Only the keys named here reach the client, so a new account field stays unseen until it is
    // added. A key the record lacks is sent as null.
    for (const char *key : { "email", "selected_calendars", "sync_to_google", "sync_calendar_id",
             "sync_scope", "event_visibility", "visible_to_team", "visible_to_user_ids" })
        shown[key] = account.value(key, Json());
    return shown;
}

// The n-th account of a member: the first has the member's own address, later ones a tagged one.
std::string accountEmail(const std::string &own, std::size_t earlier)
{
    const std::size_t at = own.find('@');
    // The first account keeps the address as it is. So does an address without an @, the empty one
    // included, as there is no place to put a tag.
    if (earlier == 0 || at == std::string::npos)
        return own;
    // With one earlier account, "ann" before the @ becomes "ann+2"; `substr(at)` brings the @ and
    // the domain along.
    return own.substr(0, at) + "+" + std::to_string(earlier + 1) + own.substr(at);
}

// A missing or null `company_id` passes. Any other value is compared as text with the session's
// company, and a mismatch gets the same not-found answer as an unknown account.
void requireOwnCompany(const Session &session, const Json &body)
{
    // A company named beside the session's is another's: nothing of it is here.
    const auto named = body.find("company_id");
    if (named != body.end() && !named->is_null()
        && idText(*named) != std::to_string(requireCompany(session)))
        throw ApiError::notFound();
}

} // namespace

void GoogleCalendar::connect(std::int64_t companyId, std::int64_t userId)
{
    const auto person = findPerson(_db, userId);
    // Counted before the insert, so the number covers earlier accounts only; counted afterwards,
    // even a first account would get a tag.
    const std::size_t earlier = recordsWhere(
        _records, scopeOf(companyId, kGoogleAccounts), "user_id", std::to_string(userId))
                                    .size();
    // `user_id` is stored as text because `accountsOf` and `requireAccount` compare it with
    // `std::to_string`. Sync starts off, so connecting pushes nothing, and the null
    // `sync_calendar_id` stands for the primary calendar.
    _records.insert(scopeOf(companyId, kGoogleAccounts),
        Json { { "user_id", std::to_string(userId) },
            { "email", accountEmail(person ? person->email : std::string(), earlier) },
            { "selected_calendars", Json::array() }, { "sync_to_google", false },
            { "sync_calendar_id", nullptr }, { "sync_scope", "company" },
            { "event_visibility", "default" }, { "visible_to_team", true },
            { "visible_to_user_ids", nullptr } });
}

std::vector<Json> GoogleCalendar::accountsOf(const Session &session)
{
    return recordsWhere(_records, scopeOf(requireCompany(session), kGoogleAccounts), "user_id",
        std::to_string(session.userId));
}

// Finds the account within the session's company, then checks its owner. A malformed id, an
// unknown id and a colleague's account all end in the same 404. The result is a copy read before
// any update the caller makes.
Json GoogleCalendar::requireAccount(const Session &session, const Json &body)
{
    requireOwnCompany(session, body);
    const auto id = parseId(fromStd(idText(body.value("account_id", Json()))));
    if (!id)
        throw ApiError::notFound();
    auto account = _records.find(scopeOf(requireCompany(session), kGoogleAccounts), *id);
    if (!account || textOf(*account, "user_id") != std::to_string(session.userId))
        throw ApiError::notFound();
    return std::move(*account);
}

Response GoogleCalendar::status(const Session &session)
{
    Json accounts = Json::array();
    for (const Json &account : accountsOf(session))
        accounts.push_back(shownAccount(account));
    // Read before `accounts` is moved into the response.
    const bool connected = !accounts.empty();
    return Response::ok(Json { { "connected", connected }, { "accounts", std::move(accounts) } });
}

Response GoogleCalendar::calendars(const Session &session)
{
    Json accounts = Json::array();
    for (const Json &account : accountsOf(session)) {
        accounts.push_back(
            Json { { "account_id", idText(account["id"]) }, { "calendars", calendarsOf(account) },
                { "selected", account.value("selected_calendars", Json::array()) } });
    }
    return Response::ok(Json { { "accounts", std::move(accounts) } });
}

// Replaces the whole selection, so an empty list clears it. Every id is checked before the update,
// and one foreign id leaves the stored selection untouched.
Response GoogleCalendar::selectCalendars(const Session &session, const Request &request)
{
    const Json body = parseRequiredBody(request.body);
    const Json account = requireAccount(session, body);
    Json selected = Json::array();
    for (const Json &id : body["calendars"]) {
        if (!holdsCalendar(account, id.get<std::string>()))
            throw ApiError::validation(
                { { "calendars", "Each calendar must be one of this account's." } });
        // Repeats are dropped and the first-seen order is kept: a, b, a is stored as a, b.
        if (std::find(selected.begin(), selected.end(), id) == selected.end())
            selected.push_back(id);
    }
    _records.update(scopeOf(requireCompany(session), kGoogleAccounts), recordId(account),
        Json { { "selected_calendars", selected } });
    return Response::ok(Json { { "account_id", idText(account["id"]) },
        { "calendars", calendarsOf(account) }, { "selected", std::move(selected) } });
}

Response GoogleCalendar::syncSettings(const Session &session, const Request &request)
{
    const Json body = parseRequiredBody(request.body);
    const Json account = requireAccount(session, body);
    const std::int64_t companyId = requireCompany(session);
    const Json calendar = body.value("sync_calendar_id", Json());
    // "primary" is accepted although `calendarIdsOf` does not list it; `pushActivities` turns it
    // into the account's address. Null skips the check and means the same calendar.
    if (calendar.is_string() && calendar != "primary" && !holdsCalendar(account, calendar))
        throw ApiError::validation(
            { { "sync_calendar_id", "The calendar must be one of this account's." } });
    const auto members = body.find("visible_to_user_ids");
    if (members != body.end() && members->is_array()) {
        for (const Json &userId : *members) {
            if (!membershipOf(_db, userId.get<std::int64_t>(), companyId))
                throw ApiError::validation(
                    { { "visible_to_user_ids", "Each member must be one of the company's." } });
        }
    }
    // Takes over only the fields that were sent. `account_id` and `company_id` address the request
    // and are not settings, so they stay out of the record.
    Json changes = Json::object();
    for (const auto &[key, value] : body.items()) {
        if (key != "account_id" && key != "company_id")
            changes[key] = value;
    }
    const Json stored
        = *_records.update(scopeOf(companyId, kGoogleAccounts), recordId(account), changes);
    Json shown = shownAccount(stored);
    // Pushes with `stored`, not `account`, which was read before the update and still has the old
    // scope and calendar. The flag comes from the record too, so any save pushes while sync is on,
    // even one that does not mention `sync_to_google`.
    shown["pushed"] = flagOf(stored, "sync_to_google") ? pushActivities(session, stored) : 0;
    return Response::ok(std::move(shown));
}

Response GoogleCalendar::push(const Session &session, const Request &request)
{
    const Json account = requireAccount(session, parseRequiredBody(request.body));
    if (!flagOf(account, "sync_to_google"))
        throw ApiError::validation(
            { { "account_id", "Turn this account's sync on before pushing to it." } });
    return Response::ok(Json {
        { "account_id", idText(account["id"]) }, { "pushed", pushActivities(session, account) } });
}

std::vector<Json> GoogleCalendar::eventsOf(std::int64_t companyId, std::int64_t accountId)
{
    return recordsWhere(
        _records, scopeOf(companyId, kPushedEvents), "account_id", std::to_string(accountId));
}

// Records an event for each activity in scope that has none yet for this account, and returns how
// many activities are in scope.
std::int64_t GoogleCalendar::pushActivities(const Session &session, const Json &account)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t accountId = recordId(account);
    // Either condition narrows the push: the "company" scope does not widen what a member limited
    // to assigned activities can push.
    const bool assignedOnly
        = textOf(account, "sync_scope") == "assigned" || seesOnlyAssignedActivities(session);
    const Json calendar = account.value("sync_calendar_id", Json());
    const std::string calendarId = calendar.is_string() && calendar != "primary"
        ? calendar.get<std::string>()
        : textOf(account, "email");
    // Collected once before the loop, so the event records are not read again for each activity.
    std::vector<std::string> pushedBefore;
    for (const Json &event : eventsOf(companyId, accountId))
        pushedBefore.push_back(textOf(event, "activity_id"));
    std::int64_t pushed = 0;
    for (const Json &activity :
        _records.list(scopeOf(companyId, "activities"), wholeCollection()).items) {
        if (assignedOnly && !isOwnActivity(session, activity))
            continue;
        const std::string activityId = idText(activity["id"]);
        if (std::find(pushedBefore.begin(), pushedBefore.end(), activityId) == pushedBefore.end())
            _records.insert(scopeOf(companyId, kPushedEvents),
                Json { { "account_id", std::to_string(accountId) }, { "activity_id", activityId },
                    { "calendar_id", calendarId } });
        // Counts activities already recorded as well: with five in scope and three pushed before,
        // two records are added and the result is 5.
        ++pushed;
    }
    return pushed;
}

Response GoogleCalendar::events()
{
    return Response::ok(Json { { "events", Json::array() } });
}

Response GoogleCalendar::disconnect(const Session &session, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    requireOwnCompany(session, body);
    const std::int64_t companyId = requireCompany(session);
    // Without `account_id` this covers all of the member's accounts; with none connected, the
    // answer is three zeros.
    const std::vector<Json> accounts = body.contains("account_id")
        ? std::vector<Json> { requireAccount(session, body) }
        : accountsOf(session);
    const bool removeEvents = flagOf(body, "remove_events");
    std::int64_t removed = 0;
    std::int64_t kept = 0;
    for (const Json &account : accounts) {
        // `eventsOf` returns its own vector, so removing records inside the loop does not disturb
        // the iteration.
        for (const Json &event : eventsOf(companyId, recordId(account))) {
            if (removeEvents) {
                _records.remove(scopeOf(companyId, kPushedEvents), recordId(event));
                ++removed;
            } else {
                // A kept event record still carries the `account_id` of the account removed below.
                ++kept;
            }
        }
        _records.remove(scopeOf(companyId, kGoogleAccounts), recordId(account));
    }
    return Response::ok(Json { { "disconnected", accounts.size() }, { "removed_events", removed },
        { "kept_events", kept } });
}

// Built on the first call and kept for the life of the program, which makes the returned reference
// valid; the other shapes work the same way.
const BodyShape &GoogleCalendar::calendarsBody()
{
    static const BodyShape shape { required("account_id", FieldShape::reference()),
        required("calendars", FieldShape::arrayOf(FieldShape::text(255), 50)),
        optional("company_id", FieldShape::reference()) };
    return shape;
}

// `syncSettings` copies the sent keys onto the account, so a field added here is stored without
// further code there, but the client sees it only once `shownAccount` names it. "assigned" must
// match the text `pushActivities` compares.
const BodyShape &GoogleCalendar::syncSettingsBody()
{
    static const BodyShape shape { required("account_id", FieldShape::reference()),
        optional("sync_to_google", FieldShape::boolean()),
        optional("sync_calendar_id", FieldShape::text(255).orNull()),
        optional("sync_scope", FieldShape::choice({ "company", "assigned" })),
        optional("event_visibility",
            FieldShape::choice({ "default", "public", "private", "confidential" })),
        optional("visible_to_team", FieldShape::boolean()),
        optional("visible_to_user_ids",
            FieldShape::arrayOf(
                FieldShape::integer(1, std::numeric_limits<std::int64_t>::max()), 1000)
                .orNull()),
        optional("company_id", FieldShape::reference()) };
    return shape;
}

const BodyShape &GoogleCalendar::pushBody()
{
    static const BodyShape shape { required("account_id", FieldShape::reference()),
        optional("company_id", FieldShape::reference()) };
    return shape;
}

// `account_id` is optional here, unlike in the other shapes, because leaving it out disconnects
// every account of the member.
const BodyShape &GoogleCalendar::disconnectBody()
{
    static const BodyShape shape { optional("account_id", FieldShape::reference()),
        optional("remove_events", FieldShape::boolean()),
        optional("company_id", FieldShape::reference()) };
    return shape;
}

} // namespace backend
