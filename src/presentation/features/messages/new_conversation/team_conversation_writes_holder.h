#pragma once

#include "data/models/messaging/conversation.h"

#include "state/state.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

/// The new team conversation's writes: they keep no state, a failure reaches the caller.
struct TeamConversationWritesIdle {
    bool operator==(const TeamConversationWritesIdle &) const = default;
};

/// Starts a team conversation with one colleague or a group; the backend may answer with one
/// that already holds the same people. The change notice reloads the conversation lists.
class TeamConversationWritesHolder final : public state::Notifier<TeamConversationWritesIdle> {
public:
    TeamConversationWritesIdle build() override { return {}; }

    QCoro::Task<Conversation> start(QString message, QString userId);
    /// Without a name the backend names nothing; the chat is then titled by its people.
    QCoro::Task<Conversation> startGroup(
        QString message, std::optional<QString> name, QStringList userIds);
};

inline const auto teamConversationWritesProvider
    = state::notifierProvider<TeamConversationWritesHolder>();
