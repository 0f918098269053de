/*
 * Builds the JSON bodies for creating and changing clients, accounts and account contacts from
 * their form records. The public builders write their own members and call helpers for the shared
 * groups, and the call order matters because ordered_json keeps insertion order. An update that
 * carries the record as it was opened is built twice, once per state, and the two bodies are
 * compared. For clients, takeActionChanges then works on the finished update body, moving the
 * purchase-order rule and credit limit out into separate actions.
 */
#include "data/datasources/clients/client_bodies.h"

#include "data/wire/given.h"

using namespace Qt::StringLiterals;

namespace {

using given::put;
using given::putEnum;
using given::putOrClear;
using Json = nlohmann::ordered_json;

// "inherit" follows the company's setting (null), "on" is true, anything else false.
Json surchargeValue(const QString &choice)
{
    // The match is exact and case-sensitive, so "On" falls through to false.
    if (choice == u"inherit"_s)
        return nullptr;
    return choice == u"on"_s;
}

void putSurcharge(Json &body, const std::optional<QString> &choice)
{
    // No choice and "inherit" differ: without a choice the key is missing, while "inherit" writes
    // the key with null.
    if (choice)
        body["surcharge_override"] = surchargeValue(*choice);
}

// The members from the e-mail to the credit limit, which creating and changing share.
void putClientContactAndTerms(Json &body, const ClientFields &fields)
{
    put(body, "phone", fields.phone);
    put(body, "cell", fields.cell);
    put(body, "address", fields.address);
    put(body, "address_line_2", fields.addressLine2);
    put(body, "city", fields.city);
    put(body, "state", fields.state);
    put(body, "zip_code", fields.zipCode);
    put(body, "country", fields.country);
    put(body, "notes", fields.notes);
    put(body, "source", fields.source);
    put(body, "tags", fields.tags);
    put(body, "latitude", fields.latitude);
    put(body, "longitude", fields.longitude);
    put(body, "place_id", fields.placeId);
    put(body, "formatted_address", fields.formattedAddress);
    put(body, "po_required", fields.poRequired);
    put(body, "tax_exempt", fields.taxExempt);
    putSurcharge(body, fields.surchargeOverride);
    put(body, "credit_limit", fields.creditLimit);
    put(body, "credit_limit_enabled", fields.creditLimitEnabled);
    put(body, "credit_limit_notes", fields.creditLimitNotes);
}

void putClientCommission(Json &body, const ClientFields &fields)
{
    put(body, "commission_enabled", fields.commissionEnabled);
    // The commission type and rate type of a client are enumerations written through name tables,
    // whereas putAccountCommission passes its counterparts to the plain `put`.
    putEnum(body, "commission_type", kCommissionTypeNames, fields.commissionType);
    putEnum(body, "commission_rate_type", kCommissionRateTypeNames, fields.commissionRateType);
    put(body, "commission_percentage", fields.commissionPercentage);
    put(body, "commission_fixed_amount", fields.commissionFixedAmount);
    put(body, "commission_visible_to_customer", fields.commissionVisibleToCustomer);
    put(body, "commission_notes", fields.commissionNotes);
}

// The project manager's id as a whole number; none for anything else.
Json projectManagerNumber(const std::optional<QString> &id)
{
    // `ok` stays false when there is no id and when the text does not parse, so both end as null.
    // "42" gives the number 42, and "abc" gives null. Callers assign the result directly, so the
    // key is present either way.
    bool ok = false;
    const qint64 number = id ? id->toLongLong(&ok) : 0;
    return ok ? Json(number) : Json();
}

void putAccountAddress(Json &body, const AccountFields &fields)
{
    put(body, "address", fields.address);
    put(body, "address_line_2", fields.addressLine2);
    put(body, "city", fields.city);
    put(body, "state", fields.state);
    put(body, "zip_code", fields.zipCode);
    put(body, "country", fields.country);
    put(body, "latitude", fields.latitude);
    put(body, "longitude", fields.longitude);
    put(body, "place_id", fields.placeId);
    put(body, "formatted_address", fields.formattedAddress);
    // These two rules are written even when false, while the surcharge below appears only when a
    // choice was made.
    body["po_required"] = fields.poRequired;
    body["tax_exempt"] = fields.taxExempt;
    putSurcharge(body, fields.surchargeOverride);
}

// Assigned directly, so all three keys are in the body whether or not a value is set.
void putAccountTerms(Json &body, const AccountFields &fields)
{
    body["default_tax_rate_id"] = jsonio::write(fields.defaultTaxRateId);
    body["discount_percentage"] = jsonio::write(fields.discountPercentage);
    body["payment_terms"] = jsonio::write(fields.accountPaymentTerms);
}

void putAccountCommission(Json &body, const AccountFields &fields)
{
    body["default_commission_enabled"] = fields.defaultCommissionEnabled;
    put(body, "default_commission_type", fields.defaultCommissionType);
    put(body, "default_commission_rate_type", fields.defaultCommissionRateType);
    put(body, "default_commission_percentage", fields.defaultCommissionPercentage);
    put(body, "default_commission_fixed_amount", fields.defaultCommissionFixedAmount);
}

// Removes `key` from `body`, answering whether it was there.
bool take(Json &body, const char *key)
{
    // Erasing by key returns the number of members removed, which is 0 or 1 for an object.
    return body.erase(key) > 0;
}

// A switched-off limit is removed; one switched on, or a changed amount or note of one that is
// on, is set again. A note typed while the limit stays off changes nothing.
void takeCreditLimit(Json &body, const ClientFields &fields, crmbody::ClientActionChanges &changes)
{
    // All three members are taken out before any decision, so the early returns below cannot leave
    // one of them behind in the plain update.
    const bool switched = take(body, "credit_limit_enabled");
    const bool amount = take(body, "credit_limit");
    const bool notes = take(body, "credit_limit_notes");
    // Without an explicit flag, having an amount decides: an amount of 500 alone counts as on, and
    // neither flag nor amount counts as off.
    const bool enabled = fields.creditLimitEnabled.value_or(fields.creditLimit.has_value());
    if (!enabled) {
        // Removal is asked for only when the flag was in the body. If the body holds just a new
        // note and the limit is off, the note is dropped and no action results.
        changes.removeCreditLimit = switched;
        return;
    }
    if (!switched && !amount && !notes)
        return;
    // The values come from the form and not from the members taken out, so an unchanged amount
    // travels along. If the limit stays at 500 and only the note changes, the action still carries
    // 500 with the new note. The note's key here is `notes`, not `credit_limit_notes`.
    Json limit = Json::object();
    put(limit, "credit_limit", fields.creditLimit);
    put(limit, "notes", fields.creditLimitNotes);
    changes.creditLimit = std::move(limit);
}

} // namespace

namespace crmbody {

// `fields` must be the ones `body` was built from, since the body tells what is to change and the
// fields supply the credit limit's values. `body` is altered in place, and what remains is the
// plain update.
ClientActionChanges takeActionChanges(Json &body, const ClientFields &fields)
{
    ClientActionChanges changes;
    if (const auto rule = body.find("po_required"); rule != body.end()) {
        // The value is read before the erase, which invalidates the iterator. A member that is not
        // a boolean makes the read throw.
        changes.poRequired = rule->get<bool>();
        body.erase(rule);
    }
    takeCreditLimit(body, fields, changes);
    return changes;
}

Json newClient(const NewClient &client)
{
    const ClientFields &fields = client.fields;
    Json body = Json::object();
    body["name"] = fields.name;
    put(body, "price_list_id", fields.priceListId);
    put(body, "default_pricing_tier_id", fields.defaultPricingTierId);
    put(body, "discount_percentage", fields.discountPercentage);
    putEnum(body, "type", kClientTypeNames, fields.type);
    putEnum(body, "dealer_type", kDealerTypeNames, fields.dealerType);
    put(body, "dealer_type_custom", client.dealerTypeCustom);
    put(body, "account_id", fields.accountId);
    // An existing account's id takes precedence, so a name is considered only without one. With
    // both set, just `account_id` is written.
    if (!fields.accountId)
        put(body, "account_name", fields.accountName);
    put(body, "email", fields.email);
    put(body, "locale", fields.locale);
    putClientContactAndTerms(body, fields);
    put(body, "avatar_url", fields.avatarUrl);
    // The wish is expressed by presence: the key is either true or missing, never false.
    if (client.createAccount)
        body["create_account"] = true;
    putClientCommission(body, fields);
    return body;
}

Json clientUpdate(const ClientUpdate &update)
{
    const ClientFields &fields = update.fields;
    Json body = Json::object();
    body["name"] = fields.name;
    put(body, "price_list_id", fields.priceListId);
    putOrClear(
        body, "default_pricing_tier_id", fields.defaultPricingTierId, update.clearPricingTier);
    put(body, "discount_percentage", fields.discountPercentage);
    putEnum(body, "type", kClientTypeNames, fields.type);
    // Assigned directly, so the full body has this key even when no dealer type is set, which lets
    // the comparison below see a type that was taken away.
    body["dealer_type"] = jsonio::writeEnum(kDealerTypeNames, fields.dealerType);
    putOrClear(body, "dealer_type_custom", update.dealerTypeCustom, update.clearDealerTypeCustom);
    putOrClear(body, "account_id", fields.accountId, update.clearAccount);
    // The name is also held back while the account is being cleared, so one request does not both
    // detach the client and name an account for it.
    if (!fields.accountId && !update.clearAccount)
        put(body, "account_name", fields.accountName);
    put(body, "email", fields.email);
    putOrClear(body, "locale", fields.locale, update.sendLocale);
    putClientContactAndTerms(body, fields);
    // The record's own key: the picture is read back from `avatar_url`.
    putOrClear(body, "avatar_url", fields.avatarUrl, update.clearAvatar);
    putClientCommission(body, fields);
    // The opened record goes through this same function, so both sides of the comparison have the
    // same shape and formatting. The recursion ends at a record that has no opened state of its
    // own. Without an opened record, the full body is returned.
    return update.opened ? given::changedMembers(body, clientUpdate(*update.opened)) : body;
}

Json newAccount(const NewAccount &account)
{
    const AccountFields &fields = account.fields;
    Json body = Json::object();
    body["name"] = fields.name;
    put(body, "type", fields.type);
    put(body, "status", fields.status);
    put(body, "email", fields.email);
    put(body, "locale", fields.locale);
    put(body, "phone", fields.phone);
    put(body, "cell", fields.cell);
    // Unlike the neighbouring members, the fax key is always written, whether or not a number is
    // set.
    body["fax"] = jsonio::write(fields.fax);
    put(body, "website", fields.website);
    put(body, "tax_id", fields.taxId);
    put(body, "notes", fields.notes);
    putAccountAddress(body, fields);
    put(body, "avatar_url", fields.avatarUrl);
    putAccountTerms(body, fields);
    put(body, "default_price_list_id", fields.defaultPriceListId);
    body["lock_price_list"] = fields.lockPriceList;
    body["default_project_manager_id"] = projectManagerNumber(fields.defaultProjectManagerId);
    body["credit_limit_enabled"] = fields.creditLimitEnabled;
    put(body, "credit_limit", fields.creditLimit);
    put(body, "credit_limit_notes", fields.creditLimitNotes);
    // Present only when a client is to be created along with the account; otherwise the key is
    // missing and not false.
    if (account.createClient)
        body["create_client"] = true;
    putAccountCommission(body, fields);
    return body;
}

Json accountUpdate(const AccountUpdate &update)
{
    const AccountFields &fields = update.fields;
    Json body = Json::object();
    body["name"] = fields.name;
    put(body, "type", fields.type);
    put(body, "status", fields.status);
    put(body, "email", fields.email);
    putOrClear(body, "locale", fields.locale, update.sendLocale);
    put(body, "phone", fields.phone);
    put(body, "cell", fields.cell);
    body["fax"] = jsonio::write(fields.fax);
    put(body, "website", fields.website);
    put(body, "tax_id", fields.taxId);
    put(body, "notes", fields.notes);
    putOrClear(body, "avatar_url", fields.avatarUrl, update.clearAvatar);
    putAccountAddress(body, fields);
    putAccountTerms(body, fields);
    putOrClear(body, "default_price_list_id", fields.defaultPriceListId, update.clearPriceList);
    body["lock_price_list"] = fields.lockPriceList;
    body["default_project_manager_id"] = projectManagerNumber(fields.defaultProjectManagerId);
    // The credit limit stays in the account's body, as there is no counterpart to
    // takeActionChanges for accounts.
    body["credit_limit_enabled"] = fields.creditLimitEnabled;
    putOrClear(body, "credit_limit", fields.creditLimit, update.clearCreditLimit);
    put(body, "credit_limit_notes", fields.creditLimitNotes);
    putAccountCommission(body, fields);
    // Same comparison as for clients: with an opened record, its body is built by this function
    // too and the two are compared; otherwise the full body goes out.
    return update.opened ? given::changedMembers(body, accountUpdate(*update.opened)) : body;
}

// Serves both creating and updating a contact. The first name and the two receive flags are always
// written, so a flag that is off is sent as false.
Json accountContact(const AccountContactFields &contact)
{
    Json body = Json::object();
    body["first_name"] = contact.firstName;
    put(body, "last_name", contact.lastName);
    put(body, "title", contact.title);
    put(body, "email", contact.email);
    put(body, "phone", contact.phone);
    put(body, "cell", contact.cell);
    body["receive_quotes"] = contact.receiveQuotes;
    body["receive_invoices"] = contact.receiveInvoices;
    put(body, "notes", contact.notes);
    return body;
}

} // namespace crmbody
