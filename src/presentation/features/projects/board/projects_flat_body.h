#pragma once

#include "data/models/projects/project.h"

#include <QPointer>
#include <QWidget>

class KanbanSummaryBar;
class ProjectsBoardViews;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The page's body in list and table mode: one framed card whose header holds the summary bar,
/// the project search and, when shown, the filters panel, and whose body is the list or table
/// (with its own selection bar on top).
class ProjectsFlatBody : public QWidget {
    Q_OBJECT
public:
    /// Shows `views`, which the page keeps: it goes back to `keeper` when this body goes.
    ProjectsFlatBody(state::Scope &scope, ProjectsBoardViews *views, QWidget *keeper,
        bool filtersShown, QWidget *parent = nullptr);
    ~ProjectsFlatBody() override;

    [[nodiscard]] KanbanSummaryBar *summaryBar() const { return _summary; }

signals:
    void projectChosen(const Project &project);

private:
    KanbanSummaryBar *_summary;
    QPointer<ProjectsBoardViews> _views;
    QPointer<QWidget> _keeper;
};
