#pragma once

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether the whole workspace may close, as when its window closes: the main workspace's pages,
/// then each tab's, are asked in turn; a page with unsaved work may ask the user and refuse,
/// which stops the asking.
bool workspaceMayClose(state::Scope &scope);
