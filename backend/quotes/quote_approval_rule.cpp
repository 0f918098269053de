/*
 * Reads the company's quote workflow settings afresh on each call to answer two questions: whether
 * a quote may be sent yet, and whether an acceptance makes an order.
 */
#include "backend/quotes/quote_approval_rule.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"

#include "document_figures/document_figures.h"

namespace backend {

namespace {

// A missing document, or one that is no object, reads as empty, which leaves both rules off.
Json quoteWorkflowOf(Database &db, std::int64_t companyId)
{
    const std::optional<Json> stored
        = loadCompanyDocument(db, companyId, "settings/quote-workflow");
    return stored && stored->is_object() ? *stored : Json::object();
}

} // namespace

void requireApprovedForSending(Database &db, std::int64_t companyId, const Json &quote)
{
    const Json workflow = quoteWorkflowOf(db, companyId);
    // Just the JSON value true turns the rule on; the text "true" or the number 1 does not.
    if (workflow.value("approval_required", Json(false)) != true)
        return;
    if (textOf(quote, "approval_status") == "approved")
        return;
    const Json minimum = workflow.value("min_amount_for_approval", Json());
    // Compared in cents: with a minimum of 500, a total of 499.99 may go out and 500.00 is held
    // back.
    if (minimum.is_number()
        && documentfigures::toCents(amountOf(quote, "total"))
            < documentfigures::toCents(minimum.get<double>()))
        return;
    throw ApiError(422, "approval_required", "This quote must be approved before it is sent.");
}

bool ordersOnAcceptance(Database &db, std::int64_t companyId)
{
    return quoteWorkflowOf(db, companyId).value("auto_create_order_on_acceptance", Json(false))
        == true;
}

} // namespace backend
