/*
 * Checks the form of mail and web addresses from their text alone, without looking anything up.
 */
#include "backend/server/address_checks.h"

#include "backend/server/json_text.h"

#include <QUrl>

namespace backend {

bool looksLikeEmail(const std::string &text)
{
    const auto at = text.find('@');
    // `a@b` passes, while `@b` and `a@` do not; a second at sign is left to `looksLikeMailbox`.
    return at != std::string::npos && at > 0 && at + 1 < text.size()
        && text.find_first_of(" \t\r\n<>") == std::string::npos;
}

bool looksLikeMailbox(const std::string &text)
{
    const auto at = text.find('@');
    if (!looksLikeEmail(text) || text.find('@', at + 1) != std::string::npos)
        return false;
    // The check above guarantees a character after the at sign, so `domain.back()` is defined.
    const std::string domain = text.substr(at + 1);
    const auto dot = domain.find('.');
    return dot != std::string::npos && dot > 0 && domain.back() != '.'
        && domain.find("..") == std::string::npos;
}

bool isWebAddress(const Json &value)
{
    if (!value.is_string())
        return false;
    // Strict mode refuses malformed text where the default mode would repair it; `example.org`
    // fails for want of a scheme.
    const QUrl url(fromStd(value.get<std::string>()), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http")
        && !url.host().isEmpty();
}

} // namespace backend
