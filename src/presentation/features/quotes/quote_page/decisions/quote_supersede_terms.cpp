/*
 * Reads the payment details out of the backend's JSON and works out what is overpaid or still due,
 * rounded to cents, giving 0 when either amount is missing.
 */
#include "presentation/features/quotes/quote_page/decisions/quote_supersede_terms.h"

#include "core/utils/json/json_io.h"
#include "core/utils/numbers/number_text.h"
#include "presentation/features/quotes/quote_page/quote_cents.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

std::optional<double> paymentNumber(const nlohmann::ordered_json &existing, const char *key)
{
    const auto found = existing.find(key);
    if (found == existing.end())
        return std::nullopt;
    return numbertext::lenientReal(*found);
}

} // namespace

double SupersedePayment::overpayment() const
{
    return overpaid() ? roundToCents(*netPaid - *newTotal) : 0;
}

double SupersedePayment::remaining() const
{
    if (!hasAmounts())
        return 0;
    // Paid 300 of 1000 leaves 700; paid 1200 gives -200, held at 0. The inner max keeps the bounds
    // in the order std::clamp requires when the new total is negative.
    return std::clamp(roundToCents(*newTotal - *netPaid), 0.0, std::max(0.0, *newTotal));
}

SupersedePayment supersedePaymentFrom(const std::optional<nlohmann::ordered_json> &existing)
{
    if (!existing || !existing->is_object())
        return {};
    SupersedePayment payment;
    payment.quoteId = jsonio::readOptionalIdText(*existing, "quote_id");
    payment.netPaid = paymentNumber(*existing, "net_paid");
    payment.newTotal = paymentNumber(*existing, "new_total");
    const auto currency = existing->find("currency");
    // A currency that is not a string is left unset rather than failing the read.
    if (currency != existing->end() && currency->is_string())
        payment.currency = QString::fromStdString(currency->get<std::string>());
    return payment;
}
