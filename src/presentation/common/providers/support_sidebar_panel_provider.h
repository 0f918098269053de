#pragma once

#include "state/providers.h"

#include <functional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Makes the support panel that the sidebar shows; its own close action closes the sidebar.
using SupportSidebarPanelFactory = std::function<QWidget *(state::Scope &scope, QWidget *parent)>;

/// The support panel until the support screens provide theirs: a header with the close action.
QWidget *buildSupportSidebarPanel(state::Scope &scope, QWidget *parent);

inline const auto supportSidebarPanelProvider = state::provider(
    [](state::Ref &) { return SupportSidebarPanelFactory(buildSupportSidebarPanel); },
    state::Lifetime::KeepAlive);
