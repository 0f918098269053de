#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Wraps an entry of the side navigation: while tabs fit and the route can be opened in a tab, a
/// secondary click offers "Open in new tab". The child's own clicks keep working.
class OpenInTabAffordance : public QWidget {
    Q_OBJECT
public:
    OpenInTabAffordance(
        state::Scope &scope, QString route, QWidget *child, QWidget *parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    state::Scope &_scope;
    QString _route;
};
