#pragma once

#include "data/models/projects/project.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The client's projects as cards that open the project and unfold in place to show the
/// project's contracts, quotes, orders and invoices.
class ClientProjectsSection : public QWidget {
    Q_OBJECT
public:
    /// Without `onAddProject` (a locked client) no new project is offered.
    ClientProjectsSection(state::Scope &scope, QString clientId, std::function<void()> onAddProject,
        QWidget *parent = nullptr);
    ~ClientProjectsSection() override;

private:
    void render();
    QWidget *buildEmptyState();
    void showDeleteProjectDialog(const Project &project);

    state::Scope &_scope;
    QString _clientId;
    std::function<void()> _onAddProject;
    QVBoxLayout *_body;
    QWidget *_content = nullptr;
    state::Subscription _projects;
};
