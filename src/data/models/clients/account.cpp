/*
 * Reads a client account through a field table and writes the body for creating or updating it
 * through a separate, explicit list. Reading is lenient about three of the linked ids, whose raw
 * values may be kept in `unread`. Writing looks there first, so such a value goes back in the form
 * it came. A new member that should travel both ways needs a row in the table and a line in
 * toJson.
 */
#include "data/models/clients/account.h"

#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"
#include "data/models/lenient_ids.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::Lenient;

namespace {

// As lenientids::readOptionalId, but the empty text means none.
Lenient<std::optional<QString>> readNullableId(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    // Tested before the conversion below, which would otherwise turn the empty text into an id
    // that is set but blank.
    if (value->is_string() && value->get_ref<const std::string &>().empty())
        return { std::nullopt };
    // The text form is handed over even when the value is not of an id kind; the second part tells
    // the caller which case it is.
    return { jsonio::textForm(*value), lenientids::isIdKind(*value) };
}

// Folds an absent id and an empty one into the same empty text, and passes on only the value, not
// whether it was of an id kind.
QString readIdOrEmpty(const Json &object, std::string_view key)
{
    return readNullableId(object, key).value.value_or(QString());
}

// Covers more than the body does: id, clients_count, created_at and updated_at are read here but
// not written by toJson.
const auto &accountFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Account;
    // Built on the first call and shared by later ones. The three lenientField rows are the tax
    // rate, price list and project manager ids; the account's own id is an ordinary field.
    static const auto fields = describe("Account", field("id", &R::id, readIdOrEmpty),
        field("name", &R::name, readString), field("type", &R::type, readOptionalString),
        field("status", &R::status, readOptionalString),
        field("email", &R::email, readOptionalString),
        field("locale", &R::locale, readOptionalString),
        field("phone", &R::phone, readOptionalString), field("cell", &R::cell, readOptionalString),
        field("fax", &R::fax, readOptionalString),
        field("website", &R::website, readOptionalString),
        field("tax_id", &R::taxId, readOptionalString),
        field("notes", &R::notes, readOptionalString),
        field("avatar_url", &R::avatarUrl, readOptionalString),
        field("clients_count", &R::clientsCount, readIntOr, 0),
        field("address", &R::address, readOptionalString),
        field("address_line_2", &R::addressLine2, readOptionalString),
        field("city", &R::city, readOptionalString), field("state", &R::state, readOptionalString),
        field("zip_code", &R::zipCode, readOptionalString),
        field("country", &R::country, readOptionalString),
        field("latitude", &R::latitude, readOptionalDouble),
        field("longitude", &R::longitude, readOptionalDouble),
        field("place_id", &R::placeId, readOptionalString),
        field("formatted_address", &R::formattedAddress, readOptionalString),
        field("po_required", &R::poRequired, readBoolOr, false),
        field("tax_exempt", &R::taxExempt, readBoolOr, false),
        field("surcharge_override", &R::surchargeOverride, readOptionalBool),
        lenientField("default_tax_rate_id", &R::defaultTaxRateId, readNullableId),
        field("discount_percentage", &R::discountPercentage, readOptionalDouble),
        field("payment_terms", &R::paymentTerms, readOptionalString),
        lenientField("default_price_list_id", &R::defaultPriceListId, readNullableId),
        field("lock_price_list", &R::lockPriceList, readBoolOr, false),
        lenientField("default_project_manager_id", &R::defaultProjectManagerId, readNullableId),
        field("credit_limit", &R::creditLimit, readOptionalDouble),
        field("credit_limit_enabled", &R::creditLimitEnabled, readBoolOr, false),
        field("credit_limit_notes", &R::creditLimitNotes, readOptionalString),
        field("default_commission_enabled", &R::defaultCommissionEnabled, readBoolOr, false),
        field("default_commission_type", &R::defaultCommissionType, readOptionalString),
        field("default_commission_rate_type", &R::defaultCommissionRateType, readOptionalString),
        field("default_commission_percentage", &R::defaultCommissionPercentage, readOptionalDouble),
        field("default_commission_fixed_amount", &R::defaultCommissionFixedAmount,
            readOptionalDouble),
        field("created_at", &R::createdAt, readLenientDateTime),
        field("updated_at", &R::updatedAt, readLenientDateTime));
    return fields;
}

// Writes the members of the create and update bodies, some only when they hold a value.
class Body {
public:
    // Keeps only a reference, so the leftovers must outlive the body. In toJson they belong to the
    // account being written.
    explicit Body(const OpaqueJson &unread)
        : _unread(unread)
    { }

    template <typename T> void always(const char *key, const T &value)
    {
        // A kept raw value wins over the member. While `unread` holds the key, a change to the
        // member does not show in the body.
        const Json *raw = jsonio::findUnread(_unread, key);
        _json[key] = raw ? *raw : jsonio::write(value);
    }

    // Decides by the member alone: an empty one leaves the key out, even if `unread` has a raw
    // value for it. A set one goes through `always`, so the raw value still takes precedence.
    template <typename T> void whenSet(const char *key, const std::optional<T> &value)
    {
        if (value)
            always(key, value);
    }

    // Moves the object out, so it must be the last call on a body.
    Json take() { return std::move(_json); }

private:
    const OpaqueJson &_unread;
    // Starts as an object, so that a body without members would be {} and not null.
    Json _json = Json::object();
};

} // namespace

Account Account::fromJson(const Json &json)
{
    // Rejects anything but an object before the table is used, under the name "account".
    jsonio::requireObject(json, "account");
    return clientread::readNamed(json, accountFields());
}

// Keys appear in the order of the calls, as ordered_json keeps insertion order. The choice between
// the two methods matters for optional members: `whenSet` drops an empty one from the body, while
// `always` keeps its key there.
Json Account::toJson() const
{
    Body body(unread);
    body.always("name", name);
    body.whenSet("type", type);
    body.whenSet("status", status);
    body.whenSet("email", email);
    body.whenSet("locale", locale);
    body.whenSet("phone", phone);
    body.whenSet("cell", cell);
    body.whenSet("fax", fax);
    body.whenSet("website", website);
    body.whenSet("tax_id", taxId);
    body.whenSet("notes", notes);
    body.whenSet("avatar_url", avatarUrl);
    body.whenSet("address", address);
    body.whenSet("address_line_2", addressLine2);
    body.whenSet("city", city);
    body.whenSet("state", state);
    body.whenSet("zip_code", zipCode);
    body.whenSet("country", country);
    body.whenSet("latitude", latitude);
    body.whenSet("longitude", longitude);
    body.whenSet("place_id", placeId);
    body.whenSet("formatted_address", formattedAddress);
    body.always("po_required", poRequired);
    body.always("tax_exempt", taxExempt);
    // This member, the tax rate, discount, payment terms and project manager are optional yet
    // written every time, so their keys are present even when they hold no value.
    body.always("surcharge_override", surchargeOverride);
    body.always("default_tax_rate_id", defaultTaxRateId);
    body.always("discount_percentage", discountPercentage);
    body.always("payment_terms", paymentTerms);
    // Unlike the tax rate and project manager ids, an empty price list id is left out of the body.
    body.whenSet("default_price_list_id", defaultPriceListId);
    body.always("lock_price_list", lockPriceList);
    body.always("default_project_manager_id", defaultProjectManagerId);
    // The flag is written every time, while the limit and its notes appear only when set; a body
    // can thus carry the flag without an amount.
    body.always("credit_limit_enabled", creditLimitEnabled);
    body.whenSet("credit_limit", creditLimit);
    body.whenSet("credit_limit_notes", creditLimitNotes);
    // Follows the same pattern: a disabled commission still sends its flag, and any type, rate or
    // amount still set goes along with it.
    body.always("default_commission_enabled", defaultCommissionEnabled);
    body.whenSet("default_commission_type", defaultCommissionType);
    body.whenSet("default_commission_rate_type", defaultCommissionRateType);
    body.whenSet("default_commission_percentage", defaultCommissionPercentage);
    body.whenSet("default_commission_fixed_amount", defaultCommissionFixedAmount);
    return body.take();
}
