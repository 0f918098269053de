/*
 * Reads the preview answer without throwing on an unexpected shape, by testing each type before
 * converting. The body is a reference into the given reply, which must therefore outlive it.
 */
#include "presentation/features/quotes/quote_page/send/quote_email_preview_reply.h"

#include <nlohmann/json.hpp>

const nlohmann::ordered_json &quoteEmailPreviewBody(const nlohmann::ordered_json &reply)
{
    // For a reply that is not an object, find gives end(), so the reply itself comes back.
    const auto data = reply.find("data");
    return data != reply.end() && data->is_object() ? *data : reply;
}

std::optional<QString> quoteEmailPreviewText(const nlohmann::ordered_json &body, const char *key)
{
    if (!body.is_object())
        return std::nullopt;
    const auto found = body.find(key);
    if (found == body.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}
