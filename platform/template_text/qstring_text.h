#pragma once

#include "template_text/template_text.h"

#include <QString>

namespace templatetext {

/// `text` made safe inside HTML, as `escapeHtml` does: the program's one HTML escape.
inline QString escapedHtml(const QString &text)
{
    return QString::fromStdString(escapeHtml(text.toStdString()));
}

} // namespace templatetext
