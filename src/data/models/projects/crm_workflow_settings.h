#pragma once

#include "data/models/text_key_map.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// Moves a project from one kanban stage to another when a business event happens.
struct AutoTransitionRule {
    bool enabled = true;
    // None: from any stage.
    std::optional<QString> fromSlug;
    std::optional<QString> toSlug;
    bool requireConfirmation = false;

    static AutoTransitionRule fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const AutoTransitionRule &) const = default;
};

std::size_t qHash(const AutoTransitionRule &value, std::size_t seed = 0);

struct CrmWorkflowSettings {
    // Keyed by the business event that triggers the rule.
    TextKeyMap<AutoTransitionRule> automaticTransitions;
    bool restrictSalespersonPmRoles = false;
    bool accountFirstProjects = false;
    bool hideProjectValues = false;

    // The settings of a company that stored none: the switches off and a rule for each of the
    // 28 triggers, in the order the workflow designer lists them.
    static CrmWorkflowSettings builtInDefaults();

    static CrmWorkflowSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CrmWorkflowSettings &) const = default;
};

std::size_t qHash(const CrmWorkflowSettings &value, std::size_t seed = 0);
