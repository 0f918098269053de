#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The reactions and comments on one version of the changelog, with the user's own.
struct ChangelogInteractionSummary {
    QString version;
    qint64 likesCount = 0;
    qint64 dislikesCount = 0;
    qint64 commentsCount = 0;
    std::optional<QString> userReaction; // "like" or "dislike"
    std::optional<QString> userComment;

    static ChangelogInteractionSummary fromJson(const nlohmann::ordered_json &json);
    bool operator==(const ChangelogInteractionSummary &) const = default;
};
