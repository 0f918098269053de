/*
 * Text helpers for building HTML.
 */
#include "backend/server/html_text.h"

#include "template_text/template_text.h"

namespace backend {

std::string escapeHtml(const std::string &text)
{
    return templatetext::escapeHtml(text);
}

std::string replaceAll(std::string text, const std::string &from, const std::string &to)
{
    // The search goes on behind the inserted text, so "a" to "aa" ends; `from` must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace backend
