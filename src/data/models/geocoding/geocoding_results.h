#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One hit of the address autocomplete. Two hits are the same place when their place ids are.
struct AddressSuggestion {
    QString placeId;
    QString description; // the whole suggestion line
    QString mainText;
    QString secondaryText;

    static AddressSuggestion fromJson(const nlohmann::ordered_json &json);
    bool operator==(const AddressSuggestion &other) const { return placeId == other.placeId; }
};

// The point that an address text resolved to.
struct GeocodingCoordinates {
    double latitude = 0;
    double longitude = 0;
    std::optional<QString> formattedAddress;

    static GeocodingCoordinates fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const GeocodingCoordinates &) const = default;
};

// A driving route: its length, its duration and its line as latitude and longitude pairs.
struct RouteDirections {
    double distanceMeters = 0;
    qint64 durationSeconds = 0;
    QList<QPair<double, double>> points;

    static RouteDirections fromJson(const nlohmann::ordered_json &json);
    // Whole minutes, halves rounded up.
    [[nodiscard]] qint64 durationMinutes() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const RouteDirections &) const = default;
};
