/*
 * Works out which amounts a payment against an invoice may have and builds the JSON body sent for
 * it. unpaidInstallments feeds amountPrefill, which gives the starting amount;
 * invoiceAmountProblem judges what was typed afterwards. No state is kept between calls.
 */
#include "presentation/features/billing/payment_recording/payment_recording_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr double kRoundingAllowance = 0.005;

Json invoicePaymentText(const QString &text)
{
    return text.isEmpty() ? Json(nullptr) : Json(text.toStdString());
}

} // namespace

QList<Installment> unpaidInstallments(const Invoice &invoice)
{
    QList<Installment> unpaid;
    if (!invoice.paymentPlan)
        return unpaid;
    for (const Installment &installment : invoice.paymentPlan->installments) {
        if (installment.status != InstallmentStatus::Paid)
            unpaid.append(installment);
    }
    return unpaid;
}

AmountPrefill amountPrefill(const Invoice &invoice, const std::optional<QString> &installmentId)
{
    if (installmentId) {
        for (const Installment &installment : unpaidInstallments(invoice)) {
            if (installment.id == *installmentId)
                return { installment.amountLeft(), installment.id };
        }
    }
    // An id that is paid or unknown ends here too: the whole balance is offered and the id
    // dropped, so the payment is not linked.
    return { invoice.balanceDue(), std::nullopt };
}

std::optional<QString> invoiceAmountProblem(
    const AppLocalizations &l10n, const QString &typed, double outstanding)
{
    if (typed.isEmpty())
        return texts::pleaseEnterAmount(l10n);
    const double amount = CurrencyInputFormatter::parse(typed);
    if (amount > 0) {
        // A balance of 33.328 accepts 33.33, since the excess is 0.002; against 100, an entry of
        // 100.01 is refused, since 0.01 is over the allowance.
        if (amount - outstanding > kRoundingAllowance)
            return texts::amountExceedsBalance(l10n);
        return std::nullopt;
    }
    // Zero or less was typed, so the balance decides whether the entry or the invoice is the
    // reason.
    return outstanding > 0 ? texts::pleaseEnterValidAmount(l10n)
                           : texts::invoiceAlreadyPaidInFull(l10n);
}

Json manualInvoicePaymentBody(const ManualInvoicePayment &payment)
{
    Json body { { "invoice_id", payment.invoiceId.toStdString() }, { "amount", payment.amount },
        { "payment_method", payment.methodName.toStdString() },
        { "payment_date", payment.paymentDate.toString(u"yyyy-MM-dd"_s).toStdString() },
        { "reference_number", invoicePaymentText(payment.referenceNumber) },
        { "notes", invoicePaymentText(payment.notes) }, { "status", "completed" } };
    if (payment.checkPhotoPath)
        body["check_photo_path"] = payment.checkPhotoPath->toStdString();
    return body;
}
