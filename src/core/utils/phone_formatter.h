#pragma once

#include <QString>

#include <optional>

/// A stored phone number in its national display form: Brazilian and North American numbers in
/// their own punctuation, a few countries in their usual groups, the rest in groups of three.
/// The country code is never shown.
class PhoneFormatter {
public:
    /// A number stored without its country code is read as a number of `country` (a
    /// two-letter code, the company's): as typed when it is not one of that country's; without
    /// a country, by its length as a Brazilian or North American number.
    [[nodiscard]] static QString format(
        const std::optional<QString> &phone, const std::optional<QString> &country = {});
};
