#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// A business found on Google by its name, offered when the company picks its own Google place.
// Two candidates are the same place when their place ids are equal, whatever else they say.
struct BusinessCandidate {
    // The Google place id; empty when the backend sent none.
    QString placeId;
    std::optional<QString> name;
    std::optional<QString> formattedAddress;
    std::optional<double> rating;
    std::optional<qint64> userRatingsTotal;

    static BusinessCandidate fromJson(const nlohmann::ordered_json &json);
    // "BusinessCandidate(placeId: ..., name: ..., rating: ...)"
    [[nodiscard]] QString toText() const;
    // The rating with one decimal and a star, then the number of ratings in parentheses when
    // known ("4.8 ⭐ (125)"); empty without a rating.
    [[nodiscard]] QString ratingDisplay() const;
    bool operator==(const BusinessCandidate &other) const { return placeId == other.placeId; }
};
