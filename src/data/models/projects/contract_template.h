#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// A company's template for contracts. A plain value without equality or text form.
struct ContractTemplate {
    QString id;
    QString name;
    QString slug;
    // Held as the backend sent it, with the template's variables.
    QString bodyHtml;
    bool isActive = true;
    qint64 sortOrder = 0;
    std::optional<DateTime> createdAt;

    static ContractTemplate fromJson(const nlohmann::ordered_json &json);
    // What a request sends: the name, body, switch and position only.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};
