/*
 * Turns empty text into none; only trimmedOrNone strips blanks, so nonEmptyOrNone lets a text of
 * blanks through.
 */
#include "core/utils/optional_text.h"

std::optional<QString> trimmedOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

std::optional<QString> nonEmptyOrNone(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}
