#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// An address as the backend's geocoder resolved it: a picked place or a reverse-geocoded point.
struct AddressDetails {
    std::optional<QString> formattedAddress;
    // The street with its house number, in the order of the address's country.
    std::optional<QString> street;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> country;
    std::optional<QString> postalCode;
    std::optional<double> latitude;
    std::optional<double> longitude;

    // A copy with each given value in place of the old one; neither can be cleared this way.
    [[nodiscard]] AddressDetails copyWith(
        std::optional<QString> postalCode, std::optional<QString> street = std::nullopt) const;
    static AddressDetails fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const AddressDetails &) const = default;

    // A postal code that is not blank.
    [[nodiscard]] bool hasPostalCode() const;
    // The trimmed postal code, else one found in the formatted address.
    [[nodiscard]] std::optional<QString> resolvedPostalCode() const;
    // The first whole-word postal code in `text`: 12345-678 as it stands, else the five digits
    // of 12345 or 12345-6789.
    static std::optional<QString> extractPostalCodeFromText(const std::optional<QString> &text);
};
