/*
 * Reads the reaction and comment summary of a changelog version through a static field table, with
 * counts that fall back to 0 instead of failing.
 */
#include "data/models/changelog_interaction_summary.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// A whole number as the counts arrive: an integer, a real cut toward zero, or a text spelling
// one; anything else counts as 0.
qint64 lenientCount(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    // Integers are taken first because a detour through double would lose exactness above 2^53.
    if (value && value->is_number_integer())
        return value->get<qint64>();
    // Cuts toward zero: 3.9 gives 3 and -3.9 gives -3.
    if (value && value->is_number())
        return qint64(value->get<double>());
    bool parsed = false;
    // The text "12" gives 12, but "12.5" gives 0, since a text is not cut as a real is. An absent
    // value or a text beyond 64 bits also ends as 0.
    const qint64 count = (value ? jsonio::textForm(*value) : QString()).toLongLong(&parsed);
    return parsed ? count : 0;
}

const auto &summaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ChangelogInteractionSummary;
    static const auto fields = describe("ChangelogInteractionSummary",
            field("version", &R::version, textFormOrEmpty),
            field("likes_count", &R::likesCount, lenientCount),
            field("dislikes_count", &R::dislikesCount, lenientCount),
            field("comments_count", &R::commentsCount, lenientCount),
            field("user_reaction", &R::userReaction, readOptionalString),
            field("user_comment", &R::userComment, readOptionalString));
    return fields;
}

} // namespace

ChangelogInteractionSummary ChangelogInteractionSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "changelog interaction summary");
    return recordfields::readFields(json, summaryFields());
}
