#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>

// An icon of the icon font, in its outlined form or its filled one.
struct ProjectTypeIcon {
    QString name;
    bool outlined = true;

    bool operator==(const ProjectTypeIcon &) const = default;
};

// A kind of work that a project covers: built in, or one of the company's own.
struct ProjectType {
    QString id;
    std::optional<QString> companyId;
    QString name;
    std::optional<QString> icon;
    std::optional<QString> color;
    bool isSystem = false;
    qint64 sortOrder = 0;
    std::optional<DateTime> createdAt;

    static ProjectType fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ProjectType &) const = default;

    [[nodiscard]] ProjectTypeIcon resolvedIcon() const;
    // 0xAARRGGBB.
    [[nodiscard]] std::uint32_t resolvedColor() const;
};

std::size_t qHash(const ProjectType &value, std::size_t seed = 0);
