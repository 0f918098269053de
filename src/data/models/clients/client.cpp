/*
 * Moves a client between JSON and the record, and derives its text and hash, from one table of
 * fields. A full record is read through that table, with its contacts and addresses read by their
 * own types. A record of just an id and a name goes round the table and leaves the other members
 * at the initial values set in the header. For that reason the fallbacks in the table and the
 * initial values in the header have to agree. Copying and comparing are defaulted and do not
 * depend on the table.
 */
#include "data/models/clients/client.h"

#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"
#include "data/models/lenient_ids.h"

using jsonio::Json;

namespace {

// Has to stay above its callers, since its return type is deduced from the table. The static is
// set up once, on the first call, and C++ makes that first call safe when threads race for it.
const auto &clientFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Client;
    // The reader chosen for an entry decides what a missing value becomes. Counts and sums such as
    // "projects_count" and "total_revenue" become 0, because their members are not optional, while
    // "days_since_last_activity" stays empty, so that no activity on record is not taken for
    // activity today. "type" falls back to Customer, but "dealer_type" has no fallback and may be
    // empty. "portal_enabled" and "is_active" fall back to true and the other flags with a
    // fallback to false. When adding an entry, match the reader to the member's type and the
    // fallback to its initial value.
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
        lenientField("salesperson_id", &R::salespersonId, readLenientWhole, numbers::clientFigures),
        field("price_list", &R::priceList, readOptionalString),
        lenientField("price_list_id", &R::priceListId, lenientids::readOptionalId),
        lenientField(
            "default_pricing_tier_id", &R::defaultPricingTierId, lenientids::readOptionalId),
        lenientField(
            "discount_percentage", &R::discountPercentage, readLenientReal, numbers::clientFigures),
        field("contact_type", &R::contactType, readOptionalString),
        field("job_name", &R::jobName, readOptionalString),
        field("quote_order_name", &R::quoteOrderName, readOptionalString),
        field("external_id", &R::externalId, readOptionalString),
        field("imported_at", &R::importedAt, readOptionalDateTime),
        lenientField("latitude", &R::latitude, readLenientReal, numbers::records),
        lenientField("longitude", &R::longitude, readLenientReal, numbers::records),
        field("place_id", &R::placeId, readOptionalString),
        field("formatted_address", &R::formattedAddress, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        lenientField(
            "projects_count", &R::projectsCount, readLenientWholeOrZero, numbers::clientFigures),
        lenientField("active_projects_count", &R::activeProjectsCount, readLenientWholeOrZero,
            numbers::clientFigures),
        lenientField("active_projects_value", &R::activeProjectsValue, readLenientRealOrZero,
            numbers::clientFigures),
        lenientField("days_since_last_activity", &R::daysSinceLastActivity, readLenientWhole,
            numbers::clientFigures),
        field("last_activity_at", &R::lastActivityAt, readOptionalDateTime),
        lenientField("jobs_count", &R::jobsCount, readLenientWholeOrZero, numbers::clientFigures),
        lenientField(
            "quotes_count", &R::quotesCount, readLenientWholeOrZero, numbers::clientFigures),
        lenientField(
            "orders_count", &R::ordersCount, readLenientWholeOrZero, numbers::clientFigures),
        lenientField(
            "contacts_count", &R::contactsCount, readLenientWholeOrZero, numbers::clientFigures),
        lenientField(
            "total_revenue", &R::totalRevenue, readLenientRealOrZero, numbers::clientFigures),
        lenientField(
            "pending_amount", &R::pendingAmount, readLenientRealOrZero, numbers::clientFigures),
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
        lenientField("credit_limit", &R::creditLimit, readLenientReal, numbers::clientFigures),
        field("credit_limit_enabled", &R::creditLimitEnabled, readBoolOr, false),
        field("credit_limit_approved_by", &R::creditLimitApprovedBy, readOptionalInt),
        field("credit_limit_approved_at", &R::creditLimitApprovedAt, readOptionalDateTime),
        field("credit_limit_notes", &R::creditLimitNotes, readOptionalString),
        field("credit_limit_approved_by_user", &R::creditLimitApprovedByUser, readOptionalObject),
        lenientField(
            "available_credit", &R::availableCredit, readLenientReal, numbers::clientFigures),
        field("is_over_credit_limit", &R::isOverCreditLimit, readBoolOr, false),
        field("po_required", &R::poRequired, readBoolOr, false),
        field("tax_exempt", &R::taxExempt, readBoolOr, false),
        field("surcharge_override", &R::surchargeOverride, readOptionalBool),
        field("commission_enabled", &R::commissionEnabled, readBoolOr, false),
        enumField("commission_type", &R::commissionType,
            enumNames("CommissionType", kCommissionTypeNames)),
        enumField("commission_rate_type", &R::commissionRateType,
            enumNames("CommissionRateType", kCommissionRateTypeNames)),
        lenientField(
            "commission_percentage", &R::commissionPercentage, readLenientReal, numbers::records),
        lenientField("commission_fixed_amount", &R::commissionFixedAmount, readLenientReal,
            numbers::records),
        field("commission_visible_to_customer", &R::commissionVisibleToCustomer, readBoolOr, false),
        field("commission_notes", &R::commissionNotes, readOptionalString));
    // A reference to the static, which lives until the program ends, so callers may hold on to it.
    return fields;
}

} // namespace

// Picks one of two ways to read by the shape of the object. {"id": "7", "name": "Ann"} takes the
// short way. One more key, such as "email", sends it through the full table, where "company_id" is
// read with no fallback; so does an object of two keys that lacks either of these.
Client Client::fromJson(const Json &json)
{
    // Comes before the size test so that the size is a number of keys and not the length of an
    // array.
    jsonio::requireObject(json, "client");
    // What a member who may not see clients gets of one inside a project or an activity: who
    // the client is, and nothing to reach them by.
    if (json.size() == 2 && json.contains("id") && json.contains("name")) {
        // The full table cannot serve here, as it also asks for a company id.
        return clientread::readNamed("Client", json, [&] {
            // Starts from the initial values in the header and is filled by assignment, because a
            // type with declared constructors cannot take designated initialisers.
            Client named;
            named.id = jsonio::readString(json, "id");
            named.name = jsonio::readString(json, "name");
            // In this record companyId is empty, type is Customer and isActive is true, but these
            // are starting values and not facts from the backend. Nothing in the record marks it
            // as reduced.
            return named;
        });
    }
    // No name is passed on this path, because the table already carries "Client" from describe.
    return clientread::readNamed(json, clientFields());
}

// Works from the table whichever way the client was read. It cannot tell a starting value from one
// the backend sent, so a caller holding a reduced client has to know that itself.
Json Client::toJson() const
{
    return recordfields::writeFields(*this, clientFields());
}

// Uses the same table as the JSON, so a newly described field needs no change here.
QString Client::toText() const
{
    return recordfields::textFields(*this, clientFields());
}

// Covers the described fields and not just the id. Two states of the same client are therefore
// different keys in a hash, and the cost grows with the contacts and addresses it holds. To look a
// client up by identity, key by its id.
std::size_t qHash(const Client &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, clientFields());
}

// These defaults work member by member, so a new member in the struct is copied, moved and
// compared without a change here.
Client::Client() = default;
Client::Client(const Client &) = default;
// The noexcept lets containers such as std::vector move clients when they grow instead of copying
// this large record.
Client::Client(Client &&) noexcept = default;
Client &Client::operator=(const Client &) = default;
Client &Client::operator=(Client &&) noexcept = default;
Client::~Client() = default;
// Goes through the members in the order they are declared and stops at the first difference, so
// clients with different ids are told apart at once. The nested lists and unread count too.
bool Client::operator==(const Client &) const = default;
