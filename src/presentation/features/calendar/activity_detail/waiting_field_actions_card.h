#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace state {
class Container;
}
class FieldActionQueue;
struct WaitingFieldAction;
class QVBoxLayout;

/// The activity's field steps that have not reached the backend, each with the time it was made
/// and where it stands: waiting for the server (or for the position it carries), refused with
/// the backend's reason, set aside with this machine's; a refused or set-aside one has a button
/// that puts it away. Hidden while there is none.
class WaitingFieldActionsCard final : public QWidget {
    Q_OBJECT
public:
    WaitingFieldActionsCard(state::Container &scope, QString activityId, QWidget *parent = nullptr);

    /// Shows as many rows at once as fit in `most` pixels, one at least: past them the list
    /// scrolls. The card's height follows the page's, never the steps that wait.
    void fitWithin(int most);

private:
    void refresh();
    QWidget *rowFor(const WaitingFieldAction &waiting, const QString &zone);

    state::Container &_scope;
    QString _activityId;
    std::shared_ptr<FieldActionQueue> _queue;
    QVBoxLayout *_rows = nullptr;
    QWidget *_list = nullptr;
    int _rowHeight = 0;
};
