#pragma once

#include "state/providers.h"

#include <qcoro/qcorotask.h>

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

/// Makes the support panel's code ready; it runs on the panel's first opening and again only
/// after it failed. Ready at once until the support screens bring their own.
using SupportPanelLoader = std::function<QCoro::Task<void>()>;

inline const auto supportPanelLoaderProvider = state::provider(
    [](state::Ref &) { return SupportPanelLoader([]() -> QCoro::Task<void> { co_return; }); },
    state::Lifetime::KeepAlive);

/// Whether the support panel's code has been made ready in this run.
inline const auto supportPanelLoadedProvider
    = state::stateProvider([](state::Ref &) { return false; }, state::Lifetime::KeepAlive);
