/*
 * Holds a company's job workflow settings as value types. JobWorkflowSettings owns its stages,
 * rules and maps by value, so a copy can be edited and then compared with the original through
 * operator==. The maps are separate members that the type does not keep in step with one another.
 */
#pragma once

#include "data/models/text_key_map.h"

#include "core/utils/json/opaque_json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

// One of the company's own job stages.
struct CustomStage {
    QString id;
    QString name;
    QString color;
    // A number of its own: nothing here ties it to the stage's position in customStages.
    qint64 order = 0;

    static CustomStage fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CustomStage &) const = default;
};

std::size_t qHash(const CustomStage &value, std::size_t seed = 0);

// Both day counts are signed, and the type itself does not rule out zero or a negative number.
// They keep their values while enabled is false, so switching the rules off loses nothing.
struct AutoScheduleRules {
    bool enabled = false;
    qint64 templateToFabricationDays = 7;
    qint64 fabricationToInstallDays = 3;

    static AutoScheduleRules fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const AutoScheduleRules &) const = default;
};

std::size_t qHash(const AutoScheduleRules &value, std::size_t seed = 0);

struct ChecklistSettings {
    bool showDefaultItems = false;

    static ChecklistSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ChecklistSettings &) const = default;
};

std::size_t qHash(const ChecklistSettings &value, std::size_t seed = 0);

// The company's job stages, automatic scheduling and the checklist of each stage.
struct JobWorkflowSettings {
    QList<CustomStage> customStages;
    AutoScheduleRules autoScheduleRules;
    ChecklistSettings checklistSettings;
    // Category name to the texts of its items, in order.
    TextKeyMap<QStringList> checklistTemplates;
    // Empty: the key order of checklistTemplates.
    QStringList checklistCategoryOrder;
    // One text for each key. A key may be absent here although checklistTemplates has it, so a
    // lookup must allow for that.
    TextKeyMap<QString> checklistCategoryStages;
    TextKeyMap<QString> checklistCategoryIcons;
    TextKeyMap<QString> checklistCategoryColors;
    // Raw JSON, so code that uses a style has to check its shape itself.
    TextKeyMap<OpaqueJson> checklistItemStyles;

    static JobWorkflowSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const JobWorkflowSettings &) const = default;
};

std::size_t qHash(const JobWorkflowSettings &value, std::size_t seed = 0);
