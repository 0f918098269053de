#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One user of the service as the operators' back office lists it.
struct AdminUser {
    QString id;
    QString name;
    QString email;
    std::optional<QString> avatar;
    std::optional<QString> companyName;
    std::optional<QString> lastLoginAt; // as the backend sent it
    std::optional<QString> createdAt; // as the backend sent it

    /// A row without `id` or with a text key of another type is refused.
    static AdminUser fromJson(const nlohmann::ordered_json &json);
    bool operator==(const AdminUser &) const = default;
};
