/*
 * Maps payment method codes and payment statuses to localized words.
 */
#include "presentation/common/payments/payment_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/payment_status_words.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/quickbooks_accounting.h"

using namespace Qt::StringLiterals;

QString paymentMethodLabel(const QString &method, const AppLocalizations &l10n)
{
    // Codes are compared exactly, case included, so "Cash" matches nothing here and comes back
    // unchanged at the end.
    if (method == u"cash")
        return texts::commissionPaymentMethodCash(l10n);
    if (method == u"check")
        return texts::commissionPaymentMethodCheck(l10n);
    if (method == u"credit_card")
        return texts::creditCard(l10n);
    if (method == u"bank_transfer")
        return texts::commissionPaymentMethodBankTransfer(l10n);
    if (method == u"other")
        return texts::accountTypeOther(l10n);
    // Brands keep their names in every language.
    if (method == u"zelle")
        return u"Zelle"_s;
    if (method == u"venmo")
        return u"Venmo"_s;
    return method;
}

QString paymentStatusLabel(PaymentStatus status, const AppLocalizations &l10n)
{
    // With no default branch, a compiler that checks enum switches can point out a status added
    // later. The last case leaves the switch for the final return, so every path returns a label;
    // a value outside the enum would also read as partially refunded.
    switch (status) {
    case PaymentStatus::Pending:
        return texts::pending(l10n);
    case PaymentStatus::Completed:
        return texts::completed(l10n);
    case PaymentStatus::Failed:
        return texts::failed(l10n);
    case PaymentStatus::Refunded:
        return texts::paymentStatusRefunded(l10n);
    case PaymentStatus::PartiallyRefunded:
        break;
    }
    return texts::paymentStatusPartiallyRefunded(l10n);
}
