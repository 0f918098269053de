/*
 * Works out who a billing document is addressed to and copies the current names of that client,
 * account and project into it. Lookups go through recordNamed, which reads an id from one document
 * and finds the record it points to within the company. The functions that add names take their
 * Json by value and return the changed copy, so nothing is written back to the store here.
 */
#include "backend/billing/billed_parties.h"

#include "backend/quotes/sales_support.h"

namespace backend {

namespace {

std::optional<Json> recordNamed(Records &records, std::int64_t companyId, const char *collection,
    const Json &document, const char *key)
{
    // Two cases give nullopt alike: the document holds no usable id under the key, or the company
    // has no such record.
    const auto id = idOf(document, key);
    return id ? records.find(scopeOf(companyId, collection), *id) : std::nullopt;
}

} // namespace

Json billToOf(Records &records, std::int64_t companyId, const Json &quote)
{
    Json clientId = quote.value("client_id", Json());
    if (!idOf(quote, "client_id")) {
        if (const auto project = recordNamed(records, companyId, "projects", quote, "project_id"))
            clientId = project->value("client_id", Json());
    }
    const bool account = textOf(quote, "bill_to_type") == "account";
    Json accountId = account ? quote.value("bill_to_account_id", Json()) : Json();
    if (account && !idOf(quote, "bill_to_account_id")) {
        // The lookup uses the client settled above, not the quote's own field. For a quote with no
        // client whose project belongs to client 12, where client 12 has account 3, the result is
        // client 12 and account 3.
        if (const auto client = recordNamed(
                records, companyId, "clients", Json { { "client_id", clientId } }, "client_id"))
            accountId = client->value("account_id", Json());
    }
    return Json { { "client_id", clientId }, { "bill_to_type", account ? "account" : "client" },
        { "bill_to_account_id", accountId } };
}

Json withBilledParties(Records &records, std::int64_t companyId, Json document)
{
    const auto client = recordNamed(records, companyId, "clients", document, "client_id");
    const auto account = textOf(document, "bill_to_type") == "account"
        ? recordNamed(records, companyId, "accounts", document, "bill_to_account_id")
        : std::nullopt;
    // What a document names of a party the company does not hold (an imported invoice's
    // client) stays as it was stored.
    if (client) {
        document["client_name"] = textOrNull(*client, "name");
        document["client_email"] = textOrNull(*client, "email");
    }
    if (account) {
        document["account_name"] = textOrNull(*account, "name");
        document["bill_to_account"] = *account;
    } else if (textOf(document, "bill_to_type") != "account") {
        document["account_name"] = nullptr;
        document["bill_to_account"] = nullptr;
    }
    return document;
}

Json withAccountName(Records &records, std::int64_t companyId, Json client)
{
    if (client.is_object()) {
        if (const auto account = recordNamed(records, companyId, "accounts", client, "account_id"))
            client["account_name"] = textOrNull(*account, "name");
    }
    return client;
}

Json withPaymentParties(Records &records, std::int64_t companyId, Json payment)
{
    const auto invoice = recordNamed(records, companyId, "invoices", payment, "invoice_id");
    // A payment that names a project keeps to it, even when that project is not found; the
    // invoice's project counts only when the payment names none.
    const Json &owner = idOf(payment, "project_id") || !invoice ? payment : *invoice;
    const auto project = recordNamed(records, companyId, "projects", owner, "project_id");
    auto client = recordNamed(records, companyId, "clients", payment, "client_id");
    // The client falls back on a missing record, not just a missing id: first the payment's, then
    // the invoice's, then the project's.
    if (!client && invoice)
        client = recordNamed(records, companyId, "clients", *invoice, "client_id");
    if (!client && project)
        client = recordNamed(records, companyId, "clients", *project, "client_id");
    if (client)
        payment["client_name"] = textOrNull(*client, "name");
    if (project) {
        payment["project_name"] = textOrNull(*project, "title");
        payment["project_code"] = textOrNull(*project, "code");
    }
    return payment;
}

Json readerRecord(Records &records, std::int64_t companyId, const Json &invoice)
{
    const bool account = textOf(invoice, "bill_to_type") == "account";
    // An invoice that bills an account but names none gives null; it does not fall back to its
    // client.
    const auto readerId = idOf(invoice, account ? "bill_to_account_id" : "client_id");
    const auto reader = readerId
        ? records.find(scopeOf(companyId, account ? "accounts" : "clients"), *readerId)
        : std::nullopt;
    return reader.value_or(Json());
}

} // namespace backend
