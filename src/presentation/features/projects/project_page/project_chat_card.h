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
/// chat window; while that window holds this project, a notice stands in their place.
class ProjectChatCard : public QWidget {
    Q_OBJECT
public:
    ProjectChatCard(state::Scope &scope, Project project, QWidget *parent = nullptr);

    /// Moves the chat into the floating window.
    void popOut();

private:
    void render();

    state::Scope &_scope;
    Project _project;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    state::Subscription _floating;
};
