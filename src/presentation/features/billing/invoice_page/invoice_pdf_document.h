#pragma once

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_settings.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
struct QuotePdfBuildResult;
struct QuotePdfAttachmentRef;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The quote document the shared PDF builder prints an invoice from: the invoice's number,
/// lines, totals and notes, the payments that count (completed, partly refunded), the project.
[[nodiscard]] Quote invoiceAsQuoteDocument(
    const Invoice &invoice, const QList<Payment> &payments, const std::optional<Project> &project);

/// The invoice's pictures that become pages of their own: images with an address only.
[[nodiscard]] QList<QuotePdfAttachmentRef> invoiceImagePages(const Invoice &invoice);

/// What one invoice PDF is built with besides the invoice.
struct InvoicePdfOptions {
    bool includeAttachments = false;
    QString pricingMode = QStringLiteral("total_only");
    bool showQuantities = true;
    bool showSignature = false;
    std::optional<QString> documentTitle;
    bool refreshSettings = true;
    // A template's look, used as it is; none: the company's.
    std::optional<QuotePdfSettings> look;
};

/// Reads the invoice, its project, client and payments through their holders and builds its
/// PDF, "invoice_<number>.pdf". A failed read of the invoice throws; the project, client and
/// payments are left out when they cannot be read.
QCoro::Task<QuotePdfBuildResult> buildInvoicePdf(
    state::Scope &scope, AppLocalizations l10n, QString invoiceId, InvoicePdfOptions options);
