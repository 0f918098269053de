#pragma once

#include "data/models/messaging/conversation.h"

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class ConversationsList;
class ConversationsTab;
class ConversationsTabRow;
class FloatingPageButton;
class QStackedWidget;

namespace ui {
class IconButton;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The messages page: every conversation of the user in four tabs (All, Clients, Team, Live
/// Chat) with their unread counts, a search over them, marking a tab read, the archive and a new
/// team conversation. From 900 wide the list stands beside the selected conversation; narrower,
/// a click opens the conversation.
class ConversationsScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideFrom = 900;
    static constexpr int kTabs = 4;

    explicit ConversationsScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] int tabIndex() const { return _tabIndex; }
    [[nodiscard]] const std::optional<Conversation> &selectedConversation() const
    {
        return _selected;
    }
    /// Shows another tab; the selection goes with the tab it was made in.
    void selectTab(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] ConversationsList *currentList() const;
    [[nodiscard]] qint64 currentTabUnread() const;
    void refreshHeader();
    void layOut(bool wide);
    void select(const Conversation &conversation, bool useClientChannel);
    void clearSelection();
    void showSelection();
    QWidget *buildDetailPane();
    void markAllVisibleAsRead();
    void openNewConversation();

    state::Scope &_scope;
    int _tabIndex = 0;
    std::optional<Conversation> _selected;
    bool _selectedUsesClientChannel = false;
    std::optional<bool> _wide;
    ui::IconButton *_markAll;
    std::array<ConversationsTab *, kTabs> _tabs {};
    std::array<ConversationsList *, kTabs> _lists {};
    ConversationsTabRow *_tabRow = nullptr;
    QWidget *_search;
    QStackedWidget *_pages;
    QWidget *_frame = nullptr;
    QPointer<QWidget> _detail;
    FloatingPageButton *_newConversation;
    std::vector<state::Subscription> _watches;
};
