#include "data/models/clients/client.h"

#include "core/utils/number_text.h"
#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"
#include "data/models/lenient_ids.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::Lenient;

namespace {

std::optional<qint64> wholeFromReal(double value)
{
    const double whole = std::trunc(value);
    if (!(whole > -9223372036854775809.0 && whole < 9223372036854775808.0))
        return std::nullopt;
    return qint64(whole);
}

std::optional<qint64> wholeFromNumber(const Json &number)
{
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(value);
    }
    if (number.is_number_integer())
        return number.get<std::int64_t>();
    return wholeFromReal(number.get<double>());
}

// The statistics and money fields arrive as numbers or as texts. A text is read as an integer
// (a sign and decimal digits), else as a decimal.
std::optional<qint64> wholeFromText(const QString &text)
{
    static const QRegularExpression integer(u"^[+-]?[0-9]+$"_s);
    const QString trimmed = text.trimmed();
    if (integer.match(trimmed).hasMatch()) {
        bool ok = false;
        const qint64 value = trimmed.toLongLong(&ok);
        if (ok)
            return value;
    }
    const auto real = numbertext::parseReal(trimmed);
    return real ? wholeFromReal(*real) : std::nullopt;
}

std::optional<double> realFromNumber(const Json &number)
{
    const double value = number.get<double>();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// A number or a text spelling one. A text spelling none is kept as it arrived; any other kind
// fails the read.
Lenient<std::optional<qint64>> readNumericWhole(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    if (!value->is_string() && !value->is_number())
        jsonio::failType(key, "a number");
    const auto whole
        = value->is_string() ? wholeFromText(value->get<QString>()) : wholeFromNumber(*value);
    return { whole, whole.has_value() };
}

Lenient<qint64> readNumericWholeOrZero(const Json &object, std::string_view key)
{
    const auto read = readNumericWhole(object, key);
    return { read.value.value_or(0), read.understood };
}

Lenient<std::optional<double>> readNumericReal(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    if (!value->is_string() && !value->is_number())
        jsonio::failType(key, "a number");
    const auto real = value->is_string() ? numbertext::parseReal(value->get<QString>())
                                         : realFromNumber(*value);
    return { real, real.has_value() };
}

Lenient<double> readNumericRealOrZero(const Json &object, std::string_view key)
{
    const auto read = readNumericReal(object, key);
    return { read.value.value_or(0.0), read.understood };
}

const auto &clientFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Client;
    static const auto fields = describe("Client", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        enumField(
            "type", &R::type, enumNames("ClientType", kClientTypeNames), ClientType::Customer),
        enumField("dealer_type", &R::dealerType, enumNames("DealerType", kDealerTypeNames)),
        field("dealer_type_custom", &R::dealerTypeCustom, readOptionalString),
        field("name", &R::name, readString), field("account_id", &R::accountId, readOptionalString),
        field("account_name", &R::accountName, readOptionalString),
        field("email", &R::email, readOptionalString),
        field("phone", &R::phone, readOptionalString),
        field("phone2", &R::phone2, readOptionalString),
        field("cell", &R::cell, readOptionalString),
        field("address", &R::address, readOptionalString),
        field("address_line_2", &R::addressLine2, readOptionalString),
        field("city", &R::city, readOptionalString), field("state", &R::state, readOptionalString),
        field("zip_code", &R::zipCode, readOptionalString),
        field("country", &R::country, readOptionalString),
        field("notes", &R::notes, readOptionalString),
        field("source", &R::source, readOptionalString), field("tags", &R::tags, readStringList),
        field("salesperson", &R::salesperson, readOptionalString),
        lenientField("salesperson_id", &R::salespersonId, readNumericWhole),
        field("price_list", &R::priceList, readOptionalString),
        lenientField("price_list_id", &R::priceListId, lenientids::readOptionalId),
        lenientField(
            "default_pricing_tier_id", &R::defaultPricingTierId, lenientids::readOptionalId),
        lenientField("discount_percentage", &R::discountPercentage, readNumericReal),
        field("contact_type", &R::contactType, readOptionalString),
        field("job_name", &R::jobName, readOptionalString),
        field("quote_order_name", &R::quoteOrderName, readOptionalString),
        field("external_id", &R::externalId, readOptionalString),
        field("imported_at", &R::importedAt, readOptionalDateTime),
        lenientField("latitude", &R::latitude, readLenientReal),
        lenientField("longitude", &R::longitude, readLenientReal),
        field("place_id", &R::placeId, readOptionalString),
        field("formatted_address", &R::formattedAddress, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        lenientField("projects_count", &R::projectsCount, readNumericWholeOrZero),
        lenientField("active_projects_count", &R::activeProjectsCount, readNumericWholeOrZero),
        lenientField("active_projects_value", &R::activeProjectsValue, readNumericRealOrZero),
        lenientField("days_since_last_activity", &R::daysSinceLastActivity, readNumericWhole),
        field("last_activity_at", &R::lastActivityAt, readOptionalDateTime),
        lenientField("jobs_count", &R::jobsCount, readNumericWholeOrZero),
        lenientField("quotes_count", &R::quotesCount, readNumericWholeOrZero),
        lenientField("orders_count", &R::ordersCount, readNumericWholeOrZero),
        lenientField("contacts_count", &R::contactsCount, readNumericWholeOrZero),
        lenientField("total_revenue", &R::totalRevenue, readNumericRealOrZero),
        lenientField("pending_amount", &R::pendingAmount, readNumericRealOrZero),
        field("contacts", &R::contacts, readRecordList<Contact>),
        field("addresses", &R::addresses, readRecordList<Address>),
        field("salesperson_user", &R::salespersonUser, readOptionalObject),
        field("price_list_relation", &R::priceListRelation, readOptionalObject),
        field("quickbooks_customer_id", &R::quickbooksCustomerId, readOptionalString),
        field("quickbooks_sync_status", &R::quickbooksSyncStatus, readOptionalString),
        field("quickbooks_last_synced_at", &R::quickbooksLastSyncedAt, readOptionalDateTime),
        field("portal_enabled", &R::portalEnabled, readBoolOr, true),
        field("google_id", &R::googleId, readOptionalString),
        field("apple_id", &R::appleId, readOptionalString),
        field("email_verified_at", &R::emailVerifiedAt, readOptionalDateTime),
        field("password_set_at", &R::passwordSetAt, readOptionalDateTime),
        field("last_login_at", &R::lastLoginAt, readOptionalDateTime),
        field("last_login_method", &R::lastLoginMethod, readOptionalString),
        field("locale", &R::locale, readOptionalString),
        field("effective_locale", &R::effectiveLocale, readOptionalString),
        field("avatar_url", &R::avatarUrl, readOptionalString),
        field("is_locked", &R::isLocked, readBoolOr, false),
        field("locked_at", &R::lockedAt, readOptionalDateTime),
        field("locked_reason", &R::lockedReason, readOptionalString),
        field("locked_by", &R::lockedBy, readOptionalInt),
        field("locked_by_user", &R::lockedByUser, readOptionalObject),
        field("is_active", &R::isActive, readBoolOr, true),
        field("deactivated_at", &R::deactivatedAt, readOptionalDateTime),
        field("deactivation_reason", &R::deactivationReason, readOptionalString),
        field("deactivated_by_user", &R::deactivatedByUser, readOptionalObject),
        field("account", &R::account, readOptionalObject),
        lenientField("credit_limit", &R::creditLimit, readNumericReal),
        field("credit_limit_enabled", &R::creditLimitEnabled, readBoolOr, false),
        field("credit_limit_approved_by", &R::creditLimitApprovedBy, readOptionalInt),
        field("credit_limit_approved_at", &R::creditLimitApprovedAt, readOptionalDateTime),
        field("credit_limit_notes", &R::creditLimitNotes, readOptionalString),
        field("credit_limit_approved_by_user", &R::creditLimitApprovedByUser, readOptionalObject),
        lenientField("available_credit", &R::availableCredit, readNumericReal),
        field("is_over_credit_limit", &R::isOverCreditLimit, readBoolOr, false),
        field("po_required", &R::poRequired, readBoolOr, false),
        field("tax_exempt", &R::taxExempt, readBoolOr, false),
        field("surcharge_override", &R::surchargeOverride, readOptionalBool),
        field("commission_enabled", &R::commissionEnabled, readBoolOr, false),
        enumField("commission_type", &R::commissionType,
            enumNames("CommissionType", kCommissionTypeNames)),
        enumField("commission_rate_type", &R::commissionRateType,
            enumNames("CommissionRateType", kCommissionRateTypeNames)),
        lenientField("commission_percentage", &R::commissionPercentage, readLenientReal),
        lenientField("commission_fixed_amount", &R::commissionFixedAmount, readLenientReal),
        field("commission_visible_to_customer", &R::commissionVisibleToCustomer, readBoolOr, false),
        field("commission_notes", &R::commissionNotes, readOptionalString));
    return fields;
}

} // namespace

Client Client::fromJson(const Json &json)
{
    jsonio::requireObject(json, "client");
    return clientread::readNamed(json, clientFields());
}

Json Client::toJson() const
{
    return recordfields::writeFields(*this, clientFields());
}

QString Client::toText() const
{
    return recordfields::textFields(*this, clientFields());
}

std::size_t qHash(const Client &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, clientFields());
}
