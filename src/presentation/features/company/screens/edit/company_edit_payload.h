#pragma once

#include "core/utils/email_address.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// What the company edit form holds when it is saved.
struct CompanyEditValues {
    QString name;
    QString tradeName;
    QString taxId;
    QString description;
    std::optional<QString> phone;
    std::optional<QString> whatsapp;
    QString email;
    QString zipCode;
    QString address;
    QString city;
    QString state;
    QString country;
    std::optional<double> latitude;
    std::optional<double> longitude;
    /// A new currency or time zone; empty when it stays as stored.
    QString currency;
    QString timezone;
};

/// The update of the company: an empty name, city or state is left out so that it never clears
/// the stored value; the other texts are always sent; the position only when both coordinates
/// are known; the currency and the time zone only when they change.
[[nodiscard]] nlohmann::ordered_json buildCompanyPayload(const CompanyEditValues &values);
