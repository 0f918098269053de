#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stagetransition {

/// A company's automatic transition for one event; an empty slug counts as none.
struct Rule {
    bool enabled = true;
    std::optional<std::string> fromSlug; // none: from any stage
    std::optional<std::string> toSlug;
    bool requireConfirmation = false;
};

/// The slug of the stage `rule` moves a project standing in `currentSlug` to; none when the rule
/// is off, waits for a confirmation, names no target, names a source the project is not in, or
/// the project already stands in its target.
[[nodiscard]] std::optional<std::string> targetOf(const Rule &rule, std::string_view currentSlug);

} // namespace stagetransition
