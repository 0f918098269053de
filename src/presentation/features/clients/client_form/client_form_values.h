#pragma once

#include "data/models/clients/client_fields.h"
#include "data/models/clients/client_requests.h"
#include "presentation/common/clients/client_source.h"

#include <QString>
#include <QStringList>

#include <optional>

/// What the client form holds, as typed: texts untrimmed, switches as they stand.
struct ClientFormValues {
    QString name;
    QString accountText;
    std::optional<QString> accountId;
    bool createAccount = false;
    QString email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> locale;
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
    ClientType type = ClientType::Customer;
    std::optional<DealerType> dealerType;
    std::optional<QString> dealerTypeCustom;
    std::optional<ClientSource> source;
    QStringList tags;
    std::optional<QString> priceListId;
    std::optional<QString> defaultPricingTierId;
    QString discount;
    bool poRequired = false;
    bool taxExempt = false;
    /// None: the company's default applies.
    std::optional<bool> surchargeOverride;
    bool creditLimitEnabled = false;
    /// Read from the money input; none when it was left empty.
    std::optional<double> creditLimit;
    QString creditLimitNotes;
    bool commissionEnabled = false;
    std::optional<CommissionType> commissionType;
    std::optional<CommissionRateType> commissionRateType;
    QString commissionPercentage;
    QString commissionFixedAmount;
    bool commissionVisibleToCustomer = false;
    QString commissionNotes;
    std::optional<QString> avatarUrl;
    bool avatarChanged = false;
};

/// The form's starting values for a client, or for a new one.
ClientFormValues clientFormValuesOf(const Client &client);
/// A discount as the form shows it: two decimals ("10.00"); empty for none.
QString discountFormText(std::optional<double> percentage);
/// A commission figure in its shortest form, a whole number keeping one decimal ("10.0").
QString commissionFormText(std::optional<double> amount);
/// Empty when the discount passes: empty, or a number from 0 to `maximum`.
QString discountProblem(const QString &text, double maximum, const QString &rangeMessage);

NewClient clientCreateRequest(const ClientFormValues &values);
ClientUpdate clientUpdateRequest(const QString &clientId, const ClientFormValues &values);
/// The same, carrying only what differs from `opened`, the form's values when it was opened.
ClientUpdate clientUpdateRequest(
    const QString &clientId, const ClientFormValues &values, const ClientFormValues &opened);
