#pragma once

#include <QString>

#include <optional>

/// The project whose chat floats over the workspace.
struct FloatingProjectChatRequest {
    QString projectId;
    QString projectTitle;
    std::optional<QString> clientId;
    std::optional<QString> projectCode;
    bool startOnClientTab = false;
    bool minimized = false;

    [[nodiscard]] FloatingProjectChatRequest copyWith(bool minimizedNow) const
    {
        FloatingProjectChatRequest copy = *this;
        copy.minimized = minimizedNow;
        return copy;
    }
    bool operator==(const FloatingProjectChatRequest &) const = default;
};
