#pragma once

#include "state/providers.h"

#include <functional>
#include <memory>

namespace box {
class BoxStore;
}
namespace plugins {
class Registry;
}

/// Opens the application's box store; throws `box::BoxError` when its file cannot be opened.
using BoxStoreOpener = std::function<std::shared_ptr<box::BoxStore>()>;

/// The user's box store, where start-up keeps it.
std::shared_ptr<box::BoxStore> openUserBoxStore();

/// The platform plug-ins the host registered. Null until start-up overrides it with the host's
/// registry; services then act as on a machine without those facilities.
inline const auto pluginRegistryProvider = state::provider(
    [](state::Ref &) -> const plugins::Registry * { return nullptr; }, state::Lifetime::KeepAlive);

/// How the box store is opened. A function rather than the store itself, so that a service can
/// survive a failed open and try again later.
inline const auto boxStoreOpenerProvider = state::provider(
    [](state::Ref &) { return BoxStoreOpener(openUserBoxStore); }, state::Lifetime::KeepAlive);
