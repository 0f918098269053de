#pragma once

#include <QPoint>
#include <QWidget>

class QTimer;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Wraps an entry of the side navigation: while tabs fit and the route can be opened in a tab, a
/// secondary click or a long press offers "Open in new tab". The child's own clicks keep
/// working.
class OpenInTabAffordance : public QWidget {
    Q_OBJECT
public:
    OpenInTabAffordance(
        state::Scope &scope, QString route, QWidget *child, QWidget *parent = nullptr);

    static constexpr int kLongPressMs = 500;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// False, showing nothing, when tabs do not fit or the route has nothing to open.
    bool offerAt(const QPoint &globalPosition);

    state::Scope &_scope;
    QString _route;
    QTimer *_longPress;
    QPoint _pressedAt;
};
