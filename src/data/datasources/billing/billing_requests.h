#pragma once

#include "data/models/billing/payment.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <string>

struct Invoice;

/// The order already has an invoice: the order screens open that one instead of failing.
class InvoiceAlreadyExistsException : public std::exception {
public:
    InvoiceAlreadyExistsException(std::shared_ptr<const Invoice> invoice, QString error);

    [[nodiscard]] const Invoice &invoice() const { return *_invoice; }
    [[nodiscard]] const QString &error() const { return _error; }
    [[nodiscard]] const char *what() const noexcept override { return _what.c_str(); }

private:
    std::shared_ptr<const Invoice> _invoice;
    QString _error;
    std::string _what;
};

/// Filters of the invoice list; each is sent only when given.
struct InvoiceFilter {
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    std::optional<QString> search;
    // "overdue", "outstanding" and "unpaid" ask for those sets, anything else is a status.
    std::optional<QString> status;
};

/// What an invoice is sent with; the extra entries come last and win over the others.
struct InvoiceSending {
    QStringList copyRecipients;
    std::optional<QString> customMessage;
    QString recipientEmail;
};

/// A PDF shared with an invoice's e-mail.
struct SharedInvoicePdf {
    QString fileName;
    std::optional<QString> label;
    QByteArray bytes;
    bool replace = false;
};

/// What sending an instalment's invoice says; each is sent only when given.
struct InstallmentSending {
    std::optional<QString> customMessage;
    std::optional<QString> email;
    bool sendSms = false;
    std::optional<QString> smsMessage;
};

/// Filters of the payment list; each is sent only when given.
struct BillingPaymentFilter {
    std::optional<QString> clientId;
    std::optional<QString> projectId;
    std::optional<QString> status;
};
/// A payment as its gateway now has it, and whether the gateway shows a refund.
struct GatewaySync {
    Payment payment;
    bool refundDetected = false;
};
