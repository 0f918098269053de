#pragma once

#include <QString>

#include <optional>

struct Quote;

/// The client's note on the acceptance or the decline, trimmed; none when empty or the
/// backend's own "Rejected by client".
[[nodiscard]] std::optional<QString> quoteAcceptanceNote(const Quote &quote);

/// Whether the page tells who accepted the quote, or why the client declined it.
[[nodiscard]] bool quoteAcceptanceShown(const Quote &quote);
