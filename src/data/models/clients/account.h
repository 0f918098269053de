#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// A business customer (builder, contractor, dealer, designer firm) that clients belong to.
struct Account {
    QString id;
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
    std::optional<QString> avatarUrl;
    qint64 clientsCount = 0;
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
    std::optional<bool> surchargeOverride;
    std::optional<QString> defaultTaxRateId;
    std::optional<double> discountPercentage;
    std::optional<QString> paymentTerms;
    std::optional<QString> defaultPriceListId;
    bool lockPriceList = false;
    std::optional<QString> defaultProjectManagerId;
    std::optional<double> creditLimit;
    bool creditLimitEnabled = false;
    std::optional<QString> creditLimitNotes;
    bool defaultCommissionEnabled = false;
    std::optional<QString> defaultCommissionType;
    std::optional<QString> defaultCommissionRateType;
    std::optional<double> defaultCommissionPercentage;
    std::optional<double> defaultCommissionFixedAmount;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // Ids the backend sent in a form this side could not read, written back unchanged.
    OpaqueJson unread;

    static Account fromJson(const nlohmann::ordered_json &json);
    // The body of a create or update: the id, the count and the stamps are the backend's own.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};
