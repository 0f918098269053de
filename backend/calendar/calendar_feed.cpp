/*
 * A feed's token is held twice: as a hash in `secrets`, by which an incoming address is found, and
 * sealed in the `feed.links` records, from which the address can be shown again. `keep` writes
 * both, `state` shows an address only while the two agree, and `turnOff` removes both. `serve`
 * goes from file name to secret to membership, then hands the company and member to `calendarOf`.
 * That reads the activities afresh for each request, turns the member's own into dated events,
 * sorts them and writes them as iCalendar text.
 */
#include "backend/calendar/calendar_feed.h"

#include "backend/calendar/activity_people.h"
#include "backend/calendar/ical_text.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/link_secrets.h"
#include "backend/server/session.h"

#include <QTimeZone>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A feed lists one company's activities, so a member of two companies has a feed in each: the
// secret of one is kept under its company's kind. An older run kept one per member under the
// bare kind, which still serves the company it was issued in.
const char *const kOlderFeedKind = "calendar-feed";
// The sealed addresses, one record per member who has a feed, in each company.
const char *const kFeedLinks = "feed.links";

// Company 7 gives "calendar-feed/7". `serve` finds such kinds with the pattern "calendar-feed/%",
// so the prefix and the slash must change in both places together.
std::string feedKindOf(std::int64_t companyId)
{
    return std::string(kOlderFeedKind) + '/' + std::to_string(companyId);
}

// A year, counted from the moment of issue. Reading the feed does not move the end; only a renewal
// does.
constexpr std::int64_t kFeedSeconds = 365 * 24 * 3600;

// `serve` throws this same answer for a malformed name, an unknown or expired token and a departed
// or blocked member, so the reply does not tell which it was.
ApiError unknownFeed()
{
    return ApiError(404, "not_found", "This calendar link is not valid.");
}

// A company without a record, a null time zone and a name Qt does not know all end in UTC, so
// callers can use the result without testing it.
QTimeZone companyZone(Database &db, std::int64_t companyId)
{
    auto read = db.prepare("SELECT json_extract(data, '$.timezone') FROM companies WHERE id = ?");
    read.bind(1, companyId);
    const QByteArray name = read.step() && !read.isNull(0) ? read.text(0).toUtf8() : QByteArray();
    read.run();
    const QTimeZone zone(name);
    return zone.isValid() ? zone : QTimeZone::utc();
}

// Takes "9:05" and "09:05", and through the ISO form also "09:05:30". Missing or unreadable text
// gives an invalid time, which callers must test for.
QTime timeOf(const Json &activity, const char *key)
{
    const QString written = fromStd(textOf(activity, key));
    const QTime time = QTime::fromString(written, u"H:mm"_s);
    return time.isValid() ? time : QTime::fromString(written, Qt::ISODate);
}

// What a calendar program shows of an activity: when, what and where.
struct FeedEvent {
    Json activity;
    QDate day;
    QDateTime start; // invalid for a day without a time
    // Set whenever `start` is, so testing `start` alone tells a timed event from an all-day one.
    QDateTime end;
};

// The instant a wall time names: in the hour that a change back of the clocks repeats, the first
// of the two, as iCalendar reads such a time; one in the hour a change forward skips is moved on.
QDateTime instantOf(QDate day, QTime time, const QTimeZone &zone)
{
    const QList<QDateTime> instants = ICalText::instantsOf(day, time, zone);
    return instants.isEmpty() ? QDateTime(day, time, zone) : instants.front().toTimeZone(zone);
}

// Gives nothing for an activity without a readable day, which keeps it out of the feed. One with a
// day but no readable time becomes an all-day event.
std::optional<FeedEvent> feedEventOf(Json activity, const QTimeZone &zone)
{
    // The first ten characters are the day, so "2024-05-01T22:00:00Z" counts as 1 May as written,
    // with no conversion into the company's zone.
    const QDate day
        = QDate::fromString(fromStd(textOf(activity, "scheduled_date")).left(10), Qt::ISODate);
    if (!day.isValid())
        return std::nullopt;
    // The activity is moved into the event here; from this line on it must be read through
    // `event.activity`.
    FeedEvent event { std::move(activity), day, {}, {} };
    const QTime start = timeOf(event.activity, "scheduled_time");
    if (!start.isValid())
        return event;
    event.start = instantOf(day, start, zone);
    const QTime end = timeOf(event.activity, "end_time");
    const auto minutes = event.activity.value("duration_minutes", Json());
    // The end time wins only when it is later on the clock than the start; otherwise a positive
    // whole duration counts, and failing that an hour. Start 14:00, end 13:00 and duration 90 give
    // 15:30; without the duration, 15:00. The minutes are added as elapsed time, so across a clock
    // change the end's wall time shifts by the change.
    if (end.isValid() && end > start)
        event.end = instantOf(day, end, zone);
    else
        event.end = event.start.addSecs(60
            * (minutes.is_number_integer() && minutes.get<std::int64_t>() > 0
                    ? minutes.get<std::int64_t>()
                    : 60));
    return event;
}

// "install" reads "Install"; the company's own types by their names.
QString typeLabel(const std::map<std::string, std::string> &names, const std::string &key)
{
    if (const auto found = names.find(key); found != names.end() && !found->second.empty())
        return fromStd(found->second);
    // "site_visit" reads "Site visit". An empty key becomes "appointment" first, which also keeps
    // `label[0]` below within the text.
    QString label = fromStd(key.empty() ? std::string("appointment") : key);
    label.replace(u'_', u' ');
    label[0] = label[0].toUpper();
    return label;
}

QString locationOf(const Json &activity)
{
    QStringList parts;
    for (const char *key : { "address", "address_line_2", "city" }) {
        const QString part = fromStd(textOf(activity, key)).trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    // The outer trim drops the joining space when the state or the zip is missing, and leaves
    // nothing when both are. "12 Oak St", "Austin", "TX" and "78701" give "12 Oak St, Austin, TX
    // 78701".
    const QString stateZip = (fromStd(textOf(activity, "state")).trimmed() + u' '
        + fromStd(textOf(activity, "zip_code")).trimmed())
                                 .trimmed();
    if (!stateZip.isEmpty())
        parts.append(stateZip);
    return parts.join(u", "_s);
}

} // namespace

void CalendarFeed::keep(Database &db, Records &records, const SealedBox &box,
    std::int64_t companyId, std::int64_t userId, const QByteArray &token, std::int64_t expiresAt)
{
    storeLinkSecret(db, feedKindOf(companyId), companyId, userId, token, expiresAt);
    // The new address ends one an older run kept for this company, and no other company's.
    auto older
        = db.prepare("DELETE FROM secrets WHERE kind = ? AND record_id = ? AND company_id = ?");
    older.bind(1, std::string(kOlderFeedKind)).bind(2, userId).bind(3, companyId).run();
    const Json sealed { { "user_id", std::to_string(userId) },
        { "token", box.seal(token.toStdString()) } };
    // The sealed record is looked up by member first, so a renewal overwrites the old address
    // instead of leaving a second one that `state` might pick up.
    const auto kept
        = recordsWhere(records, scopeOf(companyId, kFeedLinks), "user_id", std::to_string(userId));
    if (kept.empty())
        records.insert(scopeOf(companyId, kFeedLinks), sealed);
    else
        records.update(scopeOf(companyId, kFeedLinks), recordId(kept.front()), sealed);
}

// A missing id and an id without a record both give an empty object, so lookups can be chained: no
// project means no client either, and the names read from them come out empty.
Json CalendarFeed::recordOrNothing(
    std::int64_t companyId, const char *collection, const Json &from, const char *key)
{
    const auto id = idOf(from, key);
    const auto found = id ? _records.find(scopeOf(companyId, collection), *id) : std::nullopt;
    return found.value_or(Json::object());
}

Response CalendarFeed::answer(const QByteArray &token, std::int64_t expiresAt, bool withheld) const
{
    // Withheld, the key is masked as the logs mask a link's.
    const QString key = withheld ? u"[token]"_s : QString::fromLatin1(token);
    const QString path = u"/api/v1/calendar-feed/"_s + key + u".ics"_s;
    // What follows "://" keeps its port, so the `webcal` address differs from the plain one in its
    // scheme alone.
    const QString host = _origin.section(u"://"_s, 1);
    return Response::ok(Json { { "url", toStd(_origin + path) },
        { "webcal_url", toStd(u"webcal://"_s + host + path) }, { "active", true },
        { "expires_at",
            toStd(
                QDateTime::fromSecsSinceEpoch(expiresAt).toUTC().toString(Qt::ISODateWithMs)) } });
}

Response CalendarFeed::state(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    // Expired secrets are left out here, so a feed past its end reads as switched off even while
    // its row and sealed record remain.
    auto found = _db.prepare("SELECT hash, expires_at FROM secrets WHERE kind IN (?, ?) AND "
                             "record_id = ? AND company_id = ? AND expires_at > ?");
    found.bind(1, feedKindOf(companyId))
        .bind(2, std::string(kOlderFeedKind))
        .bind(3, session.userId)
        .bind(4, companyId)
        .bind(5, clockNow().toSecsSinceEpoch());
    const bool active = found.step();
    const QByteArray hash = active ? found.bytes(0) : QByteArray();
    const std::int64_t expiresAt = active ? found.integer(1) : 0;
    found.run();
    const auto kept = recordsWhere(
        _records, scopeOf(companyId, kFeedLinks), "user_id", std::to_string(session.userId));
    if (active && !kept.empty()) {
        // The sealed token and the hash are stored apart, so the token is shown only if it hashes
        // to the live secret. A token that cannot be opened, or that belongs to another secret,
        // falls through to the answer without an address.
        const auto token = _box.open(textOf(kept.front(), "token"));
        // The address is the key to the member's calendar: an operator signed in as the member
        // sees that the feed is on, never a link to redeem.
        if (token && tokenHash(QByteArray::fromStdString(*token)) == hash)
            return answer(
                QByteArray::fromStdString(*token), expiresAt, session.impersonatorId.has_value());
    }
    // No feed, or one an older run kept only as a hash: there is no address to show.
    return Response::ok(Json { { "url", nullptr }, { "webcal_url", nullptr }, { "active", false },
        { "expires_at", nullptr } });
}

Response CalendarFeed::renew(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    const QByteArray token = newToken();
    // Worked out once and given to both the store and the answer, so the end shown to the member
    // is the one `serve` will apply.
    const std::int64_t expiresAt = clockNow().toSecsSinceEpoch() + kFeedSeconds;
    keep(_db, _records, _box, companyId, session.userId, token, expiresAt);
    return answer(token, expiresAt);
}

Response CalendarFeed::turnOff(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    // Deleting the secret is what stops the address from working. Both kinds go, or an older
    // address for this company would still be served. With no feed at all, the call still
    // succeeds.
    auto remove = _db.prepare(
        "DELETE FROM secrets WHERE kind IN (?, ?) AND record_id = ? AND company_id = ?");
    remove.bind(1, feedKindOf(companyId))
        .bind(2, std::string(kOlderFeedKind))
        .bind(3, session.userId)
        .bind(4, companyId)
        .run();
    for (const Json &kept : recordsWhere(
             _records, scopeOf(companyId, kFeedLinks), "user_id", std::to_string(session.userId)))
        _records.remove(scopeOf(companyId, kFeedLinks), recordId(kept));
    return Response::message(u"Calendar feed turned off"_s);
}

Response CalendarFeed::serve(const QString &file)
{
    if (!file.endsWith(u".ics"_s))
        throw unknownFeed();
    // No session is at hand, so the company and the member come from the secret's own row.
    // `chopped(4)` takes off ".ics", and the rest is hashed, since the table holds no token in
    // clear.
    auto find = _db.prepare("SELECT company_id, record_id, expires_at FROM secrets "
                            "WHERE hash = ? AND (kind = ? OR kind LIKE ?)");
    find.bindBlob(1, tokenHash(file.chopped(4).toUtf8()))
        .bind(2, std::string(kOlderFeedKind))
        .bind(3, std::string(kOlderFeedKind) + "/%");
    if (!find.step())
        throw unknownFeed();
    const std::int64_t companyId = find.integer(0);
    const std::int64_t userId = find.integer(1);
    // A secret whose end is this very second is already late, matching the strict `>` in `state`.
    // A null end never expires.
    const bool late = !find.isNull(2) && find.integer(2) <= clockNow().toSecsSinceEpoch();
    find.run();
    // Membership is checked on each read, so removing or blocking a member closes the feed at
    // once, although the secret is still there.
    if (late || !membershipOf(_db, userId, companyId) || isBlockedMember(_db, userId, companyId))
        throw unknownFeed();
    Response response;
    response.raw = calendarOf(companyId, userId);
    response.rawType = "text/calendar; charset=utf-8";
    response.shownInline = true;
    return response;
}

QByteArray CalendarFeed::calendarOf(std::int64_t companyId, std::int64_t userId)
{
    const QTimeZone zone = companyZone(_db, companyId);
    std::vector<FeedEvent> events;
    for (Json &activity :
        _records.list(scopeOf(companyId, "activities"), wholeCollection()).items) {
        // `worksOn` has to run before the activity is moved into `feedEventOf`.
        if (worksOn(activity, std::to_string(userId)))
            if (auto event = feedEventOf(std::move(activity), zone))
                events.push_back(std::move(*event));
    }
    // By day, then by start. Qt orders an invalid time before valid ones, so a day's all-day
    // events come first. The zone's span below relies on the front event having the earliest day.
    std::stable_sort(events.begin(), events.end(), [](const FeedEvent &a, const FeedEvent &b) {
        return std::pair(a.day, a.start) < std::pair(b.day, b.start);
    });
    std::map<std::string, std::string> typeNames;
    for (const Json &type :
        _records.list(scopeOf(companyId, "company-activity-types"), wholeCollection()).items)
        typeNames[textOf(type, "key")] = textOf(type, "name");

    ICalText ical;
    ical.line(u"BEGIN"_s, u"VCALENDAR"_s);
    ical.line(u"VERSION"_s, u"2.0"_s);
    ical.line(u"PRODID"_s, u"-//Torvanel//Calendar feed//EN"_s);
    ical.line(u"CALSCALE"_s, u"GREGORIAN"_s);
    ical.line(u"METHOD"_s, u"PUBLISH"_s);
    const QString zoneId = QString::fromUtf8(zone.id());
    ical.text(u"X-WR-TIMEZONE"_s, zoneId);
    const QDateTime now = clockNow();
    // The zone's definition spans every start and end: a job late on the last day may end
    // after a change of the clocks on the next.
    const QDateTime first = events.empty() ? now : QDateTime(events.front().day, {}, zone);
    QDateTime last = first;
    // Each event is compared, because the latest end need not belong to the last event to start.
    // An all-day event reaches to midnight of the next day.
    for (const FeedEvent &event : events)
        last = std::max(
            last, event.end.isValid() ? event.end : QDateTime(event.day.addDays(1), {}, zone));
    ical.timeZone(zone, first, last);
    for (const FeedEvent &event : events) {
        const Json &activity = event.activity;
        ical.line(u"BEGIN"_s, u"VEVENT"_s);
        // Built from the activity's and the company's ids, so it stays the same from read to read
        // and a calendar program updates its entry instead of adding another.
        ical.line(u"UID"_s,
            u"activity-%1-%2@torvanel"_s.arg(fromStd(idText(activity["id"]))).arg(companyId));
        const QDateTime changed
            = QDateTime::fromString(fromStd(textOf(activity, "updated_at")), Qt::ISODateWithMs);
        // The last change is used rather than the time of reading, so an activity left alone keeps
        // its stamp; the present time stands in when the change cannot be read.
        ical.line(u"DTSTAMP"_s, ICalText::utcTime(changed.isValid() ? changed : now));
        if (event.start.isValid()) {
            ical.zonedTime(u"DTSTART"_s, event.start, zone);
            ical.zonedTime(u"DTEND"_s, event.end, zone);
        } else {
            // An iCalendar end date is exclusive: an event on 1 May ends on 2 May to cover one
            // day.
            ical.line(u"DTSTART;VALUE=DATE"_s, event.day.toString(u"yyyyMMdd"_s));
            ical.line(u"DTEND;VALUE=DATE"_s, event.day.addDays(1).toString(u"yyyyMMdd"_s));
        }
        QString summary = typeLabel(typeNames, textOf(activity, "type"));
        const Json project = recordOrNothing(companyId, "projects", activity, "project_id");
        // The project's client stands in only when the activity has no `client_id` key at all. A
        // key holding null means no client.
        const Json owner = activity.contains("client_id")
            ? recordOrNothing(companyId, "clients", activity, "client_id")
            : recordOrNothing(companyId, "clients", project, "client_id");
        const QString client = fromStd(textOf(owner, "name"));
        const QString job = fromStd(textOf(project, "title"));
        const QString title = fromStd(textOf(activity, "title"));
        // The first part added follows a colon and a second one a dash: "Install: Client A -
        // Kitchen", or "Install: Kitchen" without a client. The activity's own title is used only
        // when the project has none.
        if (!client.isEmpty())
            summary += u": "_s + client;
        if (!job.isEmpty())
            summary += (client.isEmpty() ? u": "_s : u" - "_s) + job;
        else if (!title.isEmpty())
            summary += (client.isEmpty() ? u": "_s : u" - "_s) + title;
        ical.text(u"SUMMARY"_s, summary);
        if (const QString location = locationOf(activity); !location.isEmpty())
            ical.text(u"LOCATION"_s, location);
        // A cancelled activity is still listed, marked as such, so calendar programs that already
        // show it learn of the change.
        if (textOf(activity, "status") == "cancelled")
            ical.line(u"STATUS"_s, u"CANCELLED"_s);
        ical.line(u"END"_s, u"VEVENT"_s);
    }
    ical.line(u"END"_s, u"VCALENDAR"_s);
    return ical.bytes();
}

} // namespace backend
