/*
 * Converts a saved payment method to and from JSON and works out its expiry, label, colour and
 * usability. A single field table serves reading, writing, the text form and the hash, so an entry
 * changed there affects all four. The expiry test feeds canBeUsed, statusColor and statusText, and
 * the current time comes from the clock the caller passes in.
 */
#include "data/models/accounting/qb_payment_token.h"

#include "data/models/billing/billing_read.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The header's table spells the same values in capitals. Both tables go into the account_type
// entry, so a new account type needs a row in each, and the 2 in that entry's template argument
// has to grow with them.
constexpr std::array<jsonio::EnumName<BankAccountType>, 2> kBankAccountTypeTextNames { {
    { BankAccountType::Checking, "checking" },
    { BankAccountType::Savings, "savings" },
} };

constexpr quint32 kOrange = 0xFFFF9800;
constexpr quint32 kRed = 0xFFF44336;
constexpr quint32 kGreen = 0xFF4CAF50;
constexpr quint32 kGrey = 0xFF9E9E9E;

// A month as a count of months since the start of year 0; far-off years stay far off.
qint64 expiryMonthIndex(qint64 year, qint64 month)
{
    // The clamp keeps the sum far inside 64 bits, since 2^40 times 12 is about 1.3e13; an extreme
    // year would otherwise overflow, which is undefined for signed numbers. The final minus one
    // makes January of year 0 index 0, so March 2027 is 2027 * 12 + 3 - 1 = 24326.
    constexpr qint64 kFar = qint64(1) << 40;
    return std::clamp(year, -kFar, kFar) * 12 + std::clamp(month, -kFar, kFar) - 1;
}

// Pads but never cuts: 3 becomes "03", while 123 stays "123".
QString expiryTwoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, u'0');
}

const auto &qbPaymentTokenFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QbPaymentToken;
    // Built once, on the first call. The fallbacks "quickbooks", false and true repeat the member
    // defaults in the struct, so change them in both places.
    static const auto fields = describe("QbPaymentToken", field("id", &R::id, textFormOrEmpty),
        field("company_id", &R::companyId, textFormOrEmpty),
        field("client_id", &R::clientId, textFormOrEmpty),
        field("quickbooks_customer_id", &R::quickbooksCustomerId, readOptionalString),
        enumField("token_type", &R::tokenType, enumNames("QbTokenType", kQbTokenTypeNames)),
        field("last_four", &R::lastFour, billingread::readLastFour),
        field("card_brand", &R::cardBrand, readOptionalString),
        field("expiry_month", &R::expiryMonth, readOptionalInt),
        field("expiry_year", &R::expiryYear, readOptionalInt),
        field("bank_name", &R::bankName, readOptionalString),
        enumField(
            "account_type", &R::accountType, enumNames("BankAccountType", kBankAccountTypeNames))
            .as(billingread::RenamedEnumForm<BankAccountType, 2> {
                "BankAccountType", &kBankAccountTypeNames, &kBankAccountTypeTextNames }),
        field("gateway", &R::gateway, readStringOr, u"quickbooks"_s),
        field("is_default", &R::isDefault, readBoolOr, false),
        field("is_verified", &R::isVerified, readBoolOr, true),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

QbPaymentToken QbPaymentToken::fromJson(const Json &json)
{
    return billingread::readNamed(json, qbPaymentTokenFields());
}

Json QbPaymentToken::toJson() const
{
    return recordfields::writeFields(*this, qbPaymentTokenFields());
}

QString QbPaymentToken::toText() const
{
    return recordfields::textFields(*this, qbPaymentTokenFields());
}

std::size_t qHash(const QbPaymentToken &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, qbPaymentTokenFields());
}

bool QbPaymentToken::isExpired(const AppClock &clock) const
{
    // A bank account, or a card lacking either expiry part, counts as not expired.
    if (tokenType != QbTokenType::Card || !expiryMonth || !expiryYear)
        return false;
    const QDate today = clock.now().toLocalTime().date();
    // The comparison is strict, so a card stays good through its whole expiry month. With expiry
    // 3/2027 (24326), 31 March gives 24326 > 24326, false, and 1 April gives 24327 > 24326, true.
    return expiryMonthIndex(today.year(), today.month())
        > expiryMonthIndex(*expiryYear, *expiryMonth);
}

std::optional<QString> QbPaymentToken::formattedExpiry() const
{
    if (tokenType != QbTokenType::Card || !expiryMonth || !expiryYear)
        return std::nullopt;
    // The remainder keeps the sign in C++, so 100 is added and the remainder taken again: 2027
    // gives 27, and -1 gives 99 instead of "-1".
    return expiryTwoDigits(*expiryMonth) + u'/' + expiryTwoDigits((*expiryYear % 100 + 100) % 100);
}

QString QbPaymentToken::displayName() const
{
    if (tokenType == QbTokenType::Card)
        return (cardBrand ? cardBrand->toUpper() : u"Card"_s) + u" ending in "_s + lastFour;
    // An unset account type also reads as "Checking", because an empty optional never equals
    // Savings.
    const QString kind = accountType == BankAccountType::Savings ? u"Savings"_s : u"Checking"_s;
    return bankName.value_or(u"Bank"_s) + u' ' + kind + u" ending in "_s + lastFour;
}

bool QbPaymentToken::canBeUsed(const AppClock &clock) const
{
    // Verification matters for bank accounts alone and expiry for cards alone, since isExpired
    // returns false for a bank account.
    return (tokenType != QbTokenType::BankAccount || isVerified) && !isExpired(clock);
}

quint32 QbPaymentToken::statusColor(const AppClock &clock) const
{
    // The order sets the priority: an expired default card is red, not green. statusText tests the
    // same conditions in the same order, so keep the two in step.
    if (tokenType == QbTokenType::BankAccount && !isVerified)
        return kOrange;
    if (isExpired(clock))
        return kRed;
    return isDefault ? kGreen : kGrey;
}

QString QbPaymentToken::statusText(const AppClock &clock) const
{
    if (tokenType == QbTokenType::BankAccount && !isVerified)
        return u"Pending Verification"_s;
    if (isExpired(clock))
        return u"Expired"_s;
    // A null string here goes with the grey of statusColor.
    return isDefault ? u"Default"_s : QString();
}
