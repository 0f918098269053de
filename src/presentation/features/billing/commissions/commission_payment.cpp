/*
 * Builds the JSON body of a commission payment from the raw field texts. The amount is present in
 * each body, while an empty method or a blank reference is left out instead of being sent empty.
 */
#include "presentation/features/billing/commissions/commission_payment.h"

#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json commissionPaymentBody(const QString &amountText, double balanceDue,
    const std::optional<QString> &method, const QString &reference)
{
    // Only blank text falls back to the balance: with 80 owed, "  " sends 80. A typed zero is not
    // blank and goes through the parser.
    nlohmann::ordered_json body { { "amount",
        amountText.trimmed().isEmpty() ? balanceDue : CurrencyInputFormatter::parse(amountText) } };
    if (method && !method->isEmpty())
        body["payment_method"] = method->toStdString();
    const QString trimmed = reference.trimmed();
    if (!trimmed.isEmpty())
        body["payment_reference"] = trimmed.toStdString();
    return body;
}
