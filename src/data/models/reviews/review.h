#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// The reviewing company as shown beside its review.
struct ReviewCompany {
    QString id;
    QString name;
    std::optional<QString> tradeName;
    std::optional<QString> logo;
    // An id of a kind this side could not read, written back unchanged.
    OpaqueJson unread;

    static ReviewCompany fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ReviewCompany &) const = default;
};

std::size_t qHash(const ReviewCompany &value, std::size_t seed = 0);

// A review that one company on the service wrote about another, optionally about one piece.
struct Review {
    QString id;
    QString reviewerCompanyId;
    QString reviewedCompanyId;
    std::optional<QString> pieceId;
    qint64 rating = 0;
    std::optional<QString> comment;
    bool isApproved = false;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<ReviewCompany> reviewer;
    OpaqueJson unread;

    static Review fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const Review &) const = default;
};

std::size_t qHash(const Review &value, std::size_t seed = 0);
