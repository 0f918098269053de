#pragma once

#include <QStringList>

namespace state {
class Container;
class Ref;
using Scope = Container;
} // namespace state

/// The state holders that carry a user's or a company's data, in the order they are reset.
const QStringList &userScopedProviderNames();

/// Makes every user-scoped holder load again, so that a new session never shows the previous
/// user's data. Run at each new session and at the start and end of an impersonation.
void invalidateAllUserProviders(state::Scope &scope);
/// The same through a holder's reference; does nothing once that holder's build has ended.
void invalidateAllUserProvidersFromRef(state::Ref &ref);
