#include "presentation/features/clients/client_page/client_document_statuses.h"

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"

using namespace Qt::StringLiterals;

namespace {

// Written as 0xAARRGGBB: the leading FF makes the colour opaque once QColor::fromRgba reads its
// alpha.
constexpr QRgb kDocumentGrey = 0xFF9E9E9E;
constexpr QRgb kDocumentBlue = 0xFF2196F3;
constexpr QRgb kDocumentGreen = 0xFF4CAF50;
constexpr QRgb kDocumentOrange = 0xFFFF9800;
constexpr QRgb kDocumentRed = 0xFFF44336;

} // namespace

DocumentStatus quoteDocumentStatus(QuoteStatus status)
{
    switch (status) {
    case QuoteStatus::Draft:
        return { u"DRAFT"_s, kDocumentGrey };
    case QuoteStatus::Sent:
        return { u"SENT"_s, kDocumentBlue };
    case QuoteStatus::Accepted:
        return { u"ACCEPTED"_s, kDocumentGreen };
    case QuoteStatus::Rejected:
        return { u"REJECTED"_s, 0xFFE53935 };
    case QuoteStatus::Expired:
        return { u"EXPIRED"_s, kDocumentOrange };
    case QuoteStatus::Superseded:
        // Leaving the switch here also gives a value outside the enum a result, and having no
        // default case lets a compiler warn about a status added later.
        break;
    }
    return { u"SUPERSEDED"_s, kDocumentGrey };
}

DocumentStatus invoiceDocumentStatus(
    InvoiceStatus status, bool overdue, const AppLocalizations &l10n)
{
    // Tested before the status, so a Sent invoice that is overdue reads as overdue. With the flag
    // false, a stored Overdue still gets its own orange label below.
    if (overdue)
        return { texts::invoiceStatusOverdue(l10n).toUpper(), 0xFFA63A2B };
    switch (status) {
    case InvoiceStatus::Draft:
        return { u"DRAFT"_s, kDocumentGrey };
    case InvoiceStatus::Sent:
        return { u"SENT"_s, kDocumentBlue };
    case InvoiceStatus::PartiallyPaid:
        return { u"PARTIALLYPAID"_s, 0xFFFFC107 };
    case InvoiceStatus::Paid:
        return { u"PAID"_s, kDocumentGreen };
    case InvoiceStatus::Overdue:
        return { u"OVERDUE"_s, kDocumentOrange };
    case InvoiceStatus::Cancelled:
        break;
    }
    return { u"CANCELLED"_s, kDocumentRed };
}

DocumentStatus orderDocumentStatus(OrderPaymentStatus status)
{
    switch (status) {
    case OrderPaymentStatus::Unpaid:
        return { u"UNPAID"_s, 0xFFE53935 };
    case OrderPaymentStatus::Partial:
        return { u"PARTIAL"_s, 0xFFFFC107 };
    case OrderPaymentStatus::Paid:
        return { u"PAID"_s, kDocumentGreen };
    case OrderPaymentStatus::Refunded:
        break;
    }
    return { u"REFUNDED"_s, kDocumentGrey };
}

DocumentStatus paymentDocumentStatus(PaymentStatus status)
{
    switch (status) {
    case PaymentStatus::Completed:
        return { u"COMPLETED"_s, kDocumentGreen };
    case PaymentStatus::Pending:
        return { u"PENDING"_s, kDocumentOrange };
    case PaymentStatus::Failed:
        return { u"FAILED"_s, kDocumentRed };
    case PaymentStatus::Refunded:
        return { u"REFUNDED"_s, kDocumentGrey };
    case PaymentStatus::PartiallyRefunded:
        break;
    }
    // Colour 0 is fully transparent and only fills the field; the true flag makes the tile use the
    // theme's primary colour.
    return { u"PARTIALLYREFUNDED"_s, 0, true };
}

DocumentStatus contractDocumentStatus(const std::optional<QString> &status)
{
    // A missing or empty status becomes "draft", matches none of the comparisons and reaches the
    // last return as "DRAFT" in grey.
    const QString given = status && !status->isEmpty() ? *status : u"draft"_s;
    if (given == u"sent")
        return { u"SENT"_s, kDocumentBlue };
    if (given == u"viewed")
        return { u"VIEWED"_s, 0xFF1976D2 };
    if (given == u"signed")
        return { u"SIGNED"_s, kDocumentGreen };
    if (given == u"expired")
        return { u"EXPIRED"_s, kDocumentOrange };
    return { given.toUpper(), kDocumentGrey };
}

QString documentNumberOr(const std::optional<QString> &number, const QString &id)
{
    if (number && !number->isEmpty())
        return *number;
    // An id shorter than eight characters is used whole: "3f2a9c1e-77" gives "#3f2a9c1e", "42"
    // gives "#42".
    return u"#"_s + id.left(8);
}
