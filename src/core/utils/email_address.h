#pragma once

#include <QString>

/// Whether `text` looks like an e-mail address: a run without "@" and blanks, "@", another such
/// run, a dot and a third.
[[nodiscard]] bool looksLikeEmailAddress(const QString &text);
