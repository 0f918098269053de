#pragma once

#include "data/models/messaging/concierge_prefill.h"
#include "presentation/common/support/chat/support_chat_pending_action.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

struct SupportChatNavigationAction {
    QString route;
    QString label;
    bool operator==(const SupportChatNavigationAction &) const = default;
};

struct SupportChatClientCreatedAction {
    QString clientName;
    QString route;
    bool operator==(const SupportChatClientCreatedAction &) const = default;
};

/// A form the assistant opens with values filled in; the route is already normalised.
struct ConciergeNavigateAction {
    QString route;
    ConciergePrefill prefill;
};

struct SupportChatExecutedAction {
    QString summary;
    std::optional<QString> route;
    bool operator==(const SupportChatExecutedAction &) const = default;
};

struct SupportChatUiCardButton {
    QString label;
    QString url;
    bool operator==(const SupportChatUiCardButton &) const = default;
};

struct SupportChatUiCard {
    QString title;
    std::optional<QString> body;
    QList<SupportChatUiCardButton> buttons;
    bool operator==(const SupportChatUiCard &) const = default;
};

/// What an assistant's message offers through its tool calls: where to go, what it did, what
/// it asks the user to confirm, and cards of links.
struct SupportChatToolActions {
    std::optional<SupportChatNavigationAction> navigation;
    std::optional<SupportChatClientCreatedAction> clientCreated;
    std::optional<ConciergeNavigateAction> conciergeNavigate;
    std::optional<SupportChatPendingAction> pendingAction;
    std::optional<SupportChatExecutedAction> executedAction;
    QList<SupportChatUiCard> uiCards;

    /// One call or a list of them; never fails: what cannot be used is skipped, and of each
    /// kind of action the last call that yields one wins.
    static SupportChatToolActions fromToolCall(const nlohmann::ordered_json &toolCall);
};
