/*
 * Writes a company's audit entries and reads them back for its screens. A record's write comes in
 * through `written`, goes on to `recordWrite`, is cut down to its changed fields without secrets,
 * and ends in `note`, where the entries are inserted. Who caused an entry depends on `_causer` and
 * `_impersonator`, which an `Acting` object sets for as long as it lives, so it must exist before
 * the writes it covers. Some newly created records are also told to the operators' live feed.
 * `list` and `trail` share one set of columns and one join, which `entryOf` reads by position.
 */
#include "backend/administration/audit_trail.h"

#include "backend/administration/query_checks.h"
#include "backend/administration/search_pattern.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <array>
#include <cctype>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Passed to `queryNumber` as both the default and the upper limit of `per_page`, so a request can
// ask for a shorter page but not a longer one.
constexpr std::int64_t kAuditPageSize = 30;
// A record's own trail gives its newest entries.
constexpr std::int64_t kTrailSize = 50;

// Pairs a collection's name in the paths with the type stored in `audit_logs.subject_type`.
// `trail` finds entries by that stored type, so renaming a type here would hide the entries
// already written under the old one.
struct Subject {
    const char *collection;
    const char *type;
};

// The business records the trail follows, by the name the audit log shows them under.
constexpr std::array kSubjects = { Subject { "clients", "Client" },
    Subject { "projects", "Project" }, Subject { "quotes", "Quote" }, Subject { "orders", "Order" },
    Subject { "invoices", "Invoice" }, Subject { "payments", "Payment" },
    Subject { "activities", "ScheduledActivity" }, Subject { "tasks", "Task" },
    Subject { "webhooks", "Webhook" }, Subject { "api-tokens", "ApiToken" } };

// `label` is both the feed entry's title and the start of its text, as in "New quote: Q-7";
// without a name for the record the label stands alone.
struct FeedKind {
    const char *collection;
    const char *type;
    const char *label;
};

// The new records the operators' live feed tells of.
constexpr std::array kFeedKinds = { FeedKind { "quotes", "admin_new_quote", "New quote" },
    FeedKind { "payments", "admin_new_payment", "New payment" },
    FeedKind { "clients", "admin_new_client", "New client" },
    FeedKind { "projects", "admin_new_project", "New project" },
    FeedKind { "support/tickets", "admin_new_ticket", "New ticket" } };

// Keys whose values are never written down: a name holding one of these words.
bool isSecretKey(const std::string &key)
{
    // The name is lowered first, so that `API_KEY` and `api_key` are treated alike. The cast to
    // unsigned char is needed because `std::tolower` is undefined for negative values, which bytes
    // outside ASCII can be.
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return char(std::tolower(c)); });
    // A word counts anywhere in the name: `cancel_token_hash` is held back because it contains
    // `token`, and so would be a harmless field such as `token_count`.
    return std::ranges::any_of(
        std::array { "password", "token", "secret", "api_key", "private_key" },
        [&](const char *word) { return lower.find(word) != std::string::npos; });
}

// The value with every secret member, at any depth, left out.
Json withoutSecrets(const Json &value)
{
    // The key is tested before its value is entered, so an object under a secret key is dropped
    // whole, while one under an ordinary key is copied and searched in turn.
    if (value.is_object()) {
        Json kept = Json::object();
        for (const auto &[key, member] : value.items()) {
            if (!isSecretKey(key))
                kept[key] = withoutSecrets(member);
        }
        return kept;
    }
    if (value.is_array()) {
        Json kept = Json::array();
        for (const Json &member : value)
            kept.push_back(withoutSecrets(member));
        return kept;
    }
    // A plain value has no key of its own; the object holding it has already decided whether it
    // stays.
    return value;
}

// What a person reads the record as: its name, number or title.
std::string labelOf(const Json &fields)
{
    // The order is the precedence: a record with both a `name` and a `title` is shown by its name.
    // The first key with a text that is not empty wins.
    for (const char *key : { "name", "quote_number", "invoice_number", "order_number", "title",
             "payment_number", "project_number" }) {
        if (std::string text = textOf(fields, key); !text.empty())
            return text;
    }
    const std::string first = textOf(fields, "first_name");
    const std::string last = textOf(fields, "last_name");
    // The space is added just when both parts are there, so "Ann" without a last name stays "Ann".
    // With neither, the result is empty, and `note` stores that as NULL.
    return first.empty() || last.empty() ? first + last : first + " " + last;
}

// The fields an update changed, their new values under `attributes` and their old ones under
// `old`; nothing when it changed none.
Json changesOf(const Json &before, const Json &after)
{
    Json attributes = Json::object();
    Json old = Json::object();
    // The walk goes over `after`, so a field found in `before` alone is not reported. A caller
    // must pass complete fields on both sides, not just the ones it touched.
    for (const auto &[key, value] : after.items()) {
        if (isServerKey(key) || isSecretKey(key))
            continue;
        // A field missing from `before` counts as null. One that is new and null is therefore no
        // change, which keeps a create's entry to the fields that were filled in.
        const Json previous = before.value(key, Json());
        if (previous == value)
            continue;
        // The comparison above saw the full values, and nested secrets are taken out only here. A
        // change to a nested secret alone thus still lists its field, with the secret absent from
        // both sides.
        attributes[key] = withoutSecrets(value);
        old[key] = withoutSecrets(previous);
    }
    return Json { { "attributes", std::move(attributes) }, { "old", std::move(old) } };
}

// What an entry keeps of a write: an update's changed fields, a create's fields, a delete's
// former fields; nothing for an update that changed none.
std::optional<Json> propertiesOf(const std::string &event, const Json &before, const Json &after)
{
    // Compared with an empty object, each filled field counts as changed. The `old` half would
    // hold nothing but nulls, so only `attributes` is kept.
    if (event == "created")
        return Json { { "attributes", changesOf(Json::object(), after)["attributes"] } };
    // The same comparison with the former fields in the place of the new ones; its `attributes`
    // are what the record held, and are stored as `old`.
    if (event == "deleted")
        return Json { { "old", changesOf(Json::object(), before)["attributes"] } };
    Json changes = changesOf(before, after);
    // Only updates can end without an entry. A create or a delete is kept even if no field is left
    // to show.
    if (changes["attributes"].empty())
        return std::nullopt;
    return changes;
}

// A day of the calendar as YYYY-MM-DD; 422 naming `key` otherwise.
std::optional<QDate> filterDay(const Request &request, const QString &key)
{
    const QString text = request.queryValue(key).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    // A longer text must be a full ISO date and time, of which the day is used:
    // "2024-05-01T10:00:00" gives 2024-05-01, while "2024-05-01x" is refused although its first
    // ten characters are a valid day.
    if (!day.isValid() || (text.size() > 10 && !QDateTime::fromString(text, Qt::ISODate).isValid()))
        throw ApiError::validation({ { toStd(key), "Give a day as YYYY-MM-DD." } });
    return day;
}

// The subject types the audit log filters by: the business records above, the company itself
// and its members' accounts, and the kinds the screen offers that keep no trail here.
const QStringList &subjectTypeChoices()
{
    // Built once, on first use. The followed types are taken from `kSubjects`, so a kind added
    // there can be filtered by at once.
    static const QStringList kTypes = [] {
        QStringList types { u"Company"_s, u"User"_s, u"CountertopDrawing"_s };
        for (const Subject &subject : kSubjects)
            types.append(QString::fromLatin1(subject.type));
        return types;
    }();
    return kTypes;
}

// An entry as the audit log reads it, from a row of `kEntryColumns`.
constexpr const char *kEntryColumns
    = "SELECT id, causer_id, causer_name, subject_type, subject_id, subject_label, event, "
      "properties, created_at, behalf.user_id, behalf.user_name";
// The entries with the user an operator acted for, when one did.
constexpr const char *kEntries
    = " FROM audit_logs LEFT JOIN audit_log_behalf AS behalf ON behalf.entry_id = audit_logs.id";
// The numbers are positions in `kEntryColumns`, from 0 for `id` to 10 for `behalf.user_name`; a
// column put in the middle there would shift the ones after it here. Ids go out as text, and the
// columns that may be NULL as JSON null.
Json entryOf(const Statement &read)
{
    const std::string event = read.text(6).toStdString();
    return Json { { "id", std::to_string(read.integer(0)) }, { "event", event },
        { "description", event }, { "subject_type", read.text(3).toStdString() },
        { "subject_id", read.text(4).toStdString() },
        { "subject_label", read.isNull(5) ? Json() : Json(read.text(5).toStdString()) },
        { "causer_id", read.isNull(1) ? Json() : Json(std::to_string(read.integer(1))) },
        { "causer_name", read.isNull(2) ? Json() : Json(read.text(2).toStdString()) },
        { "on_behalf_of_id", read.isNull(9) ? Json() : Json(std::to_string(read.integer(9))) },
        { "on_behalf_of_name", read.isNull(10) ? Json() : Json(read.text(10).toStdString()) },
        { "properties", parseStored(read.bytes(7)) },
        { "created_at", read.text(8).toStdString() } };
}

// The record kinds with a trail of their own, by their collection.
const char *subjectTypeOf(const std::string &collection)
{
    // The result points at a string literal, so it stays valid for the whole run. It is null for a
    // collection the trail does not follow, which callers must test before making a string of it.
    const auto subject = std::ranges::find_if(
        kSubjects, [&](const Subject &s) { return collection == s.collection; });
    return subject == kSubjects.end() ? nullptr : subject->type;
}

} // namespace

void AuditTrail::written(const RecordScope &scope, std::int64_t id, const std::string &event,
    const Json &before, const Json &after)
{
    // Inside an impersonation every record written is in the trail; else the business records
    // the trail follows.
    if (scope.parentId && !_impersonator)
        return;
    // The feed comes before the test for followed kinds, because "support/tickets" is a feed kind
    // but not an audit subject: outside an impersonation a new ticket is told to the operators and
    // leaves no audit entry.
    if (event == "created") {
        for (const FeedKind &kind : kFeedKinds) {
            if (scope.collection == kind.collection) {
                const std::string label = labelOf(after);
                _events.record(kind.type, kind.label,
                    label.empty() ? std::string(kind.label)
                                  : std::string(kind.label) + ": " + label,
                    _causer, scope.companyId);
            }
        }
    }
    const char *followed = subjectTypeOf(scope.collection);
    if (!followed && !_impersonator)
        return;
    // A kind that is not followed gets here only inside an impersonation and is stored under its
    // collection's name, for want of a type.
    const std::string subjectType = followed ? followed : scope.collection;
    if (event == "restored") {
        // Taking a record out of the trash is an update of its deletion mark, which the audit
        // log shows as the field it changed.
        note(scope.companyId, _causer, subjectType, std::to_string(id), labelOf(after), "updated",
            Json { { "attributes", { { "deleted_at", nullptr } } },
                { "old", { { "deleted_at", before.value("deleted_at", Json()) } } } });
        return;
    }
    // A delete has an empty `after`, so its label comes from the fields the record had.
    recordWrite(scope.companyId, _causer, subjectType, std::to_string(id),
        labelOf(after.empty() ? before : after), event, before, after);
}

void AuditTrail::recordWrite(std::int64_t companyId, std::optional<std::int64_t> causerId,
    const std::string &subjectType, const std::string &subjectId, const std::string &label,
    const std::string &event, const Json &before, const Json &after)
{
    // With nothing changed no entry is written and `_noted` stays as it was, which a caller can
    // see by comparing `notedCount` before and after.
    if (const std::optional<Json> properties = propertiesOf(event, before, after))
        note(companyId, causerId, subjectType, subjectId, label, event, *properties);
}

void AuditTrail::requestTaken(std::int64_t companyId, const QByteArray &method,
    const QStringList &segments, const Response &answer)
{
    const std::string collection = segments.value(0).toStdString();
    const char *followed = subjectTypeOf(collection);
    const Json data = answer.body.value("data", Json());
    // The id in the answer goes first, since a create has none in its path. Otherwise the second
    // segment serves if it is an id: `/activities/7/done` answered without an id in its data gives
    // subject 7.
    std::string subjectId = data.is_object() ? textOf(data, "id") : std::string();
    if (subjectId.empty() && segments.size() > 1 && parseId(segments.at(1)))
        subjectId = segments.at(1).toStdString();
    const std::string request = method.toStdString() + " /" + toStd(segments.join(u'/'));
    // Only a POST answered with 201 counts as a creation; any other request is logged as an
    // update. The properties hold the method and path and none of the request's body.
    note(companyId, _causer, followed ? followed : collection, subjectId,
        data.is_object() ? labelOf(data) : std::string(),
        method == "POST" && answer.status == 201 ? "created" : "updated",
        Json { { "request", request } });
}

void AuditTrail::accountChanged(std::int64_t userId, const Json &before, const Json &after)
{
    auto companies = _db.prepare("SELECT company_id FROM memberships WHERE user_id = ?");
    companies.bind(1, userId);
    std::vector<std::int64_t> ids;
    // The ids are collected before the first entry is written, so the membership query is not
    // still being stepped through during the inserts. A user without a company leaves no entry.
    while (companies.step())
        ids.push_back(companies.integer(0));
    for (const std::int64_t companyId : ids)
        recordWrite(companyId, userId, "User", std::to_string(userId), labelOf(after), "updated",
            before, after);
}

void AuditTrail::note(std::int64_t companyId, std::optional<std::int64_t> causerId,
    const std::string &subjectType, const std::string &subjectId, const std::string &label,
    const std::string &event, const Json &properties)
{
    auto insert = _db.prepare(
        "INSERT INTO audit_logs (company_id, causer_id, causer_name, subject_type, subject_id, "
        "subject_label, event, properties, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, companyId);
    // Inside an impersonation the operator made the write, for the user.
    const std::optional<std::int64_t> onBehalfOf = _impersonator ? causerId : std::nullopt;
    // From here on `causerId` is the operator, so the lookup below finds the operator's name. The
    // user was set aside in `onBehalfOf` beforehand.
    if (_impersonator)
        causerId = _impersonator;
    const auto person = causerId ? findPerson(_db, *causerId) : std::nullopt;
    // The name is stored beside the id, so the entry can be read without looking the person up. If
    // nobody is found, both stay NULL and the entry is still written.
    if (person)
        insert.bind(2, person->id).bind(3, person->name);
    else
        insert.bindNull(2).bindNull(3);
    insert.bind(4, subjectType).bind(5, subjectId);
    if (label.empty())
        insert.bindNull(6);
    else
        insert.bind(6, label);
    insert.bind(7, event).bind(8, dumpJson(properties)).bind(9, nowText()).run();
    ++_noted;
    // `lastInsertId` must still mean the entry just written, so no other insert may come between
    // the two. Outside an impersonation no second row is written, and the left join then reads its
    // columns as NULL.
    if (const auto user = onBehalfOf ? findPerson(_db, *onBehalfOf) : std::nullopt) {
        auto behalf = _db.prepare(
            "INSERT INTO audit_log_behalf (entry_id, user_id, user_name) VALUES (?, ?, ?)");
        behalf.bind(1, _db.lastInsertId()).bind(2, user->id).bind(3, user->name).run();
    }
}

Response AuditTrail::list(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    requireQueryKeys(request,
        { u"page"_s, u"per_page"_s, u"causer_id"_s, u"subject_type"_s, u"event"_s, u"date_from"_s,
            u"date_to"_s, u"search"_s });
    const std::int64_t page = queryNumber(request, u"page"_s, 1, 1'000'000);
    const std::int64_t perPage
        = queryNumber(request, u"per_page"_s, kAuditPageSize, kAuditPageSize);
    const auto from = filterDay(request, u"date_from"_s);
    const auto to = filterDay(request, u"date_to"_s);
    const QString causer = request.queryValue(u"causer_id"_s).trimmed();
    const QString subjectType = queryChoice(request, u"subject_type"_s, subjectTypeChoices());
    // "restored" is not offered, because `written` stores a restore as "updated".
    const QString event = queryChoice(
        request, u"event"_s, { u"created"_s, u"updated"_s, u"deleted"_s, u"impersonated"_s });
    const QString search = request.queryValue(u"search"_s).trimmed();
    // The SQL casts this text to an integer, and SQLite would read "12abc" as 12. The check turns
    // such input into a 422 instead of a filter for the wrong user.
    if (!causer.isEmpty() && !parseId(causer))
        throw ApiError::validation({ { "causer_id", "Name a user by their id." } });

    // Every filter is bound; an empty one matches everything.
    const std::string conditions = std::string(kEntries)
        + " WHERE company_id = ?1"
          " AND (?2 = '' OR causer_id = CAST(?2 AS INTEGER)"
          " OR behalf.user_id = CAST(?2 AS INTEGER))"
          " AND (?3 = '' OR subject_type = ?3)"
          " AND (?4 = '' OR event = ?4)"
          " AND (?5 = '' OR created_at >= ?5)"
          " AND (?6 = '' OR created_at < ?6)"
          " AND (?7 = '' OR COALESCE(subject_label, '') LIKE ?7 ESCAPE '\\'"
          " OR COALESCE(causer_name, '') LIKE ?7 ESCAPE '\\'"
          " OR COALESCE(behalf.user_name, '') LIKE ?7 ESCAPE '\\'"
          " OR subject_type LIKE ?7 ESCAPE '\\' OR properties LIKE ?7 ESCAPE '\\')";
    // Shared by the count and the page query, so that the total covers the same entries the pages
    // are cut from. The numbers must match ?1 to ?7 in `conditions`.
    const auto bindFilters = [&](Statement &statement) {
        statement.bind(1, companyId).bind(2, causer).bind(3, subjectType).bind(4, event);
        statement.bind(5, from ? from->toString(Qt::ISODate) : QString());
        // The last day is included by asking for less than the following one: for 2024-05-01 the
        // bound is 2024-05-02, and an entry stamped 2024-05-01T18:00 sorts below it as text.
        statement.bind(6, to ? to->addDays(1).toString(Qt::ISODate) : QString());
        statement.bind(7, search.isEmpty() ? std::string() : likePattern(search));
    };
    const std::string countSql = std::string("SELECT COUNT(*)") + conditions;
    auto count = _db.prepare(countSql.c_str());
    bindFilters(count);
    count.step();
    const std::int64_t total = count.integer(0);
    count.run();

    const std::string readSql
        = std::string(kEntryColumns) + conditions + " ORDER BY id DESC LIMIT ?8 OFFSET ?9";
    auto read = _db.prepare(readSql.c_str());
    bindFilters(read);
    // Page 1 skips nothing; page 3 at 30 a page skips 60. A page past the end gives an empty list,
    // not an error.
    read.bind(8, perPage).bind(9, (page - 1) * perPage);
    Json entries = Json::array();
    while (read.step())
        entries.push_back(entryOf(read));
    Response response;
    // The last page is rounded up: 61 entries at 30 a page make (61 + 29) / 30 = 3. With no
    // entries the division gives 0, which is raised to 1.
    response.body = Json { { "success", true }, { "data", std::move(entries) },
        { "meta",
            { { "current_page", page },
                { "last_page", std::max<std::int64_t>(1, (total + perPage - 1) / perPage) },
                { "per_page", perPage }, { "total", total } } } };
    return response;
}

Response AuditTrail::trail(
    const Session &session, const Request &request, const std::string &collection, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    requireQueryKeys(request, { u"per_page"_s });
    const std::int64_t count = queryNumber(request, u"per_page"_s, kTrailSize, kTrailSize);
    // The record is looked up within the session's company first, so an id the company does not
    // hold gives a 404 and not an empty trail.
    if (!_records.find({ companyId, collection, std::nullopt }, id))
        throw ApiError::notFound();
    const std::string sql = std::string(kEntryColumns) + kEntries
        + " WHERE company_id = ? AND subject_type = ? AND subject_id = ? "
          "ORDER BY id DESC LIMIT ?";
    auto read = _db.prepare(sql.c_str());
    // Entries are stored under the type and not the collection, "Client" for "clients". The
    // collection must be in `kSubjects`, as a null result cannot become a string.
    read.bind(1, companyId).bind(2, std::string(subjectTypeOf(collection)));
    read.bind(3, std::to_string(id)).bind(4, count);
    Json entries = Json::array();
    while (read.step())
        entries.push_back(entryOf(read));
    return Response::ok(entries);
}

} // namespace backend
