#pragma once

#include <string>
#include <vector>

namespace backend {

/// The keys of the built-in kinds of activity, which every company has beside its own.
const std::vector<std::string> &builtInActivityTypes();
bool isBuiltInActivityType(const std::string &key);
/// The names of the icons a company's own kind of activity may wear.
const std::vector<std::string> &activityIconNames();

} // namespace backend
