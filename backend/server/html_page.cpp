/*
 * Wraps ready markup in a small HTML document and returns it as a raw response, which is sent in
 * place of the JSON body.
 */
#include "backend/server/html_page.h"

#include "backend/server/html_text.h"

namespace backend {

Response htmlPage(int status, const std::string &lang, const std::string &title,
    const std::string &style, const std::string &body)
{
    Response response;
    response.status = status;
    response.rawType = "text/html; charset=utf-8";
    // A download would leave the reader nothing to read or answer.
    response.shownInline = true;
    // Only the title is escaped here: text within `body` must be escaped by the caller, and `lang`
    // stands unquoted, so it must be one plain tag.
    response.raw = QByteArray::fromStdString(std::string("<!DOCTYPE html><html")
        + (lang.empty() ? std::string() : " lang=" + lang)
        + "><head><meta charset=utf-8><meta name=viewport content=\"width=device-width\"><title>"
        + escapeHtml(title) + "</title><style>" + style + "</style></head><body>" + body
        + "</body></html>");
    return response;
}

} // namespace backend
