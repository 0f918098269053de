#pragma once

#include <QRgb>
#include <QString>

#include <optional>

class AppLocalizations;
enum class QuoteStatus;
enum class InvoiceStatus;
enum class OrderPaymentStatus;
enum class PaymentStatus;

/// How a document's status shows on the client's page: its label and its colour; `primary`
/// takes the theme's primary colour instead of `color`.
struct DocumentStatus {
    QString label;
    QRgb color = 0;
    bool primary = false;

    bool operator==(const DocumentStatus &) const = default;
};

DocumentStatus quoteDocumentStatus(QuoteStatus status);
/// An invoice past its due date reads the catalogue's "Overdue", whatever its status says.
DocumentStatus invoiceDocumentStatus(
    InvoiceStatus status, bool overdue, const AppLocalizations &l10n);
DocumentStatus orderDocumentStatus(OrderPaymentStatus status);
DocumentStatus paymentDocumentStatus(PaymentStatus status);
/// A contract without a status counts as a draft; an unknown one shows in capitals, in grey.
DocumentStatus contractDocumentStatus(const std::optional<QString> &status);

/// The document's number, else "#" and the first eight characters of its id.
QString documentNumberOr(const std::optional<QString> &number, const QString &id);
