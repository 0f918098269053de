#pragma once

#include "data/models/projects/project.h"
#include "presentation/features/projects/project_page/project_header_card.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The page's first block: the project's header, its kitchen drawing and, when the project
/// has a length or a width, its dimensions. It follows the page's bundle.
class ProjectHeaderBlock : public QWidget {
    Q_OBJECT
public:
    ProjectHeaderBlock(state::Scope &scope, QString projectId, ProjectHeaderActions actions,
        QWidget *parent = nullptr);
    ~ProjectHeaderBlock() override;

private:
    void render();
    QWidget *dimensions(const Project &project);
    [[nodiscard]] bool metricUnits() const;

    state::Scope &_scope;
    QString _projectId;
    ProjectHeaderActions _actions;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    Project _shown;
    bool _metric = true;
    state::Subscription _bundle;
    state::Subscription _settings;
};
