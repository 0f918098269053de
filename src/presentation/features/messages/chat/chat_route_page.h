#pragma once

#include "presentation/features/messages/chat/chat_screen.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

class AppLocalizations;
class HolderArea;
class QLabel;

/// The page of one conversation's chat: it finds the conversation among the user's, with a
/// loader meanwhile, its failure with a retry, or word that there is none, and then shows the
/// chat with the other side's name and pictures.
class ChatRoutePage : public QWidget {
    Q_OBJECT
public:
    ChatRoutePage(state::Scope &scope, QString conversationId, QWidget *parent = nullptr);

    /// The chat shown, or null while the conversation is not found.
    [[nodiscard]] ChatScreen *chat() const { return _chat; }

    /// The other user's name and avatar, else the other company's name ("Company" without one)
    /// and its logo.
    [[nodiscard]] static ChatParty partyOf(
        const Conversation &conversation, const AppLocalizations &l10n);

private:
    void render();

    state::Scope &_scope;
    QString _conversationId;
    QWidget *_bar;
    HolderArea *_area;
    QPointer<ChatScreen> _chat;
    state::Subscription _conversation;
};
