#pragma once

#include "core/utils/time/date_time.h"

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
    /// When the user tapped Complete (the questions after it take their time); when it was
    /// submitted, when not given.
    std::optional<DateTime> madeAt;
};
