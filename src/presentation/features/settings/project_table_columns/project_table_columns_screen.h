#pragma once

#include "state/subscription.h"

#include <QWidget>

class QStackedWidget;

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
    QWidget *columnList();

    state::Scope &_scope;
    QStackedWidget *_body;
    state::Subscription _columns;
};
