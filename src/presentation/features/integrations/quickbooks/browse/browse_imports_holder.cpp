/*
 * Turns a QuickBooks row into a typed import request and sends it through the shared QuickBooks
 * actions. Both imports are coroutines that take the row and the texts by value, so these live in
 * the coroutine's frame, while the scope is a reference that is used before the first wait.
 */
#include "presentation/features/integrations/quickbooks/browse/browse_imports_holder.h"

#include "data/datasources/accounting/quickbooks_requests.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/features/integrations/quickbooks/browse/browse_values.h"

#include "state/container.h"

using Json = nlohmann::ordered_json;

namespace {

// The row's text under `key`, none when the row lacks it.
std::optional<QString> importedText(const Json &row, const char *key)
{
    // A missing value stays nullopt, so the request can tell it from a text that is empty.
    if (!browsevalues::valueOf(row, key))
        return std::nullopt;
    return browsevalues::textOf(row, key);
}

} // namespace

namespace browseimports {

QCoro::Task<> importCustomer(state::Scope &scope, Json row, QString name)
{
    QuickBooksCustomerImport customer { .quickBooksCustomerId = browsevalues::textOf(row, "id"),
        .name = std::move(name),
        .email = importedText(row, "email"),
        .phone = importedText(row, "phone"),
        .cell = importedText(row, "mobile"),
        .city = importedText(row, "city"),
        .state = importedText(row, "state"),
        .address = importedText(row, "address") };
    const auto actions = scope.notifier(quickBooksActionsProvider);
    co_await actions->importCustomer(std::move(customer));
}

QCoro::Task<> importInvoice(state::Scope &scope, Json row, QString customerName, double total)
{
    // Both pointers lead into row, which must stay unchanged until the request has copied their
    // values.
    const Json *balance = browsevalues::valueOf(row, "balance");
    const Json *lines = browsevalues::valueOf(row, "lineItems");
    // Values of the wrong type are dropped, not converted: a balance of 120.5 is passed on, while
    // the text "120.5" gives none, and not zero.
    QuickBooksInvoiceImport invoice { .quickBooksInvoiceId = browsevalues::textOf(row, "id"),
        .customerName = std::move(customerName),
        .totalAmount = total,
        .docNumber = importedText(row, "docNumber"),
        .balance
        = balance && balance->is_number() ? std::optional(balance->get<double>()) : std::nullopt,
        .txnDate = importedText(row, "txnDate"),
        .dueDate = importedText(row, "dueDate"),
        .lineItems = lines && lines->is_array() ? std::optional(*lines) : std::nullopt };
    const auto actions = scope.notifier(quickBooksActionsProvider);
    co_await actions->importInvoice(std::move(invoice));
}

} // namespace browseimports
