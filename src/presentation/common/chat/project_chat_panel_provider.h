#pragma once

#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"

#include "state/state.h"

#include <QString>

#include <functional>

class QWidget;
struct FloatingProjectChatRequest;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The unread counts of a project's chats; all 0 while nobody is signed in.
// Kept: no reads(...): a project's chat sends no change notice (its writes change nothing a
// project view shows), so no notice could rebuild the counts; they are read again each time a
// project's chat is shown.
inline const auto projectUnreadCountProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString projectId) -> QCoro::Task<ProjectUnreadCounts> {
        const auto dataSource = ref.watch(messageDataSourceProvider);
        auto pending = dataSource->getProjectUnreadCount(projectId);
        co_return co_await std::move(pending);
    });

/// Makes a project's chat (its team and client tabs) for a request.
using ProjectChatPanelFactory = std::function<QWidget *(
    state::Scope &scope, const FloatingProjectChatRequest &request, QWidget *parent)>;

/// The project chat until the message screens provide theirs: the project's name and a field to
/// write in.
QWidget *buildProjectChatPanel(
    state::Scope &scope, const FloatingProjectChatRequest &request, QWidget *parent);

inline const auto projectChatPanelProvider
    = state::provider([](state::Ref &) { return ProjectChatPanelFactory(buildProjectChatPanel); },
        state::Lifetime::KeepAlive);
