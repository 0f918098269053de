#pragma once

#include <QTimeZone>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The zone the user's own times are shown in: the one their settings name, else this
/// machine's while the settings are not loaded or name no zone known here.
[[nodiscard]] QTimeZone userTimeZone(state::Scope &scope);
