/*
 * Decides whether a failure means that the company has no QuickBooks connection. Only an HTTP
 * failure with a 404 response can count; its body is asked first, through an error code or a
 * message in one of several languages, and the request path settles the rest.
 */
#include "presentation/common/quickbooks/state/quickbooks_not_connected_error.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Gives a field as text: missing or null becomes empty, a string comes without its JSON quotes,
// and another value is serialized, so the number 404 becomes "404".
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
    // Lowercased because the phrases below are lowercase; a new phrase must be too. "QuickBooks is
    // not connected" matches, while "Not connected" fails for want of the product's name.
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

// The backend's QuickBooks paths, "quickbooks/..." at its top; a record's QuickBooks paths
// ("projects/9/quickbooks/sync") are the record's.
bool underQuickBooks(const QString &path)
{
    // The query is cut off and empty parts skipped, so "/quickbooks/sync?x=1" gives "quickbooks"
    // and "sync" and passes. "quickbooks" alone has one segment and does not.
    const QStringList segments = path.section(u'?', 0, 0).split(u'/', Qt::SkipEmptyParts);
    return segments.size() > 1 && segments.first() == u"quickbooks"_s;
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
        // The body comes before the path, so a record's path such as "projects/9/quickbooks/sync"
        // can still count.
        if (bodySaysNotConnected(response->data))
            return true;
        return underQuickBooks(transport.request().path);
    } catch (...) {
        return false;
    }
}
