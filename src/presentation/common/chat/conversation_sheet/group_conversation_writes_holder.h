#pragma once

#include "data/models/messaging/conversation.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The group writes' state: they keep none, a failure reaches the caller.
struct GroupConversationWritesIdle {
    bool operator==(const GroupConversationWritesIdle &) const = default;
};

/// Adds and removes a group's people, renames it and changes its photo; the backend lets only
/// the group's creator do all but adding. Each answers with the group as the backend holds it
/// now; the change notice reloads the conversation lists.
class GroupConversationWritesHolder final : public state::Notifier<GroupConversationWritesIdle> {
public:
    GroupConversationWritesIdle build() override { return {}; }

    QCoro::Task<Conversation> addParticipant(QString conversationId, QString userId);
    QCoro::Task<Conversation> removeParticipant(QString conversationId, QString userId);
    QCoro::Task<Conversation> rename(QString conversationId, QString name);
    QCoro::Task<Conversation> changePhoto(QString conversationId, QString photoPath);
};

inline const auto groupConversationWritesProvider
    = state::notifierProvider<GroupConversationWritesHolder>();
