/*
 * Maps a task's comments, their authors and the user's task counts between JSON and plain structs.
 * Each struct has one field table that ties a JSON key to a member and a reader, and its fromJson,
 * toJson, toText and qHash go through that one table. A field added to a table therefore reaches
 * all four at once. Equality is separate: the header defaults it over the members, so a member
 * missing from its table would still be compared but neither read, written nor hashed.
 */
#include "data/models/calendar/task_comment.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// A list of ids, each taken in its text form; nothing when absent.
std::optional<QStringList> readOptionalIdTextList(const Json &object, std::string_view key)
{
    // No value and an empty list stay apart: without the key the result is nothing, while `[]`
    // gives a list of length 0.
    const Json *value = jsonio::find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        jsonio::failType(key, "a list");
    QStringList ids;
    // The kind of an element isn't checked, so numbers and texts may be mixed in one list. Order
    // and duplicates are kept.
    for (const Json &element : *value)
        ids.append(jsonio::textForm(element));
    return ids;
}

const auto &taskCommentAuthorFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TaskCommentAuthor;
    // Built once, on the first call, and alive until the program ends, so handing out a reference
    // is fine. The return type is deduced, which is why the tables must stand above the functions
    // that use them.
    static const auto fields
        = describe("TaskCommentAuthor", field("name", &R::name, readOptionalString),
            field("avatar", &R::avatar, readOptionalString));
    return fields;
}

const auto &taskCommentFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TaskComment;
    // `user_id` is taken in text form, so it need not be a JSON string as `id` and `task_id` are
    // read. A missing `body` becomes an empty text, and the author is read as a nested record of
    // its own.
    static const auto fields = describe("TaskComment", field("id", &R::id, readString),
        field("task_id", &R::taskId, readString), field("user_id", &R::userId, textFormOrEmpty),
        field("body", &R::body, readStringOr, QString()),
        field("user", &R::user, readOptionalRecord<TaskCommentAuthor>),
        field("created_at", &R::createdAt, readLenientDateTime),
        field("mentioned_user_ids", &R::mentionedUserIds, readOptionalIdTextList));
    return fields;
}

const auto &taskStatsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TaskStats;
    // Each count falls back to 0 by itself, so a partial reply still gives usable stats.
    static const auto fields = describe("TaskStats", field("pending", &R::pending, readIntOr, 0),
        field("in_progress", &R::inProgress, readIntOr, 0),
        field("completed_today", &R::completedToday, readIntOr, 0),
        field("overdue", &R::overdue, readIntOr, 0), field("snoozed", &R::snoozed, readIntOr, 0),
        field("total", &R::total, readIntOr, 0));
    return fields;
}

} // namespace

TaskCommentAuthor TaskCommentAuthor::fromJson(const Json &json)
{
    jsonio::requireObject(json, "user");
    return recordfields::readFields(json, taskCommentAuthorFields());
}

Json TaskCommentAuthor::toJson() const
{
    return recordfields::writeFields(*this, taskCommentAuthorFields());
}

QString TaskCommentAuthor::toText() const
{
    return recordfields::textFields(*this, taskCommentAuthorFields());
}

std::size_t qHash(const TaskCommentAuthor &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, taskCommentAuthorFields());
}

TaskComment TaskComment::fromJson(const Json &json)
{
    jsonio::requireObject(json, "comment");
    return recordfields::readFields(json, taskCommentFields());
}

Json TaskComment::toJson() const
{
    return recordfields::writeFields(*this, taskCommentFields());
}

QString TaskComment::toText() const
{
    return recordfields::textFields(*this, taskCommentFields());
}

// The table lists every member that == compares, so equal comments get equal hashes, as QHash and
// QSet require. Keep that true when adding a member.
std::size_t qHash(const TaskComment &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, taskCommentFields());
}

TaskStats TaskStats::fromJson(const Json &json)
{
    jsonio::requireObject(json, "task stats");
    return recordfields::readFields(json, taskStatsFields());
}

Json TaskStats::toJson() const
{
    return recordfields::writeFields(*this, taskStatsFields());
}

QString TaskStats::toText() const
{
    return recordfields::textFields(*this, taskStatsFields());
}

std::size_t qHash(const TaskStats &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, taskStatsFields());
}
