#pragma once

#include <QString>

#include <optional>

// The postal code of an address resolved by geocoding: its own when it holds more than blanks,
// else one found in its formatted address text.

// Whether the postal code holds something besides white space.
bool hasPostalCode(const std::optional<QString> &postalCode);

// The postal code trimmed when it holds something, else the one in the formatted address.
std::optional<QString> resolvedPostalCode(
    const std::optional<QString> &postalCode, const std::optional<QString> &formattedAddress);

// The first Brazilian code standing alone as a word (five digits, a hyphen, three digits), else
// the five digits of the first US ZIP code (a four-digit extension dropped); none in a blank text.
std::optional<QString> extractPostalCodeFromText(const std::optional<QString> &text);
