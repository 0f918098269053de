/*
 * Stores one row per user and changelog version, holding a reaction and a comment, and answers
 * with that user's own values beside the counts over all users. Reads go from summaries to summary
 * for each version asked for. Writes go from change to save, which checks the value, upserts a
 * single column and then answers with a fresh summary, so both paths return the same shape.
 */
#include "backend/messaging/changelog_interactions.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Longer names are left out of the summaries, and change gives no response for them.
constexpr qsizetype kLongestVersion = 32;
// Counted in characters as the field counts them, not in bytes.
constexpr qsizetype kLongestComment = 2000;

// `sql` must have one parameter, the version. COUNT(*) yields a row even when nothing matches, so
// the result of step() needs no check.
std::int64_t tally(Database &db, const char *sql, const std::string &version)
{
    auto count = db.prepare(sql);
    count.bind(1, version);
    count.step();
    const auto value = count.integer(0);
    count.run();
    return value;
}

} // namespace

// Empty and overlong versions are skipped without an error, and a repeated one just overwrites its
// own key. With none left the answer is an empty object.
Response ChangelogInteractions::summaries(const Session &session, const Request &request)
{
    Json summaries = Json::object();
    for (const QString &version : request.query.allQueryItemValues(u"versions"_s)) {
        if (!version.isEmpty() && version.size() <= kLongestVersion)
            summaries[toStd(version)] = summary(session.userId, toStd(version));
    }
    return Response::ok(summaries);
}

Json ChangelogInteractions::summary(std::int64_t userId, const std::string &version)
{
    auto mine = _db.prepare(
        "SELECT reaction, comment FROM changelog_interactions WHERE user_id = ? AND version = ?");
    mine.bind(1, userId).bind(2, version);
    // Both start as JSON null, so a user without a row looks the same as one whose columns are
    // null.
    Json reaction, comment;
    if (mine.step()) {
        reaction = mine.isNull(0) ? Json() : Json(mine.text(0).toStdString());
        comment = mine.isNull(1) ? Json() : Json(mine.text(1).toStdString());
    }
    mine.run();
    return Json { { "version", version },
        { "likes_count",
            tally(_db,
                "SELECT COUNT(*) FROM changelog_interactions WHERE version = ? AND reaction = "
                "'like'",
                version) },
        { "dislikes_count",
            tally(_db,
                "SELECT COUNT(*) FROM changelog_interactions WHERE version = ? "
                "AND reaction = 'dislike'",
                version) },
        { "comments_count",
            tally(_db,
                "SELECT COUNT(*) FROM changelog_interactions WHERE version = ? "
                "AND comment IS NOT NULL",
                version) },
        { "user_reaction", reaction }, { "user_comment", comment } };
}

std::optional<Response> ChangelogInteractions::change(
    const Session &session, const QString &version, const char *column, const Request &request)
{
    if (version.size() > kLongestVersion)
        return std::nullopt;
    return save(session.userId, toStd(version), column, request);
}

Response ChangelogInteractions::save(
    std::int64_t userId, const std::string &version, const char *column, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const auto found = body.find(column);
    // A missing key is an error, while an explicit null removes the value: {} is refused,
    // {"comment": null} clears the comment.
    if (found == body.end())
        throw ApiError::validation({ { column, "Send the value, or null to remove it." } });
    Json value = *found;
    // The string_view makes this a comparison of the text; comparing the bare pointers would not
    // be.
    const bool reaction = std::string_view(column) == "reaction";
    // A comment of blanks only becomes null and so clears the stored one. Reactions are not
    // trimmed, so " like" is refused below.
    if (value.is_string() && !reaction) {
        const QString trimmed = fromStd(value.get<std::string>()).trimmed();
        value = trimmed.isEmpty() ? Json() : Json(toStd(trimmed));
    }
    if (!value.is_null()
        && (!value.is_string()
            || (reaction ? value != "like" && value != "dislike"
                         : fromStd(value.get<std::string>()).size() > kLongestComment)))
        throw ApiError::validation({ { column, "The value is not allowed." } });
    // Only the SQL of the chosen column differs; the values are bound.
    auto write = _db.prepare(reaction
            ? "INSERT INTO changelog_interactions (user_id, version, reaction) VALUES (?, ?, ?) "
              "ON CONFLICT (user_id, version) DO UPDATE SET reaction = excluded.reaction"
            : "INSERT INTO changelog_interactions (user_id, version, comment) VALUES (?, ?, ?) "
              "ON CONFLICT (user_id, version) DO UPDATE SET comment = excluded.comment");
    // The upsert sets only its own column, so a new reaction leaves the user's comment alone.
    // Clearing a value keeps the row with a null in it.
    write.bind(1, userId).bind(2, version);
    if (value.is_null())
        write.bindNull(3);
    else
        write.bind(3, value.get<std::string>());
    // Has to run before the summary, whose counts are read back from the table.
    write.run();
    return Response::ok(summary(userId, version));
}

} // namespace backend
