/*
 * Holds a company's facilities, their counts and a report that lists them with overall totals.
 * FacilityStats is the shared part: optional inside a Facility, always present in a
 * FacilityReportItem. The records are plain values with member-wise equality, built by fromJson
 * and written back by toJson. Those with leniently read numbers also have an "unread" member,
 * which equality compares as well.
 */
#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// The counts of one facility.
struct FacilityStats {
    qint64 piecesCount = 0;
    qint64 availablePiecesCount = 0;
    qint64 projectsCount = 0;
    qint64 activeProjectsCount = 0;
    qint64 scheduledActivitiesCount = 0;
    // Not a field of the JSON object and absent from the field table. Two records with the same
    // five counts are still unequal when this differs.
    OpaqueJson unread;

    static FacilityStats fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const FacilityStats &) const = default;
};

// The default seed lets it be called with the value alone; QHash passes its own.
std::size_t qHash(const FacilityStats &value, std::size_t seed = 0);

// One shop or branch of the company.
struct Facility {
    QString id;
    QString companyId;
    QString name;
    std::optional<QString> code;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    // Travels under the key zip_code.
    std::optional<QString> postalCode;
    std::optional<QString> country;
    std::optional<QString> fullAddress;
    // Unset and 0 are different here: 0 is a valid latitude. Each coordinate is optional by
    // itself, so check both before using them as a position.
    std::optional<double> latitude;
    std::optional<double> longitude;
    bool isMain = false;
    bool isActive = true;
    // Settings and opening hours are kept whole as opaque JSON, so their inner layout is not fixed
    // by this struct.
    std::optional<OpaqueJson> settings;
    std::optional<OpaqueJson> operatingHours;
    // Unset when there are no counts, which is not the same as a FacilityStats full of zeros.
    std::optional<FacilityStats> stats;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    OpaqueJson unread;

    static Facility fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const Facility &) const = default;
};

std::size_t qHash(const Facility &value, std::size_t seed = 0);

// The counts over all facilities.
struct FacilitiesTotals {
    // Has the first four counts of FacilityStats; there is no total of scheduled activities.
    qint64 piecesCount = 0;
    qint64 availablePiecesCount = 0;
    qint64 projectsCount = 0;
    qint64 activeProjectsCount = 0;
    OpaqueJson unread;

    static FacilitiesTotals fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const FacilitiesTotals &) const = default;
};

std::size_t qHash(const FacilitiesTotals &value, std::size_t seed = 0);

// One facility in the report over all facilities.
struct FacilityReportItem {
    QString id;
    QString name;
    std::optional<QString> code;
    bool isMain = false;
    // Always present, with zeros by default, so it can be read without a check.
    FacilityStats stats;

    static FacilityReportItem fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const FacilityReportItem &) const = default;
};

std::size_t qHash(const FacilityReportItem &value, std::size_t seed = 0);

// The whole report. Its facility count and its totals come from the backend and are not recomputed
// from the list, so they may disagree with it.
struct FacilitiesConsolidatedReport {
    qint64 totalFacilities = 0;
    QList<FacilityReportItem> facilities;
    FacilitiesTotals totals;

    static FacilitiesConsolidatedReport fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const FacilitiesConsolidatedReport &) const = default;
};

std::size_t qHash(const FacilitiesConsolidatedReport &value, std::size_t seed = 0);
