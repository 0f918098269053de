/*
 * Converts between a stored client, the text and choices a form shows, and the requests that
 * create or update a client. Loading flattens absent text to blank and formats numbers; saving
 * trims, turns blanks back into absent values and parses the numbers again. Create and update
 * share one mapping, so both normalise input alike, and each adds its own flags on top. An edit
 * runs that mapping twice, on the current values and on those first shown, so that the two results
 * can be compared. Nothing here keeps state between calls.
 */
#include "presentation/features/clients/client_form/client_form_values.h"

#include "core/utils/numbers/number_text.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// Blank and absent become the same thing: "  Ana " gives "Ana", while "   " gives no value.
std::optional<QString> given(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// An optional that holds only spaces also ends up absent, because the text goes through the
// overload above.
std::optional<QString> given(const std::optional<QString> &text)
{
    return text ? given(*text) : std::nullopt;
}

// Does no range check; for the discount that is the job of discountProblem(), which has to run
// before a request is built.
std::optional<double> number(const QString &text)
{
    return numbertext::parseReal(text.trimmed());
}

QString surchargeChoice(std::optional<bool> override)
{
    // Tests whether a choice exists, not what it is. An override holding false is present, so it
    // yields "off"; only an absent one yields "inherit".
    if (!override)
        return u"inherit"_s;
    return *override ? u"on"_s : u"off"_s;
}

ClientFields fieldsOf(const ClientFormValues &values)
{
    ClientFields fields;
    fields.name = values.name.trimmed();
    fields.type = values.type;
    // A dealer type left over from before the user switched to another client type is dropped
    // here, so it cannot travel with a client that is not a dealer.
    fields.dealerType
        = values.type == ClientType::Dealer ? values.dealerType : std::optional<DealerType>();
    fields.accountId = values.accountId;
    // A chosen account wins over typed text: with an id set, the name is left out. Text counts
    // only when no id accompanies it, and then only if it is not blank.
    fields.accountName = values.accountId ? std::nullopt : given(values.accountText);
    fields.locale = values.locale;
    fields.email = given(values.email);
    fields.phone = given(values.phone);
    fields.cell = given(values.cell);
    fields.address = given(values.address);
    fields.addressLine2 = given(values.addressLine2);
    fields.city = given(values.city);
    fields.state = given(values.state);
    fields.zipCode = given(values.zipCode);
    fields.country = given(values.country);
    fields.notes = given(values.notes);
    if (values.source)
        fields.source = clientSourceApiValue(*values.source);
    if (!values.tags.isEmpty())
        fields.tags = values.tags;
    fields.latitude = values.latitude;
    fields.longitude = values.longitude;
    fields.placeId = values.placeId;
    fields.formattedAddress = values.formattedAddress;
    fields.priceListId = values.priceListId;
    fields.defaultPricingTierId = values.defaultPricingTierId;
    fields.discountPercentage = number(values.discount);
    fields.poRequired = values.poRequired;
    fields.taxExempt = values.taxExempt;
    fields.surchargeOverride = surchargeChoice(values.surchargeOverride);
    // The amount is sent only while the limit is on, but the switch itself and the notes are
    // carried either way.
    if (values.creditLimitEnabled)
        fields.creditLimit = values.creditLimit;
    fields.creditLimitEnabled = values.creditLimitEnabled;
    fields.creditLimitNotes = given(values.creditLimitNotes);
    fields.avatarUrl = given(values.avatarUrl);
    fields.commissionEnabled = values.commissionEnabled;
    // Type and rate type depend on the switch. The percentage and the fixed amount below do not,
    // and both are filled from their text whichever rate type is chosen.
    if (values.commissionEnabled) {
        fields.commissionType = values.commissionType;
        fields.commissionRateType = values.commissionRateType;
    }
    fields.commissionPercentage = number(values.commissionPercentage);
    fields.commissionFixedAmount = number(values.commissionFixedAmount);
    fields.commissionVisibleToCustomer = values.commissionVisibleToCustomer;
    fields.commissionNotes = given(values.commissionNotes);
    return fields;
}

// Absent both for a client that is not a dealer and for a dealer with blank text.
// clientUpdateRequest() turns either case into a request to clear the stored text.
std::optional<QString> customDealerType(const ClientFormValues &values)
{
    return values.type == ClientType::Dealer ? given(values.dealerTypeCustom) : std::nullopt;
}

} // namespace

// Roughly the reverse of fieldsOf(): absent text becomes blank for the fields, and given() makes
// it absent again on save. createAccount and avatarChanged have no counterpart in the stored
// client and keep their defaults.
ClientFormValues clientFormValuesOf(const Client &client)
{
    ClientFormValues values;
    values.name = client.name;
    values.accountText = client.accountName.value_or(QString());
    values.accountId = client.accountId;
    values.email = client.email.value_or(QString());
    values.phone = client.phone;
    values.cell = client.cell;
    values.locale = client.locale;
    values.address = client.address.value_or(QString());
    values.addressLine2 = client.addressLine2.value_or(QString());
    values.city = client.city.value_or(QString());
    values.state = client.state.value_or(QString());
    values.zipCode = client.zipCode.value_or(QString());
    values.country = client.country.value_or(QString());
    values.notes = client.notes.value_or(QString());
    values.latitude = client.latitude;
    values.longitude = client.longitude;
    values.placeId = client.placeId;
    values.formattedAddress = client.formattedAddress;
    values.type = client.type;
    values.dealerType = client.dealerType;
    values.dealerTypeCustom = client.dealerTypeCustom;
    values.source = clientSourceFromApi(client.source);
    values.tags = client.tags;
    // Only a whole number names a price list.
    if (client.priceListId && numbertext::parseWhole(*client.priceListId))
        values.priceListId = client.priceListId;
    values.defaultPricingTierId = client.defaultPricingTierId;
    values.discount = discountFormText(client.discountPercentage);
    values.poRequired = client.poRequired;
    values.taxExempt = client.taxExempt;
    values.surchargeOverride = client.surchargeOverride;
    values.creditLimitEnabled = client.creditLimitEnabled;
    values.creditLimit = client.creditLimit;
    values.creditLimitNotes = client.creditLimitNotes.value_or(QString());
    values.commissionEnabled = client.commissionEnabled;
    values.commissionType = client.commissionType;
    values.commissionRateType = client.commissionRateType;
    values.commissionPercentage = commissionFormText(client.commissionPercentage);
    values.commissionFixedAmount = commissionFormText(client.commissionFixedAmount);
    values.commissionVisibleToCustomer = client.commissionVisibleToCustomer;
    values.commissionNotes = client.commissionNotes.value_or(QString());
    values.avatarUrl = client.avatarUrl;
    return values;
}

QString discountFormText(std::optional<double> percentage)
{
    // Fixed at two decimals, so 12.5 shows as "12.50" and 12.349 as "12.35". The shown text is
    // what gets parsed on save, so an edit has to be compared with the values first shown, not
    // with the stored number.
    return percentage ? QString::number(*percentage, 'f', 2) : QString();
}

QString commissionFormText(std::optional<double> amount)
{
    if (!amount)
        return {};
    // The shortest text that still reads back as the same double, so no precision is lost between
    // loading and saving.
    QString text = QString::number(*amount, 'g', QLocale::FloatingPointShortest);
    // Whole amounts gain a decimal part: 5 becomes "5.0", while 2.5 stays as it is. Exponent forms
    // are skipped, since "1e+20.0" would not be a number.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

// An empty result means there is no problem, so rangeMessage must not be empty. Blank input passes
// because a discount is optional. Both ends are inclusive: with a maximum of 15, "15" passes,
// while "15.01", "-1" and "abc" return the message.
QString discountProblem(const QString &text, double maximum, const QString &rangeMessage)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const std::optional<double> value = numbertext::parseReal(trimmed);
    if (!value || *value < 0 || *value > maximum)
        return rangeMessage;
    return {};
}

NewClient clientCreateRequest(const ClientFormValues &values)
{
    NewClient client;
    client.fields = fieldsOf(values);
    client.dealerTypeCustom = customDealerType(values);
    // Picking an existing account overrides the switch, so a client is never both linked to an
    // account and given a new one.
    client.createAccount = values.createAccount && !values.accountId;
    return client;
}

ClientUpdate clientUpdateRequest(const QString &clientId, const ClientFormValues &values)
{
    ClientUpdate update;
    update.id = clientId;
    update.fields = fieldsOf(values);
    // An absent field cannot by itself say "remove this", hence the separate clear flags. The
    // account is cleared only when there is neither an id nor typed text; text alone is sent as a
    // name instead.
    update.clearAccount = !values.accountId && !given(values.accountText);
    update.sendLocale = true;
    update.clearPricingTier = !values.defaultPricingTierId;
    // Needs update.fields to be filled already. Requiring avatarChanged keeps a client that simply
    // has no picture from asking for a removal.
    update.clearAvatar = values.avatarChanged && !update.fields.avatarUrl;
    update.dealerTypeCustom = customDealerType(values);
    // Has to follow the assignment above, as it is its exact opposite. Switching a dealer to
    // another type therefore clears the custom text.
    update.clearDealerTypeCustom = !update.dealerTypeCustom;
    return update;
}

// Both sides go through the two-argument overload, so differences in spacing alone vanish: "Ana "
// and "Ana" give the same name. The baseline's own opened stays unset, which keeps the nesting one
// level deep.
ClientUpdate clientUpdateRequest(
    const QString &clientId, const ClientFormValues &values, const ClientFormValues &opened)
{
    ClientUpdate update = clientUpdateRequest(clientId, values);
    update.opened = std::make_shared<const ClientUpdate>(clientUpdateRequest(clientId, opened));
    return update;
}
