/*
 * Describes the chats that can be opened and the interface that opens them. A caller fills one of
 * three plain request values and hands it to the matching method together with the scope and the
 * widget it is opened from. The requests compare by value, field by field.
 */
#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/models/messaging/conversation.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

// Callers fill this with designated initializers, which must follow the declaration order, so
// moving a field breaks them. Only the optional fields can tell "not known" from an empty text.
struct ProjectChatRequest {
    QString projectId;
    QString projectName;
    std::optional<QString> projectCode;
    std::optional<QString> projectStage;
    std::optional<QString> projectStageLabel;
    std::optional<QString> clientId;
    std::optional<QString> clientName;
    std::optional<QString> clientEmail;
    std::optional<QString> clientPhone;
    bool isProjectDeleted = false;
    std::optional<ConversationSource> conversationSource;
    bool isOverdue = false;
    std::optional<OpaqueJson> visitorMetadata;
    bool operator==(const ProjectChatRequest &) const = default;
};

struct ClientChatRequest {
    std::optional<QString> clientId;
    bool isProjectDeleted = false;
    std::optional<QString> projectCode;
    QString projectId;
    QString title;
    bool operator==(const ClientChatRequest &) const = default;
};

// `isGroup` is false unless the caller sets it, and `participants` may stay empty.
struct ConversationChatRequest {
    QString conversationId;
    QString title;
    std::optional<QString> avatarUrl;
    std::optional<QString> createdBy;
    bool isGroup = false;
    QList<ConversationUser> participants;
    bool operator==(const ConversationChatRequest &) const = default;
};

/// Opens a chat as a sheet over the current page: a project's team chat, a project's chat with
/// its client, or any other conversation.
class ChatSheets {
public:
    virtual ~ChatSheets() = default;
    virtual void showProjectChat(
        state::Scope &scope, QWidget *context, const ProjectChatRequest &request)
        = 0;
    virtual void showClientChat(
        state::Scope &scope, QWidget *context, const ClientChatRequest &request)
        = 0;
    virtual void showConversationChat(
        state::Scope &scope, QWidget *context, const ConversationChatRequest &request)
        = 0;
};
