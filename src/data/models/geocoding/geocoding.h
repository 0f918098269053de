#pragma once

#include <QString>

#include <optional>

// The street to keep for a picked address suggestion: the place details may return the street
// without the house number that the suggestion's text began with ("123 Main Street" for "Main
// Street"); then the suggestion's text is kept. Any other street is returned unchanged.
std::optional<QString> streetKeepingSuggestionNumber(
    const std::optional<QString> &street, const QString &suggestionText);
