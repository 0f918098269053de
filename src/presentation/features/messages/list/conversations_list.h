#pragma once

#include "data/models/messaging/conversation.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
class HolderArea;
class NearViewRows;
class QScrollArea;
class SwipeToDeleteRow;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Which conversations a list page shows: everything (`showAll`), the website chats
/// (`liveChatOnly`), or those of `type`: other companies (external), the clients' project chats
/// (project), the team's chats (internal or group).
struct ConversationsListKind {
    ConversationType type = ConversationType::Internal;
    bool showRoleBadge = false;
    bool liveChatOnly = false;
    bool showAll = false;
};

/// One tab's list of conversations: filtered by the search, swiped from end to start to archive
/// (with an Undo), and opened or selected by a click.
class ConversationsList : public QWidget {
    Q_OBJECT
public:
    using Selected = std::function<void(const Conversation &, bool useClientChannel)>;

    ConversationsList(state::Scope &scope, ConversationsListKind kind, QWidget *parent = nullptr);

    void setSearchQuery(const QString &query);
    /// In the wide layout: the conversation to highlight, and what a click selects; without
    /// `onSelected` a click asks for the conversation to open (`openRequested`).
    void setSelection(const std::optional<QString> &selectedId, Selected onSelected);

    /// The conversations the list's holder holds now, or none while it has none.
    [[nodiscard]] std::optional<QList<Conversation>> conversations() const;

signals:
    void openRequested(const Conversation &conversation, bool useClientChannel);
    void newConversationRequested();

private:
    [[nodiscard]] state::AsyncValue<QList<Conversation>> value() const;
    void render();
    void retry();
    QWidget *buildRows(const QList<Conversation> &conversations);
    void listMatching();
    QWidget *buildRow(const Conversation &conversation, const AppLocalizations &l10n);
    void archive(const Conversation &conversation, SwipeToDeleteRow *row);

    state::Scope &_scope;
    ConversationsListKind _kind;
    HolderArea *_body;
    QString _query;
    std::optional<QString> _selectedId;
    Selected _onSelected;
    // What the content shown lists: the holder's conversations and those the search keeps.
    QList<Conversation> _listed;
    QList<Conversation> _matching;
    QPointer<QWidget> _content;
    QPointer<QScrollArea> _scroll;
    QPointer<QWidget> _noResults;
    QPointer<NearViewRows> _rows;
    state::Subscription _watch;
};
