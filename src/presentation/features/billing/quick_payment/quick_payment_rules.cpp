/*
 * Stateless rules for a receipt entered by hand: one function turns it into the JSON request body,
 * one judges the typed amount and one picks the banner text.
 */
#include "presentation/features/billing/quick_payment/quick_payment_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Keeps the key in the body with a null value, unlike the optional ids and the photo path, whose
// keys are left out.
Json receiptText(const QString &text)
{
    return text.isEmpty() ? Json(nullptr) : Json(text.toStdString());
}

} // namespace

Json quickReceiptBody(const QuickReceipt &receipt)
{
    Json body { { "amount", receipt.amount },
        { "payment_method", receipt.methodName.toStdString() },
        { "payment_date", receipt.paymentDate.toString(u"yyyy-MM-dd"_s).toStdString() },
        { "reference_number", receiptText(receipt.referenceNumber) },
        { "notes", receiptText(receipt.notes) },
        { "description", receiptText(receipt.description) } };
    // A quote wins over a client and project, which are then ignored even if set. Without a quote,
    // a project is sent only along with its client: a project id alone adds neither key.
    if (receipt.quoteId) {
        body["quote_id"] = receipt.quoteId->toStdString();
    } else {
        if (receipt.clientId)
            body["client_id"] = receipt.clientId->toStdString();
        if (receipt.clientId && receipt.projectId)
            body["project_id"] = receipt.projectId->toStdString();
    }
    if (receipt.checkPhotoPath)
        body["check_photo_path"] = receipt.checkPhotoPath->toStdString();
    body["status"] = "completed";
    return body;
}

// An empty box asks for an amount; "0" was typed, so it gets the invalid-amount message instead.
std::optional<QString> receiptAmountProblem(const AppLocalizations &l10n, const QString &typed)
{
    if (typed.isEmpty())
        return texts::pleaseEnterAmount(l10n);
    if (CurrencyInputFormatter::parse(typed) > 0)
        return std::nullopt;
    return texts::pleaseEnterValidAmount(l10n);
}

QString quickPaymentBanner(const AppLocalizations &l10n, const std::optional<QString> &quoteId,
    const QString &quoteLabel, bool gatewayMethod)
{
    if (!quoteId)
        return texts::quickPaymentBanner(l10n);
    // The method matters only once a quote is present; without one the general notice has already
    // been returned.
    if (gatewayMethod)
        return texts::quotePaymentCardNotSupported(l10n);
    const QString label = quoteLabel.trimmed();
    return label.isEmpty() ? texts::quote(l10n) : texts::quote(l10n) + u' ' + label;
}
