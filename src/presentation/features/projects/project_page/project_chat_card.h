#pragma once

#include "data/models/projects/project.h"

#include "state/subscription.h"

#include <QWidget>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project's conversations inside the page, with a button that moves them into the floating
/// chat window on the tab shown; while that window holds this project, a notice stands in their
/// place, and the chat comes back on the tab last chosen here.
class ProjectChatCard : public QWidget {
    Q_OBJECT
public:
    ProjectChatCard(state::Scope &scope, Project project, QWidget *parent = nullptr);

    /// Moves the chat into the floating window.
    void popOut();

private:
    [[nodiscard]] bool isPoppedOut() const;
    void render();

    state::Scope &_scope;
    Project _project;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    bool _shownPoppedOut = false;
    /// The chat's tab last chosen here: 0 the team chat, 1 the client chat.
    int _tab = 0;
    state::Subscription _floating;
};
