#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One company row of the operators' back office.
struct AdminCompany {
    QString id;
    QString name;
    std::optional<QString> email;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> country;
    std::optional<QString> logo;
    qint64 teamMembersCount = 0;
    std::optional<QString> createdAt; // as the backend sent it

    static AdminCompany fromJson(const nlohmann::ordered_json &json);
    bool operator==(const AdminCompany &) const = default;
};
