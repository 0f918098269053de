/*
 * Builds a LIKE pattern, escaping the wildcards of the search text itself: `50%` becomes `%50\%%`.
 */
#include "backend/administration/search_pattern.h"

#include "backend/server/json_text.h"

namespace backend {

std::string likePattern(const QString &search)
{
    std::string pattern = "%";
    for (const char c : toStd(search.trimmed().left(200))) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

} // namespace backend
