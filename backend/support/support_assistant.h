#pragma once

#include "backend/server/http_types.h"

#include <QString>

#include <optional>
#include <string>

namespace backend {

/// What the pretend assistant answers one message with. It calls nothing outside: a few set
/// phrases (in English, Portuguese and Spanish) give its tools' answers, anything else a plain
/// helpful one.
struct AssistantAnswer {
    std::string content; // Markdown
    Json toolCall; // null when the answer uses no tool
    // The name of a client the answer offers to create once the user confirms it.
    std::optional<std::string> proposedClient;
};

/// How long the assistant "thinks" before its answer is complete, in milliseconds of the
/// stand-in's clock; until then its message stands streaming with no content.
inline constexpr qint64 kAssistantAnswerDelayMs = 1500;

/// The scripted answer to `message`, whose case and surrounding blanks do not matter.
AssistantAnswer scriptedAnswer(const QString &message);

} // namespace backend
