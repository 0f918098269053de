#pragma once

#include <QString>

#include <optional>

/// A stored phone number in its national display form: Brazilian and North American numbers in
/// their own punctuation, a few countries in their usual groups, the rest in groups of three.
/// The country code is never shown.
class PhoneFormatter {
public:
    [[nodiscard]] static QString format(const std::optional<QString> &phone);
};
