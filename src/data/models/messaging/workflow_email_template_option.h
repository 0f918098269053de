#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

// An e-mail template of the company that a workflow action may send.
struct WorkflowEmailTemplateOption {
    QString id;
    QString slug;
    QString name;
    QString triggerEvent;

    static WorkflowEmailTemplateOption fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const WorkflowEmailTemplateOption &) const = default;
};
