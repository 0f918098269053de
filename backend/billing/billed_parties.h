#pragma once

#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// Who an order, an invoice or a payment is billed to, as its pages and lists name them: the
/// client and the business account as they are now.

/// The bill-to of an order or invoice made from `quote`: its `client_id` (the project's client
/// when the quote names none), `bill_to_type` and `bill_to_account_id` (the client's account
/// when the quote bills an account it does not name).
Json billToOf(Records &records, std::int64_t companyId, const Json &quote);

/// The order or invoice with `client_name` and `client_email` of its client, and `account_name`
/// and `bill_to_account` of the account it bills (null when it bills the client), as they are
/// stored now; a party the company holds no record of keeps what the document was stored with.
Json withBilledParties(Records &records, std::int64_t companyId, Json document);

/// The client with `account_name` of the business account it belongs to, as the account is named
/// now; a client of no account the company holds keeps what it was stored with.
Json withAccountName(Records &records, std::int64_t companyId, Json client);

/// The payment with `client_name`, `project_name` and `project_code`: of its own client and
/// project, else of its invoice's.
Json withPaymentParties(Records &records, std::int64_t companyId, Json payment);

/// Whom an invoice is written to: its bill-to account or its client, as stored now (null when it
/// names none), whose language and conventions its mails and pages follow.
Json readerRecord(Records &records, std::int64_t companyId, const Json &invoice);

} // namespace backend
