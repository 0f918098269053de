/*
 * Keeps a company's automatic CRM transitions in step with its activity types and pipeline stages.
 * The check runs on a body about to be saved: it collects the event names and stage slugs the
 * company has and compares the rules that are on with them. The other two functions work on the
 * workflow document after a stage or an activity type is gone, and write it back only when a rule
 * really changed.
 */
#include "backend/company/transition_rules_check.h"

#include "backend/company/settings_defaults.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"

#include <set>

namespace backend {

namespace {

// Gathers the text under `key` from the records of one collection, each value once. A record
// without the member, or with something other than text there, adds nothing.
std::set<std::string> textsOf(
    Records &records, std::int64_t companyId, const char *collection, const char *key)
{
    std::set<std::string> found;
    ListQuery query;
    query.limit = 1000;
    for (const Json &record : records.list(scopeOf(companyId, collection), query).items) {
        const auto text = record.find(key);
        if (text != record.end() && text->is_string())
            found.insert(text->get<std::string>());
    }
    return found;
}

// The events are the names in the default rules plus two for each activity type: a type with the
// key "site_visit" adds "site_visit_scheduled" and "site_visit_completed".
std::set<std::string> knownEvents(Records &records, std::int64_t companyId)
{
    std::set<std::string> events;
    const Json defaults = settingsDefaults("settings/crm-workflow");
    for (const auto &[event, rule] : defaults.at("automatic_transitions").items())
        events.insert(event);
    for (const std::string &type : textsOf(records, companyId, "company-activity-types", "key")) {
        events.insert(type + "_scheduled");
        events.insert(type + "_completed");
    }
    return events;
}

constexpr const char *kCrmWorkflow = "settings/crm-workflow";

// A company that never saved its workflow is given the default rules, so a change to them has
// something to start from.
Json storedWorkflow(Database &db, std::int64_t companyId)
{
    return loadCompanyDocument(db, companyId, kCrmWorkflow)
        .value_or(settingsDefaults(kCrmWorkflow));
}

void storeWorkflow(Database &db, std::int64_t companyId, const Json &workflow)
{
    storeCompanyDocument(db, companyId, kCrmWorkflow, workflow);
}

} // namespace

void checkTransitionRules(Records &records, std::int64_t companyId, const Json &body)
{
    const auto rules = body.find("automatic_transitions");
    if (rules == body.end() || rules->is_null())
        return;
    const std::set<std::string> events = knownEvents(records, companyId);
    const std::set<std::string> slugs = textsOf(records, companyId, "kanban-stages", "slug");
    // Errors are collected over the whole loop and thrown once, so one answer names every bad
    // rule.
    FieldErrors errors;
    for (const auto &[event, rule] : rules->items()) {
        const std::string at = "automatic_transitions." + event;
        if (!rule.is_object()) {
            errors.emplace_back(at, "The rule " + event + " must be an object.");
            continue;
        }
        // A rule without `enabled` counts as on. The object test above must come first, since
        // Json::value throws on anything but an object.
        if (rule.value("enabled", true) == false)
            continue;
        // A rule for an unknown event gets this one error; its slugs are not looked at.
        if (!events.contains(event)) {
            errors.emplace_back(
                at, "The rule " + event + " is on for an event the company has none of.");
            continue;
        }
        // Both slugs may name a stage, but "next_scheduled" is accepted as a target only: as
        // `from_slug` it is refused unless a stage really has that slug. A missing or null slug
        // passes.
        for (const char *key : { "from_slug", "to_slug" }) {
            const auto slug = rule.find(key);
            if (slug == rule.end() || slug->is_null())
                continue;
            // An empty slug names no stage, as null does.
            const bool named = slug->is_string()
                && (slug->get<std::string>().empty() || slugs.contains(slug->get<std::string>())
                    || (std::string_view(key) == "to_slug"
                        && slug->get<std::string>() == "next_scheduled"));
            if (!named)
                errors.emplace_back(at + "." + key,
                    "The rule " + event + " is on and names a stage the company has none of: "
                        + (slug->is_string() ? slug->get<std::string>() : slug->dump()) + ".");
        }
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

void switchOffRulesOfStage(Database &db, std::int64_t companyId, const std::string &slug)
{
    Json workflow = storedWorkflow(db, companyId);
    const auto rules = workflow.find("automatic_transitions");
    // An empty slug must stop here: the check accepts rules with empty slugs as naming no stage,
    // and they would all match and be switched off.
    if (slug.empty() || rules == workflow.end() || !rules->is_object())
        return;
    bool changed = false;
    for (auto entry = rules->begin(); entry != rules->end(); ++entry) {
        // A reference into the workflow, so that the change below reaches the document that is
        // stored.
        Json &rule = entry.value();
        if (!rule.is_object() || rule.value("enabled", true) == false)
            continue;
        // A missing slug reads as null, which never equals the text searched for.
        if (rule.value("from_slug", Json()) == Json(slug)
            || rule.value("to_slug", Json()) == Json(slug)) {
            rule["enabled"] = false;
            changed = true;
        }
    }
    // Without a match nothing is written, so a company still on the defaults gets no stored copy
    // of them for nothing.
    if (changed)
        storeWorkflow(db, companyId, workflow);
}

void dropRulesOfActivityType(Database &db, std::int64_t companyId, const std::string &key)
{
    // Unlike switchOffRulesOfStage, this does not fall back to the defaults: their events are the
    // built-in ones, which are never dropped, so without a stored document there is nothing to do.
    const std::optional<Json> stored = loadCompanyDocument(db, companyId, kCrmWorkflow);
    if (!stored || key.empty())
        return;
    Json workflow = *stored;
    const auto rules = workflow.find("automatic_transitions");
    if (rules == workflow.end() || !rules->is_object())
        return;
    // The built-in events stay: a type of the company may not take their names away.
    const Json defaults = settingsDefaults(kCrmWorkflow).at("automatic_transitions");
    // erase returns 1 for a rule that was there and 0 otherwise, so the sum tells whether the
    // document changed.
    std::size_t dropped = 0;
    for (const char *suffix : { "_scheduled", "_completed" }) {
        const std::string event = key + suffix;
        if (!defaults.contains(event))
            dropped += rules->erase(event);
    }
    if (dropped)
        storeWorkflow(db, companyId, workflow);
}

} // namespace backend
