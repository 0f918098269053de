#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// What a completion carries besides the skip flag.
struct CompletionExtras {
    std::optional<QString> followUpTaskId;
    std::optional<QString> projectStage;
    /// The key the follow-up task is made under, when it may still wait to be made: the
    /// completion, sent after it, names it.
    QByteArray followUpTaskKey;
};
