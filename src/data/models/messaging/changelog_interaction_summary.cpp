/*
 * Reads a changelog summary through one table of fields and predicts its counts when the user's
 * own reaction or comment changes. Both prediction methods compare the user's old value with the
 * new one, let `adjusted` turn the difference into at most one step per count, and return a copy.
 */
#include "data/models/messaging/changelog_interaction_summary.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// A whole number as the counts arrive: an integer, a real cut toward zero, or a text spelling
// one; anything else, a real beyond the whole numbers among them, counts as 0.
qint64 lenientCount(const Json &object, std::string_view key)
{
    return jsonio::readLenientWholeOrZero(object, key, jsonio::numbers::records).value;
}

const auto &summaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ChangelogInteractionSummary;
    static const auto fields
        = describe("ChangelogInteractionSummary", field("version", &R::version, textFormOrEmpty),
            field("likes_count", &R::likesCount, lenientCount),
            field("dislikes_count", &R::dislikesCount, lenientCount),
            field("comments_count", &R::commentsCount, lenientCount),
            field("user_reaction", &R::userReaction, readOptionalString),
            field("user_comment", &R::userComment, readOptionalString));
    return fields;
}

// A comment of spaces alone counts as none, so it neither raises the count nor is kept.
bool isCommentPresent(const std::optional<QString> &comment)
{
    return comment && !comment->trimmed().isEmpty();
}

qint64 adjusted(qint64 count, bool removed, bool added)
{
    // Both flags together cancel out: 5 - 1 + 1 stays 5, so repeating the same reaction changes
    // nothing. A removal from 0 stays at 0 instead of giving -1.
    return std::max<qint64>(0, count - (removed ? 1 : 0) + (added ? 1 : 0));
}

} // namespace

ChangelogInteractionSummary ChangelogInteractionSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "changelog interaction summary");
    return recordfields::readFields(json, summaryFields());
}

ChangelogInteractionSummary ChangelogInteractionSummary::empty(const QString &version)
{
    return { .version = version };
}

ChangelogInteractionSummary ChangelogInteractionSummary::copyWith(
    const std::function<void(ChangelogInteractionSummary &)> &edit) const
{
    return recordfields::copyWith(*this, edit, summaryFields());
}

ChangelogInteractionSummary ChangelogInteractionSummary::withOptimisticReaction(
    const std::optional<QString> &reaction) const
{
    const QString like = QStringLiteral("like");
    const QString dislike = QStringLiteral("dislike");
    // The old values come from this object and not from `s`, so the order of the assignments does
    // not matter. Going from like to dislike with 3 likes and 1 dislike gives 2 and 2.
    return copyWith([&](ChangelogInteractionSummary &s) {
        s.likesCount = adjusted(likesCount, userReaction == like, reaction == like);
        s.dislikesCount = adjusted(dislikesCount, userReaction == dislike, reaction == dislike);
        s.userReaction = reaction;
    });
}

ChangelogInteractionSummary ChangelogInteractionSummary::withOptimisticComment(
    const std::optional<QString> &comment) const
{
    const bool had = isCommentPresent(userComment);
    const bool has = isCommentPresent(comment);
    return copyWith([&](ChangelogInteractionSummary &s) {
        // Replacing one comment with another leaves both flags false, and with them the count.
        s.commentsCount = adjusted(commentsCount, had && !has, !had && has);
        s.userComment = has ? comment : std::nullopt;
    });
}
