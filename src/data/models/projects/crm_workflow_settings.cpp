/*
 * Converts the workflow settings and their transition rules to and from JSON, and supplies the
 * built-in rule set. Each of the two types has one field table, and its reading, writing, text
 * form and hash all go through that table, so they agree on keys and members. Settings contain
 * rules as a map keyed by event name. Parsing does not call on the built-in set; a caller that
 * wants it has to ask for it.
 */
#include "data/models/projects/crm_workflow_settings.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"
#include "data/models/text_key_map_json.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Gives the map reader the signature that a field table expects, with every value of the map read
// as a rule record.
TextKeyMap<AutoTransitionRule> readTransitionRules(const Json &json, std::string_view key)
{
    return jsonio::readTextKeyMap<AutoTransitionRule>(
        json, key, jsonio::recordMember<AutoTransitionRule>);
}

// An absent `enabled` means on. An entry holding just a `to_slug` of "design" thus becomes an
// active rule that leads from any stage to design without confirmation. The fallbacks match the
// member defaults in the header.
const auto &autoTransitionRuleFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AutoTransitionRule;
    static const auto fields
        = describe("AutoTransitionRule", field("enabled", &R::enabled, readBoolOr, true),
            field("from_slug", &R::fromSlug, readOptionalString),
            field("to_slug", &R::toSlug, readOptionalString),
            field("require_confirmation", &R::requireConfirmation, readBoolOr, false));
    return fields;
}

// A new setting needs an entry here as well as a member. Without the entry it would still count in
// the defaulted equality, but would be neither read, written, shown nor hashed.
const auto &crmWorkflowSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CrmWorkflowSettings;
    static const auto fields = describe("CrmWorkflowSettings",
        field("automatic_transitions", &R::automaticTransitions, readTransitionRules),
        field("restrict_salesperson_pm_roles", &R::restrictSalespersonPmRoles, readBoolOr, false),
        field("account_first_projects", &R::accountFirstProjects, readBoolOr, false),
        field("hide_project_values", &R::hideProjectValues, readBoolOr, false));
    return fields;
}

// A null `from` becomes none, which stands for any stage. `to` is always stored as a present slug,
// so it must be given. Confirmation is not set and keeps its default of false.
AutoTransitionRule defaultTransition(bool enabled, const char *from, const char *to)
{
    return { .enabled = enabled,
        .fromSlug = from ? std::optional(QString::fromLatin1(from)) : std::nullopt,
        .toSlug = QString::fromLatin1(to) };
}

} // namespace

// Ten of the rules are switched on; the others are listed but disabled, so they carry their stages
// ready for use. For example, `quote_created` takes a project from "lead" to "design", and
// `quote_rejected` takes it back from "quoted" to "design". Two disabled rules, `contract_sent`
// and `all_activities_completed`, have no starting stage. The three switches are not named and
// keep their header default of false.
CrmWorkflowSettings CrmWorkflowSettings::builtInDefaults()
{
    return { .automaticTransitions
        = {
            { u"quote_created"_s, defaultTransition(true, "lead", "design") },
            { u"drawing_created"_s, defaultTransition(true, "lead", "design") },
            { u"quote_sent"_s, defaultTransition(true, "design", "quoted") },
            { u"quote_accepted_internally"_s, defaultTransition(true, "quoted", "approved") },
            { u"quote_accepted_by_client"_s, defaultTransition(true, "quoted", "approved") },
            { u"quote_rejected"_s, defaultTransition(true, "quoted", "design") },
            { u"contract_signed"_s, defaultTransition(true, "quoted", "approved") },
            { u"contract_sent"_s, defaultTransition(false, nullptr, "template") },
            { u"deposit_paid"_s, defaultTransition(false, "approved", "template") },
            { u"order_created"_s, defaultTransition(false, "approved", "template") },
            { u"fabrication_scheduled"_s, defaultTransition(true, "layout", "production") },
            { u"template_completed"_s, defaultTransition(false, "template", "layout") },
            { u"fabrication_completed"_s, defaultTransition(false, "production", "installation") },
            { u"installation_scheduled"_s, defaultTransition(true, "production", "installation") },
            { u"installation_completed"_s, defaultTransition(true, "installation", "invoice") },
            { u"invoice_created"_s, defaultTransition(false, "installation", "invoice") },
            { u"invoice_paid"_s, defaultTransition(false, "invoice", "completed") },
            { u"template_scheduled"_s, defaultTransition(false, "approved", "template") },
            { u"measurement_scheduled"_s, defaultTransition(false, "approved", "template") },
            { u"measurement_completed"_s, defaultTransition(false, "template", "layout") },
            { u"layout_scheduled"_s, defaultTransition(false, "template", "layout") },
            { u"layout_completed"_s, defaultTransition(false, "layout", "production") },
            { u"delivery_scheduled"_s, defaultTransition(false, "production", "installation") },
            { u"delivery_completed"_s, defaultTransition(false, "installation", "invoice") },
            { u"inspection_completed"_s, defaultTransition(false, "installation", "invoice") },
            { u"repair_scheduled"_s, defaultTransition(false, "completed", "installation") },
            { u"repair_completed"_s, defaultTransition(false, "installation", "completed") },
            { u"all_activities_completed"_s, defaultTransition(false, nullptr, "completed") },
        } };
}

// Object form and nesting depth are checked before the table is applied, so the field readers
// start from a value known to be an object. All of it runs inside readNamingRecord, so that a
// failure in the checks is handled there just like one in a field.
AutoTransitionRule AutoTransitionRule::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("AutoTransitionRule", json, [&]() -> AutoTransitionRule {
        jsonio::requireObject(json, "transition rule");
        jsonio::requireNestingWithin(json, "transition rule");
        return recordfields::readFields(json, autoTransitionRuleFields());
    });
}

Json AutoTransitionRule::toJson() const
{
    return recordfields::writeFields(*this, autoTransitionRuleFields());
}

QString AutoTransitionRule::toText() const
{
    return recordfields::textFields(*this, autoTransitionRuleFields());
}

// Equality compares the members and the hash goes through the table. Equal rules must hash alike,
// so the table may not bring in anything that equality ignores.
std::size_t qHash(const AutoTransitionRule &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, autoTransitionRuleFields());
}

CrmWorkflowSettings CrmWorkflowSettings::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("CrmWorkflowSettings", json, [&]() -> CrmWorkflowSettings {
        jsonio::requireObject(json, "CRM workflow settings");
        // The depth is measured on the whole settings object, before the first rule in the map is
        // read.
        jsonio::requireNestingWithin(json, "CRM workflow settings");
        return recordfields::readFields(json, crmWorkflowSettingsFields());
    });
}

Json CrmWorkflowSettings::toJson() const
{
    // Writes from the same table that reads, so a key renamed there changes in both directions at
    // once.
    return recordfields::writeFields(*this, crmWorkflowSettingsFields());
}

QString CrmWorkflowSettings::toText() const
{
    return recordfields::textFields(*this, crmWorkflowSettingsFields());
}

std::size_t qHash(const CrmWorkflowSettings &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, crmWorkflowSettingsFields());
}
