/*
 * Converts deadline reminders and the daily summary to and from JSON, with a text form and a hash
 * for each type. Every type has one field table, built on first use, and its four operations are
 * thin calls that hand this table to the shared record functions. A reminder may contain the item
 * it is about, and a summary contains lists of projects and quotes, so their tables refer to the
 * other types. Reading checks the outer form first and then the fields. A change to the JSON form
 * therefore belongs in a table, not in the methods.
 */
#include "data/models/projects/deadline_reminder.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The fallback is taken from a default-constructed reminder, so the default channels are defined
// in the type alone. The test asks whether a list was read, not whether it has elements, so an
// empty list does not bring the defaults back.
QStringList readReminderChannels(const Json &json, std::string_view key)
{
    const auto channels = jsonio::readOptionalStringList(json, key);
    return channels ? *channels : DeadlineReminder {}.channels;
}

// A reminder without a kind is refused with the kinds that would do.
ReminderType readReminderType(const Json &json, std::string_view key)
{
    if (!jsonio::find(json, key)) {
        std::string supported;
        // Joins the names from the same table that the parser uses, so the message keeps up when a
        // kind is added. The separator is left out before the first name: kinds a and b give "a,
        // b".
        for (const auto &entry : kReminderTypeNames)
            supported += (supported.empty() ? "" : ", ") + std::string(entry.wire);
        throw JsonArgumentError(
            "'" + std::string(key) + "': a value must be provided; supported values: " + supported);
    }
    // Reached when the key was found; whether its text names a known kind is decided here.
    return jsonio::readEnum(json, key, kReminderTypeNames);
}

// Just `id` and `type` are required, so one record can describe different sorts of item. The
// optional `total` keeps a missing amount apart from an amount of zero.
const auto &reminderRemindableFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ReminderRemindable;
    static const auto fields = describe("ReminderRemindable", field("id", &R::id, readString),
        field("type", &R::type, readString), field("title", &R::title, readOptionalString),
        field("number", &R::number, readOptionalString),
        field("client_name", &R::clientName, readOptionalString),
        field("stage", &R::stage, readOptionalString),
        field("status", &R::status, readOptionalString),
        field("deadline", &R::deadline, readOptionalDateTime),
        field("valid_until", &R::validUntil, readOptionalDateTime),
        field("total", &R::total, readOptionalDouble));
    return fields;
}

// The two enums differ on purpose in the table: `type` has its own reader and no fallback, while
// `status` goes through enumField and falls back to Pending. `remind_time` stays a separate text
// and is not merged into `remind_date`. `remindable_type` and `remindable_id` are read on their
// own and are not compared with the nested `remindable`.
const auto &deadlineReminderFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DeadlineReminder;
    static const auto fields = describe("DeadlineReminder", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("remindable_type", &R::remindableType, readString),
        field("remindable_id", &R::remindableId, readString),
        field("type", &R::type, readReminderType).as(enumNames("ReminderType", kReminderTypeNames)),
        field("type_label", &R::typeLabel, readOptionalString),
        field("remind_date", &R::remindDate, readDateTime),
        field("remind_time", &R::remindTime, readOptionalString),
        enumField("status", &R::status, enumNames("ReminderStatus", kReminderStatusNames),
            ReminderStatus::Pending),
        field("title", &R::title, readString), field("message", &R::message, readString),
        field("channels", &R::channels, readReminderChannels),
        field("user_id", &R::userId, readOptionalInt),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("error_message", &R::errorMessage, readOptionalString),
        field("is_recurring", &R::isRecurring, readBoolOr, false),
        field("recurrence_rule", &R::recurrenceRule, readOptionalString),
        field("recurrence_end_date", &R::recurrenceEndDate, readOptionalDateTime),
        field("metadata", &R::metadata, readOptionalObject),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("remindable", &R::remindable, readOptionalRecord<ReminderRemindable>));
    return fields;
}

// The deadline is kept as text here, whereas ReminderRemindable reads it as a date, so a text that
// is no date does not fail. The two day counts are optional and independent; nothing here derives
// one from the other or from the deadline.
const auto &summaryProjectFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SummaryProject;
    static const auto fields = describe("SummaryProject", field("id", &R::id, readString),
        field("title", &R::title, readString), field("client", &R::client, readString),
        field("deadline", &R::deadline, readOptionalString),
        field("days_overdue", &R::daysOverdue, readOptionalInt),
        field("days_until", &R::daysUntil, readOptionalInt));
    return fields;
}

// A missing `total` becomes 0.0 and can then no longer be told from a real zero. Both dates are
// plain texts, as in the summary's projects.
const auto &summaryQuoteFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SummaryQuote;
    static const auto fields = describe("SummaryQuote", field("id", &R::id, readString),
        field("number", &R::number, readOptionalString), field("client", &R::client, readString),
        field("total", &R::total, readDoubleOr, 0.0),
        field("valid_until", &R::validUntil, readOptionalString),
        field("sent_at", &R::sentAt, readOptionalString),
        field("days_until", &R::daysUntil, readOptionalInt),
        field("days_without_response", &R::daysWithoutResponse, readOptionalInt));
    return fields;
}

// Three lists share the project record and two the quote record. The lists are read separately and
// not compared, so an item the reply puts in two of them appears twice.
const auto &dailySummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DailySummary;
    static const auto fields = describe("DailySummary",
        field("overdue_projects", &R::overdueProjects, readRecordList<SummaryProject>),
        field("due_today_projects", &R::dueTodayProjects, readRecordList<SummaryProject>),
        field("upcoming_projects", &R::upcomingProjects, readRecordList<SummaryProject>),
        field("expiring_quotes", &R::expiringQuotes, readRecordList<SummaryQuote>),
        field("quotes_needing_followup", &R::quotesNeedingFollowup, readRecordList<SummaryQuote>));
    return fields;
}

} // namespace

ReminderRemindable ReminderRemindable::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("ReminderRemindable", json, [&]() -> ReminderRemindable {
        jsonio::requireObject(json, "remindable");
        // When a remindable arrives inside a reminder, the reminder's own depth check has already
        // covered it; this one serves callers that read it alone.
        jsonio::requireNestingWithin(json, "remindable");
        return recordfields::readFields(json, reminderRemindableFields());
    });
}

Json ReminderRemindable::toJson() const
{
    return recordfields::writeFields(*this, reminderRemindableFields());
}

QString ReminderRemindable::toText() const
{
    return recordfields::textFields(*this, reminderRemindableFields());
}

// The caller's seed is passed on, which lets this hash be chained into that of a larger value.
std::size_t qHash(const ReminderRemindable &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, reminderRemindableFields());
}

DeadlineReminder DeadlineReminder::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("DeadlineReminder", json, [&]() -> DeadlineReminder {
        jsonio::requireObject(json, "reminder");
        // Covers the whole reminder, including `metadata`, which is taken as an object without a
        // look at its contents. It has to come before the fields are read.
        jsonio::requireNestingWithin(json, "reminder");
        return recordfields::readFields(json, deadlineReminderFields());
    });
}

Json DeadlineReminder::toJson() const
{
    // The nested remindable and the metadata are entries of the table like any other, so they are
    // written from here without code of their own.
    return recordfields::writeFields(*this, deadlineReminderFields());
}

QString DeadlineReminder::toText() const
{
    return recordfields::textFields(*this, deadlineReminderFields());
}

std::size_t qHash(const DeadlineReminder &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, deadlineReminderFields());
}

SummaryProject SummaryProject::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("SummaryProject", json, [&]() -> SummaryProject {
        jsonio::requireObject(json, "summary project");
        jsonio::requireNestingWithin(json, "summary project");
        // Fields come last because the table expects an object; a list or a plain text is refused
        // two lines earlier.
        return recordfields::readFields(json, summaryProjectFields());
    });
}

Json SummaryProject::toJson() const
{
    return recordfields::writeFields(*this, summaryProjectFields());
}

QString SummaryProject::toText() const
{
    return recordfields::textFields(*this, summaryProjectFields());
}

std::size_t qHash(const SummaryProject &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, summaryProjectFields());
}

SummaryQuote SummaryQuote::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("SummaryQuote", json, [&]() -> SummaryQuote {
        jsonio::requireObject(json, "summary quote");
        jsonio::requireNestingWithin(json, "summary quote");
        // After this read a quote without a total holds 0.0, so writing it again states a zero
        // that the reply did not contain.
        return recordfields::readFields(json, summaryQuoteFields());
    });
}

Json SummaryQuote::toJson() const
{
    return recordfields::writeFields(*this, summaryQuoteFields());
}

QString SummaryQuote::toText() const
{
    return recordfields::textFields(*this, summaryQuoteFields());
}

std::size_t qHash(const SummaryQuote &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, summaryQuoteFields());
}

DailySummary DailySummary::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("DailySummary", json, [&]() -> DailySummary {
        jsonio::requireObject(json, "daily summary");
        // Measures the summary with all its lists in one go, before any project or quote in them
        // is read.
        jsonio::requireNestingWithin(json, "daily summary");
        return recordfields::readFields(json, dailySummaryFields());
    });
}

Json DailySummary::toJson() const
{
    return recordfields::writeFields(*this, dailySummaryFields());
}

QString DailySummary::toText() const
{
    return recordfields::textFields(*this, dailySummaryFields());
}

std::size_t qHash(const DailySummary &value, std::size_t seed)
{
    // The five lists all enter through the table, so a list added to the type needs its entry
    // there to take part.
    return recordfields::hashFields(value, seed, dailySummaryFields());
}
