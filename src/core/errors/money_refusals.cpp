/*
 * Turns a backend refusal about money into one sentence in the current language. The reply's
 * fields pass through two forgiving readers, which give an empty text or zero for a field that is
 * missing or of another type, and its code then picks the catalogue text. No result means the
 * caller has to word the failure itself.
 */
#include "core/errors/money_refusals.h"

#include "core/constants/localization_constants.h"
#include "core/utils/numbers/app_currency.h"
#include "core/utils/numbers/currency_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/request_failures.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The type is checked before the conversion because nlohmann throws when a null or a number is
// read as a string.
QString refusalText(const Json &body, const char *key)
{
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? QString::fromStdString(*found) : QString();
}

// Counts JSON numbers alone: an amount sent as the text "12.50" reads as 0.
double refusalNumber(const Json &body, const char *key)
{
    const auto found = body.find(key);
    return found != body.end() && found->is_number() ? found->get<double>() : 0.0;
}

} // namespace

std::optional<QString> moneyRefusalText(const Json &body)
{
    const std::optional<AppLocalizations> l10n = AppLocalizations::current();
    if (!l10n || !body.is_object())
        return std::nullopt;
    const QString code = refusalText(body, "error_code");
    const QString number = refusalText(body, "number");
    const QString country = l10n->countryCode();
    // Language "en" with country "US" parses "en-US"; without a country just "en", with no hyphen
    // left over.
    const LocaleCode locale = LocaleCode::parse(
        country.isEmpty() ? l10n->languageCode() : l10n->languageCode() + u'-' + country);
    const QString currency = refusalText(body, "currency");
    // A missing currency reaches fromCode as no code at all, not as an empty one.
    const auto money = [&](const char *key) {
        return CurrencyFormatter::format(
            AppCurrency::fromCode(currency.isEmpty() ? std::nullopt : std::optional(currency)),
            locale, refusalNumber(body, key));
    };
    // This sentence and the next one need a document number. Without it no later test matches
    // either and the reply gets no text, while the codes further down pass even an empty number
    // on.
    if (code == u"order_has_payments" && !number.isEmpty())
        return texts::refusalOrderHoldsMoney(*l10n, number, money("amount_paid"));
    if (code == u"invoice_has_payments" && !number.isEmpty())
        return texts::refusalInvoiceHoldsMoney(*l10n, number, money("amount_paid"));
    if (code == u"order_paid_in_full")
        return texts::refusalOrderPaidInFull(*l10n, number);
    if (code == u"amount_above_order_balance")
        return texts::refusalAboveOrderBalance(*l10n, number, money("balance_due"));
    if (code == u"amount_above_invoice_balance")
        return texts::refusalAboveInvoiceBalance(*l10n, number, money("balance_due"));
    if (code == u"amount_above_quote_balance")
        return texts::refusalAboveQuoteBalance(*l10n, number, money("balance_due"));
    if (code == u"amount_above_deposit_due")
        return texts::refusalAboveDepositDue(*l10n, money("balance_due"));
    if (code == u"deposit_paid_in_full")
        return texts::refusalDepositPaidInFull(*l10n, number);
    if (code == u"refund_above_payment")
        return texts::refusalRefundAbovePayment(*l10n);
    if (code == u"payment_not_refundable")
        return texts::refusalPaymentNotRefundable(*l10n);
    if (code == u"amount_below_refunded")
        return texts::refusalAmountBelowRefunded(*l10n);
    if (code == u"total_below_paid")
        return texts::refusalTotalBelowPaid(*l10n);
    if (code == u"order_cancelled")
        return texts::refusalOrderCancelled(*l10n, number);
    if (code == u"invoice_cancelled")
        return texts::refusalInvoiceCancelled(*l10n, number);
    if (code == u"invoice_of_another_order")
        return texts::refusalInvoiceOfAnotherOrder(*l10n, number);
    if (code == u"quote_closed")
        return texts::refusalQuoteClosed(*l10n);
    // Codes are compared with their case, so this one matches in capitals only.
    if (code == u"ORDER_ALREADY_EXISTS")
        return texts::failureOrderAlreadyExists(*l10n);
    return std::nullopt;
}
