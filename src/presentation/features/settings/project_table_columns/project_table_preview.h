#pragma once

#include "data/models/projects/project.h"

#include "state/subscription.h"

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project table as the user's columns draw it, over the first three projects: the visible
/// columns in their order with the table's own headers and cells.
class ProjectTablePreview : public QWidget {
    Q_OBJECT
public:
    explicit ProjectTablePreview(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    QWidget *table(const QStringList &keys, const QList<Project> &projects);

    state::Scope &_scope;
    QVBoxLayout *_content;
    std::vector<state::Subscription> _subscriptions;
};
