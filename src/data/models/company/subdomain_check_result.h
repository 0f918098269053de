#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// Whether a subdomain is free, as the backend normalised it.
struct SubdomainCheckResult {
    bool available = false;
    std::optional<QString> subdomain;
    QStringList suggestions;
    std::optional<QString> error;

    static SubdomainCheckResult fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] bool isReserved() const;
    [[nodiscard]] bool isInvalidFormat() const;
};
