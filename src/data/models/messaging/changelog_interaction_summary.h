#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>

// The reactions and comments on one version of the changelog, with the user's own.
struct ChangelogInteractionSummary {
    QString version;
    qint64 likesCount = 0;
    qint64 dislikesCount = 0;
    qint64 commentsCount = 0;
    std::optional<QString> userReaction; // "like" or "dislike"
    std::optional<QString> userComment;

    /// The version with no reactions or comments.
    static ChangelogInteractionSummary empty(const QString &version);
    static ChangelogInteractionSummary fromJson(const nlohmann::ordered_json &json);
    // A copy with the fields that `edit` sets.
    [[nodiscard]] ChangelogInteractionSummary copyWith(
        const std::function<void(ChangelogInteractionSummary &)> &edit) const;

    [[nodiscard]] bool isLiked() const { return userReaction == QStringLiteral("like"); }
    [[nodiscard]] bool isDisliked() const { return userReaction == QStringLiteral("dislike"); }

    /// The summary once `reaction` ("like", "dislike" or none) replaces the user's, before the
    /// backend confirms it; counts never go below 0.
    [[nodiscard]] ChangelogInteractionSummary withOptimisticReaction(
        const std::optional<QString> &reaction) const;
    /// The summary once `comment` replaces the user's (a blank one removes it), before the
    /// backend confirms it.
    [[nodiscard]] ChangelogInteractionSummary withOptimisticComment(
        const std::optional<QString> &comment) const;
    bool operator==(const ChangelogInteractionSummary &) const = default;
};
