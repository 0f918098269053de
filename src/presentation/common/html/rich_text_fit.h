#pragma once

#include <QString>

/// Whether the rich-text editor can hold `html` without losing any of it: only elements,
/// attributes and inline styles it keeps, template placeholders only in link and picture
/// addresses, nothing the sanitiser would drop, no comment or declaration, and no document
/// wrapper (html, head, body). Anything else is edited as source.
[[nodiscard]] bool richEditorHolds(const QString &html);
