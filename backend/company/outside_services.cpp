#include "backend/company/outside_services.h"

#include "backend/server/session.h"
#include "backend/team/rights.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Without a connection nothing differs and nothing is held only in QuickBooks.
Response emptyReconciliation()
{
    return Response::ok(Json { { "connected", false }, { "quickbooks_unreachable", false },
        { "checked_at", nullptr },
        { "counts", Json { { "in_sync", 0 }, { "warning", 0 }, { "error", 0 } } },
        { "rows", Json::array() }, { "quickbooks_only", Json::array() } });
}

} // namespace

Response OutsideServices::projectReconciliation()
{
    return emptyReconciliation();
}

Response OutsideServices::projectCustomerDocuments()
{
    return Response::ok(Json { { "connected", false }, { "client_linked", false },
        { "quickbooks_unreachable", false }, { "documents", Json::array() } });
}

Response OutsideServices::quickBooksPaymentsStatus()
{
    return Response::ok(Json { { "payments_enabled", false }, { "payments_scope_granted", false },
        { "is_connected", false }, { "needs_reauthorization", false }, { "tokens_url", nullptr } });
}

Response OutsideServices::noPaymentOptions()
{
    // Nothing is tokenised here, so no client has a saved card or bank account.
    return Response::ok(Json::array());
}

void OutsideServices::refuseUnreachable(const QString &service)
{
    throw ApiError(501, "not_implemented",
        "The local backend does not reach this outside service (" + service.toStdString()
            + "); nothing was sent or stored.");
}

} // namespace backend
