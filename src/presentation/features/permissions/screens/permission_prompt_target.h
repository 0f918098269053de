#pragma once

#include <QString>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Where a permission prompt leads once answered: `next` when it is an in-app path, else the
/// session's home as it stands now.
QString permissionPromptTarget(state::Scope &scope, const std::optional<QString> &next);
