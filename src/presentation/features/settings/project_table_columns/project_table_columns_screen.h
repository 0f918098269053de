#pragma once

#include "state/subscription.h"

#include <QList>
#include <QWidget>

class HolderArea;
struct ProjectTableColumnPref;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The user's project table columns: dragged into order, shown or hidden, reset to the default
/// choice, with the table drawn live above. Every change is stored at once.
class ProjectTableColumnsScreen : public QWidget {
    Q_OBJECT
public:
    explicit ProjectTableColumnsScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// Asks before resetting the columns.
    void confirmReset();

private:
    void render();
    QWidget *columnList(const QList<ProjectTableColumnPref> &columns);

    state::Scope &_scope;
    HolderArea *_body;
    state::Subscription _columns;
};
