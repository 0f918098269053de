#pragma once

#include <QString>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Hands a web address to the system's browser when the system can open it; any address that is
/// not http or https is left alone. Gives whether the browser took it.
bool openOutside(state::Scope &scope, const QString &address);
