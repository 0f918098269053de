/*
 * Fills in the shared ServiceConsent with the QuickBooks texts, right and collection of states,
 * and gives it the step that connects the company's books.
 */
#include "backend/accounting/quickbooks_consent.h"

#include "backend/quotes/sales_support.h"

namespace backend {

ServiceConsent quickBooksConsent(Database &db, Records &records, QuickBooksBooks &books)
{
    return ServiceConsent(db, records,
        ConsentService { .name = "quickbooks",
            .returnTo = "quickbooks",
            .title = "QuickBooks",
            .asks = " asks to reach its QuickBooks company: customers, items, invoices, estimates "
                    "and payments.",
            .right = "integrations.manage_quickbooks",
            .addressKey = "authorization_url",
            .statesCollection = "qb.consent_states",
            .connect = [&books](std::int64_t companyId, std::int64_t userId) {
                // Captures the books by reference, so they must outlive the returned consent. The
                // result is query text that carries the connected record's realm id.
                return "quickbooks_connected=true&realm_id="
                    + textOf(books.connect(companyId, userId), "realm_id");
            } });
}

} // namespace backend
