#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One of the kinds a company's accounts can have.
struct AccountTypeItem {
    std::optional<QString> id;
    // The value an account holds as its type.
    QString slug;
    QString name;
    bool isBuiltin = false;
    bool isActive = true;

    static AccountTypeItem fromJson(const nlohmann::ordered_json &json);
};
