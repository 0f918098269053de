#pragma once

#include "data/models/projects/project.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One project of a client: a summary that opens it, a bar that unfolds its contracts, quotes,
/// orders and invoices, and (when given a delete action) a context menu to delete it.
class ExpandableProjectCard : public QWidget {
    Q_OBJECT
public:
    ExpandableProjectCard(state::Scope &scope, Project project, std::function<void()> onTap,
        std::function<void()> onDelete, QWidget *parent = nullptr);

    [[nodiscard]] bool isExpanded() const { return _expanded; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildSummary();
    QWidget *buildExpander();
    void toggle();
    void showContextMenu(const QPoint &globalPosition);

    state::Scope &_scope;
    Project _project;
    std::function<void()> _onTap;
    std::function<void()> _onDelete;
    bool _expanded = false;
    QWidget *_summary = nullptr;
    QWidget *_expander = nullptr;
    QWidget *_children = nullptr;
};

/// The contracts, quotes, orders and invoices of one project, fetched while it is shown.
class ProjectChildren : public QWidget {
    Q_OBJECT
public:
    ProjectChildren(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();

    state::Scope &_scope;
    QString _projectId;
    std::vector<state::Subscription> _watches;
};
