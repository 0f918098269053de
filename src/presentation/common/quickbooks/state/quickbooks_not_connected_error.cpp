#include "presentation/common/quickbooks/state/quickbooks_not_connected_error.h"

#include "core/network/api_constants.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <array>

using namespace Qt::StringLiterals;

namespace {

QString notConnectedBodyText(const nlohmann::ordered_json &body, const char *key)
{
    const auto found = body.find(key);
    if (found == body.end() || found->is_null())
        return {};
    if (found->is_string())
        return QString::fromStdString(found->get<std::string>());
    return QString::fromStdString(found->dump());
}

bool bodySaysNotConnected(const nlohmann::ordered_json &body)
{
    if (!body.is_object())
        return false;
    if (notConnectedBodyText(body, "error_code") == u"not_found"_s)
        return true;
    const QString message = notConnectedBodyText(body, "message").toLower();
    if (!message.contains(u"quickbooks"_s))
        return false;
    static const std::array phrases { u"not connected"_s, u"não está conectado"_s,
        u"no está conectado"_s, u"non è connesso"_s };
    for (const QString &phrase : phrases) {
        if (message.contains(phrase))
            return true;
    }
    return false;
}

} // namespace

bool isQuickBooksNotConnectedError(const std::exception_ptr &failure)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        const auto &response = transport.response();
        if (!response || response->statusCode != 404)
            return false;
        if (bodySaysNotConnected(response->data))
            return true;
        return transport.request().path.contains(ApiConstants::quickBooksPathPrefix());
    } catch (...) {
        return false;
    }
}
