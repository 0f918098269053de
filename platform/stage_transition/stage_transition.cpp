/*
 * Rules out the cases without a transition one after another, then returns toSlug.
 */
#include "stage_transition/stage_transition.h"

namespace stagetransition {

namespace {

bool named(const std::optional<std::string> &slug)
{
    return slug && !slug->empty();
}

} // namespace

std::optional<std::string> targetOf(const Rule &rule, std::string_view currentSlug)
{
    if (!rule.enabled || rule.requireConfirmation || !named(rule.toSlug))
        return std::nullopt;
    // Dereferencing toSlug is valid because the first check returned unless it held a slug.
    if ((named(rule.fromSlug) && *rule.fromSlug != currentSlug) || *rule.toSlug == currentSlug)
        return std::nullopt;
    return rule.toSlug;
}

} // namespace stagetransition
