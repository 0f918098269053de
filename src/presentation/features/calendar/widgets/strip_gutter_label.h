#pragma once

#include <QString>

// The all-day strip's gutter label: the first and the last word of its message, one over the
// other. A one-word message shows its word twice; the middle words of a longer one are left out.
[[nodiscard]] QString stripGutterLabel(const QString &message);
