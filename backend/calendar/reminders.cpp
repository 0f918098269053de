/*
 * Derives reminders from a company's projects and quotes and keeps them as records that users can
 * list, edit, reschedule, cancel or delete. A sync first collects the wanted reminders, then
 * matches them to the stored ones by subject and type, adding what is new and moving dates that
 * changed. A reminder the user dated, cancelled or deleted is left as it is. `synced` runs this
 * step and returns the company id that the other methods take.
 */
#include "backend/calendar/reminders.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QDate>

#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Days before a project's deadline: a deadline on 2027-03-10 is announced on 2027-03-07.
constexpr int kReminderDeadlineNoticeDays = 3;
// Days before a quote expires: one valid until 2027-05-20 is announced on 2027-05-18.
constexpr int kReminderQuoteNoticeDays = 2;
// Days after a quote was sent: one sent on 2027-05-01 is followed up on 2027-05-04.
constexpr int kReminderFollowUpDays = 3;
constexpr std::int64_t kAllReminderSources = 100000;

// A project in one of these stages asks for no reminders.
const std::set<std::string> kReminderClosedStages = { "completed", "cancelled", "lost" };
const std::set<std::string> kReminderChannels = { "push", "email", "in_app" };

// A reminder the records call for: what it is about, its type and its day.
struct WantedReminder {
    // The builders below fill the fields by position, so their order matters.
    std::string remindableType;
    // A short copy of the project or quote, stored inside the reminder; its `id` is also used for
    // matching.
    Json remindable;
    std::string type;
    // The day to remind on, which can differ from the deadline or expiry itself.
    QDate day;
    std::string title;
    std::string message;
};

// Gives nothing when the field holds no date, so the callers simply skip that reminder.
std::optional<QDate> reminderDayOf(const Json &record, const char *key)
{
    const std::string text = textOf(record, key);
    if (!isDateText(text))
        return std::nullopt;
    return QDate::fromString(QString::fromStdString(text.substr(0, 10)), Qt::ISODate);
}

std::string reminderIsoDay(QDate day)
{
    return day.toString(Qt::ISODate).toStdString();
}

// Adds one reminder for the deadline and one for each work date that is set.
void wantProjectReminders(const Json &project, std::vector<WantedReminder> &wanted)
{
    if (kReminderClosedStages.contains(textOf(project, "stage")))
        return;
    const std::string title = textOf(project, "title");
    const Json summary { { "id", project["id"] }, { "type", "project" }, { "title", title },
        { "deadline", project.value("deadline", Json()) } };
    if (const auto deadline = reminderDayOf(project, "deadline")) {
        // The deadline day itself is not late. With a deadline of 2027-03-10 the type is
        // `deadline_approaching` through the 10th and `overdue`, dated the 10th, from the 11th.
        // The type is part of the matching key, so the overdue reminder is a record of its own.
        const bool late = *deadline < QDate::currentDate();
        wanted.push_back(
            { "App\\Models\\Project", summary, late ? "overdue" : "deadline_approaching",
                late ? *deadline : deadline->addDays(-kReminderDeadlineNoticeDays), title,
                "Deadline on " + reminderIsoDay(*deadline) });
    }
    // Each work date has its own type, so a project can hold all four at once. These remind on the
    // day itself, without notice.
    static const std::vector<std::pair<const char *, const char *>> kWorkDates {
        { "production_date", "production_deadline" }, { "design_deadline", "design_deadline" },
        { "installation_date", "installation_reminder" },
        { "measurement_date", "measurement_reminder" }
    };
    for (const auto &[key, type] : kWorkDates) {
        if (const auto day = reminderDayOf(project, key))
            wanted.push_back({ "App\\Models\\Project", summary, type, *day, title,
                std::string(type) + " on " + reminderIsoDay(*day) });
    }
}

void wantQuoteReminders(const Json &quote, std::vector<WantedReminder> &wanted)
{
    // A quote in any other status asks for nothing; one that has been sent can ask for both an
    // expiry and a follow-up reminder.
    if (textOf(quote, "status") != "sent")
        return;
    const std::string number = textOf(quote, "number");
    const Json summary { { "id", quote["id"] }, { "type", "quote" },
        { "number", quote.value("number", Json()) }, { "title", quote.value("name", Json()) },
        { "valid_until", quote.value("valid_until", Json()) } };
    if (const auto validUntil = reminderDayOf(quote, "valid_until"))
        wanted.push_back({ "App\\Models\\Quote", summary, "quote_expiring",
            validUntil->addDays(-kReminderQuoteNoticeDays), "Quote " + number,
            "Expires on " + reminderIsoDay(*validUntil) });
    if (const auto sentAt = reminderDayOf(quote, "sent_at"))
        wanted.push_back(
            { "App\\Models\\Quote", summary, "follow_up", sentAt->addDays(kReminderFollowUpDays),
                "Quote " + number, "Follow up with the client" });
}

// Identifies a reminder by subject and type without its date, so a moved deadline finds the stored
// reminder again instead of adding a second one.
std::string reminderKey(
    const std::string &remindableType, const std::string &id, const std::string &type)
{
    return remindableType + "#" + id + "#" + type;
}

// A date of the body as yyyy-MM-dd; a validation failure otherwise.
QDate requiredReminderDay(const Json &body, const char *key)
{
    const std::string text = body.is_object() ? textOf(body, key) : std::string();
    const QDate day = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    // The length check refuses a date followed by a time and also an empty or missing value.
    if (text.size() != 10 || !day.isValid())
        throw ApiError::validation({ { key, "The date must be a date as YYYY-MM-DD." } });
    return day;
}

// Returns the list unchanged once each entry is a known channel. A missing list arrives as null
// and is refused like an empty one.
Json checkedReminderChannels(const Json &channels)
{
    if (!channels.is_array() || channels.empty())
        throw ApiError::validation({ { "channels", "Choose at least one channel." } });
    for (const Json &channel : channels) {
        if (!channel.is_string() || !kReminderChannels.contains(channel.get<std::string>()))
            throw ApiError::validation({ { "channels", "The selected channel is invalid." } });
    }
    return channels;
}

} // namespace

std::int64_t Reminders::synced(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    sync(companyId);
    return companyId;
}

Response Reminders::show(std::int64_t companyId, std::int64_t id)
{
    return Response::ok(reminderOf(companyId, id));
}

Response Reminders::remove(const Session &session, std::int64_t id)
{
    // The company's scope keeps the removal to its own reminders, and the user id is passed along
    // with it. Sync later finds the deleted record and does not create the reminder again.
    if (!_records.remove(scopeOf(requireCompany(session), "reminders"), id, session.userId))
        throw ApiError::notFound();
    return Response::ok(Json());
}

// Only inserts and updates: a reminder whose project was closed or whose date was cleared stays
// stored. Running it again without changes in the sources writes nothing.
void Reminders::sync(std::int64_t companyId)
{
    ListQuery all;
    all.limit = kAllReminderSources;
    std::vector<WantedReminder> wanted;
    for (const Json &project : _records.list(scopeOf(companyId, "projects"), all).items)
        wantProjectReminders(project, wanted);
    for (const Json &quote : _records.list(scopeOf(companyId, "quotes"), all).items)
        wantQuoteReminders(quote, wanted);
    // Maps each key to its stored reminder, or to null when that reminder was deleted.
    std::map<std::string, Json> existing;
    const RecordScope scope = scopeOf(companyId, "reminders");
    for (const Json &reminder : _records.list(scope, all).items)
        existing[reminderKey(textOf(reminder, "remindable_type"), textOf(reminder, "remindable_id"),
            textOf(reminder, "type"))]
            = reminder;
    // Deleted reminders stay deleted: the record does not bring them back.
    ListQuery removed = all;
    // The deleted ones are entered last, so they win over a live reminder of the same key. Their
    // null value stops both the insert and the update below.
    removed.deleted = true;
    for (const Json &reminder : _records.list(scope, removed).items)
        existing[reminderKey(textOf(reminder, "remindable_type"), textOf(reminder, "remindable_id"),
            textOf(reminder, "type"))]
            = Json();
    for (const WantedReminder &want : wanted) {
        const std::string id = textOf(want.remindable, "id");
        const auto found = existing.find(reminderKey(want.remindableType, id, want.type));
        // A missing key means the reminder never existed; a null under the key means it was
        // deleted.
        if (found == existing.end()) {
            // `remind_date` and `due_date` start out equal, and the other writers here also set
            // both together.
            _records.insert(scope,
                Json { { "remindable_type", want.remindableType }, { "remindable_id", id },
                    { "type", want.type }, { "remind_date", reminderIsoDay(want.day) },
                    { "due_date", reminderIsoDay(want.day) }, { "is_completed", false },
                    { "remind_time", nullptr }, { "status", "pending" }, { "title", want.title },
                    { "message", want.message }, { "channels", { "push", "in_app" } },
                    { "remindable", want.remindable } });
        } else if (found->second.is_object() && textOf(found->second, "status") == "pending"
            && !found->second.value("rescheduled", false)
            && textOf(found->second, "remind_date") != reminderIsoDay(want.day)) {
            // Reached only for a pending reminder that no user has dated and whose day has moved.
            // The id is text in the record and a number in the call.
            _records.update(scope, std::stoll(found->second["id"].get<std::string>()),
                Json { { "remind_date", reminderIsoDay(want.day) },
                    { "due_date", reminderIsoDay(want.day) }, { "remindable", want.remindable } });
        }
    }
}

// Reads the company's reminders, filters and sorts them in memory, then cuts out the page, so the
// total counts the filtered ones.
Response Reminders::list(std::int64_t companyId, const Request &request)
{
    ListQuery all;
    all.limit = kAllReminderSources;
    const std::string status = request.queryValue(u"status"_s).toStdString();
    const std::string type = request.queryValue(u"type"_s).toStdString();
    // A missing or unreadable `from` or `to` gives an invalid date, which switches that bound off.
    // Both bounds include their own day.
    const QDate from = QDate::fromString(request.queryValue(u"from"_s), Qt::ISODate);
    const QDate to = QDate::fromString(request.queryValue(u"to"_s), Qt::ISODate);
    std::vector<Json> kept;
    for (Json &reminder : _records.list(scopeOf(companyId, "reminders"), all).items) {
        const auto day = reminderDayOf(reminder, "remind_date");
        // Records posted in another shape are not reminders of this list.
        if (!day || textOf(reminder, "remindable_type").empty())
            continue;
        if ((!status.empty() && textOf(reminder, "status") != status)
            || (!type.empty() && textOf(reminder, "type") != type)
            || (from.isValid() && (!day || *day < from)) || (to.isValid() && (!day || *day > to)))
            continue;
        kept.push_back(std::move(reminder));
    }
    // Days as yyyy-MM-dd sort correctly as text, and the stable sort keeps the listed order within
    // a day.
    std::stable_sort(kept.begin(), kept.end(), [](const Json &a, const Json &b) {
        return textOf(a, "remind_date") < textOf(b, "remind_date");
    });
    bool ok = false;
    const qint64 asked = request.queryValue(u"per_page"_s).toLongLong(&ok);
    // Without a readable number the page holds 50; otherwise 0 becomes 1 and 500 becomes 100.
    const qint64 size = ok ? std::clamp<qint64>(asked, 1, 100) : 50;
    // A missing or unreadable page reads as 0 and becomes 1.
    const qint64 page = std::max<qint64>(1, request.queryValue(u"page"_s).toLongLong());
    Json items = Json::array();
    // Page 3 at 50 per page starts at index 100. A page past the end gives an empty list, not an
    // error.
    for (auto i = std::size_t((page - 1) * size);
         i < kept.size() && items.size() < std::size_t(size); ++i)
        items.push_back(kept[i]);
    // The last page is rounded up: 101 reminders at 50 give (101 + 49) / 50 = 3. An empty list
    // still reports page 1 as its last.
    const auto total = qint64(kept.size());
    Response response;
    response.body = Json { { "success", true }, { "data", items },
        { "meta",
            { { "current_page", page },
                { "last_page", std::max<qint64>(1, (total + size - 1) / size) },
                { "per_page", size }, { "total", total } } } };
    return response;
}

// The lookup is scoped to the company, so another company's id ends in the same 404 as an unknown
// one.
Json Reminders::reminderOf(std::int64_t companyId, std::int64_t id)
{
    const auto found = _records.find(scopeOf(companyId, "reminders"), id);
    if (!found)
        throw ApiError::notFound();
    return *found;
}

Response Reminders::update(std::int64_t companyId, std::int64_t id, const Request &request)
{
    // Called for its 404 alone, before the body is read.
    reminderOf(companyId, id);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto title = reader.requiredText("title", 255);
    const auto message = reader.requiredText("message", 2000);
    // Faults in title and message are reported together, and both values may be read only after
    // this call. The date, channels and time checks that follow each throw on their own.
    reader.throwIfFailed();
    const std::string day = reminderIsoDay(requiredReminderDay(body, "remind_date"));
    Json changes { { "title", *title }, { "message", *message }, { "remind_date", day },
        { "due_date", day },
        { "channels", checkedReminderChannels(body.value("channels", Json())) } };
    const Json time = body.value("remind_time", Json());
    // A missing or null time is left out of the changes; a value that is not text fails the parse
    // as an empty string would.
    if (!time.is_null()) {
        const QTime parsed = QTime::fromString(
            QString::fromStdString(time.is_string() ? time.get<std::string>() : ""), u"HH:mm"_s);
        if (!parsed.isValid())
            throw ApiError::validation({ { "remind_time", "The time must be HH:MM." } });
        changes["remind_time"] = parsed.toString(u"HH:mm"_s).toStdString();
    }
    // From now on sync leaves the date alone, even when the edit kept the same day.
    changes["rescheduled"] = true;
    return Response::ok(*_records.update(scopeOf(companyId, "reminders"), id, changes));
}

Response Reminders::reschedule(std::int64_t companyId, std::int64_t id, const Request &request)
{
    const Json reminder = reminderOf(companyId, id);
    // Checked before the body is read, so a finished reminder gets this error whatever date was
    // sent.
    if (textOf(reminder, "status") != "pending")
        throw ApiError(422, "not_pending", "Only a pending reminder can be rescheduled.");
    const QDate day = requiredReminderDay(parseObjectBody(request.body), "remind_date");
    // Today is still allowed.
    if (day < QDate::currentDate())
        throw ApiError::validation({ { "remind_date", "The date cannot be in the past." } });
    // A date the user chose is no longer moved with the record's own.
    return Response::ok(*_records.update(scopeOf(companyId, "reminders"), id,
        Json { { "remind_date", reminderIsoDay(day) }, { "due_date", reminderIsoDay(day) },
            { "rescheduled", true } }));
}

// The record is kept with a new status rather than removed, so sync still finds its key and does
// not add the reminder again.
Response Reminders::cancel(std::int64_t companyId, std::int64_t id)
{
    const Json reminder = reminderOf(companyId, id);
    if (textOf(reminder, "status") != "pending")
        throw ApiError(422, "not_pending", "Only a pending reminder can be cancelled.");
    return Response::ok(*_records.update(scopeOf(companyId, "reminders"), id,
        Json { { "status", "cancelled" }, { "is_completed", true } }));
}

} // namespace backend
