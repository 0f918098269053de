/*
 * Measures how deeply arrays and objects nest in a JSON value by walking it with a work list on
 * the heap, and throws JsonFormatError as soon as it meets a container below the limit.
 */
#include "core/utils/json/json_nesting.h"

#include "core/utils/json/json_failures.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace jsonio {

void requireNestingWithin(const nlohmann::ordered_json &value, std::string_view what)
{
    // An explicit stack: following the nesting by recursion is what must not happen.
    std::vector<std::pair<const nlohmann::ordered_json *, int>> pending { { &value, 1 } };
    while (!pending.empty()) {
        const auto [current, depth] = pending.back();
        pending.pop_back();
        if (!current->is_structured())
            continue;
        // The outermost container is level 1, so 100 nested arrays pass and a 101st throws; a
        // scalar inside the 100th was already skipped above.
        if (depth > kMaxJsonNesting)
            throw JsonFormatError("'" + std::string(what) + "' nests deeper than "
                + std::to_string(kMaxJsonNesting) + " levels");
        for (const auto &element : *current)
            pending.emplace_back(&element, depth + 1);
    }
}

} // namespace jsonio
