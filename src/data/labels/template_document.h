#pragma once

#include <QString>

/// The complete HTML document of a template's body as a plain preview shows it: the body
/// unchanged in a page with a readable face, margins and pictures and tables kept to its width.
[[nodiscard]] QString wrapTemplateHtml(const QString &bodyHtml);
