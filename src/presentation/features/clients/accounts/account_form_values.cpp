/*
 * Converts between stored accounts, the editable values of the form and the requests that save
 * them. Accounts and prefill records become AccountFormValues, in which missing texts are empty
 * strings that an input can show. On the way back accountFieldsOf() trims, parses and drops what a
 * switch has turned off, and both the create and the update request are built on it. An update can
 * also carry a second request made from the values at opening, and because both pass through the
 * same conversion, differences in spacing alone do not look like edits.
 */
#include "presentation/features/clients/accounts/account_form_values.h"

#include "core/utils/optional_text.h"
#include "presentation/features/clients/client_form/client_form_values.h"

using namespace Qt::StringLiterals;

namespace {

/// A stored name among `known`; the first one when the account names another.
std::optional<QString> knownOrFirst(const std::optional<QString> &stored, const QStringList &known)
{
    // A missing name stays missing; the fallback is only for a name that is present but not in the
    // list.
    if (!stored)
        return std::nullopt;
    // `known` must not be empty, as first() needs an element. With "percentage", "fixed" and
    // "both", a stored "fixed" is kept, while a stored "hourly" becomes "percentage".
    return known.contains(*stored) ? *stored : known.first();
}

std::optional<double> numberOrNone(const QString &text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

/// The price list's id when it is a whole number; the form keeps nothing else.
std::optional<QString> wholeNumberId(const std::optional<QString> &id)
{
    // Stays false when there is no id, so a missing id and an unreadable one both end as none. The
    // number itself is discarded: "42" is returned as the original text, while "4.2" and "abc" are
    // dropped.
    bool ok = false;
    if (id)
        id->toLongLong(&ok);
    return ok ? id : std::nullopt;
}

// Turns the three-state override into a name, so that "no override" is sent as an explicit
// "inherit" rather than as a missing value.
QString surchargeMode(const std::optional<bool> &overrideValue)
{
    if (!overrideValue)
        return u"inherit"_s;
    return *overrideValue ? u"on"_s : u"off"_s;
}

// The one conversion from form values to request fields, shared by create and update. Optional
// texts go through trimmedOrNone(), while the name is only trimmed and stays a string even when
// blank. A new form value has to be added here to reach either request.
AccountFields accountFieldsOf(const AccountFormValues &values)
{
    AccountFields fields;
    fields.name = values.name.trimmed();
    fields.type = values.type;
    fields.status = values.status;
    fields.email = trimmedOrNone(values.email);
    fields.locale = values.locale;
    // A missing number is first turned into an empty text, so that it takes the same path as a
    // number the user has erased.
    fields.phone = trimmedOrNone(values.phone.value_or(QString()));
    fields.cell = trimmedOrNone(values.cell.value_or(QString()));
    fields.fax = trimmedOrNone(values.fax.value_or(QString()));
    fields.website = trimmedOrNone(values.website);
    fields.taxId = trimmedOrNone(values.taxId);
    fields.notes = trimmedOrNone(values.notes);
    fields.address = trimmedOrNone(values.address);
    fields.addressLine2 = trimmedOrNone(values.addressLine2);
    fields.city = trimmedOrNone(values.city);
    fields.state = trimmedOrNone(values.state);
    fields.zipCode = trimmedOrNone(values.zipCode);
    fields.country = trimmedOrNone(values.country);
    fields.latitude = values.latitude;
    fields.longitude = values.longitude;
    fields.placeId = values.placeId;
    fields.formattedAddress = values.formattedAddress;
    fields.poRequired = values.poRequired;
    fields.taxExempt = values.taxExempt;
    fields.surchargeOverride = surchargeMode(values.surchargeOverride);
    fields.avatarUrl = values.avatarUrl;
    fields.defaultTaxRateId = values.defaultTaxRateId;
    // A discount that cannot be read as a number is sent as none and raises no error here;
    // checking the input is up to the form.
    fields.discountPercentage = numberOrNone(values.discount);
    fields.accountPaymentTerms = trimmedOrNone(values.paymentTerms);
    fields.defaultPriceListId = values.defaultPriceListId;
    fields.lockPriceList = values.lockPriceList;
    fields.defaultProjectManagerId = values.defaultProjectManagerId;
    fields.creditLimitEnabled = values.creditLimitEnabled;
    // The form keeps the amount while its switch is off, so it is held back here. With the switch
    // off and 500 still in the input, `creditLimit` stays unset; the notes below are passed on
    // either way.
    if (values.creditLimitEnabled)
        fields.creditLimit = values.creditLimit;
    fields.creditLimitNotes = trimmedOrNone(values.creditLimitNotes);
    fields.defaultCommissionEnabled = values.commissionEnabled;
    // Likewise, type, rate type and amounts go out only while commission is enabled, even though
    // the hidden inputs still hold their earlier content.
    if (values.commissionEnabled) {
        fields.defaultCommissionType = values.commissionType;
        fields.defaultCommissionRateType = values.commissionRateType;
        fields.defaultCommissionPercentage = values.commissionPercentage.trimmed().isEmpty()
            ? std::nullopt
            : numberOrNone(values.commissionPercentage);
        fields.defaultCommissionFixedAmount = values.commissionFixedAmount;
    }
    return fields;
}

} // namespace

// Fills the form from a stored account. Texts shown in plain inputs turn from missing to empty,
// while phones, coordinates and ids stay optional. `createClient` and `avatarChanged` keep their
// default of false, as they describe actions in the form and not the account.
AccountFormValues accountFormValuesOf(const Account &account)
{
    AccountFormValues values;
    values.name = account.name;
    values.type = account.type;
    // An account without a status is shown as active, matching the default of a new form.
    values.status = account.status.value_or(u"active"_s);
    values.email = account.email.value_or(QString());
    values.phone = account.phone;
    values.cell = account.cell;
    values.fax = account.fax;
    values.locale = account.locale;
    values.website = account.website.value_or(QString());
    values.taxId = account.taxId.value_or(QString());
    values.address = account.address.value_or(QString());
    values.addressLine2 = account.addressLine2.value_or(QString());
    values.city = account.city.value_or(QString());
    values.state = account.state.value_or(QString());
    values.zipCode = account.zipCode.value_or(QString());
    values.country = account.country.value_or(QString());
    values.notes = account.notes.value_or(QString());
    values.latitude = account.latitude;
    values.longitude = account.longitude;
    values.placeId = account.placeId;
    values.formattedAddress = account.formattedAddress;
    values.poRequired = account.poRequired;
    values.taxExempt = account.taxExempt;
    values.surchargeOverride = account.surchargeOverride;
    values.defaultTaxRateId = account.defaultTaxRateId;
    values.discount = discountFormText(account.discountPercentage);
    values.paymentTerms = account.paymentTerms.value_or(QString());
    values.defaultPriceListId = wholeNumberId(account.defaultPriceListId);
    values.lockPriceList = account.lockPriceList;
    values.defaultProjectManagerId = account.defaultProjectManagerId;
    values.creditLimitEnabled = account.creditLimitEnabled;
    values.creditLimit = account.creditLimit;
    values.creditLimitNotes = account.creditLimitNotes.value_or(QString());
    values.commissionEnabled = account.defaultCommissionEnabled;
    // The dropdowns offer a fixed set of names, so an unknown stored name is mapped to the first
    // of them, while a missing one is left missing.
    values.commissionType
        = knownOrFirst(account.defaultCommissionType, { u"inclusive"_s, u"deductive"_s });
    values.commissionRateType = knownOrFirst(
        account.defaultCommissionRateType, { u"percentage"_s, u"fixed"_s, u"both"_s });
    values.commissionPercentage = commissionFormText(account.defaultCommissionPercentage);
    values.commissionFixedAmount = account.defaultCommissionFixedAmount;
    values.avatarUrl = account.avatarUrl;
    return values;
}

// Takes over only what a prefill record carries: name, contact, tax id, notes and address. The
// rest keeps the struct's defaults, so the new account starts active, with no commission or credit
// limit and all switches off.
AccountFormValues accountFormValuesOf(const EntityPrefillData &prefill)
{
    AccountFormValues values;
    values.name = prefill.name.value_or(QString());
    values.email = prefill.email.value_or(QString());
    values.phone = prefill.phone;
    values.website = prefill.website.value_or(QString());
    values.taxId = prefill.taxId.value_or(QString());
    values.notes = prefill.notes.value_or(QString());
    values.address = prefill.address.value_or(QString());
    values.addressLine2 = prefill.addressLine2.value_or(QString());
    values.city = prefill.city.value_or(QString());
    values.state = prefill.state.value_or(QString());
    values.zipCode = prefill.zipCode.value_or(QString());
    values.country = prefill.country.value_or(QString());
    values.latitude = prefill.latitude;
    values.longitude = prefill.longitude;
    values.placeId = prefill.placeId;
    values.formattedAddress = prefill.formattedAddress;
    return values;
}

// `createClient` travels beside the fields and not among them, because it is no property of the
// account; the update requests below leave it out.
NewAccount accountCreateRequest(const AccountFormValues &values)
{
    return { .fields = accountFieldsOf(values), .createClient = values.createClient };
}

// Builds a complete update from the form values, with flags that state explicitly what is to be
// cleared. The picture is cleared only if it was changed and no URL is left: an account that never
// had one gives false. `sendLocale` is set whatever the locale holds, including none.
AccountUpdate accountUpdateRequest(const QString &accountId, const AccountFormValues &values)
{
    return { .id = accountId,
        .fields = accountFieldsOf(values),
        .clearAvatar = values.avatarChanged && !values.avatarUrl,
        .clearCreditLimit = !values.creditLimitEnabled,
        .clearPriceList = !values.defaultPriceListId,
        .sendLocale = true };
}

AccountUpdate accountUpdateRequest(
    const QString &accountId, const AccountFormValues &values, const AccountFormValues &opened)
{
    AccountUpdate update = accountUpdateRequest(accountId, values);
    // The baseline is built with the same function and the same id, so both requests are
    // normalised alike: a name opened as "North" and now typed as "North " is "North" in both.
    // Nothing is compared here; the baseline is only attached, as a shared object that cannot be
    // modified through the update.
    update.opened = std::make_shared<const AccountUpdate>(accountUpdateRequest(accountId, opened));
    return update;
}
