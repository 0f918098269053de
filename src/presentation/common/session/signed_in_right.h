#pragma once

#include <QString>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether the signed-in member of the active company holds the right; nobody signed in, or
/// no active company, holds none.
bool signedInMay(state::Scope &scope, const QString &permission);
