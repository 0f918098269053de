#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/client_fields.h"
#include "data/models/clients/client_requests.h"
#include "data/models/clients/entity_prefill_data.h"

#include <QString>

#include <optional>

/// What the account form holds, as typed: texts untrimmed, switches as they stand, and the
/// values without a control here (price list, picture, tax rate, manager) as stored.
struct AccountFormValues {
    QString name;
    std::optional<QString> type;
    QString status = QStringLiteral("active");
    QString email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> fax;
    std::optional<QString> locale;
    QString website;
    QString taxId;
    QString address;
    QString addressLine2;
    QString city;
    QString state;
    QString zipCode;
    QString country;
    QString notes;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    bool poRequired = false;
    bool taxExempt = false;
    /// None: the company's default applies.
    std::optional<bool> surchargeOverride;
    std::optional<QString> defaultTaxRateId;
    QString discount;
    QString paymentTerms;
    std::optional<QString> defaultPriceListId;
    bool lockPriceList = false;
    std::optional<QString> defaultProjectManagerId;
    bool creditLimitEnabled = false;
    /// Read from the money input; none when it was left empty.
    std::optional<double> creditLimit;
    QString creditLimitNotes;
    bool createClient = false;
    bool commissionEnabled = false;
    /// "inclusive" or "deductive".
    std::optional<QString> commissionType;
    /// "percentage", "fixed" or "both".
    std::optional<QString> commissionRateType;
    QString commissionPercentage;
    std::optional<double> commissionFixedAmount;
    std::optional<QString> avatarUrl;
    bool avatarChanged = false;

    bool operator==(const AccountFormValues &) const = default;
};

/// The form's starting values for an account being edited.
AccountFormValues accountFormValuesOf(const Account &account);
/// The form's starting values for a new account taken from another record.
AccountFormValues accountFormValuesOf(const EntityPrefillData &prefill);

NewAccount accountCreateRequest(const AccountFormValues &values);
AccountUpdate accountUpdateRequest(const QString &accountId, const AccountFormValues &values);
/// The same, carrying only what differs from `opened`, the form's values when it was opened.
AccountUpdate accountUpdateRequest(
    const QString &accountId, const AccountFormValues &values, const AccountFormValues &opened);
