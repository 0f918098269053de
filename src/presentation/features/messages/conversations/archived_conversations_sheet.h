#pragma once

#include "data/models/messaging/conversation.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The archived conversations, each with a button that takes it out of the archive. An archived
/// conversation is not opened from here.
class ArchivedConversationsSheet : public QWidget {
    Q_OBJECT
public:
    explicit ArchivedConversationsSheet(state::Scope &scope, QWidget *parent = nullptr);

    /// Opens the sheet over `context`'s window at 70 % of its height.
    static void show(state::Scope &scope, QWidget *context);

    /// The title of an archived row: a group by its name, any other by the other side, never by
    /// its project.
    [[nodiscard]] static QString rowTitle(
        const Conversation &conversation, const class AppLocalizations &l10n);

private:
    void render();
    QWidget *buildRows(const QList<Conversation> &conversations);
    void unarchive(const QString &conversationId);

    state::Scope &_scope;
    HolderArea *_body;
    state::Subscription _archived;
};
