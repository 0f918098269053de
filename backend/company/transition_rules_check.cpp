#include "backend/company/transition_rules_check.h"

#include "backend/company/settings_defaults.h"
#include "backend/quotes/sales_support.h"

#include <set>

namespace backend {

namespace {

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

} // namespace

void checkTransitionRules(Records &records, std::int64_t companyId, const Json &body)
{
    const auto rules = body.find("automatic_transitions");
    if (rules == body.end() || rules->is_null())
        return;
    const std::set<std::string> events = knownEvents(records, companyId);
    const std::set<std::string> slugs = textsOf(records, companyId, "kanban-stages", "slug");
    FieldErrors errors;
    for (const auto &[event, rule] : rules->items()) {
        const std::string at = "automatic_transitions." + event;
        if (!events.contains(event)) {
            errors.emplace_back(at, "The company has no such event.");
            continue;
        }
        if (!rule.is_object()) {
            errors.emplace_back(at, "A rule must be an object.");
            continue;
        }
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
                errors.emplace_back(at + "." + key, "The company has no such stage.");
        }
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

} // namespace backend
