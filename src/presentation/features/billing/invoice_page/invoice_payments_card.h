#pragma once

#include <QList>
#include <QString>

#include <functional>

class AppLocalizations;
class QWidget;
struct Invoice;
struct InvoicePageFormats;
struct Payment;

/// What the payment history asks its page to do.
struct InvoicePaymentsActions {
    std::function<void(const QString &paymentId)> openPayment;
    /// Empty when the invoice takes no payment now or the member may record none.
    std::function<void()> recordPayment;
};

/// The payments applied to the invoice, in the order given: method, deposit mark, date, amount
/// in the invoice's currency and status; a payment opens its own page.
QWidget *invoicePaymentsCard(const QList<Payment> &payments, const Invoice &invoice,
    const InvoicePageFormats &formats, const AppLocalizations &l10n,
    InvoicePaymentsActions actions);
