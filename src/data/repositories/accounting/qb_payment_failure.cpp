/*
 * Turns failed payment requests into results and texts that can be shown to the user. Charge and
 * refund failures are searched for a transaction first, then for a currency refusal, then for a
 * general message. Tokenisation failures follow a separate path, since that service sends its
 * errors in another shape and may repeat card values. The helpers check each JSON type before
 * reading, so an unexpected body leads to a fallback text.
 */
#include "data/repositories/accounting/qb_payment_failure.h"

#include "core/utils/json/json_io.h"
#include "data/repositories/accounting/qb_payments_repository.h"

#include "http/failure.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"

#include <nlohmann/json.hpp>

#include <QStringList>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace qbpaymentfailure {

namespace {

// Accepts a null object and returns null for it, so lookups can be chained without a check at each
// step. The result points into the given JSON and must not outlive it.
const Json *objectMember(const Json *object, const char *key)
{
    if (!object || !object->is_object())
        return nullptr;
    const auto found = object->find(key);
    return found != object->end() && found->is_object() ? &*found : nullptr;
}

// Null when there was no response, as with a lost connection, or when its body is not a JSON
// object.
const Json *failureBody(const http::Failure &failure)
{
    if (!failure.response() || !failure.response()->data.is_object())
        return nullptr;
    return &failure.response()->data;
}

// An empty string still counts as found. Callers fall back only when the member is missing or is
// not a string.
std::optional<QString> textMember(const Json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return found->get<QString>();
}

// Expects errors as an object of lists: {"amount": ["Too low", "Invalid"]} gives "Too low". The
// ordered JSON type keeps the fields as they were received, so "first" means first in the reply
// and not first by name. Later fields are not tried if the first has no messages.
std::optional<QString> firstFieldMessage(const Json &body)
{
    const auto errors = body.find("errors");
    if (errors == body.end() || !errors->is_object() || errors->empty())
        return std::nullopt;
    const Json &first = errors->begin().value();
    if (!first.is_array() || first.empty())
        return std::nullopt;
    return jsonio::textForm(first.front());
}

// Here errors is an array of objects, not an object of fields as in the backend's replies. A null
// message is passed over in favour of moreInfo.
std::optional<QString> tokenizeDetail(const http::Failure &failure)
{
    const Json *body = failureBody(failure);
    if (!body)
        return std::nullopt;
    const auto errors = body->find("errors");
    if (errors == body->end() || !errors->is_array() || errors->empty()
        || !errors->front().is_object())
        return std::nullopt;
    const Json &first = errors->front();
    for (const char *key : { "message", "moreInfo" }) {
        const auto found = first.find(key);
        if (found != first.end() && !found->is_null())
            return jsonio::textForm(*found);
    }
    return std::nullopt;
}

// The forms in which a card's values may come back in a service's text. Values shorter than
// three characters (a month) would mask ordinary words and numbers.
QStringList cardValues(const PaymentCard &card)
{
    QString digits = card.number;
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    const QString month = card.expMonth.trimmed();
    const QString year = card.expYear.trimmed();
    // The number is listed both as typed and as bare digits, since a service may repeat either
    // form. Month and year are joined, as in "07/27", because each alone can be too short to mask.
    QStringList values { card.number.trimmed(), digits, card.securityCode.trimmed(),
        month + u'/' + year, card.cardholderName.value_or(QString()).trimmed(),
        card.billingStreet.value_or(QString()).trimmed(),
        card.billingZip.value_or(QString()).trimmed() };
    // This also drops empty values. QString::replace with an empty search text would insert the
    // mask around every character.
    values.removeIf([](const QString &value) { return value.size() < 3; });
    return values;
}

// With the security code 123, "Code 123 rejected" becomes "Code **** rejected". The match is
// case-sensitive.
QString withCardMasked(QString text, const PaymentCard &card)
{
    for (const QString &value : cardValues(card))
        text.replace(value, u"****"_s);
    return text;
}

// The backend refuses a charge in a currency it cannot take with a field error on `currency`;
// its own wording is English, so the user is told in theirs.
bool refusedForCurrency(const http::Failure &failure)
{
    // The response can be read without a check on the next line because a non-null body implies
    // that there is one.
    const Json *body = failureBody(failure);
    if (!body || failure.response()->statusCode != 422)
        return false;
    const Json *errors = objectMember(body, "errors");
    return errors && errors->contains("currency");
}

} // namespace

QbPaymentResult chargeFailureResult(
    const http::Failure &failure, const std::optional<QString> &currency)
{
    const Json *transaction
        = objectMember(objectMember(failureBody(failure), "data"), "transaction");
    // A transaction means the payment was tried and declined, so its own message takes precedence.
    // The currency text needs a known currency, which refunds do not pass.
    if (!transaction)
        return { .success = false,
            .transaction = std::nullopt,
            .declineMessage = currency && refusedForCurrency(failure)
                ? texts::cardCurrencyRefused(
                    AppLocalizations::current().value_or(AppLocalizations(u"en"_s)), *currency)
                : errorMessageOf(failure) };
    // The transaction is returned with the refusal, so the caller can still show or record the
    // declined attempt.
    return { .success = false,
        .transaction = QbPaymentTransaction::fromJson(*transaction),
        .declineMessage
        = textMember(*transaction, "decline_message").value_or(u"Payment declined"_s) };
}

QString errorMessageOf(const http::Failure &failure)
{
    if (const Json *body = failureBody(failure)) {
        if (auto message = textMember(*body, "message"))
            return *message;
        if (auto error = textMember(*body, "error"))
            return *error;
        if (auto field = firstFieldMessage(*body))
            return *field;
    }
    if (!failure.message().isEmpty())
        return failure.message();
    return u"An unexpected error occurred"_s;
}

QString tokenizeFailureText(const http::Failure &failure, const PaymentCard &card)
{
    const std::optional<QString> detail = tokenizeDetail(failure);
    // No usable detail covers both a lost connection and a reply in an unknown shape.
    if (!detail)
        return u"We could not reach the payment processor."_s;
    return u"Payment could not be processed: "_s + withCardMasked(*detail, card);
}

} // namespace qbpaymentfailure
