#pragma once

#include <QString>

#include <optional>

/// Where a phone field starts: its country and the national digits of the stored number.
struct PhoneStart {
    QString countryCode;
    QString nationalNumber;
    bool operator==(const PhoneStart &) const = default;
};

/// Reads a stored number in any punctuation. A number without a country it can tell is taken as
/// one of the company's country, else of the United States; an empty one starts in
/// `emptyCountry` (the company's country, else the user's locale's).
PhoneStart parsePhoneInitialValue(const QString &initialValue,
    const std::optional<QString> &companyCountry, const QString &emptyCountry);
