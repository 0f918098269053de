#pragma once

#include <QList>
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

private:
    state::Scope &_scope;
    Args _args;
    int _tab;
};
