#pragma once

#include "backend/server/http_types.h"

#include <string>

namespace backend {

/// A whole page for the reader's browser to show in place rather than download: `title` is
/// plain text, `style` and `body` are markup; `lang` names the page's language when not empty.
Response htmlPage(int status, const std::string &lang, const std::string &title,
    const std::string &style, const std::string &body);

} // namespace backend
