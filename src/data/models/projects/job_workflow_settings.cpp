/*
 * Converts a company's job workflow settings, and the three smaller records inside them, between
 * JSON and typed values. Each record has its own field table, and its fromJson, toJson, toText and
 * qHash all go through that table, so one row decides how a member is handled in all four.
 * JobWorkflowSettings is the outer record: its table refers to the other three types and to the
 * map readers defined first. Each fromJson checks the shape and nesting of its input before it
 * reads a field.
 */
#include "data/models/projects/job_workflow_settings.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"
#include "data/models/text_key_map_json.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// Keeps the whole style as raw JSON and picks nothing out of it. The unnamed second parameter is
// there only to fit the callback that readTextKeyMap takes.
OpaqueJson itemStyleMember(const Json &member, std::string_view)
{
    return OpaqueJson(member);
}

// Fixes the member reader, so that only the JSON and the key are left as parameters, the form in
// which the table below takes a reader. Each value in this map is a list of texts.
TextKeyMap<QStringList> readChecklistTemplates(const Json &json, std::string_view key)
{
    return jsonio::readTextKeyMap<QStringList>(json, key, jsonio::textListMember);
}

// Shared by the stages, icons and colors maps, whose values are single texts.
TextKeyMap<QString> readCategoryTexts(const Json &json, std::string_view key)
{
    return jsonio::readTextKeyMap<QString>(json, key, jsonio::textMember);
}

TextKeyMap<OpaqueJson> readChecklistItemStyles(const Json &json, std::string_view key)
{
    return jsonio::readTextKeyMap<OpaqueJson>(json, key, itemStyleMember);
}

const auto &customStageFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CustomStage;
    static const auto fields = describe("CustomStage", field("id", &R::id, readString),
        field("name", &R::name, readString), field("color", &R::color, readString),
        field("order", &R::order, readInt));
    return fields;
}

const auto &autoScheduleRulesFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AutoScheduleRules;
    // An object holding just "enabled": true gives 7 days to fabrication and 3 to installation.
    // The fallbacks repeat the member defaults in the struct; change both together, or a missing
    // key and a default-built value would differ. The last key says "installation" where the
    // member says Install, hence the explicit name.
    static const auto fields
        = describe("AutoScheduleRules", field("enabled", &R::enabled, readBoolOr, false),
            field("template_to_fabrication_days", &R::templateToFabricationDays, readIntOr, 7),
            field("fabrication_to_installation_days", &R::fabricationToInstallDays, readIntOr, 3)
                .named("fabricationToInstallDays"));
    return fields;
}

const auto &checklistSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ChecklistSettings;
    // The fallback equals the member default, so an empty object reads as a default-built
    // ChecklistSettings.
    static const auto fields = describe(
        "ChecklistSettings", field("show_default_items", &R::showDefaultItems, readBoolOr, false));
    return fields;
}

const auto &jobWorkflowSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = JobWorkflowSettings;
    // Three rows share readCategoryTexts. Nothing here checks that the keys of those maps, or the
    // names in checklist_category_order, also occur in checklist_templates.
    static const auto fields = describe("JobWorkflowSettings",
        field("custom_stages", &R::customStages, readRecordList<CustomStage>),
        field("auto_schedule_rules", &R::autoScheduleRules, readRecordOrDefault<AutoScheduleRules>),
        field("checklist_settings", &R::checklistSettings, readRecordOrDefault<ChecklistSettings>),
        field("checklist_templates", &R::checklistTemplates, readChecklistTemplates),
        field("checklist_category_order", &R::checklistCategoryOrder, readStringList),
        field("checklist_category_stages", &R::checklistCategoryStages, readCategoryTexts),
        field("checklist_category_icons", &R::checklistCategoryIcons, readCategoryTexts),
        field("checklist_category_colors", &R::checklistCategoryColors, readCategoryTexts),
        field("checklist_item_styles", &R::checklistItemStyles, readChecklistItemStyles));
    return fields;
}

} // namespace

CustomStage CustomStage::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("CustomStage", json, [&]() -> CustomStage {
        // The object check comes first because the fields are looked up by key, which needs an
        // object.
        jsonio::requireObject(json, "custom stage");
        jsonio::requireNestingWithin(json, "custom stage");
        return recordfields::readFields(json, customStageFields());
    });
}

Json CustomStage::toJson() const
{
    return recordfields::writeFields(*this, customStageFields());
}

QString CustomStage::toText() const
{
    return recordfields::textFields(*this, customStageFields());
}

std::size_t qHash(const CustomStage &value, std::size_t seed)
{
    // The table lists all four members that operator== compares. The caller's seed has to be
    // passed on, since QHash supplies its own.
    return recordfields::hashFields(value, seed, customStageFields());
}

AutoScheduleRules AutoScheduleRules::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("AutoScheduleRules", json, [&]() -> AutoScheduleRules {
        jsonio::requireObject(json, "auto schedule rules");
        jsonio::requireNestingWithin(json, "auto schedule rules");
        return recordfields::readFields(json, autoScheduleRulesFields());
    });
}

Json AutoScheduleRules::toJson() const
{
    return recordfields::writeFields(*this, autoScheduleRulesFields());
}

QString AutoScheduleRules::toText() const
{
    return recordfields::textFields(*this, autoScheduleRulesFields());
}

std::size_t qHash(const AutoScheduleRules &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, autoScheduleRulesFields());
}

ChecklistSettings ChecklistSettings::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("ChecklistSettings", json, [&]() -> ChecklistSettings {
        jsonio::requireObject(json, "checklist settings");
        jsonio::requireNestingWithin(json, "checklist settings");
        return recordfields::readFields(json, checklistSettingsFields());
    });
}

Json ChecklistSettings::toJson() const
{
    return recordfields::writeFields(*this, checklistSettingsFields());
}

QString ChecklistSettings::toText() const
{
    return recordfields::textFields(*this, checklistSettingsFields());
}

std::size_t qHash(const ChecklistSettings &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, checklistSettingsFields());
}

JobWorkflowSettings JobWorkflowSettings::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("JobWorkflowSettings", json, [&]() -> JobWorkflowSettings {
        jsonio::requireObject(json, "job workflow settings");
        // Is given the whole document, with its stages, rules and item styles, before any of them
        // is read.
        jsonio::requireNestingWithin(json, "job workflow settings");
        return recordfields::readFields(json, jobWorkflowSettingsFields());
    });
}

Json JobWorkflowSettings::toJson() const
{
    return recordfields::writeFields(*this, jobWorkflowSettingsFields());
}

QString JobWorkflowSettings::toText() const
{
    return recordfields::textFields(*this, jobWorkflowSettingsFields());
}

std::size_t qHash(const JobWorkflowSettings &value, std::size_t seed)
{
    // All nine members have a row, so a change to a nested record or map can reach the hash as
    // well as operator==.
    return recordfields::hashFields(value, seed, jobWorkflowSettingsFields());
}
