#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// What goes with an invoice's e-mail: the PDFs the client built and kept for the send, the
/// preview of the message, and the defaults of a new invoice.
class InvoiceDelivery {
public:
    explicit InvoiceDelivery(Records &records)
        : _records(records)
    { }

    /// POST /invoices/{id}/share-pdf: keeps one PDF (`pdf`, a "%PDF-" file within the size cap,
    /// with its `label`); `replace` 1 drops those kept before.
    Response sharePdf(std::int64_t companyId, const Json &invoice, const Request &request);
    /// POST /invoices/{id}/email-preview: the subject, the message as escaped HTML, and the
    /// client's address among the contacts.
    Response emailPreview(std::int64_t companyId, const Json &invoice, const Request &request);
    /// GET /invoices/defaults: the terms and notes a new invoice starts with.
    static Response defaults();

    /// The PDFs an invoice's e-mail carries, as its log shows them: those kept for it when the
    /// send asks for them, else one PDF of the stand-in's own.
    Json mailAttachments(std::int64_t companyId, const Json &invoice, bool useShared);

private:
    Records &_records;
};

} // namespace backend
