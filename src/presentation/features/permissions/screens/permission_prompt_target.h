#pragma once

#include "state/container.h"

#include <QString>

#include <optional>

/// Where a permission prompt leads once answered: `next` when it is an in-app path, else the
/// session's home as it stands now.
QString permissionPromptTarget(state::Scope &scope, const std::optional<QString> &next);
