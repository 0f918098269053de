#pragma once

namespace plugins {
class UrlLauncher;
}
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The system's opener of outside links (tel:, mailto:, maps) from the plugin registry; null
/// where the platform has none.
[[nodiscard]] plugins::UrlLauncher *clientUrlLauncher(state::Scope &scope);
