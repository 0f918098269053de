/*
 * Marks a project's chat read in two steps: the counts held locally drop first, then the
 * repository is asked to make the mark. The local step touches only providers that already exist
 * in the container, and it does not wait for the repository's answer.
 */
#include "presentation/common/chat/state/project_chat_read_holder.h"

#include "core/utils/debug_log.h"
#include "data/repositories/messaging/message_repository.h"
#include "data/repositories/messaging/message_repository_provider.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/chat/unread_count_provider.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

// Kept: no reads(...): the holder keeps nothing read.

void ProjectChatReadHolder::lowerCountsAtOnce(const QString &projectId, bool internal)
{
    state::Container &scope = ref().container();
    // Reading a list nobody holds would start loading it: only a loaded one is looked at.
    if (scope.contains(clientConversationsProvider)) {
        const auto lists = scope.read(clientConversationsProvider);
        // While the list is loading or has no value there is no number to subtract, and the
        // overall count stays as it is here.
        if (!lists.isLoading() && lists.hasValue()) {
            for (const Conversation &conversation : *lists.valueOrNull()) {
                if (conversation.projectId != projectId)
                    continue;
                if (conversation.unreadCount > 0)
                    scope.notifier(unreadCountProvider)->decrementBy(conversation.unreadCount);
                // Only the first conversation found for the project counts, even when it has
                // nothing unread.
                break;
            }
        }
    }
    if (internal)
        return;
    // Has to follow the subtraction above, which takes its amount from this list's unread count;
    // zeroed first, the list would leave nothing to subtract.
    if (scope.contains(clientConversationsProvider))
        scope.notifier(clientConversationsProvider)->markConversationRead(projectId);
    if (scope.contains(liveChatConversationsProvider))
        scope.notifier(liveChatConversationsProvider)->markConversationRead(projectId);
}

QCoro::Task<> ProjectChatReadHolder::markRead(QString projectId, bool internal)
{
    // The local step is inside the `try` as well, so a standard exception from either step ends in
    // the log and not with whoever awaits the task.
    try {
        lowerCountsAtOnce(projectId, internal);
        const auto repository = read(messageRepositoryProvider);
        co_await repository->markProjectAsRead(projectId, internal);
    } catch (const std::exception &error) {
        debugLog((internal ? u"Error marking project messages as read: "_s
                           : u"Error marking client messages as read: "_s)
            + QString::fromUtf8(error.what()));
    }
}
