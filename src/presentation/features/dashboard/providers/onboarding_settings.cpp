/*
 * Turns the loosely typed onboarding map into plain settings. Each value is checked for its type
 * before it is read, so an unexpected one falls back to a default instead of throwing.
 */
#include "presentation/features/dashboard/providers/onboarding_settings.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

bool onboardingFlag(const Json &map, const char *key)
{
    const auto found = map.find(key);
    return found != map.end() && found->is_boolean() && found->get<bool>();
}

QStringList onboardingTexts(const Json &map, const char *key)
{
    QStringList texts;
    const auto found = map.find(key);
    if (found == map.end() || !found->is_array())
        return texts;
    // Items that are not text are skipped and the rest keep their order: ["a", 3, "b"] gives "a"
    // and "b".
    for (const Json &item : *found) {
        if (item.is_string())
            texts.append(QString::fromStdString(item.get<std::string>()));
    }
    return texts;
}

} // namespace

OnboardingSettings OnboardingSettings::fromMap(const Json &map)
{
    OnboardingSettings settings;
    // A null or a list in place of the map gives the defaults.
    if (!map.is_object())
        return settings;
    settings.checklistDismissed = onboardingFlag(map, "setup_checklist_dismissed");
    settings.dismissedItems = onboardingTexts(map, "setup_checklist_dismissed_items");
    settings.featureInterests = onboardingTexts(map, "feature_interests");
    // Only a missing key leaves the mark at `absent`. A key that is there with anything but true,
    // null included, reads as `notDrawn`.
    if (map.contains("has_kitchen_layout"))
        settings.kitchenLayout = onboardingFlag(map, "has_kitchen_layout")
            ? KitchenLayoutMark::drawn
            : KitchenLayoutMark::notDrawn;
    settings.hasFirstQuote = onboardingFlag(map, "has_first_quote");
    const auto project = map.find("kitchen_layout_project_id");
    if (project != map.end() && project->is_string())
        settings.kitchenLayoutProjectId = QString::fromStdString(project->get<std::string>());
    return settings;
}

OnboardingSettings OnboardingSettings::withoutCompany()
{
    OnboardingSettings settings;
    settings.checklistDismissed = true;
    return settings;
}
