#pragma once

#include "presentation/common/chat/panel/chat_tab_chip.h"

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Both chats of a project in one pane: the team chat and the client chat under two tabs that
/// carry each side's unread count, the shown chat's search and the host's own actions.
class ProjectChatPanel : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString projectId;
        QString projectName;
        std::optional<QString> clientId;
        std::optional<QString> projectCode;
        /// 0 the team chat, 1 the client chat; read once.
        int initialTab = 0;
        /// Placed at the end of the tab header.
        QList<QWidget *> headerActions;
        /// Told the new tab after the user switches.
        std::function<void(int)> onTabChanged;
    };

    ProjectChatPanel(state::Scope &scope, Args args, QWidget *parent = nullptr);

    [[nodiscard]] int tab() const { return _tab; }
    /// The chat shown: the team chat's sheet on tab 0, the client chat's on tab 1.
    [[nodiscard]] QWidget *chat() const { return _chat; }
    [[nodiscard]] ChatTabChip *teamChip() const { return _teamChip; }
    [[nodiscard]] ChatTabChip *clientChip() const { return _clientChip; }

private:
    void showChat();
    void selectTab(int tab);
    QWidget *buildTabsHeader(QWidget *parent, std::function<void()> toggleSearch);
    void showCounts();

    state::Scope &_scope;
    Args _args;
    int _tab;
    QPointer<QWidget> _chat;
    QPointer<ChatTabChip> _teamChip;
    QPointer<ChatTabChip> _clientChip;
    state::Subscription _counts;
};
