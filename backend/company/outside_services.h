#pragma once

#include "backend/server/http_types.h"

#include <optional>

namespace backend {

struct Session;

/// The paths that belong to services outside this system (QuickBooks beyond what the stand-in
/// plays of it, its card payments, geocoding, picture rendering,
/// design-file import, price-list parsing). The stand-in reaches none of them: status reads
/// answer "not connected", and each action the program asks of them answers 501
/// before its body is read, so nothing of it is stored or logged.
class OutsideServices {
public:
    /// GET /projects/{id}/quickbooks/reconciliation and /customer-documents.
    static Response projectReconciliation();
    static Response projectCustomerDocuments();
    /// GET /quickbooks/payments/status; /quickbooks/payments/gateways and
    /// /quickbooks/payments/methods/{client} answer an empty list.
    static Response quickBooksPaymentsStatus();
    static Response noPaymentOptions();
    /// Any other path of `service`: nothing was sent or stored.
    [[noreturn]] static void refuseUnreachable(const QString &service);
};

} // namespace backend
