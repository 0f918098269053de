#pragma once

#include "core/enums/commission_type.h"
#include "data/models/clients/account.h"
#include "data/models/clients/client.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The values of the client form. A value left empty is not sent; the clearing flags of
// `ClientUpdate` ask the backend to forget a value instead.
struct ClientFields {
    QString name;
    std::optional<QString> priceListId;
    std::optional<QString> defaultPricingTierId;
    std::optional<double> discountPercentage;
    std::optional<ClientType> type;
    std::optional<DealerType> dealerType;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    std::optional<QString> email;
    std::optional<QString> locale;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<QString> notes;
    std::optional<QString> source;
    std::optional<QStringList> tags;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    std::optional<bool> poRequired;
    std::optional<bool> taxExempt;
    // "inherit" follows the company's setting, "on" charges, anything else does not.
    std::optional<QString> surchargeOverride;
    std::optional<double> creditLimit;
    std::optional<bool> creditLimitEnabled;
    std::optional<QString> creditLimitNotes;
    std::optional<QString> avatarUrl;
    std::optional<bool> commissionEnabled;
    std::optional<CommissionType> commissionType;
    std::optional<CommissionRateType> commissionRateType;
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    std::optional<bool> commissionVisibleToCustomer;
    std::optional<QString> commissionNotes;

    bool operator==(const ClientFields &) const = default;
};

struct NewClient {
    ClientFields fields;
    // A dealer's own label in place of the four dealer types.
    std::optional<QString> dealerTypeCustom;
    // Asks the backend to create an account for the new client as well.
    bool createAccount = false;

    bool operator==(const NewClient &) const = default;
};

struct ClientUpdate {
    QString id;
    ClientFields fields;
    // Kept unless given, or cleared with `clearDealerTypeCustom`.
    std::optional<QString> dealerTypeCustom;
    bool clearDealerTypeCustom = false;
    bool clearAccount = false;
    bool clearAvatar = false;
    bool clearPricingTier = false;
    // Sends the locale even when none is given, so that the backend forgets it.
    bool sendLocale = false;
    // The form as it was opened: when given, only the members whose value differs from it are
    // sent, so that a save never overwrites what somebody else changed meanwhile.
    std::shared_ptr<const ClientUpdate> opened;

    bool operator==(const ClientUpdate &) const = default;
};

// The values of the account form.
struct AccountFields {
    QString name;
    std::optional<QString> type;
    std::optional<QString> status;
    std::optional<QString> email;
    std::optional<QString> locale;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> fax;
    std::optional<QString> website;
    std::optional<QString> taxId;
    std::optional<QString> notes;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    bool poRequired = false;
    bool taxExempt = false;
    std::optional<QString> surchargeOverride;
    std::optional<QString> avatarUrl;
    std::optional<QString> defaultTaxRateId;
    std::optional<double> discountPercentage;
    std::optional<QString> accountPaymentTerms;
    std::optional<QString> defaultPriceListId;
    bool lockPriceList = false;
    // Sent as a whole number; anything else is sent as none.
    std::optional<QString> defaultProjectManagerId;
    bool creditLimitEnabled = false;
    std::optional<double> creditLimit;
    std::optional<QString> creditLimitNotes;
    bool defaultCommissionEnabled = false;
    std::optional<QString> defaultCommissionType;
    std::optional<QString> defaultCommissionRateType;
    std::optional<double> defaultCommissionPercentage;
    std::optional<double> defaultCommissionFixedAmount;

    bool operator==(const AccountFields &) const = default;
};

struct NewAccount {
    AccountFields fields;
    // Asks the backend to create a client for the new account as well.
    bool createClient = false;

    bool operator==(const NewAccount &) const = default;
};

struct AccountUpdate {
    QString id;
    AccountFields fields;
    bool clearAvatar = false;
    bool clearCreditLimit = false;
    bool clearPriceList = false;
    bool sendLocale = false;
    // The form as it was opened: when given, only the members whose value differs from it are
    // sent, as for a client.
    std::shared_ptr<const AccountUpdate> opened;

    bool operator==(const AccountUpdate &) const = default;
};
