/*
 * Turns a payment gateway's JSON answer into labelled rows, and its codes into readable words. The
 * row builder and the check for details both look members up through one helper, so an absent
 * member, a null and an answer that is not an object all count as "nothing there". The check and
 * the row builder have to name the same members, otherwise one would promise details that the
 * other does not produce.
 */
#include "presentation/common/payments/payment_gateway_text.h"

#include "core/utils/json/json_io.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/payments_list_page.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// A member that holds a value: absent and explicit null both count as missing.
const Json *answeredValue(const Json &response, std::string_view key)
{
    // An answer that is not an object has no members, so every lookup on it gives nullptr.
    if (!response.is_object())
        return nullptr;
    const Json *value = jsonio::find(response, key);
    return value && !value->is_null() ? value : nullptr;
}

// The first spelling wins when both hold a value. A null under the first still lets the second
// through.
const Json *eitherOf(const Json &response, std::string_view first, std::string_view second)
{
    const Json *value = answeredValue(response, first);
    return value ? value : answeredValue(response, second);
}

} // namespace

QString gatewayDisplayName(const QString &gateway)
{
    static const std::array<std::pair<QStringView, QStringView>, 7> kNames { {
        { u"quickbooks", u"QuickBooks" },
        { u"stripe", u"Stripe" },
        { u"square", u"Square" },
        { u"paypal", u"PayPal" },
        { u"helcim", u"Helcim" },
        { u"authorize_net", u"Authorize.net" },
        { u"authorizenet", u"Authorize.net" },
    } };
    // Only the input is lowered, so a new code in the table must be written in lower case to
    // match. "STRIPE" and "Stripe" both find "stripe".
    const QString lower = gateway.toLower();
    for (const auto &[code, name] : kNames) {
        if (lower == code)
            return name.toString();
    }
    return gateway;
}

QString humanizeGatewayValue(const Json &value)
{
    // Null and blank text end in the dash below, which also keeps text[0] further down from
    // reading an empty string.
    QString text = value.is_null() ? QString() : jsonio::textForm(value).trimmed();
    if (text.isEmpty())
        return u"—"_s;
    static const QRegularExpression kCamelJoint(u"([a-z])([A-Z])"_s);
    static const QRegularExpression kSeparators(u"[_-]+"_s);
    // Words are split before lowering because the joint is found by its change of case:
    // "NotMatched" becomes "Not Matched", then "not matched", then "Not matched". A run of
    // capitals has no such joint, so "AVSFailed" ends as "Avsfailed".
    text.replace(kCamelJoint, u"\\1 \\2"_s);
    text.replace(kSeparators, u" "_s);
    text = text.toLower();
    text[0] = text[0].toUpper();
    return text;
}

bool hasGatewayDetails(const Json &response)
{
    // The zip code is not listed because the rows show it only beside a street; counting it would
    // give true with no row to show.
    for (const std::string_view key : { "status", "authCode", "cardType", "card_type", "last4",
             "last_four", "avsStreet", "cardSecurityCodeMatch" }) {
        if (answeredValue(response, key))
            return true;
    }
    return false;
}

QList<GatewayDetailRow> gatewayDetailRows(const Json &response, const AppLocalizations &l10n)
{
    QList<GatewayDetailRow> rows;
    if (const Json *status = answeredValue(response, "status"))
        rows.append(
            { u"status"_s, texts::gatewayStatus(l10n), humanizeGatewayValue(*status), u"info"_s });
    // The code is shown exactly as received. Humanizing it would alter it: "AB_12" would read "Ab
    // 12".
    if (const Json *code = answeredValue(response, "authCode"))
        rows.append(
            { u"authCode"_s, texts::authCode(l10n), jsonio::textForm(*code), u"verified"_s, true });
    if (const Json *type = eitherOf(response, "cardType", "card_type"))
        rows.append(
            { u"cardType"_s, texts::cardType(l10n), jsonio::textForm(*type), u"credit_card"_s });
    if (const Json *last = eitherOf(response, "last4", "last_four"))
        rows.append({ u"last4"_s, texts::cardEnding(l10n), u"•••• "_s + jsonio::textForm(*last),
            u"credit_card"_s, true });
    if (const Json *street = answeredValue(response, "avsStreet")) {
        // A street without a zip code still gets its row, with "N/A" in place of the zip.
        const Json *zip = answeredValue(response, "avsZip");
        rows.append({ u"avsStreet"_s, texts::avsCheck(l10n),
            texts::avsStreetAndZip(
                l10n, jsonio::textForm(*street), zip ? jsonio::textForm(*zip) : u"N/A"_s),
            u"shield"_s });
    }
    if (const Json *cvv = answeredValue(response, "cardSecurityCodeMatch"))
        rows.append({ u"cardSecurityCodeMatch"_s, texts::cvvMatch(l10n), humanizeGatewayValue(*cvv),
            u"lock"_s });
    return rows;
}
