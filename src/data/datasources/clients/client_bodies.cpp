#include "data/datasources/clients/client_bodies.h"

#include "data/datasources/requests/body_members.h"

using namespace Qt::StringLiterals;

namespace crmbody {

Json surchargeValue(const QString &choice)
{
    if (choice == u"inherit"_s)
        return nullptr;
    return choice == u"on"_s;
}

} // namespace crmbody

namespace {

using crmbody::putGiven;
using crmbody::putGivenEnum;
using crmbody::putGivenOrClear;
using Json = nlohmann::ordered_json;

void putSurcharge(Json &body, const std::optional<QString> &choice)
{
    if (choice)
        body["surcharge_override"] = crmbody::surchargeValue(*choice);
}

// The members from the e-mail to the credit limit, which creating and changing share.
void putClientContactAndTerms(Json &body, const ClientFields &fields)
{
    putGiven(body, "phone", fields.phone);
    putGiven(body, "cell", fields.cell);
    putGiven(body, "address", fields.address);
    putGiven(body, "address_line_2", fields.addressLine2);
    putGiven(body, "city", fields.city);
    putGiven(body, "state", fields.state);
    putGiven(body, "zip_code", fields.zipCode);
    putGiven(body, "country", fields.country);
    putGiven(body, "notes", fields.notes);
    putGiven(body, "source", fields.source);
    putGiven(body, "tags", fields.tags);
    putGiven(body, "latitude", fields.latitude);
    putGiven(body, "longitude", fields.longitude);
    putGiven(body, "place_id", fields.placeId);
    putGiven(body, "formatted_address", fields.formattedAddress);
    putGiven(body, "po_required", fields.poRequired);
    putGiven(body, "tax_exempt", fields.taxExempt);
    putSurcharge(body, fields.surchargeOverride);
    putGiven(body, "credit_limit", fields.creditLimit);
    putGiven(body, "credit_limit_enabled", fields.creditLimitEnabled);
    putGiven(body, "credit_limit_notes", fields.creditLimitNotes);
}

void putClientCommission(Json &body, const ClientFields &fields)
{
    putGiven(body, "commission_enabled", fields.commissionEnabled);
    putGivenEnum(body, "commission_type", kCommissionTypeNames, fields.commissionType);
    putGivenEnum(body, "commission_rate_type", kCommissionRateTypeNames, fields.commissionRateType);
    putGiven(body, "commission_percentage", fields.commissionPercentage);
    putGiven(body, "commission_fixed_amount", fields.commissionFixedAmount);
    putGiven(body, "commission_visible_to_customer", fields.commissionVisibleToCustomer);
    putGiven(body, "commission_notes", fields.commissionNotes);
}

// The project manager's id as a whole number; none for anything else.
Json projectManagerNumber(const std::optional<QString> &id)
{
    bool ok = false;
    const qint64 number = id ? id->toLongLong(&ok) : 0;
    return ok ? Json(number) : Json();
}

void putAccountAddress(Json &body, const AccountFields &fields)
{
    putGiven(body, "address", fields.address);
    putGiven(body, "address_line_2", fields.addressLine2);
    putGiven(body, "city", fields.city);
    putGiven(body, "state", fields.state);
    putGiven(body, "zip_code", fields.zipCode);
    putGiven(body, "country", fields.country);
    putGiven(body, "latitude", fields.latitude);
    putGiven(body, "longitude", fields.longitude);
    putGiven(body, "place_id", fields.placeId);
    putGiven(body, "formatted_address", fields.formattedAddress);
    body["po_required"] = fields.poRequired;
    body["tax_exempt"] = fields.taxExempt;
    putSurcharge(body, fields.surchargeOverride);
}

void putAccountTerms(Json &body, const AccountFields &fields)
{
    body["default_tax_rate_id"] = jsonio::write(fields.defaultTaxRateId);
    body["discount_percentage"] = jsonio::write(fields.discountPercentage);
    body["payment_terms"] = jsonio::write(fields.accountPaymentTerms);
}

void putAccountCommission(Json &body, const AccountFields &fields)
{
    body["default_commission_enabled"] = fields.defaultCommissionEnabled;
    putGiven(body, "default_commission_type", fields.defaultCommissionType);
    putGiven(body, "default_commission_rate_type", fields.defaultCommissionRateType);
    putGiven(body, "default_commission_percentage", fields.defaultCommissionPercentage);
    putGiven(body, "default_commission_fixed_amount", fields.defaultCommissionFixedAmount);
}

} // namespace

namespace crmbody {

Json newClient(const NewClient &client)
{
    const ClientFields &fields = client.fields;
    Json body = Json::object();
    body["name"] = fields.name;
    putGiven(body, "price_list_id", fields.priceListId);
    putGiven(body, "default_pricing_tier_id", fields.defaultPricingTierId);
    putGiven(body, "discount_percentage", fields.discountPercentage);
    putGivenEnum(body, "type", kClientTypeNames, fields.type);
    putGivenEnum(body, "dealer_type", kDealerTypeNames, fields.dealerType);
    putGiven(body, "account_id", fields.accountId);
    if (!fields.accountId)
        putGiven(body, "account_name", fields.accountName);
    putGiven(body, "email", fields.email);
    putGiven(body, "locale", fields.locale);
    putClientContactAndTerms(body, fields);
    putGiven(body, "avatar_url", fields.avatarUrl);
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
    putGiven(body, "price_list_id", fields.priceListId);
    putGivenOrClear(
        body, "default_pricing_tier_id", fields.defaultPricingTierId, update.clearPricingTier);
    putGiven(body, "discount_percentage", fields.discountPercentage);
    putGivenEnum(body, "type", kClientTypeNames, fields.type);
    body["dealer_type"] = jsonio::writeEnum(kDealerTypeNames, fields.dealerType);
    putGivenOrClear(
        body, "dealer_type_custom", update.dealerTypeCustom, update.clearDealerTypeCustom);
    putGivenOrClear(body, "account_id", fields.accountId, update.clearAccount);
    if (!fields.accountId && !update.clearAccount)
        putGiven(body, "account_name", fields.accountName);
    putGiven(body, "email", fields.email);
    putGivenOrClear(body, "locale", fields.locale, update.sendLocale);
    putClientContactAndTerms(body, fields);
    putGivenOrClear(body, "avatar", fields.avatarUrl, update.clearAvatar);
    putClientCommission(body, fields);
    return body;
}

Json newAccount(const NewAccount &account)
{
    const AccountFields &fields = account.fields;
    Json body = Json::object();
    body["name"] = fields.name;
    putGiven(body, "type", fields.type);
    putGiven(body, "status", fields.status);
    putGiven(body, "email", fields.email);
    putGiven(body, "locale", fields.locale);
    putGiven(body, "phone", fields.phone);
    putGiven(body, "cell", fields.cell);
    body["fax"] = jsonio::write(fields.fax);
    putGiven(body, "website", fields.website);
    putGiven(body, "tax_id", fields.taxId);
    putGiven(body, "notes", fields.notes);
    putAccountAddress(body, fields);
    putGiven(body, "avatar_url", fields.avatarUrl);
    putAccountTerms(body, fields);
    putGiven(body, "default_price_list_id", fields.defaultPriceListId);
    body["lock_price_list"] = fields.lockPriceList;
    body["default_project_manager_id"] = projectManagerNumber(fields.defaultProjectManagerId);
    body["credit_limit_enabled"] = fields.creditLimitEnabled;
    putGiven(body, "credit_limit", fields.creditLimit);
    putGiven(body, "credit_limit_notes", fields.creditLimitNotes);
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
    putGiven(body, "type", fields.type);
    putGiven(body, "status", fields.status);
    putGiven(body, "email", fields.email);
    putGivenOrClear(body, "locale", fields.locale, update.sendLocale);
    putGiven(body, "phone", fields.phone);
    putGiven(body, "cell", fields.cell);
    body["fax"] = jsonio::write(fields.fax);
    putGiven(body, "website", fields.website);
    putGiven(body, "tax_id", fields.taxId);
    putGiven(body, "notes", fields.notes);
    putGivenOrClear(body, "avatar_url", fields.avatarUrl, update.clearAvatar);
    putAccountAddress(body, fields);
    putAccountTerms(body, fields);
    putGivenOrClear(
        body, "default_price_list_id", fields.defaultPriceListId, update.clearPriceList);
    body["lock_price_list"] = fields.lockPriceList;
    body["default_project_manager_id"] = projectManagerNumber(fields.defaultProjectManagerId);
    body["credit_limit_enabled"] = fields.creditLimitEnabled;
    putGivenOrClear(body, "credit_limit", fields.creditLimit, update.clearCreditLimit);
    putGiven(body, "credit_limit_notes", fields.creditLimitNotes);
    putAccountCommission(body, fields);
    return body;
}

Json accountContact(const AccountContactFields &contact)
{
    Json body = Json::object();
    body["first_name"] = contact.firstName;
    putGiven(body, "last_name", contact.lastName);
    putGiven(body, "title", contact.title);
    putGiven(body, "email", contact.email);
    putGiven(body, "phone", contact.phone);
    putGiven(body, "cell", contact.cell);
    body["receive_quotes"] = contact.receiveQuotes;
    body["receive_invoices"] = contact.receiveInvoices;
    putGiven(body, "notes", contact.notes);
    return body;
}

} // namespace crmbody
