#include "backend/company/outside_services.h"

#include "backend/server/session.h"
#include "backend/team/rights.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Services reached under their own first path segment.
const QStringList kServiceRoots
    = { u"quickbooks"_s, u"google-calendar"_s, u"companycam"_s, u"geocoding"_s };

// Whether a path of a record reaches an outside service: /projects/{id}/quickbooks/...,
// /projects/{id}/layout/ai-render, a design-file import, the price-list parser and the support
// assistant's chat.
bool isServicePath(const QStringList &path)
{
    if (kServiceRoots.contains(path.at(0)))
        return true;
    if (path.size() >= 3 && path.at(2) == u"quickbooks")
        return true;
    if (path.size() >= 4 && path.at(0) == u"projects" && path.at(2) == u"layout"
        && (path.at(3) == u"ai-render" || path.at(3) == u"import"))
        return true;
    if (path == QStringList { u"catalog"_s, u"items"_s, u"parse-price-list"_s })
        return true;
    return path.size() >= 2 && path.at(0) == u"support" && path.at(1) == u"chat";
}

// A project's own QuickBooks paths: /projects/{id}/quickbooks/...
bool isProjectQuickBooksPath(const QStringList &path)
{
    return path.size() >= 4 && path.at(0) == u"projects" && path.at(2) == u"quickbooks";
}

// Without a connection nothing differs and nothing is held only in QuickBooks.
Response emptyReconciliation()
{
    return Response::ok(Json { { "connected", false }, { "quickbooks_unreachable", false },
        { "checked_at", nullptr },
        { "counts", Json { { "in_sync", 0 }, { "warning", 0 }, { "error", 0 } } },
        { "rows", Json::array() }, { "quickbooks_only", Json::array() } });
}

Response notConnected()
{
    return Response::ok(Json { { "connected", false },
        { "message", "Not connected: the local backend reaches no outside service." } });
}

} // namespace

std::optional<Response> OutsideServices::handle(
    const Session &session, const Request &request, const QStringList &path)
{
    if (!isServicePath(path))
        return std::nullopt;
    requireCompany(session);
    // Imports and syncs of a project's documents change its books: they need the right even
    // though nothing is sent from here.
    if (isProjectQuickBooksPath(path) && request.method != "GET")
        requirePermission(session, "integrations.manage_quickbooks");
    if (request.method == "GET") {
        if (isProjectQuickBooksPath(path) && path.at(3) == u"reconciliation")
            return emptyReconciliation();
        if (isProjectQuickBooksPath(path) && path.at(3) == u"customer-documents")
            return Response::ok(Json { { "connected", false }, { "client_linked", false },
                { "quickbooks_unreachable", false }, { "documents", Json::array() } });
        if (path == QStringList { u"quickbooks"_s, u"status"_s })
            return notConnected();
        if (path == QStringList { u"google-calendar"_s, u"status"_s }) {
            Response response = notConnected();
            response.body["data"]["accounts"] = Json::array();
            return response;
        }
        if (path == QStringList { u"companycam"_s, u"status"_s }) {
            Response response = notConnected();
            response.body["data"]["oauth_available"] = false;
            response.body["data"]["cc_company_name"] = nullptr;
            return response;
        }
        if (path == QStringList { u"quickbooks"_s, u"payments"_s, u"status"_s }) {
            return Response::ok(Json { { "payments_enabled", false },
                { "payments_scope_granted", false }, { "is_connected", false },
                { "needs_reauthorization", false }, { "tokens_url", nullptr } });
        }
        if (path == QStringList { u"quickbooks"_s, u"payments"_s, u"gateways"_s })
            return Response::ok(Json::array());
        // Nothing is tokenised here, so no client has a saved card or bank account.
        if (path.size() == 4
            && path.mid(0, 3) == QStringList { u"quickbooks"_s, u"payments"_s, u"methods"_s })
            return Response::ok(Json::array());
        if (path == QStringList { u"support"_s, u"chat"_s, u"session"_s }) {
            return Response::ok(
                Json { { "enabled", false }, { "session", nullptr }, { "messages", Json::array() },
                    { "message", "The support assistant is not enabled on the local backend." } });
        }
    }
    throw ApiError(501, "not_implemented",
        "The local backend does not reach this outside service (" + path.at(0).toStdString()
            + "); nothing was sent or stored.");
}

} // namespace backend
