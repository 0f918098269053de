#include "backend/billing/invoice_payment_links.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"

#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr const char *kPaymentLinkKind = "invoice_payment";

bool openForPayment(const Json &invoice)
{
    constexpr std::array<std::string_view, 3> kOpen { "sent", "overdue", "partially_paid" };
    const Json status = invoice.value("status", Json());
    if (!status.is_string())
        return false;
    const std::string text = status.get<std::string>();
    for (std::string_view each : kOpen) {
        if (text == each)
            return true;
    }
    return false;
}

} // namespace

Response InvoicePaymentLinks::create(std::int64_t companyId, const Json &invoice)
{
    if (!openForPayment(invoice))
        throw ApiError::validation(
            { { "status", "Only an invoice open for payment has a link." } });
    const QByteArray token = newToken();
    auto write = _db.prepare(
        "INSERT OR REPLACE INTO secrets (kind, company_id, record_id, hash, expires_at) "
        "VALUES (?, ?, ?, ?, NULL)");
    write.bind(1, std::string(kPaymentLinkKind))
        .bind(2, companyId)
        .bind(3, recordId(invoice))
        .bindBlob(4, tokenHash(token));
    write.run();
    const QString url
        = _uploads.publicBase() + u"/invoice-links/pay/"_s + QString::fromLatin1(token);
    return Response::ok(Json { { "url", toStd(url) } }, 201);
}

Response InvoicePaymentLinks::open(const QString &token)
{
    auto find
        = _db.prepare("SELECT company_id, record_id FROM secrets WHERE kind = ? AND hash = ?");
    find.bind(1, std::string(kPaymentLinkKind)).bindBlob(2, tokenHash(token.toUtf8()));
    if (!find.step())
        throw ApiError(404, "not_found", "This link is not valid.");
    const std::int64_t companyId = find.integer(0);
    const std::int64_t invoiceId = find.integer(1);
    find.run();
    const auto scope = scopeOf(companyId, "invoices");
    const auto invoice = _records.find(scope, invoiceId);
    if (!invoice)
        throw ApiError(404, "not_found", "This link is not valid.");
    const std::string now = nowText();
    const Json counted = invoice->value("view_count", Json(0));
    Json changes { { "view_count",
                       (counted.is_number_integer() ? counted.get<std::int64_t>() : 0) + 1 },
        { "last_viewed_at", now } };
    if (!invoice->contains("first_viewed_at") || invoice->at("first_viewed_at").is_null())
        changes["first_viewed_at"] = now;
    _records.update(scope, invoiceId, changes);
    return Response::ok(Json { { "invoice_number", invoice->value("invoice_number", Json()) },
        { "status", invoice->value("status", Json()) },
        { "currency", invoice->value("currency", Json("USD")) },
        { "total", invoice->value("total", Json(0)) },
        { "balance_due", invoice->value("balance_due", invoice->value("total", Json(0))) },
        { "due_date", invoice->value("due_date", Json()) } });
}

} // namespace backend
