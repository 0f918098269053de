#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

// A contract template that can be generated for a project.
struct ContractTemplateOption {
    QString id;
    QString slug;
    QString name;

    static ContractTemplateOption fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const ContractTemplateOption &) const = default;
};
