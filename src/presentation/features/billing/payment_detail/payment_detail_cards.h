#pragma once

#include <QString>

#include <functional>

class AppLocalizations;
class QWidget;
struct Payment;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the payment page writes amounts and its "when" line.
struct PaymentPageFormats {
    std::function<QString(double)> money;
    QString when;
    bool showAmounts = true;
};

/// The payment-method icon of the page, by the words the method's text holds.
QString paymentPageMethodIcon(const QString &method);

/// One labelled line of the page: an icon, the label and the value at the right.
QWidget *paymentPageRow(
    const QString &icon, const QString &label, const QString &value, bool monospace = false);

/// The method, the date, the amount (with the card surcharge) and the status.
QWidget *paymentHeaderCard(state::Scope &scope, const Payment &payment,
    const PaymentPageFormats &formats, const AppLocalizations &l10n);

/// The reference, the transaction, the check's photo and the notes.
QWidget *paymentDetailsCard(const Payment &payment, const AppLocalizations &l10n);

/// The client, project, quote, order and invoice the payment belongs to; a row opens its page.
QWidget *relatedRecordsCard(const Payment &payment, const AppLocalizations &l10n,
    const std::function<void(const QString &location)> &open);

/// What the payment's gateway answered, under the gateway's name.
QWidget *gatewayDetailsCard(const Payment &payment, const AppLocalizations &l10n);
