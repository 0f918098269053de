#pragma once

#include <QString>

#include <optional>

/// What a completion carries besides the skip flag.
struct CompletionExtras {
    std::optional<QString> followUpTaskId;
    std::optional<QString> projectStage;
};
