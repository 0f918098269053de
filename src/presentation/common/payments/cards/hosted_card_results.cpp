/*
 * Turns the JSON text reported by a card page into a HostedCardOutcome. Each reader unwraps the
 * result, takes the trimmed token and looks for a failure text only when there is no token. Text
 * that is not a JSON object parses to an empty one, so it ends as no token and an empty message.
 */
#include "presentation/common/payments/cards/hosted_card_results.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// The result itself: under its key when the page wraps it, else the whole message.
QJsonObject resultObject(const QString &message, const QString &key)
{
    const QJsonObject whole = QJsonDocument::fromJson(message.toUtf8()).object();
    // Only an object counts as a wrapper: for {"card":"x"} the fields are looked up in the whole
    // message.
    const QJsonValue inner = whole.value(key);
    return inner.isObject() ? inner.toObject() : whole;
}

std::optional<QString> nonEmptyText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // Blank text counts as missing, so "  " gives nothing and " abc " gives "abc".
    if (!value.isString() || value.toString().trimmed().isEmpty())
        return std::nullopt;
    return value.toString().trimmed();
}

QString failureMessage(const QJsonObject &object)
{
    // A blank or non-text error does not hide a usable message.
    return nonEmptyText(object, u"error"_s)
        .value_or(nonEmptyText(object, u"message"_s).value_or(QString()));
}

bool absentOrText(const QJsonObject &object, const QString &key)
{
    // A key that is present with null fails, because it is neither absent nor text.
    return !object.contains(key) || object.value(key).isString();
}

bool absentOrWholeNumber(const QJsonObject &object, const QString &key)
{
    if (!object.contains(key))
        return true;
    const QJsonValue value = object.value(key);
    // toInteger() gives 0 for a fraction, so 12.5 is compared with 0 and fails, while 12 passes;
    // the text "12" already fails isDouble().
    return value.isDouble() && value.toDouble() == double(value.toInteger());
}

} // namespace

HostedCardOutcome readHelcimCardResult(const QString &message)
{
    const QJsonObject result = resultObject(message, u"card"_s);
    HostedCardOutcome outcome;
    outcome.token = nonEmptyText(result, u"card_token"_s);
    outcome.cardholderName = nonEmptyText(result, u"card_name"_s);
    if (!outcome.token)
        outcome.message = failureMessage(result);
    return outcome;
}

HostedCardOutcome readStripeCardResult(const QString &message)
{
    const QJsonObject result = resultObject(message, u"payment_method"_s);
    const bool wellTyped = absentOrText(result, u"last_four"_s) && absentOrText(result, u"brand"_s)
        && absentOrWholeNumber(result, u"exp_month"_s)
        && absentOrWholeNumber(result, u"exp_year"_s);
    HostedCardOutcome outcome;
    // One wrongly typed field, such as exp_month as "12", drops the token even when
    // payment_method_id is there.
    if (wellTyped)
        outcome.token = nonEmptyText(result, u"payment_method_id"_s);
    if (!outcome.token)
        outcome.message = failureMessage(result);
    return outcome;
}
