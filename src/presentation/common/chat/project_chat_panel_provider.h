#pragma once

#include "presentation/common/chat/unread_count_provider.h"

#include "state/state.h"

#include <QString>

#include <functional>

class QWidget;
struct FloatingProjectChatRequest;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Makes a project's chat (its team and client tabs) for a request.
using ProjectChatPanelFactory = std::function<QWidget *(
    state::Scope &scope, const FloatingProjectChatRequest &request, QWidget *parent)>;

/// The project chat panel of the floating window, on the tab the request asks for.
QWidget *buildProjectChatPanel(
    state::Scope &scope, const FloatingProjectChatRequest &request, QWidget *parent);

inline const auto projectChatPanelProvider
    = state::provider([](state::Ref &) { return ProjectChatPanelFactory(buildProjectChatPanel); },
        state::Lifetime::KeepAlive);
