#pragma once

#include "core/utils/json/opaque_json.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// The body that creates or changes a facility.
struct FacilityRequestFields {
    QString name;
    std::optional<QString> code;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> postalCode;
    std::optional<QString> country;
    std::optional<double> latitude;
    std::optional<double> longitude;
    bool isMain = false;
    bool isActive = true;
    std::optional<OpaqueJson> settings;
    std::optional<OpaqueJson> operatingHours;

    bool operator==(const FacilityRequestFields &) const = default;
};

// Creation and change are two records so that the interfaces keep them apart.
struct CreateFacilityRequest : FacilityRequestFields {
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CreateFacilityRequest &) const = default;
};

std::size_t qHash(const CreateFacilityRequest &value, std::size_t seed = 0);

struct UpdateFacilityRequest : FacilityRequestFields {
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const UpdateFacilityRequest &) const = default;
};

std::size_t qHash(const UpdateFacilityRequest &value, std::size_t seed = 0);

struct Facility;

/// The members of `after` whose values differ from the facility as it stood: what an update
/// sends, so that what it leaves alone (the settings and opening hours that the request never
/// sets, say) stays as stored.
nlohmann::ordered_json facilityChanges(const Facility &before, const UpdateFacilityRequest &after);
