#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// The statewide base rate the backend proposes for the company's state.
struct StateBaseOffer {
    QString companyId;
    QString stateName;
    double taxPercentage = 0;
    std::optional<QString> taxRateId;

    /// `companyId` is the request's; the object must also hold a `state` text.
    static StateBaseOffer fromJson(const nlohmann::ordered_json &json, QString companyId);
    bool operator==(const StateBaseOffer &) const = default;
};
